// Times every list step of the program's windows over generated archives: searches, the lists
// that fill themselves, the double-click look-ups, find, the pickers, the export preview and
// file, the summaries, the inventory and the income chart's scan. The windows are opened by
// their editors' commands, as the operator opens them, and driven through their handlers.
// Prints one line per step: its time in milliseconds, what it produced, its ratio to the
// sequential read of the same archive in the same run and the peak memory so far; an export
// file write is also given against writing and syncing a file of its size.
//
//   orbisan-bench-lists [--kind computer|customer|article|jobsheet|contract|document|all] [records [folder]]
//
// kind defaults to computer, records to 100,000; folder (default: the system's temporary
// folder) keeps the generated archives in orbisan-bench-<kind>-<records>-v2/ and reuses them
// when they are there with the right size. The search criteria and the inventory's type are
// taken from a record of the archive, so that every size finds something. Each kind runs in a
// process of its own ("all" runs them one after the other), so that each kind's peak memory
// is its own and a kind that faults is reported as failed too. Every question is
// answered Yes; any message box or unexpected window, a step that produces nothing or one
// that fails (an exception: out of memory, a file that cannot be written) makes the exit
// status non-zero. A failed step is reported on its line and the kind goes on with its next
// step; a failure outside a step stops that kind only.

#include "BenchData.h"

#include "common/Controls.h"
#include "common/ExportWindow.h"
#include "common/Format.h"
#include "common/ListWindow.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "contracts/ContractRecord.h"
#include "contracts/Contratti.h"
#include "customers/Anagrafica.h"
#include "customers/CustomerRecord.h"
#include "documents/DocumentEditor.h"
#include "documents/DocumentRecord.h"
#include "documents/Fatture.h"
#include "documents/ImportaMagazzino.h"
#include "documents/ImportaPreventivi.h"
#include "documents/Preventivi.h"
#include "documents/Ricevute.h"
#include "jobs/JobSheetRecord.h"
#include "jobs/Lavoro.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/ProcessSetup.h"
#include "platform/Services.h"
#include "pricelist/Computer.h"
#include "pricelist/ComputerRecord.h"
#include "reports/Riepiloghi.h"
#include "reports/Statistiche.h"
#include "warehouse/ArticleRecord.h"
#include "warehouse/Magazzino.h"
#include "warehouse/MenuRiepilogo.h"
#include "warehouse/Riepilogo.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

using namespace orb;
using namespace orb::bench;

namespace {

// ---------------------------------------------------------------- the host

// Answers Yes to every question and counts what should not have come: message boxes and
// windows opened with no steps waiting for them. A window opened modally runs the steps the
// benchmark left for it, then is closed if they left it open. What the steps throw is kept
// for Open to throw again, past the program's own command.
class BenchServices : public Services {
public:
    explicit BenchServices(QString folder) : m_folder(std::move(folder)) {}
    int unexpected = 0;
    std::function<void(QDialog *)> steps;
    bool opened = false;
    std::exception_ptr failure;

    void message(MsgKind, const QString &text, QWidget *) override {
        ++unexpected;
        std::fprintf(stderr, "message box: %s\n", qPrintable(text));
    }
    bool question(const QString &, QWidget *) override { return true; }
    std::optional<QString> inputQuery(const QString &, const QString &, const QString &value, QWidget *) override {
        return value;
    }
    std::optional<QString> openFile(const QString &, const QString &, QWidget *) override { return std::nullopt; }
    bool printDialog(int &, QWidget *) override { return false; }
    std::unique_ptr<Canvas> beginPrintJob(PageOrientation) override { return std::make_unique<RecordingCanvas>(); }
    void showModal(QDialog *dialog) override {
        if (!steps) {
            ++unexpected;
            std::fprintf(stderr, "window opened unasked: %s\n", dialog->metaObject()->className());
            return;
        }
        opened = true;
        const auto run = std::exchange(steps, {});
        try {
            run(dialog);
        } catch (...) {
            failure = std::current_exception();
        }
        if (dialog->isVisible())
            CloseCommand(dialog);
    }
    void shellOpen(const QString &) override {}
    QDate today() override { return BenchToday(); }
    QDateTime now() override { return QDateTime(BenchToday(), QTime::currentTime()); }
    QString programFolder() override { return m_folder; }

private:
    QString m_folder;
};

BenchServices *g_services = nullptr;
double g_readMs = 0;  // the sequential read of this run
int g_empty = 0;      // steps that produced nothing
int g_failed = 0;     // steps that failed

// The benchmark cannot go on with the kind: thrown, so that the kind's windows close.
[[noreturn]] void Fail(const char *what, const QString &detail = {}) {
    throw std::runtime_error(std::string(what) + ' ' + detail.toStdString());
}

// Why an exception was thrown, for its failure line.
QString Why(const std::exception_ptr &error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc &) {
        return QStringLiteral("out of memory (std::bad_alloc)");
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("an exception that is no std::exception");
    }
}

