// Start-up time of the program against a bare Qt Widgets program, both started as fresh
// processes the same way: the program shows its log-in window (the only window start-up
// makes), the bare one a window with a few edits; each ends as soon as its event loop first
// goes idle. Then the first opening of each long-lived window, each in a fresh program: the
// way to it is walked untimed (the log-in window hands over to the launcher as after a right
// password, the statistics menu is opened for the two charts), and the command that opens it
// is timed until the window has painted and the program is idle again. Run without
// arguments it times everything several times, alternating, and prints the medians. The
// children run under the caller's environment (QT_QPA_PLATFORM=offscreen works without a
// display).

#include "app/WindowTable.h"
#include "common/Form.h"
#include "common/Registry.h"
#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/ProcessSetup.h"
#include "platform/QtServices.h"
#include "reports/MenuStats.h"
#include "shell/Avvio.h"
#include "shell/Password.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

// Ends the process the first time the event loop is about to wait: the window is shown and
// everything queued at start-up has run. Nothing is torn down, in both programs alike.
void endWhenIdle() {
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [] {
        std::fflush(stdout);
        _exit(0);
    });
}

int bare(int argc, char **argv) {
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    QApplication app(argc, argv);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Password:")));
    for (int i = 0; i < 4; ++i)
        layout->addWidget(new QLineEdit);
    window.show();
    endWhenIdle();
    return app.exec();
}

// The program as main() starts it, up to the event loop.
struct Program {
    Program(int &argc, char **argv) : app(argc, argv) {
        QApplication::setQuitOnLastWindowClosed(false);
        orb::InstallFontSubstitutions();
        orb::installServices(&services);
        orb::StartUp();
    }
    orb::Application app;
    orb::QtServices services;
};

int program(int argc, char **argv) {
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    static Program p(argc, argv);
    endWhenIdle();
    return p.app.exec();
}

// Notes when a widget of the named window paints.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(const QString &window) : m_window(window) { qApp->installEventFilter(this); }
    bool painted = false;
protected:
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::Paint && !painted)
            if (auto *w = qobject_cast<QWidget *>(o); w && w->window()->objectName() == m_window)
                painted = true;
        return false;
    }
private:
    QString m_window;
};

// Runs the event loop until it is about to wait with `done` true; false after a minute.
bool runUntilIdle(const std::function<bool()> &done) {
    QEventLoop loop;
    bool late = false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        late = true;
        loop.quit();
    });
    limit.start(60000);
    const auto idle = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                                       &loop, [&] {
                                           if (done())
                                               loop.quit();
                                       });
    loop.exec();
    QObject::disconnect(idle);
    return !late;
}

template <class W>
W *window(QWidget *w) {
    return qobject_cast<W *>(w);
}

void toLauncher() { orb::HandOver(orb::frmPassword(), orb::frmAvvio()); }

// The long-lived windows, each with the way to the command that opens it and that command.
struct Opening {
    const char *reference;
    std::function<void()> before;
    std::function<void()> open;
};

std::vector<Opening> openings() {
    using orb::TfrmAvvio;
    auto tile = [](void (TfrmAvvio::*click)()) {
        return [click] { (window<TfrmAvvio>(orb::frmAvvio())->*click)(); };
    };
    auto menu = [] {
        toLauncher();
        window<TfrmAvvio>(orb::frmAvvio())->imgStatisticheClick();
    };
    return {
        {"frmAvvio", [] {}, toLauncher},
        {"frmCambiaPassword", [] {}, [] { window<orb::TfrmPassword>(orb::frmPassword())->btnCambiaPasswordClick(); }},
        {"frmAnagrafica", toLauncher, tile(&TfrmAvvio::imgClientiClick)},
        {"frmComputer", toLauncher, tile(&TfrmAvvio::imgComputerClick)},
        {"frmContratti", toLauncher, tile(&TfrmAvvio::imgContrattiClick)},
        {"frmMagazzino", toLauncher, tile(&TfrmAvvio::imgMagazzinoClick)},
        {"frmMenuRiepilogo", toLauncher, tile(&TfrmAvvio::imgInventarioClick)},
        {"frmLavoro", toLauncher, tile(&TfrmAvvio::imgLavoroClick)},
        {"frmPreventivi", toLauncher, tile(&TfrmAvvio::imgPreventiviClick)},
        {"frmRicevute", toLauncher, tile(&TfrmAvvio::imgRicevuteClick)},
        {"frmFatture", toLauncher, tile(&TfrmAvvio::imgFattureClick)},
        {"frmMenuStats", toLauncher, tile(&TfrmAvvio::imgStatisticheClick)},
        {"frmStatistiche", menu, [] { window<orb::TfrmMenuStats>(orb::frmMenuStats())->btnStatsFattureClick(); }},
        {"frmStatisticheRic", menu, [] { window<orb::TfrmMenuStats>(orb::frmMenuStats())->btnStatsRicevuteClick(); }},
    };
}

