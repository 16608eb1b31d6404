#pragma once
// The lines of a list, kept out of memory: their Windows-1252 bytes go to a scratch file and
// are read back a line at a time, so that a list of a million cards costs a few bytes of
// memory per line; sorted (ListLess order, equal lines in the order appended) on compact keys
// made as the lines come.

#include "common/LineArray.h"
#include "common/RecordText.h"
#include "common/ScratchFile.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace orb {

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
    // The line `text` makes of `record`, written where it is kept. A failure leaves the store
    // as it was.
    void append(const RecordWriter &text, const char *record);
    int count() const { return int(m_start.size()); }
    int size() const { return count(); }
    bool isEmpty() const { return m_start.empty(); }
    // Puts the lines in ListLess order; equal lines keep the order they were appended in. A
    // failure leaves them as they were.
    void sort();
    QString line(int row) const; // "" out of range
    QString operator[](int row) const { return line(row); }
    QStringList lines() const;
    // The next row to select for a find text `s` (already ASCII lower-cased): a text equal to
    // the last one goes on after `selected`, a new one starts from the first line; one full
    // turn at most, -1 when no line holds s (an empty s never matches). The lines are read in
    // one pass.
    int findNext(int selected, const QString &s, bool sameAsLast) const;

private:
    // The head of a line's sort key, made as the line is appended: its first Size bytes.
    // Lines whose heads agree to the end are told apart by their bytes, read back.
    struct Head {
        static constexpr size_t Size = 40;
        Head() {} // left unfilled: every byte used is written
        char key[Size + 2]; // room for a character that runs past the end
        quint8 length;      // key bytes in `key`
        bool cut;           // the key goes on past the head
    };
    struct SortItem;
    using Runs = std::vector<std::pair<size_t, size_t>>;

    // The line shown at `row` (lines are numbered in the order appended).
    int lineOfRow(int row) const { return m_order.empty() ? row : int(m_order[size_t(row)]); }
    qint64 startOf(int line) const { return m_start[size_t(line)]; }
    qint64 endOf(int line) const;
    // Reads the bytes of each of `lines` (ascending) from the file, a block at a time:
    // `take(k, bytes, length)` gets those of lines[k].
    template <class Take>
    void readLines(const std::vector<quint32> &lines, const Take &take) const;
    // Sorts items [begin, end) on the heads' key bytes from `depth` on; the runs still alike
    // at the heads' end go to `alike`. `spare` has room for as many items as `items`.
    void sortRange(SortItem *items, SortItem *spare, size_t begin, size_t end, size_t depth, const Head *heads,
                   Runs &alike) const;
    // Sorts each run of items alike to their heads' end on their lines' bytes.
    void sortAlike(SortItem *items, const Runs &alike) const;

    ScratchFile m_file;            // the lines' bytes
    LineArray<qint64> m_start;     // per appended line, where its bytes start
    LineArray<Head> m_heads;       // per appended line, until sorted
    LineArray<quint32> m_order;    // row -> appended line; empty while unsorted
    bool m_sortable = true;        // keys made as lines are appended
};

} // namespace orb