// A run that stops moving is a failure too, not a wait without end: Qt's painting, for one,
// waits for ever on a worker thread the system refused to start (under a memory limit). When
// no step has begun or ended for `limit`, the last one is named and the process ends with
// status 1. Its thread is started first, while there is room for it.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit) : m_limit(limit), m_thread([this] { watch(); }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    void moved(const QString &step) {
        const QByteArray name = step.toUtf8();
        const std::lock_guard lock(m_mutex);
        m_step.assign(name.constData(), size_t(name.size()));
        m_last = std::chrono::steady_clock::now();
    }
private:
    void watch() {
        std::unique_lock lock(m_mutex);
        while (!m_done) {
            if (std::chrono::steady_clock::now() - m_last > m_limit) {
                std::fflush(stdout);
                std::printf("FAILED: nothing moved for %lld s since \"%s\": the run hung and is ended\n",
                            static_cast<long long>(m_limit.count()), m_step.c_str());
                std::fflush(stdout);
                _exit(1);
            }
            m_wake.wait_for(lock, std::chrono::seconds(1));
        }
    }
    const std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_step = "the start";
    std::chrono::steady_clock::time_point m_last = std::chrono::steady_clock::now();
    bool m_done = false;
    std::thread m_thread; // last: it starts once the rest is made
};

Watchdog *g_watchdog = nullptr;

void Moved(const QString &step) {
    if (g_watchdog)
        g_watchdog->moved(step);
}

// ---------------------------------------------------------------- measuring

long PeakMiB() {
    struct rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

// Resident memory now (VmRSS), in MiB.
long ResidentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong() / 1024;
    return -1;
}

template <class F>
double Time(F &&step) {
    QElapsedTimer t;
    t.start();
    step();
    return t.nsecsElapsed() / 1e6;
}

