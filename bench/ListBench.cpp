// Times the list machinery on a price list of computers: a plain sequential read, a
// criteria search, a self-filling list, a line lookup, the export preview and the export
// file. Prints one line per step: its time in milliseconds, what it produced, its ratio to
// the sequential read of the same run and the peak memory so far.
//
//   orbisan-bench-lists [cards [folder]]
// cards defaults to 100,000; folder (default: the system's temporary folder) keeps the
// generated archive in orbisan-bench-<cards>/ and reuses it when it is already there.

#include "common/Archive.h"
#include "common/ListWindow.h"
#include "platform/Canvas.h"
#include "platform/Services.h"
#include "pricelist/ComputerRecord.h"
#include "pricelist/Disponibili.h"
#include "pricelist/ExpComputer.h"
#include "pricelist/TrovaComputer.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QDir>
#include <QLocale>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sys/resource.h>

using namespace orb;

namespace {

// Answers Yes to every question and counts the messages; everything else does nothing.
class BenchServices : public Services {
public:
    explicit BenchServices(QString folder) : m_folder(std::move(folder)) {}
    int messages = 0;
    void message(MsgKind, const QString &, QWidget *) override { ++messages; }
    bool question(const QString &, QWidget *) override { return true; }
    std::optional<QString> inputQuery(const QString &, const QString &, const QString &value, QWidget *) override {
        return value;
    }
    std::optional<QString> openFile(const QString &, const QString &, QWidget *) override { return std::nullopt; }
    bool printDialog(int &, QWidget *) override { return false; }
    std::unique_ptr<Canvas> beginPrintJob(PageOrientation) override { return std::make_unique<RecordingCanvas>(); }
    void showModal(QDialog *dialog) override { dialog->show(); }
    void shellOpen(const QString &) override {}
    QDate today() override { return QDate::currentDate(); }
    QDateTime now() override { return QDateTime::currentDateTime(); }
    QString programFolder() override { return m_folder; }
private:
    QString m_folder;
};

void WriteArchive(const QString &path, int cards) {
    static const char *brands[] = {"Dell", "Acer", "HP", "Lenovo", "Asus", "Apple", "MSI", "Toshiba"};
    static const char *models[] = {"Vostro 3520", "Aspire 5", "ProBook 450 G9", "ThinkPad T14",
                                   "VivoBook 15", "MacBook Air M2", "Modern 14", "Satellite Pro"};
    static const char *cpus[] = {"Intel Core i5-1235U", "Intel Core i7-1255U", "AMD Ryzen 5 5500U", "Apple M2"};
    static const char *rams[] = {"8 GB DDR4", "16 GB DDR4", "32 GB DDR5"};
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    Record r(ComputerLayout());
    QByteArray block;
    for (int i = 0; i < cards; ++i) {
        r.setText("Tipologia", i % 5 ? "Portatile" : "Desktop");
        r.setText("Codice", QStringLiteral("ART-%1").arg(i, 6, 10, QLatin1Char('0')));
        r.setText("Prezzo", QStringLiteral("%1,%2").arg(300 + i % 2000).arg(i % 100, 2, 10, QLatin1Char('0')));
        r.setText("Marca", brands[i % 8]);
        r.setText("Modello", models[(i / 8) % 8]);
        r.setText("Anno", QString::number(2018 + i % 8));
        r.setText("OS", i % 3 ? "Windows 11 Pro" : "Windows 10 Home");
        r.setText("Software", "Microsoft Office 2021, antivirus, lettore PDF, suite di masterizzazione");
        r.setText("Processore", cpus[i % 4]);
        r.setText("RAM", rams[i % 3]);
        r.setText("Disco", i % 2 ? "SSD 512 GB NVMe" : "HDD 1 TB 7200 rpm");
        r.setText("Madre", "Chipset Intel H610");
        r.setText("Video", "Integrata");
        r.setText("Rete", "Wi-Fi 6, Ethernet Gigabit");
        r.setText("USB", "3");
        r.setText("HDMI", "1");
        r.setText("FireWire", "0");
        r.setText("Thunderbolt", QString::number(i % 2));
        r.setText("Accessori", "Borsa, alimentatore, mouse ottico");
        r.setText("Monitor", "15,6\" Full HD");
        r.setText("Tastiera", "Italiana retroilluminata");
        r.setText("Note", QStringLiteral("Garanzia %1 mesi, scheda n. %2").arg(12 + 12 * (i % 3)).arg(i + 1));
        r.setFlag("Disponibile", i % 4 != 0);
        block += r.bytes();
        if (block.size() >= (8 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    file.write(block);
}

long PeakMiB() {
    struct rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

double g_readMs = 0; // the sequential read of this run, once timed

// Runs `step`, then prints its time, what `detail` says of the result, its ratio to the
// sequential read and the peak memory so far.
template <class F>
double Report(const QString &what, F &&step, const std::function<QString()> &detail = {}) {
    QElapsedTimer t;
    t.start();
    step();
    const double ms = t.nsecsElapsed() / 1e6;
    const QString ratio = g_readMs > 0 ? QStringLiteral("%1x read").arg(ms / g_readMs, 0, 'f', 2) : QString();
    std::printf("%-46s %9.1f ms  %-18s %10s  peak %ld MiB\n", qPrintable(what), ms,
                detail ? qPrintable(detail()) : "", qPrintable(ratio), PeakMiB());
    std::fflush(stdout);
    return ms;
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool ok = true;
    const int cards = args.size() > 1 ? QString(args[1]).remove(QLatin1Char(',')).toInt(&ok) : 100000;
    if (!ok || cards <= 0)
        qFatal("usage: orbisan-bench-lists [cards [folder]]");
    const QString base = args.size() > 2 ? args[2] : QDir::tempPath();
    const QString folder = QStringLiteral("%1/orbisan-bench-%2/").arg(base).arg(cards);
    QDir().mkpath(folder);
    BenchServices services(folder);
    installServices(&services);
    const QString path = programFile(QLatin1String(kComputerFile));
    const QString count = QLocale(QLocale::English).toString(cards);

    if (QFileInfo(path).size() == qint64(cards) * kComputerRecordSize)
        std::printf("reusing %s\n", qPrintable(path));
    else
        Report(QStringLiteral("generate %1 cards").arg(count), [&] { WriteArchive(path, cards); },
               [&] { return QStringLiteral("%1 MB").arg(QFileInfo(path).size() / 1e6, 0, 'f', 1); });

    long sum = 0;
    auto readAll = [&] {
        sum = 0;
        ArchiveFile a(path, kComputerRecordSize);
        a.scan([&](int, const char *data) {
            sum += data[0] != 0;
            return true;
        });
    };
    // The cache is warmed first, and the read's best of three is the yardstick (a shared
    // machine makes one read vary by two or three times).
    readAll();
    double best = 1e100;
    for (int i = 0; i < 2; ++i) {
        QElapsedTimer t;
        t.start();
        readAll();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    const double last = Report(QStringLiteral("plain sequential read (1 MiB blocks)"), readAll,
                               [&] { return QStringLiteral("%1 records").arg(sum); });
    g_readMs = std::min(best, last);
    std::printf("%-46s %9.1f ms\n", "sequential read, best of three", g_readMs);

    {
        TfrmTrovaComputer w(nullptr);
        w.show();
        w.findChild<QLineEdit *>("txtMarca")->setText("dell");
        w.findChild<QLineEdit *>("txtRAM")->setText("16 gb");
        Report(QStringLiteral("search, 2 criteria (score, lines, sort, fill)"), [&] { w.btnCercaClick(); },
               [&] { return QStringLiteral("%1 lines").arg(w.lstRecords->count()); });
    }
    {
        TfrmTrovaComputer w(nullptr);
        w.show();
        Report(QStringLiteral("search, no criterion (every card listed)"), [&] { w.btnCercaClick(); },
               [&] { return QStringLiteral("%1 lines").arg(w.lstRecords->count()); });
        w.txtTrova->setText("scheda che non c'e");
        Report(QStringLiteral("find over the whole list (not found)"), [&] { w.btnTrovaClick(); });
        w.lstRecords->selectRow(w.lstRecords->count() / 2);
        Report(QStringLiteral("double-click lookup (whole archive)"), [&] { w.lstRecordsDblClick(); });
    }
    {
        TfrmDisponibili w(nullptr);
        Report(QStringLiteral("availability list, fill on show"), [&] { w.show(); },
               [&] { return QStringLiteral("%1 lines").arg(w.lstRecords->count()); });
    }
    {
        TfrmExpComputer w(nullptr);
        Report(QStringLiteral("export preview, fill on show"), [&] { w.show(); },
               [&] { return QStringLiteral("%1 rows x 25").arg(w.rows().rows()); });
        Report(QStringLiteral("export file write"), [&] { w.cmdEsportaClick(); },
               [&] { return QStringLiteral("%1 MB").arg(QFileInfo(programFile("Computer.xls")).size() / 1e6, 0, 'f', 1); });
    }
    QFile::remove(programFile("Computer.xls"));
    std::printf("peak memory %ld MiB, messages %d\n", PeakMiB(), services.messages);
    return services.messages == 0 ? 0 : 1;
}
