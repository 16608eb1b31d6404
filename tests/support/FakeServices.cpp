/*
 * Implements the recording double for the program's services and the helpers that need no widgets.
 * Each service call first appends its arguments to a public record list, then answers from the
 * matching script queue, or from a default when that queue is empty. Print jobs go either to a
 * RecordingCanvas kept in `jobs` or, when `pdfFolder` is set, to a PDF canvas built through the
 * widget hooks; the caller always gets a SharedCanvas wrapper. ServicesGuard installs a fake and
 * puts the previous services back, and FileSizeLimit and runWithLittleMemory change process limits
 * around a test.
 */
#include "FakeServices.h"

// GCC 12 misreads moves out of std::optional<QString> as uninitialised reads.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include "platform/Ansi.h"
#include "platform/Fonts.h"
#include "platform/ProcessSetup.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orbtest {
namespace {

// Forwards to a canvas that the fake keeps after the caller has ended the job.
class SharedCanvas : public orb::Canvas {
public:
    // The canvas is shared with the fake's `jobs` list, so a recording stays readable after the
    // caller destroys the unique_ptr it got; `p` is empty in recording mode.
    explicit SharedCanvas(std::shared_ptr<orb::Canvas> c, std::shared_ptr<void> p = {})
        : m_printer(std::move(p)), m_c(std::move(c)) {}
    int pageWidth() const override { return m_c->pageWidth(); }
    int pageHeight() const override { return m_c->pageHeight(); }
    int dpi() const override { return m_c->dpi(); }
    void setFont(const orb::FontStyle &f) override { m_c->setFont(f); }
    orb::FontStyle font() const override { return m_c->font(); }
    void setFillColor(const QColor &c) override { m_c->setFillColor(c); }
    double textHeight(const QString &t) override { return m_c->textHeight(t); }
    double textWidth(const QString &t) override { return m_c->textWidth(t); }
    void drawText(const QRectF &r, const QString &t, orb::TextAlign a, bool w) override { m_c->drawText(r, t, a, w); }
    void drawRect(const QRectF &r, bool f) override { m_c->drawRect(r, f); }
    void drawLine(const QPointF &a, const QPointF &b) override { m_c->drawLine(a, b); }
    void drawImage(const QRectF &t, const QImage &i, const QRectF &s) override { m_c->drawImage(t, i, s); }
    void newPage() override { m_c->newPage(); }
    void endDocument() override { m_c->endDocument(); }
private:
    // Declared before m_c, so it is destroyed after it: the painter canvas goes before the printer
    // it paints on.
    std::shared_ptr<void> m_printer; // outlives the painter on it
    std::shared_ptr<orb::Canvas> m_c;
};

// An empty queue gives `fallback`; otherwise the front is moved out and popped, so each scripted
// value is used once and in order.
template <class T>
T takeNext(std::queue<T> &q, T fallback) {
    if (q.empty())
        return fallback;
    T a = std::move(q.front());
    q.pop();
    return a;
}

} // namespace

// Each fake gets its own temporary folder, deleted with m_tmp; the trailing '/' lets file() join
// names by plain concatenation.
FakeServices::FakeServices() : m_tmp(std::make_unique<QTemporaryDir>()) {
    orb::InstallFontSubstitutions();
    m_folder = m_tmp->path() + QLatin1Char('/');
}

FakeServices::~FakeServices() = default;

