#include "common/ListLines.h"

#include "common/Printing.h"
#include "common/Text.h"
#include "platform/Ansi.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <numeric>
#include <cerrno>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <type_traits>
#include <unistd.h>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orb {
namespace {

const QChar *AnsiTable() {
    static const QString table = [] {
        char all[256];
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        return AnsiDecode(all, 256);
    }();
    return table.constData();
}


// A field's text as DecodeField sees it, in place: its length byte, then trimmed of control
// bytes and blanks. `field` points at the length byte.
inline const char *Trimmed(const char *field, int capacity, size_t &length) {
    size_t n = std::min<size_t>(static_cast<unsigned char>(field[0]), size_t(capacity));
    const char *text = field + 1;
    while (n > 0 && static_cast<unsigned char>(text[0]) <= 32)
        ++text, --n;
    while (n > 0 && static_cast<unsigned char>(text[n - 1]) <= 32)
        --n;
    length = n;
    return text;
}

QByteArrayView TrimmedField(const char *record, const RecordLayout &layout, int field) {
    size_t n;
    const char *text = Trimmed(record + layout.offset(field), layout.field(field).capacity, n);
    return QByteArrayView(text, qsizetype(n));
}

// Does `text` contain `lowNeedle` (already ASCII lower-cased) once its own ASCII letters are
// lower-cased? Works in place: a list or an archive is searched without copying each text.
bool ContainsLowered(QStringView text, QStringView lowNeedle) {
    const qsizetype n = lowNeedle.size(), m = text.size();
    if (n == 0 || n > m)
        return false;
    auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    const char16_t first = lowNeedle[0].unicode();
    for (qsizetype i = 0; i + n <= m; ++i) {
        if (lower(text[i].unicode()) != first)
            continue;
        qsizetype k = 1;
        while (k < n && lower(text[i + k].unicode()) == lowNeedle[k].unicode())
            ++k;
        if (k == n)
            return true;
    }
    return false;
}

bool ContainsLoweredBytes(const char *text, int m, const QByteArray &lowNeedle) {
    const int n = int(lowNeedle.size());
    if (n == 0 || n > m)
        return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
    const char *needle = lowNeedle.constData();
    for (int i = 0; i + n <= m; ++i) {
        if (lower(text[i]) != needle[0])
            continue;
        int k = 1;
        while (k < n && lower(text[i + k]) == needle[k])
            ++k;
        if (k == n)
            return true;
    }
    return false;
}

// A-Z to a-z in [from, to), sixteen bytes at a time where it can.
void LowerAsciiInPlace(char *from, char *to) {
#if defined(__SSE2__)
    for (; to - from >= 16; from += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
        const __m128i letter = _mm_sub_epi8(v, _mm_set1_epi8('A'));
        const __m128i upper = _mm_cmpeq_epi8(_mm_min_epu8(letter, _mm_set1_epi8(25)), letter);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(from), _mm_add_epi8(v, _mm_and_si128(upper, _mm_set1_epi8(32))));
    }
#endif
    for (; from < to; ++from)
        if (static_cast<unsigned char>(*from - 'A') < 26)
            *from = char(*from + 32);
}

QVector<FieldNeedle> Lowered(const QVector<CriterionValue> &criteria) {
    QVector<FieldNeedle> out;
    out.reserve(criteria.size());
    for (const CriterionValue &c : criteria)
        out.append(FieldNeedle(c.field, c.text));
    return out;
}

int LoweredHits(const RecordView &record, const QVector<FieldNeedle> &lowered) {
    return int(std::count_if(lowered.begin(), lowered.end(), [&](const FieldNeedle &c) { return c.foundIn(record); }));
}

} // namespace

// Decoding maps each byte to one character and lower-casing touches A-Z only, so comparing
// the bytes is exact.
FieldNeedle::FieldNeedle(int field, const QString &text) : m_field(field) {
    const QString low = AsciiLower(text);
    m_needle = AnsiEncode(low);
    m_possible = !low.isEmpty() && AnsiCanEncode(low);
}

bool FieldNeedle::foundIn(const RecordView &record) const {
    if (!m_possible)
        return false;
    const QByteArrayView text = record.bytes(m_field);
    return ContainsLoweredBytes(text.data(), int(text.size()), m_needle);
}

// ---------------------------------------------------------------- RecordText

RecordText &RecordText::text(const QString &literal) {
    if (!AnsiCanEncode(literal))
        throw std::invalid_argument("record text literal outside Windows-1252: " + literal.toStdString());
    m_steps.append({Step::Literal, 0, AnsiEncode(literal)});
    return *this;
}

RecordText &RecordText::field(int index) {
    m_steps.append({Step::Field, index, {}});
    return *this;
}

RecordText &RecordText::padded(int width, const RecordText &inner) {
    m_steps.append({Step::Mark, 0, {}});
    m_steps.append(inner.m_steps);
    m_steps.append({Step::Pad, width, {}});
    return *this;
}

