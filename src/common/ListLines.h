#pragma once
// What every list shares without a window: records seen in place, list lines, the search
// by criteria, the look-up of a chosen line, find-next and the list printout.

#include "common/Archive.h"
#include "common/BlockMemory.h"
#include "platform/Canvas.h"
#include "platform/Services.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdlib>
#include <functional>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <string>
#include <vector>

class QWidget;

namespace orb::msg {
// The two lines over the find box of every list.
inline const QString FindHow = QStringLiteral(
    "Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e premere il pulsante Trova.");
inline const QString FindAgain = QStringLiteral(
    "Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo clic su Trova.");
inline const QString EmptyListFind = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
inline const QString EmptyListPrint =
    QStringLiteral("Operazione di stampa non applicabile: la lista non contiene nessuna voce.");
inline const QString PrintRiepilogo = QStringLiteral("Si vuole stampare il presente riepilogo?");
inline const QString PrintElenco = QStringLiteral("Si vuole stampare il presente elenco?");
inline const QString PrintInventario = QStringLiteral("Si vuole stampare il presente inventario?");
} // namespace orb::msg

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

using RecordFilter = std::function<bool(const RecordView &)>;
using WriteBack = std::function<void(const RecordView &, int number)>;

// "Courier New" 11: the lines of every list, on screen and in print.
FontStyle ListLineFont();

// ---------------------------------------------------------------- texts declared from fields

// A text declared as literals, fields and groups padded or cut to a width, built straight
// from the record's bytes in Windows-1252 (no text per field). Its text equals what the same
// expression gives with RecordView::text, PadCut and QString concatenation. Every list line,
// export cell, summary and picker line of the program is one of these.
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

// Hands the memory freed by a large list back to the system: what the allocator keeps for
// later would otherwise stay with the process after the window closes. `items` is how many
// lines or rows were let go; small lists cost nothing.
void ReleaseFreedMemory(qsizetype items);

// Appends the characters of Windows-1252 bytes to `out`.
void AppendAnsi(QString &out, const char *data, qsizetype length);

// ---------------------------------------------------------------- the lines of a list

// A scratch file's bytes could not be read back (the temporary folder failed beyond what
// memory can stand in for).
class ScratchFileError : public std::runtime_error {
public:
    ScratchFileError();
};

// Bytes appended to an unlinked temporary file (to memory when none can be made) and read back
// at any offset: what a large list or preview keeps out of the process's memory.
class ScratchFile {
public:
    ScratchFile() = default;
    ~ScratchFile();
    ScratchFile(const ScratchFile &) = delete;
    ScratchFile &operator=(const ScratchFile &) = delete;
    void swap(ScratchFile &other) noexcept;
    void clear();
    qint64 size() const { return m_size; }
    void append(const char *data, qsizetype length);
    // Where the next `most` bytes may be written; what was written there is handed on by
    // `appended(n)`, and what was not is dropped at the next call.
    char *room(size_t most);
    void appended(qsizetype length);
    void readAt(qint64 offset, char *data, qint64 length) const; // ScratchFileError on failure
private:
    void flush() const;
    mutable int m_fd = -1;
    bool m_opened = false;
    // The bytes not yet in the file (all of them without a file): the first m_used bytes.
    mutable std::string m_buffer;
    mutable size_t m_used = 0;
    qint64 m_size = 0;
};

// An array of plain items for a list's millions of lines (GrowBlock's memory).
template <class T>
class LineArray {
    static_assert(std::is_trivially_copyable_v<T>);
public:
    LineArray() = default;
    ~LineArray() { FreeBlock(m_data, m_capacity * sizeof(T)); }
    LineArray(const LineArray &) = delete;
    LineArray &operator=(const LineArray &) = delete;
    void swap(LineArray &other) noexcept {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
    }
    void release() {
        LineArray gone;
        swap(gone);
    }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T *data() { return m_data; }
    const T *data() const { return m_data; }
    T &operator[](size_t i) { return m_data[i]; }
    const T &operator[](size_t i) const { return m_data[i]; }
    // A new item at the end, its bytes left as they were.
    T &grow() {
        if (m_size == m_capacity)
            reallocate(m_capacity < 1024 ? 1024 : m_capacity * 2);
        return m_data[m_size++];
    }
    void push_back(const T &item) { grow() = item; }
    void resize(size_t n) {
        if (n > m_capacity)
            reallocate(n);
        m_size = n;
    }
private:
    void reallocate(size_t capacity);
    T *m_data = nullptr;
    size_t m_size = 0, m_capacity = 0;
};

