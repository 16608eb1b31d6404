// Start-up time of the program against a bare Qt Widgets program, both started as fresh
// processes the same way: the program shows its log-in window with every long-lived window
// made, the bare one a window with a few edits; each ends as soon as its event loop first
// goes idle. Run without arguments it times both several times, alternating, and prints the
// medians and their ratio. The children run under the caller's environment
// (QT_QPA_PLATFORM=offscreen works without a display).

#include "app/WindowTable.h"
#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/QtServices.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <cstring>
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

int program(int argc, char **argv) {
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    orb::Application app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    orb::InstallFontSubstitutions();
    static orb::QtServices services;
    orb::installServices(&services);
    orb::StartUp();
    endWhenIdle();
    return app.exec();
}

double runChild(const QString &self, const QString &mode) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    p.start(self, {mode});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        std::fprintf(stderr, "%s run failed\n", qPrintable(mode));
        return -1;
    }
    return t.nsecsElapsed() / 1e6;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    if (argc > 1 && std::strcmp(argv[1], "bare") == 0)
        return bare(1, argv);
    if (argc > 1 && std::strcmp(argv[1], "program") == 0)
        return program(1, argv);

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    // One of each first, untimed, so that both start from a warm file cache.
    runChild(self, QStringLiteral("bare"));
    runChild(self, QStringLiteral("program"));
    std::vector<double> bareTimes, programTimes;
    for (int i = 0; i < rounds; ++i) {
        bareTimes.push_back(runChild(self, QStringLiteral("bare")));
        programTimes.push_back(runChild(self, QStringLiteral("program")));
    }
    if (*std::min_element(bareTimes.begin(), bareTimes.end()) < 0 ||
        *std::min_element(programTimes.begin(), programTimes.end()) < 0)
        return 1;
    const double b = median(bareTimes), p = median(programTimes);
    std::printf("bare Qt Widgets program: %.1f ms (median of %d)\n", b, rounds);
    std::printf("Orbisan to the log-in window: %.1f ms (median of %d)\n", p, rounds);
    std::printf("ratio: %.2f\n", p / b);
    return 0;
}