QString RecordText::text(const RecordView &record) const {
    const RecordWriter writer(record.layout(), *this);
    std::string bytes(writer.most(), '\0');
    const char *end = writer.write(record.data(), bytes.data());
    QString out;
    AppendAnsi(out, bytes.data(), end - bytes.data());
    return out;
}

// ---------------------------------------------------------------- RecordWriter

namespace {
constexpr int kMaxDepth = 8;

// Copies the n bytes of a field or a literal, mostly short ones, in a few overlapping moves
// that stay within both ranges (the last record of a block ends its buffer).
inline void CopyText(char *to, const char *from, size_t n) {
#if defined(__SSE2__)
    if (n >= 16) {
        for (size_t i = 0; i + 16 < n; i += 16)
            _mm_storeu_si128(reinterpret_cast<__m128i *>(to + i),
                             _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + i)));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(to + n - 16),
                         _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + n - 16)));
        return;
    }
#endif
    if (n >= 8) {
        quint64 a, b;
        std::memcpy(&a, from, 8);
        std::memcpy(&b, from + n - 8, 8);
        std::memcpy(to, &a, 8);
        std::memcpy(to + n - 8, &b, 8);
    } else if (n >= 4) {
        quint32 a, b;
        std::memcpy(&a, from, 4);
        std::memcpy(&b, from + n - 4, 4);
        std::memcpy(to, &a, 4);
        std::memcpy(to + n - 4, &b, 4);
    } else if (n > 0) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
}

// Sets the length of the cell written after `at` up to `end`; returns the cell's new end.
inline char *EndCell(char *at, char *end) {
    const quint32 n = quint32(end - at - 1);
    if (n < 255) {
        *at = char(n);
        return end;
    }
    std::memmove(at + 1 + sizeof n, at + 1, n);
    *at = char(255);
    std::memcpy(at + 1, &n, sizeof n);
    return end + sizeof n;
}
} // namespace

RecordWriter::RecordWriter(const RecordLayout &layout, const RecordText &text) {
    int depth = 0;
    add(text, layout, depth);
    finish();
}

RecordWriter::RecordWriter(const RecordLayout &layout, const QVector<RecordText> &cells, int columns) {
    for (int c = 0; c < columns; ++c) {
        const bool single = c < cells.size() && cells[c].m_steps.size() == 1 &&
                            cells[c].m_steps[0].kind == RecordText::Step::Field &&
                            layout.field(cells[c].m_steps[0].value).capacity < 255;
        if (single) {
            // Mostly a field alone: its length is known before its bytes are written.
            const int field = cells[c].m_steps[0].value;
            add({Op::FieldCell, quint8(layout.field(field).capacity), layout.offset(field), nullptr});
            m_most += 1;
            continue;
        }
        add({Op::CellStart, 0, 0, nullptr});
        if (c < cells.size()) {
            int depth = 0;
            add(cells[c], layout, depth);
        }
        add({Op::CellEnd, 0, 0, nullptr});
        m_most += 5;
    }
    finish();
}

void RecordWriter::finish() {
    size_t at = 0;
    for (Op &op : m_ops)
        if (op.kind == Op::Literal) {
            op.literal = m_literals.data() + at;
            at += size_t(op.value);
        }
}

void RecordWriter::add(Op op) {
    if (op.kind == Op::Field || op.kind == Op::FieldCell) {
        if (std::find(m_touched.begin(), m_touched.end(), op.value) == m_touched.end())
            m_touched.push_back(op.value);
        m_most += op.capacity;
    }
    m_ops.push_back(op);
}

void RecordWriter::add(const RecordText &text, const RecordLayout &layout, int &depth) {
    for (const RecordText::Step &s : text.m_steps) {
        switch (s.kind) {
        case RecordText::Step::Literal:
            // Pointed to by finish(), once all are in.
            m_literals.append(s.literal.constData(), size_t(s.literal.size()));
            add({Op::Literal, 0, qint32(s.literal.size()), nullptr});
            m_most += size_t(s.literal.size());
            break;
        case RecordText::Step::Field:
            add({Op::Field, quint8(std::min(layout.field(s.value).capacity, 255)), layout.offset(s.value), nullptr});
            break;
        case RecordText::Step::Mark:
            if (depth == kMaxDepth)
                throw std::invalid_argument("record text nested too deep");
            ++depth;
            add({Op::Mark, 0, 0, nullptr});
            break;
        case RecordText::Step::Pad:
            --depth;
            add({Op::Pad, 0, std::max(0, s.value), nullptr});
            m_most += size_t(std::max(0, s.value));
            break;
        }
    }
}

