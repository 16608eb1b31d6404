#include "common/SpreadsheetExport.h"

#include "common/Text.h"
#include "platform/Ansi.h"
#include "platform/Host.h"

#include <QFile>
#include <QRandomGenerator>

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orb {
namespace {

// The opening of a data cell. A text cell carries the marks that keep it as typed ("02123456"
// stays so, not the number 2123456): LibreOffice reads sdnum's "@", Excel the number format
// "\@" of its style class (in the head). Number cells carry none, so that the readers take
// them as numbers.
constexpr QByteArrayView kTextStyle(R"(<style>td.t{text-align:left;mso-number-format:"\@";}</style>)");
// A tag padded to a fixed size, so that a cell copies it whole without a length to follow.
struct CellPiece {
    static constexpr size_t Room = 32;
    char bytes[Room];
    size_t size;
    QByteArrayView view() const { return QByteArrayView(bytes, qsizetype(size)); }
};
template <size_t N>
constexpr CellPiece Piece(const char (&text)[N]) {
    static_assert(N - 1 <= CellPiece::Room);
    CellPiece piece{};
    for (size_t i = 0; i + 1 < N; ++i)
        piece.bytes[i] = text[i];
    piece.size = N - 1;
    return piece;
}
constexpr CellPiece kTextCell = Piece(R"(<td class=t sdnum="1040;0;@">)");
constexpr CellPiece kNumberCell = Piece(R"(<td style="text-align: left;">)");
constexpr CellPiece kAmountCell = Piece(R"(<td style="text-align: right;">)");
constexpr CellPiece kCellEnd = Piece("</td>");

const CellPiece &CellOpening(const ExportColumn &c) {
    return c.alignRight ? kAmountCell : c.number ? kNumberCell : kTextCell;
}

constexpr std::array<bool, 256> kSpecial = [] {
    std::array<bool, 256> s{};
    s['&'] = s['<'] = s['>'] = s['"'] = true;
    return s;
}();

// Where the first of &, <, > and " is among the `n` bytes at `s` (n when none). Reads up to
// fifteen bytes past them: `s` must have that room.
size_t FirstSpecial(const char *s, size_t n) {
#if defined(__SSE2__)
    for (size_t i = 0; i < n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i));
        const __m128i found = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('&')), _mm_cmpeq_epi8(v, _mm_set1_epi8('<'))),
                                           _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('>')), _mm_cmpeq_epi8(v, _mm_set1_epi8('"'))));
        unsigned bits = unsigned(_mm_movemask_epi8(found));
        if (n - i < 16)
            bits &= (1u << (n - i)) - 1;
        if (bits)
            return i + size_t(__builtin_ctz(bits));
    }
    return n;
#else
    size_t i = 0;
    while (i < n && !kSpecial[static_cast<unsigned char>(s[i])])
        ++i;
    return i;
#endif
}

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
        m_written += block.size();
        // The disk starts on what is written every few mebibytes, so that the sync at the end
        // waits for the last ones only.
        if (m_written - m_started >= kStartEvery) {
            StartWriting(m_fd, m_started, m_written - m_started);
            m_started = m_written;
        }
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
    static constexpr qint64 kStartEvery = qint64(4) << 20;
    int m_fd = -1;
    qint64 m_written = 0, m_started = 0;
    bool m_committed = false;
};

// Builds the file in pieces and hands them on in blocks of about a mebibyte.
class SheetWriter {
public:
    explicit SheetWriter(std::function<void(const QByteArray &)> flush) : m_flush(std::move(flush)) {
        m_buffer.resize(kBlock + kSlack);
    }
    void raw(const char *ascii) { bytes(QByteArrayView(ascii, qsizetype(std::strlen(ascii)))); }
    void bytes(QByteArrayView b) {
        room(size_t(b.size()));
        std::memcpy(m_buffer.data() + m_used, b.data(), size_t(b.size()));
        m_used += size_t(b.size());
    }
    void text(const QString &t) { bytes(AnsiEncode(t)); }
    // A data cell: its opening, its text trimmed of blanks and control bytes with &, <, > and "
    // as references, its end.
    void ansiCell(const CellPiece &opening, QByteArrayView cell) {
        qsizetype b = 0, e = cell.size();
        while (b < e && static_cast<unsigned char>(cell[b]) <= 32)
            ++b;
        while (e > b && static_cast<unsigned char>(cell[e - 1]) <= 32)
            --e;
        const size_t n = size_t(e - b);
        // At most six bytes of file for a byte of text ("&quot;"), and the whole pieces.
        room(2 * CellPiece::Room + n * 6 + 16);
        char *out = m_buffer.data() + m_used;
        std::memcpy(out, opening.bytes, CellPiece::Room);
        out += opening.size;
        // The text goes as it is, then from its first special byte on, byte by byte.
        const char *p = cell.data() + b;
        if (n > 0) // an empty cell may have no bytes at all
            std::memcpy(out, p, n);
        size_t i = FirstSpecial(out, n);
        out += i;
        for (; i < n; ++i) {
            const char c = p[i];
            if (!kSpecial[static_cast<unsigned char>(c)]) {
                *out++ = c;
                continue;
            }
            const char *entity = c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : "&quot;";
            const size_t length = std::strlen(entity);
            std::memcpy(out, entity, length);
            out += length;
        }
        std::memcpy(out, kCellEnd.bytes, CellPiece::Room);
        out += kCellEnd.size;
        m_used = size_t(out - m_buffer.data());
    }
    void flush() {
        if (m_used > 0)
            m_flush(QByteArray::fromRawData(m_buffer.data(), qsizetype(m_used)));
        m_used = 0;
    }

private:
    static constexpr size_t kBlock = 1 << 20, kSlack = 64 << 10;
    // Room for `n` more bytes: a full block is handed on first, a piece larger than the
    // buffer grows it.
    void room(size_t n) {
        if (m_used + n > kBlock)
            flush();
        if (n > m_buffer.size())
            m_buffer.resize(n);
    }
    std::function<void(const QByteArray &)> m_flush;
    std::string m_buffer;
    size_t m_used = 0;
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
    w.bytes(kTextStyle);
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
                 const AnsiRowSource &source) {
    Head(w, sheetName, columns);
    std::vector<QByteArrayView> cells;
    std::vector<const CellPiece *> openings;
    for (const ExportColumn &c : columns)
        openings.push_back(&CellOpening(c));
    for (int r = 0; r < rows; ++r) {
        source(r, cells);
        w.raw("<tr>");
        for (size_t c = 0; c < openings.size(); ++c)
            w.ansiCell(*openings[c], c < cells.size() ? cells[c] : QByteArrayView());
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

void WriteSpreadsheet(const QString &path, const QString &sheetName, const QVector<ExportColumn> &columns, int rows,
                      const AnsiRowSource &cells) {
    ReplacingFile file(path);
    SheetWriter w([&](const QByteArray &block) { file.write(block); });
    Produce(w, sheetName, columns, rows, cells); // a throw discards the temporary file
    file.commit();
}

} // namespace orb