void PrintLine(const QString &what, double ms, const QString &detail, double writeMs = 0) {
    Moved(what);
    QString ratios = g_readMs > 0 ? QStringLiteral("%1x read").arg(ms / g_readMs, 0, 'f', 2) : QString();
    if (writeMs > 0)
        ratios += QStringLiteral("  %1x write").arg(ms / writeMs, 0, 'f', 2);
    // Padded as texts: a euro sign or an accent is one column, not two or three bytes.
    const QString line = what.leftJustified(50) + QStringLiteral(" %1 ms  ").arg(ms, 10, 'f', 1) +
                         detail.leftJustified(32) + QLatin1Char(' ') + ratios.leftJustified(22) +
                         QStringLiteral(" peak %1 MiB").arg(PeakMiB());
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// A step that threw: its line says so and why.
void StepFailed(const QString &what, const std::exception_ptr &error) {
    Moved(what);
    ++g_failed;
    std::printf("%s FAILED: %s\n", qPrintable(what.leftJustified(50)), qPrintable(Why(error)));
    std::fflush(stdout);
}

// Runs `step`, then prints its line with what `detail` says of the result; a step that throws
// is reported as failed (-1) and the kind goes on.
double Report(const QString &what, const std::function<void()> &step, const std::function<QString()> &detail = {}) {
    Moved(what);
    try {
        const double ms = Time(step);
        PrintLine(what, ms, detail ? detail() : QString());
        return ms;
    } catch (...) {
        StepFailed(what, std::current_exception());
        return -1;
    }
}

// The steps fail the run when they produce nothing: a list with no line, a look-up that
// wrote nothing back.
QString Produced(bool something, const QString &detail) {
    if (!something)
        ++g_empty;
    return something ? detail : QStringLiteral("NOTHING (") + detail + QLatin1Char(')');
}

QString Count(int n, const char *what) {
    return Produced(n > 0, QLocale(QLocale::English).toString(n) + QLatin1Char(' ') + QLatin1String(what));
}

// ---------------------------------------------------------------- driving the windows

// Runs an editor's command that opens a window modally; `steps` are what the operator does
// in it. Its command destroys it after.
void Open(const std::function<void()> &command, std::function<void(QDialog *)> steps) {
    g_services->steps = std::move(steps);
    g_services->opened = false;
    g_services->failure = nullptr;
    command();
    g_services->steps = {};
    if (const std::exception_ptr failure = std::exchange(g_services->failure, nullptr))
        std::rethrow_exception(failure);
    if (!g_services->opened)
        Fail("the command opened no window");
}

template <class W>
W *As(QDialog *dialog) {
    auto *w = qobject_cast<W *>(dialog);
    if (!w)
        Fail("unexpected window", QString::fromLatin1(dialog->metaObject()->className()));
    return w;
}

QString Lines(RecordList *list) { return Count(list->count(), "lines"); }

// The criteria typed, and shown: they come from the data and so change with the size.
void SetCriteria(QWidget *window, const QList<std::pair<const char *, QString>> &criteria) {
    QStringList shown;
    for (const auto &[control, text] : criteria) {
        auto *edit = window->findChild<QLineEdit *>(QLatin1String(control));
        if (!edit)
            Fail("no criterion", QLatin1String(control));
        edit->setText(text);
        shown.append(QStringLiteral("%1 \"%2\"").arg(QLatin1String(control), text));
    }
    std::printf("  criteria: %s\n", shown.join(QStringLiteral(", ")).toUtf8().constData());
}

// The search button pressed and released: the wait notice, then the search.
void Search(SearchWindow *w, const QString &what) {
    Report(what, [&] {
        w->btnCercaMouseDown();
        w->btnCercaClick();
    }, [&] { return Lines(w->lstRecords); });
}

// The find box with a text no line holds: every line is read.
void FindNothing(const QString &what, QLineEdit *box, const std::function<void()> &find, RecordList *list) {
    box->setText(QStringLiteral("voce che non c'è"));
    Report(what, find, [&] { return Count(list->count(), "lines read"); });
}

QString Cut(const QString &text) { return text.size() > 24 ? text.left(22) + QStringLiteral("..") : text; }

// A double-click on the middle line: the whole archive is read for the records of that line,
// written back into `editor`'s `control` (emptied first, so that the result shows).
void DoubleClick(ListWindow *w, QWidget *editor, const QString &what, const QString &control = "lblPosizione") {
    w->lstRecords->selectRow(w->lstRecords->count() / 2);
    SetControlText(editor, control, QString());
    Report(what, [&] { w->lstRecordsDblClick(); }, [&] {
        const QString back = TrimmedText(editor, control);
        return Produced(!back.isEmpty(), control == QLatin1String("lblPosizione") ? QStringLiteral("card ") + back
                                                                                 : Cut(back));
    });
}

// A list that fills itself: its show and the double-click.
void SelfFillingList(const QString &name, const std::function<void()> &command, QWidget *editor) {
    Open(command, [&](QDialog *d) {
        auto *w = As<ListWindow>(d);
        Report(name + QStringLiteral(", fill on show"), [&] { w->show(); }, [&] { return Lines(w->lstRecords); });
        DoubleClick(w, editor, name + QStringLiteral(", double-click lookup"));
    });
}

// The search of an editor, opened twice as the operator would: two criteria, then none (every
// card listed) with find and the double-click that loads the chosen card into the editor.
void Searches(const QString &name, const std::function<void()> &command, QWidget *editor,
              const QList<std::pair<const char *, QString>> &criteria) {
    Open(command, [&](QDialog *d) {
        auto *w = As<SearchWindow>(d);
        w->show();
        SetCriteria(w, criteria);
        Search(w, name + QStringLiteral(", 2 criteria"));
    });
    Open(command, [&](QDialog *d) {
        auto *w = As<SearchWindow>(d);
        w->show();
        Search(w, name + QStringLiteral(", no criterion"));
        FindNothing(name + QStringLiteral(", find (not found)"), w->txtTrova, [&] { w->btnTrovaClick(); },
                    w->lstRecords);
        DoubleClick(w, editor, name + QStringLiteral(", double-click lookup"));
    });
}

// Removes a file when it goes out of scope, however the scope is left.
struct RemovedAtEnd {
    QString path;
    ~RemovedAtEnd() { QFile::remove(path); }
};

// Writes `bytes` bytes into a new file in `folder` in blocks of a mebibyte and forces them to
// disk: what an export file costs at the least. Best of three; the file is removed after,
// also when a write fails (a full disk, a file-size limit).
double WriteAndSync(const QString &folder, qint64 bytes) {
    const RemovedAtEnd file{folder + QStringLiteral("orbisan-bench-write.tmp")};
    const QByteArray path = QFile::encodeName(file.path);
    const QByteArray block(1 << 20, 'x');
    double best = 1e100;
    for (int round = 0; round < 3; ++round) {
        best = std::min(best, Time([&] {
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
            if (fd < 0)
                Fail("cannot write", file.path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)));
            for (qint64 done = 0; done < bytes;) {
                const ssize_t n = ::write(fd, block.constData(), size_t(std::min<qint64>(block.size(), bytes - done)));
                if (n <= 0) {
                    const int error = n < 0 ? errno : ENOSPC;
                    ::close(fd);
                    Fail("cannot write", file.path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error)));
                }
                done += n;
            }
            const bool synced = ::fsync(fd) == 0;
            if (::close(fd) != 0 || !synced)
                Fail("cannot sync", file.path);
        }));
    }
    return best;
}