char *RecordWriter::write(const char *record, char *out) const {
    // One byte is one character, so widths count bytes.
    char *marks[kMaxDepth];
    int depth = 0;
    char *cell = nullptr;
    for (const Op &op : m_ops) {
        switch (op.kind) {
        case Op::Literal:
            CopyText(out, op.literal, size_t(op.value));
            out += op.value;
            break;
        case Op::Field:
        case Op::FieldCell: {
            size_t n;
            const char *text = Trimmed(record + op.value, op.capacity, n);
            if (op.kind == Op::FieldCell)
                *out++ = char(n);
            CopyText(out, text, n);
            out += n;
            break;
        }
        case Op::Mark:
            marks[depth++] = out;
            break;
        case Op::Pad: {
            char *const end = marks[--depth] + op.value;
            if (out < end)
                std::memset(out, ' ', size_t(end - out));
            out = end;
            break;
        }
        case Op::CellStart:
            cell = out++;
            break;
        case Op::CellEnd:
            out = EndCell(cell, out);
            break;
        }
    }
    return out;
}

void ReleaseFreedMemory(qsizetype items) {
#ifdef __GLIBC__
    if (items >= 50000)
        ::malloc_trim(0);
#else
    Q_UNUSED(items);
#endif
}

QVector<RecordText> FieldCells(std::initializer_list<int> fields) {
    QVector<RecordText> cells;
    cells.reserve(qsizetype(fields.size()));
    for (int f : fields)
        cells.append(RecordText().field(f));
    return cells;
}

void AppendAnsi(QString &out, const char *data, qsizetype length) {
    const qsizetype at = out.size();
    out.resize(at + length);
    QChar *to = out.data() + at;
    const QChar *map = AnsiTable();
    for (qsizetype i = 0; i < length; ++i)
        to[i] = map[static_cast<unsigned char>(data[i])];
}

// ---------------------------------------------------------------- sort keys

namespace {

// Characters as UTF-8 of their UTF-16 units (order-keeping, surrogates included), A-Z for
// a-z. A run of k blanks is the byte 0x20 and a count byte below 0x21 whose order follows
// from what comes after the run: a character above the blank (later when the run is
// shorter), or a control character or the end (earlier when shorter). A single blank before
// such a character needs no count: the character's own byte is above every count. 0x11
// stands for sixteen blanks with more after them.
// `at(i)` gives character i of n (or any code that compares with the blank as it does);
// `put(c, out)` writes the key bytes of a character other than the blank and returns their
// number. `out` has room for limit + 2 bytes. Returns the bytes written (at most limit) and
// whether the key went on.
size_t PutKeyChar(char16_t c, char *out) {
    if (c >= u'a' && c <= u'z')
        c = char16_t(c - 32);
    if (c < 0x80) {
        out[0] = char(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = char(0xC0 | (c >> 6));
        out[1] = char(0x80 | (c & 0x3F));
        return 2;
    }
    out[0] = char(0xE0 | (c >> 12));
    out[1] = char(0x80 | ((c >> 6) & 0x3F));
    out[2] = char(0x80 | (c & 0x3F));
    return 3;
}

template <class At, class Put, class Same>
size_t BuildKey(qsizetype n, const At &at, const Put &put, const Same &same, char *out, size_t limit, bool &cut) {
    size_t k = 0;
    qsizetype i = 0;
    for (; i < n && k < limit; ++i) {
        if (const qsizetype run = same(i, out + k, limit - k); run > 0) {
            i += run - 1;
            k += size_t(run);
            continue;
        }
        char16_t c = at(i);
        if (c == u' ') {
            qsizetype j = i + 1;
            while (j < n && at(j) == u' ')
                ++j;
            qsizetype rest = j - i;
            const bool higher = j < n && at(j) > u' ';
            out[k++] = ' ';
            while (rest > 16 && k < limit) {
                out[k++] = char(0x11);
                rest -= 16;
            }
            if (rest <= 16) {
                if (!higher)
                    out[k++] = char(rest);
                else if (rest > 1)
                    out[k++] = char(0x22 - rest);
                i = j - 1;
            } else {
                i = j - 1;
                cut = true; // the limit came inside a long run
                return std::min(k, limit);
            }
            continue;
        }
        k += put(c, out + k);
    }
    cut = k > limit || i < n; // every character left would add a byte
    return std::min(k, limit);
}

qsizetype NoSameRun(qsizetype, char *, size_t) { return 0; }

// Of Windows-1252 bytes from `data[i]`, the ones that are their own key byte (but for the
// case of a-z): below 0x80, and no blank of a run or before a control character or the
// end. Up to sixteen at a time, written to `out`, which has room for sixteen bytes when
// `room` is at least fourteen (the key's room past its limit is two bytes); returns their
// number, 0 when the first byte is not one of them.
qsizetype AnsiSameRun(const char *data, qsizetype n, qsizetype i, char *out, size_t room) {
#if defined(__SSE2__)
    if (room < 14 || i + 16 > n)
        return 0;
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
    const unsigned high = unsigned(_mm_movemask_epi8(v));
    const unsigned blank = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(' '))));
    const unsigned low = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(' ')), v)));
    // A blank counts when a byte above the blank follows it within these sixteen.
    const unsigned stop = high | (blank & ((low >> 1) | 0x8000u));
    const qsizetype run = stop ? qsizetype(__builtin_ctz(stop)) : 16;
    if (run == 0)
        return 0;
    const __m128i lower = _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8('a' - 1)), _mm_cmplt_epi8(v, _mm_set1_epi8('z' + 1)));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_sub_epi8(v, _mm_and_si128(lower, _mm_set1_epi8(32))));
    return run;