template <class T>
void LineArray<T>::reallocate(size_t capacity) {
    m_data = static_cast<T *>(GrowBlock(m_data, m_capacity * sizeof(T), capacity * sizeof(T)));
    m_capacity = capacity;
}

// The lines of a list, kept out of memory: their texts go to an unlinked temporary file (in
// memory only when none can be made) and are read back a line at a time, so that a list of a
// million cards costs a few bytes per line. Sorting builds a compact key from each text once
// (ListLess order exactly, equal lines in the order appended).
class LineStore {
public:
    // A store that will not be sorted makes no sort keys as lines come (a list in archive
    // order); sorting it all the same reads its keys back from the file.
    explicit LineStore(bool sortable = true) : m_sortable(sortable) {}
    ~LineStore() { clear(); }
    LineStore(const LineStore &) = delete;
    LineStore &operator=(const LineStore &) = delete;
    LineStore(LineStore &&other) noexcept { swap(other); }
    LineStore &operator=(LineStore &&other) noexcept {
        LineStore gone;
        gone.swap(other);
        swap(gone);
        return *this;
    }

    void clear();
    void swap(LineStore &other) noexcept;
    void append(QStringView line);
    void append(const QStringList &lines);
    // A line given as Windows-1252 bytes (kept as such: half the bytes of a text).
    void appendAnsi(const char *data, qsizetype length);
    // The line `text` makes of `record`, built where it is kept.
    void appendAnsi(const RecordWriter &text, const char *record);
    int count() const { return int(m_start.size()); }
    int size() const { return count(); }
    bool isEmpty() const { return m_start.empty(); }
    // Puts the lines in ListLess order; equal lines keep the order they were appended in.
    void sort();
    QString line(int row) const; // "" out of range
    QString operator[](int row) const { return line(row); }
    QStringList lines() const;
    // FindNextLine over the lines, reading them in one pass.
    int findNext(int selected, const QString &s, bool sameAsLast) const;

private:
    // Keeps the line of `length` bytes just written at the scratch file's room.
    void keepAnsi(const char *line, qsizetype length);
    // The head of a line's sort key, made as the line is appended: its first Size bytes.
    struct Head {
        static constexpr size_t Size = 40;
        Head() {} // left unfilled: every byte used is written
        char key[Size + 2]; // room for a character that runs past the end
        quint8 length;      // key bytes in `key`
        bool cut;           // the key goes on past the head
    };
    struct SortItem;

    static constexpr qint64 AnsiLine = qint64(1) << 62; // flag in m_start
    int appendedAt(int row) const { return m_order.empty() ? row : int(m_order[size_t(row)]); }
    qint64 startOf(int appended) const { return m_start[size_t(appended)] & ~AnsiLine; }
    qint64 endOf(int appended) const;
    bool isAnsi(int appended) const { return m_start[size_t(appended)] & AnsiLine; }
    QString decoded(int appended, const char *bytes) const;
    QString textOf(int appended) const;
    // Key bytes [from, from + Head::Size) of each of `lines` (in appending order), read from
    // the file in large blocks.
    void keyWindows(const std::vector<quint32> &lines, size_t from, std::vector<Head> &out) const;
    // Heads to sort on: of every line by its number, or of the ascending `lines` only.
    struct HeadSet {
        const Head *heads;
        const quint32 *lines;
        size_t count;
        const Head &of(quint32 line) const;
    };
    // Sorts items [begin, end) on the key bytes of `heads` (key bytes [base, base + Head::Size))
    // from `depth` on; the runs still alike at the heads' end go to `alike`. `spare` has room
    // for as many items as `items`.
    void sortRange(SortItem *items, SortItem *spare, size_t begin, size_t end, size_t depth, const HeadSet &heads,
                   size_t base, std::vector<std::pair<size_t, size_t>> &alike) const;