// The export window: its preview filled on show, then the export file, against writing and
// syncing the same number of bytes. Both are the best of three: the time a sync waits on
// this shared disk varies by more than the export's own work.
void Export(const QString &name, const std::function<void()> &command) {
    Open(command, [&](QDialog *d) {
        auto *w = As<ExportWindow>(d);
        Report(name + QStringLiteral(" preview, fill on show"), [&] { w->show(); }, [&] {
            return Count(w->rows().rows(), "rows") + QStringLiteral(" x %1").arg(w->rows().columns());
        });
        const RemovedAtEnd file{programFile(w->options().fileName)};
        double ms = 1e100;
        qint64 size = 0;
        try {
            for (int round = 0; round < 3; ++round) {
                QFile::remove(file.path);
                ms = std::min(ms, Time([&] { w->cmdEsportaClick(); }));
                size = QFileInfo(file.path).size();
            }
        } catch (...) {
            StepFailed(name + QStringLiteral(" file write"), std::current_exception());
            return;
        }
        double writeMs = 0;
        try {
            writeMs = WriteAndSync(services().programFolder(), size);
            PrintLine(QStringLiteral("write and fsync a file of the export's size"), writeMs,
                      QStringLiteral("%1 MB, best of three").arg(size / 1e6, 0, 'f', 1));
        } catch (...) {
            StepFailed(QStringLiteral("write and fsync a file of the export's size"), std::current_exception());
        }
        PrintLine(name + QStringLiteral(" file write"), ms,
                  Produced(size > 0, QStringLiteral("%1 MB, best of three").arg(size / 1e6, 0, 'f', 1)), writeMs);
    });
}

// ---------------------------------------------------------------- the kinds

// The resident memory once the editors that open the windows are up, before any window opens.
long g_before = 0;
void Before() {
    g_before = ResidentMiB();
    std::printf("resident before the first window: %ld MiB\n", g_before);
}

// Every window and its lists gone (the editors stay, as they do in the program).
void AfterClose() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    const long after = ResidentMiB();
    std::printf("peak memory %ld MiB, after close %ld MiB (%+ld MiB against before the first window)\n", PeakMiB(),
                after, after - g_before);
}

// What an operator types of a field of the sample record (see RunKind): its first `words`
// words (all of them when 0), lower-cased.
QString Typed(const Record &sample, const char *field, int words = 0) {
    const QString text = AsciiLower(sample.text(QLatin1String(field)));
    return words > 0 ? text.section(QLatin1Char(' '), 0, words - 1) : text;
}

// An editor of year archives shown, the benchmark's year typed and opened.
void OpenYear(QWidget *editor, const std::function<void()> &open) {
    editor->show();
    if (!SetControlText(editor, QStringLiteral("txtAnno"), BenchYear()))
        Fail("no year field in", editor->objectName());
    open();
}

// A picker of the job sheet: every card listed, one chosen into the sheet (its `control` shows it).
void SheetPicker(const std::function<void()> &command, TfrmLavoro &sheet, const QString &control) {
    Open(command, [&](QDialog *d) {
        auto *w = As<SearchWindow>(d);
        w->show();
        Search(w, QStringLiteral("picker (job sheet), no criterion"));
        DoubleClick(w, &sheet, QStringLiteral("picker, double-click into the job sheet"), control);
    });
}

void ComputerSteps(const Record &sample) {
    TfrmComputer editor;
    TfrmLavoro sheet; // the job sheet takes a computer through the picker
    editor.show();
    OpenYear(&sheet, [&] { sheet.btnApriClick(); });
    Before();

    Searches(QStringLiteral("search"), [&] { editor.cmdTrovaClick(); }, &editor,
             {{"txtMarca", Typed(sample, "Marca")}, {"txtRAM", Typed(sample, "RAM", 2)}});
    SelfFillingList(QStringLiteral("available now"), [&] { editor.cmdDisponibiliClick(); }, &editor);
    SelfFillingList(QStringLiteral("on order"), [&] { editor.cmdIndisponibiliClick(); }, &editor);
    Export(QStringLiteral("export"), [&] { editor.cmdEsportaClick(); });
    SheetPicker([&] { sheet.impComputerClick(); }, sheet, QStringLiteral("txtMarca"));
    AfterClose();
}