#else
    Q_UNUSED(data);
    Q_UNUSED(n);
    Q_UNUSED(i);
    Q_UNUSED(out);
    Q_UNUSED(room);
    return 0;
#endif
}

// The key of a line given as text.
size_t TextKey(QStringView line, char *out, size_t limit, bool &cut) {
    return BuildKey(line.size(), [&](qsizetype i) { return line[i].unicode(); }, PutKeyChar, NoSameRun, out, limit,
                    cut);
}

// The key of a line given as Windows-1252 bytes: a byte compares with the blank as its
// character does, and its key bytes come from a table made once.
size_t AnsiKey(const char *data, qsizetype n, char *out, size_t limit, bool &cut) {
    struct Entry {
        quint8 length;
        char bytes[3];
    };
    static const std::array<Entry, 256> table = [] {
        std::array<Entry, 256> t{};
        const QChar *map = AnsiTable();
        for (int b = 0; b < 256; ++b)
            t[size_t(b)].length = quint8(PutKeyChar(map[b].unicode(), t[size_t(b)].bytes));
        return t;
    }();
    return BuildKey(
        n, [&](qsizetype i) { return char16_t(static_cast<unsigned char>(data[i])); },
        [&](char16_t c, char *to) {
            const Entry &e = table[c];
            std::memcpy(to, e.bytes, 3);
            return size_t(e.length);
        },
        [&](qsizetype i, char *to, size_t room) { return AnsiSameRun(data, n, i, to, room); }, out, limit, cut);
}

} // namespace

bool AppendListKey(QStringView line, std::string &out, size_t limit) {
    const size_t most = std::min<size_t>(limit, size_t(line.size()) * 3 + 8);
    const size_t start = out.size();
    out.resize(start + most + 2);
    bool cut = false;
    const size_t k = TextKey(line, out.data() + start, most, cut);
    out.resize(start + k);
    return !cut;
}

// ---------------------------------------------------------------- LineStore

namespace {
constexpr qsizetype kFlushBytes = 1 << 20;

int OpenScratchFile() {
    QByteArray name = QFile::encodeName(QDir::tempPath() + QStringLiteral("/orbisan-list-XXXXXX"));
    const int fd = ::mkstemp(name.data());
    if (fd >= 0)
        ::unlink(name.constData()); // gone with the descriptor, even after a crash
    return fd;
}
} // namespace

ScratchFileError::ScratchFileError()
    : std::runtime_error("Impossibile rileggere i dati temporanei dell'elenco.") {}

ScratchFile::~ScratchFile() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void ScratchFile::swap(ScratchFile &other) noexcept {
    std::swap(m_fd, other.m_fd);
    std::swap(m_opened, other.m_opened);
    m_buffer.swap(other.m_buffer);
    std::swap(m_used, other.m_used);
    std::swap(m_size, other.m_size);
}

void ScratchFile::clear() {
    ScratchFile empty;
    swap(empty);
}

char *ScratchFile::room(size_t most) {
    if (!m_opened) {
        m_opened = true;
        m_fd = OpenScratchFile();
    }
    // Grown by doubling and never shrunk: its bytes are written once before they are used.
    if (m_buffer.size() - m_used < most)
        m_buffer.resize(std::max(m_buffer.size() * 2, std::max<size_t>(m_used + most, 4096)));
    return m_buffer.data() + m_used;
}

void ScratchFile::appended(qsizetype length) {
    m_used += size_t(length);
    m_size += length;
    if (m_fd >= 0 && qsizetype(m_used) >= kFlushBytes)
        flush();
}

void ScratchFile::append(const char *data, qsizetype length) {
    char *to = room(size_t(length));
    if (length > 0) // an empty line may have no bytes at all
        std::memcpy(to, data, size_t(length));
    appended(length);
}

void ScratchFile::flush() const {
    if (m_fd < 0 || m_used == 0)
        return;
    const qint64 before = m_size - qint64(m_used);
    const char *p = m_buffer.data();
    qsizetype left = qsizetype(m_used);
    while (left > 0) {
        const ssize_t w = ::pwrite(m_fd, p, size_t(left), off_t(m_size - left));
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0) {
            // A full temporary folder: what the file holds comes back to memory, and the
            // rest stays there.
            std::string all(size_t(before) + m_used, '\0');
            qint64 done = 0;
            while (done < before) {
                const ssize_t r = ::pread(m_fd, all.data() + done, size_t(before - done), off_t(done));
                if (r < 0 && errno == EINTR)
                    continue;
                if (r <= 0)
                    throw ScratchFileError();
                done += r;
            }
            std::memcpy(all.data() + before, m_buffer.data(), m_used);
            ::close(m_fd);
            m_fd = -1;
            m_used = all.size();
            m_buffer.swap(all);
            return;
        }
        p += w;
        left -= w;
    }
    m_used = 0;
}