// The temporary folder is still kept and deleted at destruction. Example: "/tmp/x" becomes
// "/tmp/x/", and file("a") then gives "/tmp/x/a".
void FakeServices::setProgramFolder(const QString &folder) {
    m_folder = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// Only the records are cleared; scripts, modalScripts, pdfFolder and the date and time values are
// kept.
void FakeServices::clearRecords() {
    messages.clear();
    questions.clear();
    queries.clear();
    fileTitles.clear();
    fileFilters.clear();
    printDialogProposals.clear();
    jobOrientations.clear();
    jobs.clear();
    pdfFiles.clear();
    modalShown.clear();
    shellOpens.clear();
}

void FakeServices::message(MsgKind kind, const QString &text, QWidget *) { messages.append({kind, text}); }

bool FakeServices::question(const QString &text, QWidget *) {
    questions.append(text);
    if (answers.empty())
        return true;
    const bool a = answers.front();
    answers.pop();
    return a;
}

// With no scripted input, the proposed value comes back as if accepted unchanged; a queued nullopt
// acts as a cancel.
std::optional<QString> FakeServices::inputQuery(const QString &caption, const QString &prompt,
                                                const QString &value, QWidget *) {
    queries.append({caption, prompt, value});
    return takeNext(inputs, std::optional<QString>(value));
}

// With no scripted file the dialog counts as cancelled.
std::optional<QString> FakeServices::openFile(const QString &title, const QString &filter, QWidget *) {
    fileTitles.append(title);
    fileFilters.append(filter);
    return takeNext(files, std::optional<QString>());
}

// The proposal is recorded before any change. A queued nullopt returns false and leaves `copies`
// as proposed; a queued n sets copies to n.
bool FakeServices::printDialog(int &copies, QWidget *) {
    printDialogProposals.append(copies);
    if (printChoices.empty())
        return true;
    auto a = printChoices.front();
    printChoices.pop();
    if (!a)
        return false;
    copies = *a;
    return true;
}

std::unique_ptr<orb::Canvas> FakeServices::beginPrintJob(orb::PageOrientation orientation) {
    jobOrientations.append(orientation);
    // The name uses the count before appending, so the first job writes job-1.pdf, the second
    // job-2.pdf.
    if (!pdfFolder.isEmpty()) {
        if (!widgetHooks().pdfJob)
            throw std::logic_error("PDF jobs need the widget half of the test support");
        const QString path = QDir(pdfFolder).filePath(QStringLiteral("job-%1.pdf").arg(pdfFiles.size() + 1));
        pdfFiles.append(path);
        auto [keeper, canvas] = widgetHooks().pdfJob(path, orientation);
        return std::make_unique<SharedCanvas>(canvas, keeper);
    }
    // 9921 x 14031 at 1200 dpi is A4 (9921 / 1200 × 25.4 ≈ 210 mm, 14031 → 297 mm), with the sides
    // swapped for landscape.
    std::shared_ptr<orb::RecordingCanvas> rec =
        orientation == orb::PageOrientation::Landscape ? std::make_shared<orb::RecordingCanvas>(14031, 9921, 1200)
                                                       : std::make_shared<orb::RecordingCanvas>(9921, 14031, 1200);
    jobs.append(rec);
    return std::make_unique<SharedCanvas>(rec);
}

// Without the widget half linked, this returns at once and records nothing.
void FakeServices::showModal(QDialog *dialog) {
    if (widgetHooks().showModal)
        widgetHooks().showModal(*this, dialog);
}

void FakeServices::shellOpen(const QString &target) { shellOpens.append(target); }

// m_fake is declared before m_previous, so it is built before it is installed; the destructor
// reinstalls whatever was there, which lets guards nest.
ServicesGuard::ServicesGuard() : m_previous(orb::installServices(&m_fake)) {}
ServicesGuard::~ServicesGuard() { orb::installServices(m_previous); }

// Only the soft limit changes and the hard limit is kept; with the default of 0 bytes, any write
// that grows a file fails. The old soft limit is restored in the destructor.
FileSizeLimit::FileSizeLimit(long long bytes) {
    if (!orb::SetUpProcess())
        qFatal("cannot set up the process");
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_old = static_cast<long long>(limit.rlim_cur);
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        qFatal("cannot set the file-size limit");
}

FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(m_old);
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Each line goes through a RecordWriter with an empty layout and a text record of that one
// literal; the store's second argument is null.
void appendLines(orb::LineStore &store, const QStringList &lines) {
    static const orb::RecordLayout none{};
    for (const QString &line : lines)
        store.append(orb::RecordWriter(none, orb::RecordText().text(line)), nullptr);
}

// All cells are encoded once, up front, into a list shared by every copy of the returned function;
// the views it hands out point into that list and stay valid while the function lives.
orb::AnsiRowSource ansiRows(const QList<QStringList> &rows) {
    auto encoded = std::make_shared<QList<QByteArrayList>>();
    for (const QStringList &row : rows) {
        QByteArrayList cells;
        for (const QString &cell : row)
            cells << orb::AnsiEncode(cell);
        encoded->append(cells);
    }
    return [encoded](int row, std::vector<QByteArrayView> &cells) {
        const QByteArrayList &given = encoded->at(row);
        cells.assign(given.begin(), given.end());
    };
}

// The child reads its VmSize (in kB, times 1024) and caps its address space at that plus `room`,
// e.g. 204800 kB and room 1000000 give 210715200 bytes. It exits with 125 when the size cannot be
// read or the limit cannot be set, and _exit skips static destructors. Only the low 8 bits of
// run()'s result reach the parent; a failed fork, a failed wait or an end by signal gives -1.
int runWithLittleMemory(long long room, const std::function<int()> &run) {
    const pid_t child = ::fork();
    if (child == 0) {
        QFile status(QStringLiteral("/proc/self/status"));
        long long bytes = 0;
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith("VmSize:"))
                    bytes = line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
        rlimit limit{rlim_t(bytes + room), RLIM_INFINITY};
        if (bytes == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0)
            ::_exit(125);
        ::_exit(run());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// A missing or unreadable file gives an empty array, the same as an empty file.
QByteArray readFile(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    f.write(bytes);
}

QString fixture(const QString &name) { return QStringLiteral(ORB_FIXTURES "/") + name; }

// waitForFinished also returns false when the tool cannot start, so a missing pdftotext gives
// empty text; the wait lasts at most 30 s.
QString pdfText(const QString &pdfPath) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    QString text = QString::fromUtf8(p.readAllStandardOutput());
    // The fonts set "fi", "ffi" and the like as ligatures; compare the letters.
    QString out;
    out.reserve(text.size());
    // Only U+FB00 to U+FB06 are decomposed, e.g. U+FB01 becomes "fi"; every other character is
    // copied unchanged.
    for (QChar c : text)
        out += c.unicode() >= 0xFB00 && c.unicode() <= 0xFB06 ? QString(c).normalized(QString::NormalizationForm_KC)
                                                               : QString(c);
    return out;
}

// Built on first use, so the static initialiser in TestSupport.cpp can fill it whatever order the
// files are initialised in.
WidgetHooks &widgetHooks() {
    static WidgetHooks hooks;
    return hooks;
}

} // namespace orbtest
