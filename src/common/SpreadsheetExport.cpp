#include "common/SpreadsheetExport.h"

#include "common/Text.h"
#include "platform/Ansi.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orb {
namespace {

// The opening of a data cell. A text cell carries the marks that keep it as typed ("02123456"
// stays so, not the number 2123456): LibreOffice reads sdnum's "@" and Excel the style's
// number format "\@" as text. Amount cells carry none, so that the readers take them as numbers.
constexpr QByteArrayView kTextCell(R"(<td style='text-align: left; mso-number-format:"\@";' sdnum="1040;0;@">)");
constexpr QByteArrayView kAmountCell(R"(<td style="text-align: right;">)");
constexpr QByteArrayView kCellEnd("</td>");

// A temporary file beside the target that replaces it by a rename once complete; dropped
// unless committed. (QSaveFile is not used: on a full disk it reports success after a short
// write and puts the cut file in place of the previous one.)
class ReplacingFile {
public:
    explicit ReplacingFile(const QString &path) : m_path(path), m_target(QFile::encodeName(path)) {
        for (int attempt = 0; attempt < 16 && m_fd < 0; ++attempt) {
            m_temp = m_target + ".tmp" + QByteArray::number(QRandomGenerator::global()->generate(), 16);
            m_fd = ::open(m_temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_fd < 0 && errno != EEXIST)
                fail();
        }
        if (m_fd < 0)
            fail();
        struct stat old {};
        if (::stat(m_target.constData(), &old) == 0 && S_ISREG(old.st_mode))
            ::fchmod(m_fd, old.st_mode & 07777);
    }
    ~ReplacingFile() {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_committed)
            ::unlink(m_temp.constData());
    }
    ReplacingFile(const ReplacingFile &) = delete;
    ReplacingFile &operator=(const ReplacingFile &) = delete;

    void write(const QByteArray &block) {
        for (qsizetype done = 0; done < block.size();) {
            const ssize_t n = ::write(m_fd, block.constData() + done, size_t(block.size() - done));
            if (n > 0)
                done += n;
            else if (!(n < 0 && errno == EINTR))
                fail(n < 0 ? errno : EIO);
        }
#ifdef __linux__
        // The disk starts on each block as it is written, so the sync at the end waits for
        // the last blocks only. (A hint: its failures show at that sync.)
        ::sync_file_range(m_fd, m_written, block.size(), SYNC_FILE_RANGE_WRITE);
#endif
        m_written += block.size();
    }
    void commit() {
        if (::fsync(m_fd) != 0)
            fail();
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0 || ::rename(m_temp.constData(), m_target.constData()) != 0)
            fail();
        m_committed = true;
    }

private:
    [[noreturn]] void fail(int err = errno) {
        throw ExportError(m_path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(err)));
    }
    QString m_path;
    QByteArray m_target, m_temp;
    int m_fd = -1;
    qint64 m_written = 0;
    bool m_committed = false;
};

// Builds the file in pieces and hands them on in blocks of about a mebibyte.
class SheetWriter {
public:
    explicit SheetWriter(std::function<void(const QByteArray &)> flush) : m_flush(std::move(flush)) {
        m_buffer.reserve(kBlock + 4096);
    }
    void raw(const char *ascii) { m_buffer.append(ascii); }
    void bytes(QByteArrayView b) { m_buffer.append(b.data(), size_t(b.size())); }
    void text(const QString &t) {
        const QByteArray bytes = AnsiEncode(t);
        m_buffer.append(bytes.constData(), size_t(bytes.size()));
        if (m_buffer.size() >= kBlock)
            flush();
    }
    // Trimmed of blanks and control bytes, &, <, > and " as references.
    void ansiCell(QByteArrayView cell) {
        qsizetype b = 0, e = cell.size();
        while (b < e && static_cast<unsigned char>(cell[b]) <= 32)
            ++b;
        while (e > b && static_cast<unsigned char>(cell[e - 1]) <= 32)
            --e;
        const char *p = cell.data();
        qsizetype run = b;
        for (qsizetype i = b; i < e; ++i) {
            const char *entity = nullptr;
            switch (p[i]) {
            case '&': entity = "&amp;"; break;
            case '<': entity = "&lt;"; break;
            case '>': entity = "&gt;"; break;
            case '"': entity = "&quot;"; break;
            default: continue;
            }
            m_buffer.append(p + run, size_t(i - run));
            m_buffer.append(entity);
            run = i + 1;
        }
        m_buffer.append(p + run, size_t(e - run));
        if (m_buffer.size() >= kBlock)
            flush();
    }
    void flush() {
        if (!m_buffer.empty())
            m_flush(QByteArray::fromRawData(m_buffer.data(), qsizetype(m_buffer.size())));
        m_buffer.clear();
    }

private:
    static constexpr size_t kBlock = 1 << 20;
    std::function<void(const QByteArray &)> m_flush;
    std::string m_buffer;
};