void ScratchFile::readAt(qint64 offset, char *data, qint64 length) const {
    if (offset < 0 || length < 0 || offset + length > m_size)
        throw ScratchFileError();
    // A flush that finds the folder full brings every byte back to memory: read there then.
    flush();
    if (m_fd < 0) {
        if (length > 0)
            std::memcpy(data, m_buffer.data() + offset, size_t(length));
        return;
    }
    qint64 done = 0;
    while (done < length) {
        const ssize_t r = ::pread(m_fd, data + done, size_t(length - done), off_t(offset + done));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            throw ScratchFileError();
        done += r;
    }
}

void LineStore::clear() {
    const qsizetype lines = qsizetype(m_start.size());
    m_file.clear();
    m_start.release();
    m_heads.release();
    m_order.release();
    ReleaseFreedMemory(lines);
}

void LineStore::swap(LineStore &other) noexcept {
    m_file.swap(other.m_file);
    m_start.swap(other.m_start);
    m_heads.swap(other.m_heads);
    m_order.swap(other.m_order);
    std::swap(m_sortable, other.m_sortable);
}

void LineStore::append(QStringView line) {
    if (!m_order.empty())
        m_order.release();
    if (m_sortable) {
        Head &h = m_heads.grow();
        h.length = quint8(TextKey(line, h.key, Head::Size, h.cut));
    }
    m_start.push_back(m_file.size());
    m_file.append(reinterpret_cast<const char *>(line.utf16()), line.size() * qsizetype(sizeof(char16_t)));
}

void LineStore::appendAnsi(const char *data, qsizetype length) {
    char *const to = m_file.room(size_t(length));
    if (length > 0) // an empty line may have no bytes at all
        std::memcpy(to, data, size_t(length));
    keepAnsi(to, length);
}

void LineStore::appendAnsi(const RecordWriter &text, const char *record) {
    // Built where the file's bytes wait to be written.
    char *const to = m_file.room(text.most());
    keepAnsi(to, text.write(record, to) - to);
}

void LineStore::keepAnsi(const char *line, qsizetype length) {
    // A failure leaves the bytes unwritten (keys missing for some lines are read back from
    // the file by the sort).
    if (!m_order.empty())
        m_order.release();
    if (m_sortable) {
        Head &h = m_heads.grow();
        h.length = quint8(AnsiKey(line, length, h.key, Head::Size, h.cut));
    }
    m_start.push_back(m_file.size() | AnsiLine);
    m_file.appended(length);
}

void LineStore::append(const QStringList &lines) {
    for (const QString &l : lines)
        append(QStringView(l));
}

qint64 LineStore::endOf(int appended) const {
    return size_t(appended) + 1 < m_start.size() ? startOf(appended + 1) : m_file.size();
}

QString LineStore::decoded(int appended, const char *bytes) const {
    const qint64 length = endOf(appended) - startOf(appended);
    QString out;
    if (isAnsi(appended)) {
        AppendAnsi(out, bytes, length);
    } else {
        out.resize(qsizetype(length / 2));
        std::memcpy(out.data(), bytes, size_t(length));
    }
    return out;
}

QString LineStore::line(int row) const {
    if (row < 0 || row >= count())
        return {};
    return textOf(appendedAt(row));
}

QString LineStore::textOf(int a) const {
    const qint64 from = startOf(a);
    std::string bytes(size_t(endOf(a) - from), '\0');
    m_file.readAt(from, bytes.data(), qint64(bytes.size()));
    return decoded(a, bytes.data());
}

QStringList LineStore::lines() const {
    QStringList out;
    out.reserve(count());
    for (int row = 0; row < count(); ++row)
        out.append(line(row));
    return out;
}

// Sorted eight key bytes at a time, as small items: the bytes, then a tag saying where the key
// ends (0..8 bytes into the window) or that it goes on (9), then the order of appending.
struct LineStore::SortItem {
    quint64 bytes;
    quint32 line;
    quint8 tag;
};

const LineStore::Head &LineStore::HeadSet::of(quint32 line) const {
    return lines ? heads[size_t(std::lower_bound(lines, lines + count, line) - lines)] : heads[line];
}