void CustomerSteps(const Record &sample) {
    TfrmAnagrafica editor;
    TfrmLavoro sheet; // the job sheet takes its customer through the picker
    editor.show();
    OpenYear(&sheet, [&] { sheet.btnApriClick(); });
    Before();

    Searches(QStringLiteral("search"), [&] { editor.cmdTrovaClick(); }, &editor,
             {{"txtCliente", Typed(sample, "Cliente", 1)}, {"txtCitta", Typed(sample, "Citta")}});
    SelfFillingList(QStringLiteral("to call back"), [&] { editor.cmdRicontattaClick(); }, &editor);
    SelfFillingList(QStringLiteral("advertising"), [&] { editor.cmdPubblicitaClick(); }, &editor);
    Export(QStringLiteral("export"), [&] { editor.cmdEsportaClick(); });
    SheetPicker([&] { sheet.impClienteClick(); }, sheet, QStringLiteral("txtCliente"));
    AfterClose();
}

void ArticleSteps(const Record &sample) {
    TfrmMagazzino editor;
    TfrmMenuRiepilogo inventory;  // the inventory's type prompt
    TfrmFatture invoice;          // its rows take articles through the picker
    editor.show();
    inventory.show();
    OpenYear(&invoice, [&] { invoice.btnApriClick(); });
    Before();

    const QList<std::pair<const char *, QString>> criteria = {{"txtTipologia", Typed(sample, "Tipologia")},
                                                              {"txtMarca", Typed(sample, "Marca")}};
    Searches(QStringLiteral("search"), [&] { editor.cmdTrovaClick(); }, &editor, criteria);
    SelfFillingList(QStringLiteral("below stock"), [&] { editor.cmdSottoscortaClick(); }, &editor);
    Export(QStringLiteral("export"), [&] { editor.cmdEsportaClick(); });

    for (const QString &type : {QString(), Typed(sample, "Tipologia")}) {
        const QString name = type.isEmpty() ? QStringLiteral("inventory, every article")
                                            : QStringLiteral("inventory, type \"%1\"").arg(type);
        inventory.txtTipologia->setText(type);
        inventory.btnVisualizzaMouseDown();
        Open([&] { inventory.btnVisualizzaClick(); }, [&](QDialog *d) {
            auto *w = As<TfrmRiepilogo>(d);
            Report(name + QStringLiteral(", fill on show"), [&] { w->show(); }, [&] {
                return Lines(w->lstRecords) + QStringLiteral(", ") + Trim(w->lblTotale->text());
            });
            if (type.isEmpty())
                FindNothing(name + QStringLiteral(", find (not found)"), w->txtTrova, [&] { w->btnTrovaClick(); },
                            w->lstRecords);
        });
    }

    // The picker of the invoice's first row: every article, one chosen with a click, imported
    // as it is; then two criteria, one chosen and imported lowering its stock by the row's
    // quantity (none on a new row: the stock is rewritten as it was).
    const DocumentRowControls &row = invoice.row(1);
    Open([&] { invoice.impMagClick(1); }, [&](QDialog *d) {
        auto *w = As<TfrmImportaMagazzino>(d);
        w->show();
        Search(w, QStringLiteral("picker (invoice row), no criterion"));
        w->lstRecords->selectRow(-1);
        Report(QStringLiteral("picker, click on a line (its article shown)"),
               [&] { w->lstRecords->selectRow(w->lstRecords->count() / 2); },
               [&] { return Produced(!w->lblCodice->text().isEmpty(), w->lblCodice->text()); });
        row.txtCodice->clear();
        Report(QStringLiteral("picker, import without changing the stock"), [&] { w->btnNonAggiornareClick(); },
               [&] { return Produced(!row.txtCodice->text().isEmpty(), QStringLiteral("row 1: ") + row.txtCodice->text()); });
    });
    Open([&] { invoice.impMagClick(1); }, [&](QDialog *d) {
        auto *w = As<TfrmImportaMagazzino>(d);
        w->show();
        SetCriteria(w, criteria);
        Search(w, QStringLiteral("picker, 2 criteria"));
        w->lstRecords->selectRow(w->lstRecords->count() / 2);
        row.txtCodice->clear();
        Report(QStringLiteral("picker, import lowering the stock"), [&] { w->btnAggiornaClick(); },
               [&] { return Produced(!row.txtCodice->text().isEmpty(), QStringLiteral("row 1: ") + row.txtCodice->text()); });
    });
    AfterClose();
}