// Prints the milliseconds of the first opening of `reference`.
int firstOpening(int argc, char **argv, const QString &reference) {
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    Program p(argc, argv);
    const std::vector<Opening> all = openings();
    const auto it = std::find_if(all.begin(), all.end(), [&](const Opening &o) { return reference == QLatin1String(o.reference); });
    if (it == all.end() || !runUntilIdle([] { return true; }))
        return 1;
    it->before();
    if (!runUntilIdle([] { return true; }))
        return 1;
    PaintWatch watch(reference);
    QElapsedTimer t;
    t.start();
    it->open();
    if (!runUntilIdle([&] { return watch.painted; }))
        return 1;
    const double ms = t.nsecsElapsed() / 1e6;
    QWidget *w = orb::registeredWindow(reference);
    if (!w || !w->isVisible())
        return 1;
    std::printf("%.3f\n", ms);
    std::fflush(stdout);
    _exit(0);
}

// The child's run time, or (with `printed`) the figure it printed; -1 when it failed.
double runChild(const QString &self, const QStringList &args, bool printed = false) {
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.setReadChannel(QProcess::StandardOutput);
    QElapsedTimer t;
    t.start();
    p.start(self, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "%s run failed\n", qPrintable(args.join(QLatin1Char(' '))));
        return -1;
    }
    const double elapsed = t.nsecsElapsed() / 1e6;
    const QByteArray messages = p.readAllStandardError();
    std::fwrite(messages.constData(), 1, size_t(messages.size()), stderr);
    if (!printed)
        return elapsed;
    bool ok = false;
    const double figure = p.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? figure : -1;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool failed(const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()) < 0; }

int run(int argc, char **argv) {
    if (argc > 1 && std::strcmp(argv[1], "bare") == 0)
        return bare(1, argv);
    if (argc > 1 && std::strcmp(argv[1], "program") == 0)
        return program(1, argv);
    if (argc > 2 && std::strcmp(argv[1], "open") == 0)
        return firstOpening(1, argv, QString::fromLatin1(argv[2]));

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    // One of each first, untimed, so that both start from a warm file cache.
    runChild(self, {QStringLiteral("bare")});
    runChild(self, {QStringLiteral("program")});
    std::vector<double> bareTimes, programTimes;
    for (int i = 0; i < rounds; ++i) {
        bareTimes.push_back(runChild(self, {QStringLiteral("bare")}));
        programTimes.push_back(runChild(self, {QStringLiteral("program")}));
    }
    if (failed(bareTimes) || failed(programTimes))
        return 1;
    const double b = median(bareTimes), p = median(programTimes);
    std::printf("bare Qt Widgets program: %.1f ms (median of %d)\n", b, rounds);
    std::printf("Orbisan to the log-in window: %.1f ms (median of %d)\n", p, rounds);
    std::printf("ratio: %.2f\n", p / b);
    std::fflush(stdout);

    int status = 0;
    for (const Opening &o : openings()) {
        const QStringList args{QStringLiteral("open"), QLatin1String(o.reference)};
        std::vector<double> times;
        for (int i = 0; i < rounds; ++i)
            times.push_back(runChild(self, args, true));
        if (failed(times)) {
            status = 1;
            continue;
        }
        std::printf("first opening of %s: %.1f ms (median of %d)\n", o.reference, median(times), rounds);
        std::fflush(stdout);
    }
    return status;
}

} // namespace

int main(int argc, char **argv) {
    orb::SetUpProcess();
    try {
        return run(argc, argv);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "FAILED: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "FAILED: an exception that is no std::exception\n");
    }
    return 1;
}