void LineStore::keyWindows(const std::vector<quint32> &lines, size_t from, std::vector<Head> &out) const {
    out.resize(lines.size());
    std::string block, key(from + Head::Size + 2, '\0');
    qint64 blockAt = 0;
    for (size_t k = 0; k < lines.size(); ++k) {
        const int a = int(lines[k]);
        const qint64 start = startOf(a), end = endOf(a);
        if (start < blockAt || end > blockAt + qint64(block.size())) {
            // One read for this line and the next ones of the group that lie within a block.
            qint64 last = end;
            for (size_t m = k + 1; m < lines.size() && endOf(int(lines[m])) - start <= kFlushBytes; ++m)
                last = endOf(int(lines[m]));
            block.resize(size_t(last - start));
            m_file.readAt(start, block.data(), last - start);
            blockAt = start;
        }
        const char *bytes = block.data() + (start - blockAt);
        const qsizetype n = qsizetype(end - start);
        bool cut = false;
        const size_t length =
            isAnsi(a) ? AnsiKey(bytes, n, key.data(), from + Head::Size, cut)
                      : BuildKey(
                            n / 2,
                            [&](qsizetype i) { // the bytes of a UTF-16 line need not be aligned
                                char16_t c;
                                std::memcpy(&c, bytes + 2 * i, sizeof c);
                                return c;
                            },
                            PutKeyChar, NoSameRun, key.data(), from + Head::Size, cut);
        Head &h = out[k];
        h.length = quint8(length > from ? length - from : 0);
        std::memcpy(h.key, key.data() + from, h.length);
        h.cut = cut;
    }
}

namespace {
// Puts items in the order of (bytes, tag), equal ones in the order they came: one counting
// pass, then a stable pass per digit from the lowest, skipping each digit on which all items
// agree, so that a run of lines alike on these bytes costs a single pass.
template <class Item>
void RadixSort(Item *items, Item *spare, size_t n) {
    constexpr int kBits = 11, kDigits = 7; // the tag, then 64 bits in six digits
    constexpr size_t kBuckets = size_t(1) << kBits;
    auto digit = [](const Item &item, int d) -> size_t {
        return d == 0 ? item.tag : size_t(item.bytes >> (kBits * (d - 1))) & (kBuckets - 1);
    };
    std::vector<quint32> counts(kDigits * kBuckets, 0);
    for (size_t i = 0; i < n; ++i)
        for (int d = 0; d < kDigits; ++d)
            ++counts[size_t(d) * kBuckets + digit(items[i], d)];
    Item *from = items, *to = spare;
    for (int d = 0; d < kDigits; ++d) {
        quint32 *count = counts.data() + size_t(d) * kBuckets;
        if (count[digit(from[0], d)] == n)
            continue;
        quint32 at = 0;
        for (size_t b = 0; b < kBuckets; ++b)
            at += std::exchange(count[b], at);
        for (size_t i = 0; i < n; ++i)
            to[count[digit(from[i], d)]++] = from[i];
        std::swap(from, to);
    }
    if (from != items)
        std::copy(from, from + n, items);
}
} // namespace

void LineStore::sortRange(SortItem *items, SortItem *spare, size_t begin, size_t end, size_t depth,
                          const HeadSet &heads, size_t base, std::vector<std::pair<size_t, size_t>> &alike) const {
    auto load = [&](SortItem &item, size_t at) {
        const Head &h = heads.of(item.line);
        const size_t d = at - base; // at most Head::Size - 8: eight bytes of the key are there
        const size_t left = h.length > d ? h.length - d : 0;
        quint64 v;
        std::memcpy(&v, h.key + d, sizeof v);
        v = qFromBigEndian(v);
        item.bytes = left >= 8 ? v : left == 0 ? 0 : v & ~(~quint64(0) >> (8 * left)); // none past the key
        item.tag = quint8(left > 8 || (h.cut && left == 8) ? 9 : left);
    };
    auto less = [](const SortItem &x, const SortItem &y) {
        if (x.bytes != y.bytes)
            return x.bytes < y.bytes;
        if (x.tag != y.tag)
            return x.tag < y.tag;
        return x.line < y.line;
    };
    auto agree = [](const SortItem &x, const SortItem &y) { return x.bytes == y.bytes && x.tag == y.tag; };

    for (size_t k = begin; k < end; ++k) {
        // Past the first bytes the items are no longer in the order of their heads.
        if (!heads.lines && k + 16 < end)
            __builtin_prefetch(heads.heads + items[k + 16].line);
        load(items[k], depth);
    }
    // Items come in appending order within a range, so a stable order on (bytes, tag) is the
    // order of `less`.
    if (end - begin >= 4096)
        RadixSort(items + begin, spare + begin, end - begin);
    else
        std::sort(items + begin, items + end, less);
    const size_t next = depth + 8;
    for (size_t i = begin; i < end;) {
        size_t j = i + 1;
        while (j < end && agree(items[i], items[j]))
            ++j;
        if (j - i > 1 && items[i].tag == 9) {
            if (next < base + Head::Size)
                sortRange(items, spare, i, j, next, heads, base, alike);
            else
                alike.emplace_back(i, j); // alike to the end of their heads
        }
        i = j;
    }
}