    ScratchFile m_file;            // the texts, UTF-16 or Windows-1252
    LineArray<qint64> m_start;     // per appended line, with AnsiLine
    LineArray<Head> m_heads;       // per appended line, until sorted
    LineArray<quint32> m_order;    // row -> appended line; empty while unsorted
    bool m_sortable = true;        // keys made as lines are appended
};

// The compact sort key of a line: comparing two keys bytewise (then by length) gives
// ListCompare's order. ASCII letters are upper-cased, every other character kept in an
// order-keeping multi-byte form, and each run of blanks shrinks to a byte or two. At most
// `limit` bytes; returns false when the key was cut.
bool AppendListKey(QStringView line, std::string &out, size_t limit = size_t(-1));

// ---------------------------------------------------------------- routines without a window

// Appends the line of every record that `accept` lets through (all when empty), in archive
// order, reading the archive once in large blocks. A missing archive is created empty.
// Throws ArchiveAccessError; the lines built before the failure stay in `out`.
void ScanLines(const QString &path, const RecordLayout &layout, const RecordFilter &accept, const RecordText &line,
               LineStore &out);

// One criterion of a search: a record field and the text typed for it (as typed).
struct CriterionValue {
    int field;    // index in the layout
    QString text;
};
// A text sought in a field of a record as a criterion seeks it: a substring, ASCII letters
// without regard to case, blanks included, compared with the field's bytes in place. An empty
// text, or one Windows-1252 cannot hold, occurs in no field.
class FieldNeedle {
public:
    FieldNeedle(int field, const QString &text);
    bool foundIn(const RecordView &record) const;
private:
    int m_field;
    QByteArray m_needle; // lower-cased, Windows-1252
    bool m_possible;
};

// Criteria in use: those whose trimmed text is not empty.
int CountCriteria(const QVector<CriterionValue> &criteria);
// Hits of a record: each criterion whose text, ASCII lower-cased and untrimmed, occurs in the
// field's text lower-cased. An empty criterion never scores; one made of blanks does.
int CriteriaHits(const RecordView &record, const QVector<CriterionValue> &criteria);
// The lines of the records with at least `required` hits, in archive order. Throws
// ArchiveAccessError.
void SearchLines(const QString &path, const RecordLayout &layout, const QVector<CriterionValue> &criteria,
                 int required, const RecordText &line, LineStore &out);

// Applies `writeBack` to every record whose line, trimmed, equals `chosen`, trimmed, in
// archive order (so the last equal record is the one left on screen); compared in
// Windows-1252 bytes. Throws ArchiveAccessError; write-backs applied before a failure stay.
void LookupLine(const QString &path, const RecordLayout &layout, const RecordText &line, const QString &chosen,
                const WriteBack &writeBack);

// The next line to select for a find text `s` (already lower-cased). A text equal to the
// last one goes on after `selected`; a new one starts from the first line. One full turn at
// most; -1 when nothing contains s (an empty s never matches).
int FindNextLine(const QStringList &lines, int selected, const QString &s, bool sameAsLast);

// Prints one copy of a list on `canvas` and ends it: title, lines (new pages as needed),
// total lines, and the footer with the date and time of printing.
void PrintListDocument(Canvas &canvas, const QString &title, const LineStore &lines, const QStringList &totals);

struct ListPrintOptions {
    QString question = msg::PrintRiepilogo;
    QString title;
    PageOrientation orientation = PageOrientation::Landscape;
    MsgKind emptyNotice = MsgKind::Plain;
    QStringList totals;
};
// The print command of a list: empty-list notice, question, copies, one job per copy.
void ListPrintout(QWidget *parent, const LineStore &lines, const ListPrintOptions &options);

} // namespace orb