void JobSheetSteps(const Record &sample) {
    TfrmLavoro editor;
    OpenYear(&editor, [&] { editor.btnApriClick(); });
    Before();

    Searches(QStringLiteral("search"), [&] { editor.cmdTrovaClick(); }, &editor,
             {{"txtStato", Typed(sample, "Stato")}, {"txtCitta", Typed(sample, "CittaCliente")}});
    SelfFillingList(QStringLiteral("not paid"), [&] { editor.cmdSospeseClick(); }, &editor);
    Export(QStringLiteral("export"), [&] { editor.cmdEsportaClick(); });
    AfterClose();
}

void ContractSteps(const Record &sample) {
    TfrmContratti editor;
    editor.show();
    Before();

    Searches(QStringLiteral("search"), [&] { editor.cmdTrovaClick(); }, &editor,
             {{"txtCliente", Typed(sample, "Cliente", 1)}, {"txtCitta", Typed(sample, "Citta")}});
    SelfFillingList(QStringLiteral("expired"), [&] { editor.cmdScadutiClick(); }, &editor);
    Export(QStringLiteral("export"), [&] { editor.cmdEsportaClick(); });
    AfterClose();
}

void Summary(DocumentEditor &editor, const QString &windowClass, const QString &name, int choice) {
    Open([&] { editor.openSatellite(windowClass); }, [&](QDialog *d) {
        auto *w = As<PeriodSummaryWindow>(d);
        auto result = [&] { return Lines(w->lstRecords) + QStringLiteral(", ") + Trim(w->lblTotale->text()); };
        if (choice < 0) {
            // The year's summary reads the archive as it shows.
            Report(name + QStringLiteral(", scan on show"), [&] { w->show(); }, result);
            FindNothing(name + QStringLiteral(", find (not found)"), w->txtTrova, [&] { w->btnTrovaClick(); },
                        w->lstRecords);
        } else {
            w->show();
            w->cboSelezione->setCurrentIndex(choice);
            Report(name, [&] { w->btnVisualizzaClick(); }, result);
        }
    });
}

void Chart(IncomeChartWindow &chart, const QString &name) {
    chart.show();
    chart.txtAnno->setText(BenchYear());
    Report(name, [&] { chart.btnApriClick(); }, [&] {
        double sum = 0;
        for (QLabel *m : chart.mem)
            sum += double(TextToNumber(m->text()).value_or(0));
        return Produced(sum > 0, QStringLiteral("12 months, € ") + NumberToText(sum));
    });
}

void DocumentSteps(const Record &sample) {
    TfrmFatture invoices;
    TfrmRicevute receipts;
    TfrmPreventivi quotes;
    TfrmStatistiche invoiceChart;
    TfrmStatisticheRic receiptChart;
    for (DocumentEditor *e : {static_cast<DocumentEditor *>(&invoices), static_cast<DocumentEditor *>(&receipts),
                              static_cast<DocumentEditor *>(&quotes)})
        OpenYear(e, [e] { e->btnApriClick(); });
    Before();

    const DocumentKind &inv = invoices.kind();
    Searches(QStringLiteral("invoices: search"), [&] { invoices.openSatellite(inv.winTrova); }, &invoices,
             {{"txtCliente", Typed(sample, "Cliente", 1)}, {"txtCittaCliente", Typed(sample, "CittaCliente")}});
    SelfFillingList(QStringLiteral("invoices: not paid"), [&] { invoices.openSatellite(inv.winSospese); }, &invoices);
    Export(QStringLiteral("invoices: export"), [&] { invoices.openSatellite(inv.winEsporta); });
    SelfFillingList(QStringLiteral("quotes: pending"), [&] { quotes.openSatellite(quotes.kind().winSospese); },
                    &quotes);

    // The import from a quote: its year opened, every quote listed, one copied into the invoice.
    Open([&] { invoices.openSatellite(inv.winImporta); }, [&](QDialog *d) {
        auto *w = As<TfrmImportaPreventivi>(d);
        w->show();
        w->txtAnno->setText(BenchYear());
        w->btnApriClick();
        Search(w, QStringLiteral("invoices: quote import, no criterion"));
        DoubleClick(w, &invoices, QStringLiteral("invoices: quote import, double-click"), QStringLiteral("txtCliente"));
    });

    for (DocumentEditor *e : {static_cast<DocumentEditor *>(&invoices), static_cast<DocumentEditor *>(&receipts)}) {
        const DocumentKind &k = e->kind();
        const QString noun = e == &invoices ? QStringLiteral("invoices") : QStringLiteral("receipts");
        Summary(*e, k.winRiepMensile, noun + QStringLiteral(": month summary (March)"), 2);
        Summary(*e, k.winRiepTrimestrale, noun + QStringLiteral(": quarter summary (2nd)"), 1);
        Summary(*e, k.winRiepAnnuale, noun + QStringLiteral(": year summary"), -1);
    }
    Chart(invoiceChart, QStringLiteral("invoices: income chart scan"));
    Chart(receiptChart, QStringLiteral("receipts: income chart scan"));
    AfterClose();
}