void LineStore::sort() {
    const size_t n = m_start.size();
    if (n < 2 || !m_order.empty()) {
        m_heads.release();
        return; // in order already
    }
    std::vector<Head> read;
    HeadSet first{m_heads.data(), nullptr, 0};
    if (m_heads.size() != n) {
        // Keys not made as the lines came (or only for some): read from the file, in order.
        m_heads.release();
        std::vector<quint32> all(n);
        std::iota(all.begin(), all.end(), 0u);
        keyWindows(all, 0, read);
        first = {read.data(), nullptr, 0};
    }
    LineArray<SortItem> items;
    items.resize(n);
    for (size_t i = 0; i < n; ++i)
        items[i].line = quint32(i);
    LineArray<SortItem> spare;
    spare.resize(n);
    std::vector<std::pair<size_t, size_t>> alike; // runs of items whose keys agree so far
    sortRange(items.data(), spare.data(), 0, n, 0, first, 0, alike);
    m_heads.release();
    std::vector<Head>().swap(read);
    // Runs alike to the end of what was read are told apart by the next bytes of their keys,
    // read for all of them in one pass over the file, in file order and large blocks.
    std::vector<Head> heads;
    for (size_t base = Head::Size; !alike.empty(); base += Head::Size) {
        std::vector<quint32> lines;
        for (const auto &[from, to] : alike)
            for (size_t k = from; k < to; ++k)
                lines.push_back(items[k].line);
        std::sort(lines.begin(), lines.end());
        keyWindows(lines, base, heads);
        std::vector<std::pair<size_t, size_t>> still;
        for (const auto &[from, to] : alike)
            sortRange(items.data(), spare.data(), from, to, base, {heads.data(), lines.data(), lines.size()}, base,
                      still);
        alike.swap(still);
    }
    m_order.resize(n);
    for (size_t i = 0; i < n; ++i)
        m_order[i] = items[i].line;
}

int LineStore::findNext(int selected, const QString &s, bool sameAsLast) const {
    const int n = count();
    if (n == 0 || s.isEmpty())
        return -1;
    const int start = sameAsLast ? std::clamp(selected, 0, n - 1) : n - 1;
    std::vector<quint32> rowOf;
    if (!m_order.empty()) {
        rowOf.resize(size_t(n));
        for (int row = 0; row < n; ++row)
            rowOf[m_order[size_t(row)]] = quint32(row);
    }
    // Windows-1252 lines are searched in their bytes (exact: see FieldNeedle).
    const QByteArray ansiNeedle = AnsiEncode(s);
    const bool ansiPossible = AnsiCanEncode(s);
    // The first line after `start`, cyclically, that holds s: the lines are read in the
    // order they were appended and the nearest row kept.
    int best = -1, bestDistance = n + 1;
    auto found = [&](int appended) {
        const int row = rowOf.empty() ? appended : int(rowOf[size_t(appended)]);
        const int distance = (row - start - 1 + 2 * n) % n + 1;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = row;
        }
    };
    std::string block;
    for (int a = 0; a < n;) {
        int b = a;
        while (b < n && (b == a || endOf(b) - startOf(a) <= kFlushBytes))
            ++b;
        const qint64 from = startOf(a), to = endOf(b - 1);
        block.resize(size_t(to - from));
        m_file.readAt(from, block.data(), to - from);
        auto at = [&](qint64 offset) { return block.data() + (offset - from); };
        for (int i = a; i < b;) {
            if (!isAnsi(i)) {
                if (ContainsLowered(decoded(i, at(startOf(i))), s))
                    found(i);
                ++i;
                continue;
            }
            // A run of Windows-1252 lines: lower-cased in place and searched as one text; a
            // match that runs into the next line does not count.
            int k = i;
            while (k < b && isAnsi(k))
                ++k;
            char *runFrom = at(startOf(i)), *runTo = at(endOf(k - 1));
            if (ansiPossible) {
                LowerAsciiInPlace(runFrom, runTo);
                const size_t length = size_t(ansiNeedle.size());
                int line = i;
                for (const char *p = runFrom; p < runTo;) {
                    const char *m = static_cast<const char *>(
                        ::memmem(p, size_t(runTo - p), ansiNeedle.constData(), length));
                    if (!m)
                        break;
                    const qint64 offset = from + (m - block.data());
                    while (endOf(line) <= offset)
                        ++line;
                    if (offset + qint64(length) <= endOf(line))
                        found(line);
                    ++line;
                    if (line >= k)
                        break;
                    p = at(startOf(line));
                }
            }
            i = k;
        }
        a = b;
    }
    return best;
}

// ---------------------------------------------------------------- records and routines

QString RecordView::text(int index) const {
    return DecodeField(m_data + m_layout->offset(index), m_layout->field(index).capacity);
}

QString RecordView::text(const QString &name) const {
    const int i = m_layout->index(name);
    if (i < 0)
        throw std::out_of_range("unknown record field: " + name.toStdString());
    return text(i);
}

QByteArrayView RecordView::bytes(int index) const { return TrimmedField(m_data, *m_layout, index); }

