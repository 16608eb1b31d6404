/*
 * Turns record texts into flat writers: a RecordText collects literal, field and Mark/Pad steps,
 * and a RecordWriter resolves them once per layout into Ops, summing in m_most the most any record
 * can write. write then runs the Ops over one record's bytes into the caller's buffer, trimming
 * fields in place; row writers put each cell's length first, which CellLength reads back, and
 * AppendAnsi decodes the result.
 */
#include "common/RecordText.h"

#include "platform/Ansi.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orb {
namespace {

// A field's text as DecodeField sees it, in place: its length byte, then trimmed of control
// bytes and blanks. `field` points at the length byte.
inline const char *Trimmed(const char *field, int capacity, size_t &length) {
    // A length byte of 6 in a field of capacity 4 gives 4 bytes, and "  ab" then trims to "ab",
    // length 2; every byte up to 32 counts as blank.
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

} // namespace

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

// The Record gets its own copy of the layout's size in bytes, independent of the block this view
// points into.
Record RecordView::record() const { return Record(*m_layout, QByteArray(m_data, m_layout->size())); }

// ---------------------------------------------------------------- RecordText

RecordText &RecordText::text(const QString &literal) {
    // Encoded once here, so writers only copy bytes.
    if (!AnsiCanEncode(literal))
        throw std::invalid_argument("record text literal outside Windows-1252: " + literal.toStdString());
    m_steps.append({Step::Literal, 0, AnsiEncode(literal)});
    return *this;
}

RecordText &RecordText::field(int index) {
    m_steps.append({Step::Field, index, {}});
    return *this;
}

// Inner's steps are copied, so changing inner later leaves this text alone; nesting beyond
// kMaxDepth is only rejected when a writer is built.
RecordText &RecordText::padded(int width, const RecordText &inner) {
    m_steps.append({Step::Mark, 0, {}});
    m_steps.append(inner.m_steps);
    m_steps.append({Step::Pad, width, {}});
    return *this;
}

// Only bytes up to the returned end are decoded; the rest of the most() buffer is spare room.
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
// The size of write's array of open marks, hence the deepest nesting of padded groups.
constexpr int kMaxDepth = 8;

// Copies the n bytes of a field or a literal, mostly short ones, in a few overlapping moves
// that stay within both ranges (the last record of a block ends its buffer).
inline void CopyText(char *to, const char *from, size_t n) {
#if defined(__SSE2__)
    // For n of 20 the loop copies bytes 0 to 15 and the tail 4 to 19; for n of 16 the loop is
    // skipped and the tail copies all.
    if (n >= 16) {
        for (size_t i = 0; i + 16 < n; i += 16)
            _mm_storeu_si128(reinterpret_cast<__m128i *>(to + i),
                             _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + i)));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(to + n - 16),
                         _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + n - 16)));
        return;
    }
#endif
    // Two overlapping moves of one width cover 8 to 15 bytes, or 4 to 7; below 4, the first,
    // middle and last bytes cover 1 to 3.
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
    // Below 255 the length fits the reserved byte; for 300 bytes the text moves four right, the
    // byte becomes 255 followed by 300 in native order, and the end grows by four, room the writer
    // counts as 5 per cell.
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
        // A field of capacity under 255 never trims to 255 bytes, so one length byte, written
        // before its text, is enough.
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
        // Columns past the end of cells get an empty cell, length 0.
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

// Set only now, because appending to m_literals can move its storage; literal Ops come in the
// order their bytes were appended, so at keeps pace.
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
        // Trimmed never yields more than the capacity, so capacities bound what fields write.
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
            // Clamping to 255 loses nothing: the length byte Trimmed reads never exceeds 255.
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
            // Counted on top of the inner steps, whose bytes are written in full before any cut.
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
            // With the mark at byte 100 and width 10, 4 inner bytes get 6 spaces; 13 inner bytes
            // are cut back to end at 110.
            char *const end = marks[--depth] + op.value;
            if (out < end)
                std::memset(out, ' ', size_t(end - out));
            out = end;
            break;
        }
        case Op::CellStart:
            // Reserves the length byte that CellEnd fills once the cell's size is known.
            cell = out++;
            break;
        case Op::CellEnd:
            out = EndCell(cell, out);
            break;
        }
    }
    return out;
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
    // One character per byte, so the string grows by exactly length.
    out.resize(at + length);
    QChar *to = out.data() + at;
    for (qsizetype i = 0; i < length; ++i)
        to[i] = QChar(AnsiChar(static_cast<unsigned char>(data[i])));
}

quint32 CellLength(const char *&p) {
    const auto b = static_cast<unsigned char>(*p++);
    if (b < 255)
        return b;
    // After a 255 byte come four bytes in the order EndCell stored them.
    quint32 n;
    std::memcpy(&n, p, sizeof n);
    p += sizeof n;
    return n;
}

} // namespace orb