// ---------------------------------------------------------------- one kind

// The record the searches and the inventory take their texts from: the archive's middle one,
// so that they find something at every size.
Record SampleRecord(Kind kind, const QString &path) {
    static const RecordLayout *const layouts[] = {&ComputerLayout(), &CustomerLayout(), &ArticleLayout(),
                                                  &JobSheetLayout(), &ContractLayout(), &DocumentLayout()};
    ArchiveFile archive(path, RecordSize(kind));
    return Record(*layouts[int(kind)], archive.record(archive.count() / 2));
}

// The kind's archives made when they are not there, then the yardstick read and its steps.
void RunSteps(Kind kind, int records, const QString &folder) {
    const QString count = QLocale(QLocale::English).toString(records);
    const QStringList files = ArchiveFiles(kind, folder);
    std::printf("== %s: %s records, %s\n", qPrintable(KindName(kind)), qPrintable(count), qPrintable(files.first()));
    if (ArchivesReady(kind, folder, records)) {
        std::printf("reusing the archive\n");
    } else {
        int copies = 0;
        const QString what = QStringLiteral("generate %1 records").arg(count);
        // Nothing to read without it: the failure ends the kind.
        if (Report(what, [&] { copies = WriteArchives(kind, folder, records); }, [&] {
                return QStringLiteral("%1 MB, %2% repeated")
                    .arg(QFileInfo(files.first()).size() / 1e6, 0, 'f', 1)
                    .arg(100 * copies / records);
            }) < 0)
            return;
    }

    long seen = 0;
    auto readAll = [&] {
        seen = 0;
        ArchiveFile a(files.first(), RecordSize(kind));
        a.scan([&](int, const char *data) {
            seen += data[0] != 0;
            return true;
        });
    };
    // The cache is warmed first, and the read's best of three is the yardstick (a shared
    // machine makes one read vary by two or three times).
    readAll();
    double best = 1e100;
    for (int i = 0; i < 2; ++i)
        best = std::min(best, Time(readAll));
    const double last = Report(QStringLiteral("plain sequential read (1 MiB blocks)"), readAll,
                               [&] { return Count(int(seen), "records"); });
    if (last < 0)
        return;
    g_readMs = std::min(best, last);
    std::printf("%-50s %10.1f ms\n", "sequential read, best of three", g_readMs);

    const Record sample = SampleRecord(kind, files.first());
    switch (kind) {
    case Kind::Computer: ComputerSteps(sample); break;
    case Kind::Customer: CustomerSteps(sample); break;
    case Kind::Article: ArticleSteps(sample); break;
    case Kind::JobSheet: JobSheetSteps(sample); break;
    case Kind::Contract: ContractSteps(sample); break;
    case Kind::Document: DocumentSteps(sample); break;
    }
}

int RunKind(Kind kind, int records, const QString &base, int argc, char **argv) {
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    Application app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutions();
    FormatSetup();

    const QString folder = ArchiveFolder(kind, base, records);
    if (!QDir().mkpath(folder)) {
        std::printf("FAILED: cannot make the folder %s\n", qPrintable(folder));
        return 1;
    }
    BenchServices host(folder);
    installServices(&host);
    g_services = &host;
    bool stopped = false;
    try {
        RunSteps(kind, records, folder);
    } catch (...) {
        // Outside a step: the kind ends here, its windows and editors gone with the stack (with
        // "all", the next kind runs in its own process).
        stopped = true;
        std::printf("FAILED: the %s steps stopped: %s\n", qPrintable(KindName(kind)),
                    qPrintable(Why(std::current_exception())));
    }
    const bool failed = stopped || host.unexpected || g_empty || g_failed;
    if (host.unexpected || g_empty || g_failed)
        std::printf("FAILED: steps that failed: %d, message boxes or unexpected windows: %d, steps that "
                    "produced nothing: %d\n",
                    g_failed, host.unexpected, g_empty);
    std::fflush(stdout);
    installServices(nullptr);
    return failed ? 1 : 0;
}