bool RecordView::equals(int index, QByteArrayView ansi) const {
    const QByteArrayView b = bytes(index);
    return b.size() == ansi.size() && std::memcmp(b.data(), ansi.data(), size_t(b.size())) == 0;
}

Record RecordView::record() const { return Record(*m_layout, QByteArray(m_data, m_layout->size())); }

FontStyle ListLineFont() { return CourierNew(11, false, false); }

void ScanLines(const QString &path, const RecordLayout &layout, const RecordFilter &accept, const RecordText &line,
               LineStore &out) {
    const RecordWriter writer(layout, line);
    ArchiveFile archive(path, layout.size());
    archive.scan(
        [&](int, const char *data) {
            if (!accept || accept(RecordView(layout, data)))
                out.appendAnsi(writer, data);
            return true;
        },
        writer.touched());
    archive.close();
}

int CountCriteria(const QVector<CriterionValue> &criteria) {
    return int(std::count_if(criteria.begin(), criteria.end(),
                             [](const CriterionValue &c) { return !Trim(c.text).isEmpty(); }));
}

int CriteriaHits(const RecordView &record, const QVector<CriterionValue> &criteria) {
    return LoweredHits(record, Lowered(criteria));
}

void SearchLines(const QString &path, const RecordLayout &layout, const QVector<CriterionValue> &criteria,
                 int required, const RecordText &line, LineStore &out) {
    const QVector<FieldNeedle> lowered = Lowered(criteria);
    ScanLines(path, layout, [&](const RecordView &r) { return LoweredHits(r, lowered) >= required; }, line, out);
}

void LookupLine(const QString &path, const RecordLayout &layout, const RecordText &line, const QString &chosen,
                const WriteBack &writeBack) {
    // A declared line is Windows-1252 through and through: a chosen text that is not equals none.
    const QString wanted = Trim(chosen);
    const bool possible = AnsiCanEncode(wanted);
    const QByteArray want = AnsiEncode(wanted);
    const RecordWriter writer(layout, line);
    std::string bytes(writer.most(), '\0');
    ArchiveFile archive(path, layout.size());
    if (possible)
        archive.scan([&](int number, const char *data) {
            qsizetype b = 0, e = writer.write(data, bytes.data()) - bytes.data();
            while (b < e && static_cast<unsigned char>(bytes[b]) <= 32)
                ++b;
            while (e > b && static_cast<unsigned char>(bytes[e - 1]) <= 32)
                --e;
            if (e - b == want.size() && std::memcmp(bytes.data() + b, want.constData(), size_t(e - b)) == 0)
                writeBack(RecordView(layout, data), number);
            return true;
        }, writer.touched());
    archive.close();
}

int FindNextLine(const QStringList &lines, int selected, const QString &s, bool sameAsLast) {
    const int n = int(lines.size());
    if (n == 0 || s.isEmpty())
        return -1;
    // A new text tests the first line first; the same text starts after the selection and
    // tests the selected line last.
    const int start = sameAsLast ? std::clamp(selected, 0, n - 1) : n - 1;
    for (int k = 1; k <= n; ++k) {
        const int i = (start + k) % n;
        if (ContainsLowered(lines.at(i), s))
            return i;
    }
    return -1;
}

void PrintListDocument(Canvas &canvas, const QString &title, const LineStore &lines, const QStringList &totals) {
    const int pw = canvas.pageWidth(), ph = canvas.pageHeight();
    auto at = [&](int y) { return QRectF(QPointF(200, y), QPointF(pw - 200, ph - 200)); };

    canvas.setFillColor(Qt::black);
    canvas.setFont(CourierNew(14, true, true));
    const int l = qRound(canvas.textHeight(QStringLiteral("X")));
    canvas.drawText(at(l), title);

    canvas.setFont(CourierNew(10, false, false));
    int y = 3 * l;
    for (int row = 0; row < lines.count(); ++row) {
        if (y >= ph - 3 * l) {
            canvas.newPage();
            y = 2 * l;
        }
        canvas.drawText(at(y), lines.line(row));
        y += l;
    }
    canvas.setFont(CourierNew(12, true, false));
    for (const QString &total : totals) {
        canvas.drawText(at(y + l), total);
        y += 2 * l;
    }
    canvas.setFont(CourierNew(12, true, true));
    canvas.drawText(at(y + l), PrintedOnText());
    canvas.endDocument();
}

void ListPrintout(QWidget *parent, const LineStore &lines, const ListPrintOptions &options) {
    if (lines.isEmpty()) {
        services().message(options.emptyNotice, msg::EmptyListPrint, parent);
        return;
    }
    if (!services().question(options.question, parent))
        return;
    const std::optional<int> copies = CopiesPrompt(parent);
    if (!copies)
        return;
    for (int copy = 0; copy < *copies; ++copy) {
        std::unique_ptr<Canvas> canvas = services().beginPrintJob(options.orientation);
        PrintListDocument(*canvas, options.title, lines, options.totals);
    }
}

} // namespace orb