void Head(SheetWriter &w, const QString &sheetName, const QVector<ExportColumn> &columns) {
    w.raw("<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
          "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" xmlns=\"http://www.w3.org/TR/REC-html40\">");
    w.raw("<head>");
    w.raw("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">");
    w.raw("<!--[if gte mso 9]><xml>");
    w.raw("<x:ExcelWorkbook>");
    w.raw("<x:ExcelWorksheets>");
    w.raw("<x:ExcelWorksheet>");
    w.raw("<x:Name>");
    w.text(EscapeCell(sheetName));
    w.raw("</x:Name>");
    w.raw("<x:WorksheetOptions>");
    w.raw("<x:Selected/>");
    w.raw("<x:Panes>");
    w.raw("<x:Pane>");
    w.raw("<x:Number>1</x:Number>");
    w.raw("<x:ActiveRow>3</x:ActiveRow>");
    w.raw("</x:Pane>");
    w.raw("</x:Panes>");
    w.raw("<x:ProtectContents>False</x:ProtectContents>");
    w.raw("<x:ProtectObjects>False</x:ProtectObjects>");
    w.raw("<x:ProtectScenarios>False</x:ProtectScenarios>");
    w.raw("</x:WorksheetOptions>");
    w.raw("</x:ExcelWorksheet>");
    w.raw("</x:ExcelWorksheets>");
    w.raw("</x:ExcelWorkbook>");
    w.raw("</xml><![endif]-->");
    w.raw("</head>");
    w.raw("<body>");
    w.raw("<table x:str>");

    w.raw("<tr>");
    for (const ExportColumn &c : columns) {
        w.raw("<td style=\"text-align: left; font-weight: bold;\" width=");
        w.raw(QByteArray::number(c.width).constData());
        w.raw(">");
        w.text(EscapeCell(c.header));
        w.raw("</td>");
    }
    w.raw("</tr>");
}

void Tail(SheetWriter &w) {
    w.raw("</table>");
    w.raw("</body>");
    w.raw("</html>");
    w.flush();
}

void Produce(SheetWriter &w, const QString &sheetName, const QVector<ExportColumn> &columns, int rows,
             const CellSource &cell) {
    Head(w, sheetName, columns);
    for (int r = 0; r < rows; ++r) {
        w.raw("<tr>");
        for (int c = 0; c < columns.size(); ++c) {
            w.bytes(columns[c].alignRight ? kAmountCell : kTextCell);
            w.text(EscapeCell(Trim(cell(r, c))));
            w.bytes(kCellEnd);
        }
        w.raw("</tr>");
    }
    Tail(w);
}

void ProduceAnsi(SheetWriter &w, const QString &sheetName, const QVector<ExportColumn> &columns, int rows,
                 const AnsiRowSource &source) {
    Head(w, sheetName, columns);
    std::vector<QByteArrayView> cells;
    for (int r = 0; r < rows; ++r) {
        source(r, cells);
        w.raw("<tr>");
        for (int c = 0; c < columns.size(); ++c) {
            w.bytes(columns[c].alignRight ? kAmountCell : kTextCell);
            if (size_t(c) < cells.size())
                w.ansiCell(cells[size_t(c)]);
            w.bytes(kCellEnd);
        }
        w.raw("</tr>");
    }
    Tail(w);
}

} // namespace

ExportError::ExportError(const QString &what) : std::runtime_error(what.toStdString()) {}

QString EscapeCell(const QString &text) {
    qsizetype special = 0;
    for (QChar c : text)
        if (c == u'&' || c == u'<' || c == u'>' || c == u'"')
            ++special;
    if (special == 0)
        return text;
    QString out;
    out.reserve(text.size() + special * 5);
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'"': out += QLatin1String("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

QByteArray SpreadsheetBytes(const QString &sheetName, const QVector<ExportColumn> &columns, int rows,
                            const CellSource &cell) {
    QByteArray all;
    SheetWriter w([&](const QByteArray &block) { all.append(block); });
    Produce(w, sheetName, columns, rows, cell);
    return all;
}

void WriteSpreadsheet(const QString &path, const QString &sheetName, const QVector<ExportColumn> &columns, int rows,
                      const CellSource &cell) {
    ReplacingFile file(path);
    SheetWriter w([&](const QByteArray &block) { file.write(block); });
    Produce(w, sheetName, columns, rows, cell); // a throw discards the temporary file
    file.commit();
}

QByteArray SpreadsheetBytesAnsi(const QString &sheetName, const QVector<ExportColumn> &columns, int rows,
                                const AnsiRowSource &cells) {
    QByteArray all;
    SheetWriter w([&](const QByteArray &block) { all.append(block); });
    ProduceAnsi(w, sheetName, columns, rows, cells);
    return all;
}

void WriteSpreadsheetAnsi(const QString &path, const QString &sheetName, const QVector<ExportColumn> &columns,
                          int rows, const AnsiRowSource &cells) {
    ReplacingFile file(path);
    SheetWriter w([&](const QByteArray &block) { file.write(block); });
    ProduceAnsi(w, sheetName, columns, rows, cells); // a throw discards the temporary file
    file.commit();
}

} // namespace orb