// Removes from the kind's folder whatever is not one of its archives: the half-written files
// a crashed or ended run leaves (an archive's .part, the write test, an export or its
// temporary). Returns how many there were.
int SweepFolder(Kind kind, const QString &folder, const QString &name) {
    const QStringList keep = ArchiveFiles(kind, folder);
    int stray = 0;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (keep.contains(folder + entry.fileName()))
            continue;
        ++stray;
        const bool removed = QFile::remove(entry.filePath());
        std::printf("%s: FAILED, left %s behind (%s)\n", qPrintable(name), qPrintable(entry.filePath()),
                    removed ? "removed" : "cannot remove it");
    }
    return stray;
}

// Each kind in a process of its own, one after the other: each kind's peak memory is its own,
// and a kind that ends by a signal (Qt's painting faults when the system refuses it memory)
// is reported like any other failure, its files swept, and the next kind runs.
int RunKinds(const char *self, const QStringList &kinds, int records, const QString &recordsText,
             const QString &base) {
    int failed = 0;
    for (const QString &name : kinds) {
        const QByteArray kind = name.toLatin1(), count = recordsText.toLatin1(), folder = QFile::encodeName(base);
        char *args[] = {const_cast<char *>(self), const_cast<char *>("--child"), const_cast<char *>("--kind"),
                        const_cast<char *>(kind.constData()), const_cast<char *>(count.constData()),
                        const_cast<char *>(folder.constData()), nullptr};
        std::fflush(stdout);
        pid_t child = 0;
        int status = 0;
        bool ok = false;
        const int spawned = posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, args, environ);
        if (spawned != 0)
            std::printf("%s: FAILED, cannot start it: %s\n", qPrintable(name), std::strerror(spawned));
        else if (waitpid(child, &status, 0) != child)
            std::printf("%s: FAILED, lost its process: %s\n", qPrintable(name), std::strerror(errno));
        else if (WIFSIGNALED(status))
            std::printf("%s: FAILED, ended by signal %d (%s)\n", qPrintable(name), WTERMSIG(status),
                        strsignal(WTERMSIG(status)));
        else if (WEXITSTATUS(status) != 0)
            std::printf("%s: FAILED (exit status %d)\n", qPrintable(name), WEXITSTATUS(status));
        else
            ok = true;
        const Kind k = Kind(KindNames().indexOf(name));
        if (SweepFolder(k, ArchiveFolder(k, base, records), name) > 0)
            ok = false;
        failed += ok ? 0 : 1;
        if (kinds.size() > 1)
            std::printf("\n");
    }
    if (failed && kinds.size() > 1)
        std::printf("FAILED: %d of %d kinds\n", failed, int(kinds.size()));
    return failed ? 1 : 0;
}

} // namespace

int main(int argc, char **argv) {
    SetUpProcess();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const char *usage =
        "usage: orbisan-bench-lists [--kind computer|customer|article|jobsheet|contract|document|all] "
        "[records [folder]]\n";
    QString kind = QStringLiteral("computer");
    QStringList rest;
    bool child = false; // the process of one kind, started by RunKinds
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--kind") && i + 1 < argc)
            kind = QString::fromLocal8Bit(argv[++i]);
        else if (arg.startsWith(QLatin1String("--kind=")))
            kind = arg.mid(7);
        else if (arg == QLatin1String("--child"))
            child = true;
        else
            rest.append(arg);
    }
    bool ok = true;
    const QString recordsText = rest.value(0, QStringLiteral("100000")).remove(QLatin1Char(','));
    const int records = recordsText.toInt(&ok);
    const qsizetype known = KindNames().indexOf(kind);
    if (!ok || records <= 0 || rest.size() > 2 || (known < 0 && kind != QLatin1String("all")) ||
        (child && known < 0)) {
        std::fputs(usage, stderr);
        return 2;
    }
    const QString base = rest.size() > 1 ? rest[1] : QDir::tempPath();
    if (!child)
        return RunKinds(argv[0], known < 0 ? KindNames() : QStringList{kind}, records, recordsText, base);
    // A minute, and a second more for every thousand records: many times the slowest step.
    Watchdog watchdog(std::chrono::seconds(60 + records / 1000));
    g_watchdog = &watchdog;
    // Qt gets only the program's name.
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    try {
        return RunKind(Kind(known), records, base, qtArgc, qtArgv);
    } catch (...) {
        // Before the kind's steps (the application object) or after them: still a report.
        std::printf("FAILED: %s\n", qPrintable(Why(std::current_exception())));
        return 1;
    }
}
