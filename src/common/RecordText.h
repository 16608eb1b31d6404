#pragma once
// Records seen in place, and the texts declared from their fields: every list line, export
// cell, summary and picker line is one of these, written straight from a record's bytes.

#include "common/Archive.h"

#include <QByteArrayView>
#include <QString>
#include <QVector>
#include <initializer_list>
#include <string>
#include <vector>

namespace orb {

// A record seen in place (inside a block read by ArchiveFile::scan): texts are decoded on
// demand, a Record copy is made only when asked for.
class RecordView {
public:
    RecordView(const RecordLayout &layout, const char *data) : m_layout(&layout), m_data(data) {}
    explicit RecordView(const Record &record) : RecordView(record.layout(), record.bytes().constData()) {}
    const RecordLayout &layout() const { return *m_layout; }
    const char *data() const { return m_data; }
    // Decoded and trimmed, as a loader puts it into a control.
    QString text(int index) const;
    // The same text as its Windows-1252 bytes, in place: for tests and filters that need no
    // text of their own.
    QByteArrayView bytes(int index) const;
    // Whether that text is exactly `ansi` (Windows-1252 bytes, e.g. a flag's "S\xEC").
    bool equals(int index, QByteArrayView ansi) const;
    QString text(const QString &name) const; // throws std::out_of_range for an unknown name
    Record record() const;
private:
    const RecordLayout *m_layout;
    const char *m_data;
};

// A yes/no flag's two texts as stored, for RecordView::equals.
inline constexpr QByteArrayView kAnsiYes{"S\xEC", 2};
inline constexpr QByteArrayView kAnsiNo{"No", 2};

// A text declared as literals, fields and groups padded or cut to a width, built straight
// from the record's bytes in Windows-1252 (no text per field). Its text equals what the same
// expression gives with RecordView::text, PadCut and QString concatenation.
class RecordText {
public:
    RecordText() = default;
    // Literals must be Windows-1252 texts (std::invalid_argument otherwise).
    RecordText &text(const QString &literal);
    RecordText &field(int index);            // decoded and trimmed, as RecordView::text
    RecordText &padded(int width, const RecordText &inner); // PadCut(inner, width)
    QString text(const RecordView &record) const;
private:
    friend class RecordWriter;
    struct Step {
        enum Kind { Literal, Field, Mark, Pad } kind;
        int value = 0;
        QByteArray literal;
    };
    QVector<Step> m_steps;
};

// Record texts made ready to be written for one layout, in one flat run of steps: what a
// scan writes its lines and cells with.
class RecordWriter {
public:
    // One text (a list line).
    RecordWriter(const RecordLayout &layout, const RecordText &text);
    // A row of cells, each after its length in bytes (one byte below 255, else 255 and four
    // bytes); missing cells are empty, extra ones dropped.
    RecordWriter(const RecordLayout &layout, const QVector<RecordText> &cells, int columns);
    RecordWriter(const RecordWriter &) = delete;
    RecordWriter &operator=(const RecordWriter &) = delete;
    // Writes what `record` gives at `out`, which has room for most() bytes, and returns
    // where it ends.
    char *write(const char *record, char *out) const;
    size_t most() const { return m_most; }
    // The offsets of the fields it reads (for ArchiveFile::scan).
    const std::vector<int> &touched() const { return m_touched; }
private:
    struct Op {
        enum Kind : quint8 { Literal, Field, FieldCell, Mark, Pad, CellStart, CellEnd } kind;
        quint8 capacity = 0; // Field, FieldCell
        qint32 value = 0;    // offset (Field, FieldCell), length (Literal), width (Pad)
        const char *literal = nullptr;
    };
    void add(const RecordText &text, const RecordLayout &layout, int &depth);
    void add(Op op);
    void finish();
    std::vector<Op> m_ops;
    std::string m_literals;
    std::vector<int> m_touched;
    size_t m_most = 0;
};

// Export cells of one field each, in the order given.
QVector<RecordText> FieldCells(std::initializer_list<int> fields);

// Appends the characters of Windows-1252 bytes to `out`.
void AppendAnsi(QString &out, const char *data, qsizetype length);

// Reads a cell's length written by a row writer and moves past it.
quint32 CellLength(const char *&p);

} // namespace orb
