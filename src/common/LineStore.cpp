#include "common/LineStore.h"

#include "common/SortKeys.h"
#include "platform/Ansi.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orb {

namespace {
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
} // namespace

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

void LineStore::append(const RecordWriter &text, const char *record) {
    // Written where the file's bytes wait to go; until appended() they are not the store's.
    char *const line = m_file.room(text.most());
    const qsizetype length = text.write(record, line) - line;
    if (m_sortable) {
        Head &h = m_heads.grow();
        h.length = quint8(ListKey(line, length, h.key, Head::Size, h.cut));
    }
    try {
        m_start.grow() = m_file.size();
    } catch (...) {
        if (m_sortable)
            m_heads.pop_back();
        throw;
    }
    m_order.release(); // appended after a sort: unsorted again
    m_file.appended(length);
}

qint64 LineStore::endOf(int line) const {
    return size_t(line) + 1 < m_start.size() ? startOf(line + 1) : m_file.size();
}

QString LineStore::line(int row) const {
    if (row < 0 || row >= count())
        return {};
    const int a = lineOfRow(row);
    const qint64 from = startOf(a);
    std::string bytes(size_t(endOf(a) - from), '\0');
    m_file.readAt(from, bytes.data(), qint64(bytes.size()));
    QString out;
    AppendAnsi(out, bytes.data(), qsizetype(bytes.size()));
    return out;
}

QStringList LineStore::lines() const {
    QStringList out;
    out.reserve(count());
    for (int row = 0; row < count(); ++row)
        out.append(line(row));
    return out;
}

// Sorted eight key bytes at a time, as small items: the bytes, then a tag saying where the key
// ends (0 to 8 bytes into them) or that it goes on (kGoesOn), then the order of appending.
struct LineStore::SortItem {
    quint64 bytes;
    quint32 line;
    quint8 tag;
};

template <class Take>
void LineStore::readLines(const std::vector<quint32> &lines, const Take &take) const {
    std::string block;
    qint64 blockAt = 0;
    for (size_t k = 0; k < lines.size(); ++k) {
        const int a = int(lines[k]);
        const qint64 start = startOf(a), end = endOf(a);
        if (start < blockAt || end > blockAt + qint64(block.size())) {
            // One read for this line and the next ones that lie within a block.
            qint64 last = end;
            for (size_t m = k + 1; m < lines.size() && endOf(int(lines[m])) - start <= ScratchFile::Block; ++m)
                last = endOf(int(lines[m]));
            block.resize(size_t(last - start));
            m_file.readAt(start, block.data(), last - start);
            blockAt = start;
        }
        take(k, block.data() + (start - blockAt), size_t(end - start));
    }
}

namespace {
// The tag of an item whose key goes on past its eight bytes (0 to 8 say where it ends).
constexpr quint8 kGoesOn = 9;
// Heads fetched this many items ahead of the one loaded: past the first bytes items no
// longer come in the order of their heads.
constexpr size_t kPrefetchAhead = 16;
// From this many items on, a range is sorted by counting rather than by comparing.
constexpr size_t kRadixItems = 4096;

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
                          const Head *heads, Runs &alike) const {
    auto load = [&](SortItem &item, size_t d) {
        const Head &h = heads[item.line];
        const size_t left = h.length > d ? h.length - d : 0; // d is at most Head::Size - 8
        quint64 v;
        std::memcpy(&v, h.key + d, sizeof v);
        v = qFromBigEndian(v);
        item.bytes = left >= 8 ? v : left == 0 ? 0 : v & ~(~quint64(0) >> (8 * left)); // none past the key
        item.tag = quint8(left > 8 || (h.cut && left == 8) ? kGoesOn : left);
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
        if (k + kPrefetchAhead < end)
            __builtin_prefetch(heads + items[k + kPrefetchAhead].line);
        load(items[k], depth);
    }
    // Items come in appending order within a range, so a stable order on (bytes, tag) is the
    // order of `less`.
    if (end - begin >= kRadixItems)
        RadixSort(items + begin, spare + begin, end - begin);
    else
        std::sort(items + begin, items + end, less);
    const size_t next = depth + 8;
    for (size_t i = begin; i < end;) {
        size_t j = i + 1;
        while (j < end && agree(items[i], items[j]))
            ++j;
        if (j - i > 1 && items[i].tag == kGoesOn) {
            if (next < Head::Size)
                sortRange(items, spare, i, j, next, heads, alike);
            else
                alike.emplace_back(i, j); // alike to the end of their heads
        }
        i = j;
    }
}

void LineStore::sortAlike(SortItem *items, const Runs &runs) const {
    // The lines are compared on their bytes in windows at the same place of each line (one
    // byte is one character), as wide as the memory the heads took allows: a run of lines
    // alike well past their heads is mostly read once.
    const size_t n = m_start.size(), budget = std::max(n * sizeof(Head), size_t(16) << 20);
    constexpr size_t kNarrowest = 64;
    std::vector<quint32> slot(n); // a line's window among those read, plus one
    Runs alike = runs;
    for (size_t from = 0; !alike.empty();) {
        std::fill(slot.begin(), slot.end(), 0u);
        for (const auto &[begin, end] : alike)
            for (size_t k = begin; k < end; ++k)
                slot[items[k].line] = 1;
        std::vector<quint32> lines;
        size_t longest = 0;
        for (size_t line = 0; line < n; ++line)
            if (slot[line]) {
                lines.push_back(quint32(line));
                slot[line] = quint32(lines.size());
                longest = std::max(longest, size_t(endOf(int(line)) - startOf(int(line))));
            }
        const size_t width = std::min(std::max(budget / lines.size(), kNarrowest), longest - std::min(longest, from));
        LineArray<char> windows; // in large pages: fresh memory costs a fault a page
        windows.resize(lines.size() * width + 1);
        std::vector<quint32> lengths(lines.size()); // bytes in the window
        std::vector<bool> goesOn(lines.size());     // the line goes on past its window
        readLines(lines, [&](size_t k, const char *bytes, size_t length) {
            const size_t in = length > from ? std::min(length - from, width) : 0;
            if (in > 0)
                std::memcpy(windows.data() + k * width, bytes + from, in);
            lengths[k] = quint32(in);
            goesOn[k] = length > from + width;
        });
        auto window = [&](const SortItem &x) { return windows.data() + (slot[x.line] - 1) * width; };
        auto length = [&](const SortItem &x) { return lengths[slot[x.line] - 1]; };
        Runs still;
        for (const auto &[begin, end] : alike) {
            // Bytes every line of the run has alike need no comparing; a run all alike to
            // the byte is in order already (its items come in appending order).
            size_t same = length(items[begin]);
            bool equal = true;
            for (size_t k = begin + 1; k < end; ++k) {
                const size_t m = std::min<size_t>(length(items[begin]), length(items[k]));
                const size_t d = FirstDifference(window(items[begin]), window(items[k]), m);
                same = std::min(same, d);
                equal = equal && d == m && length(items[k]) == length(items[begin]) &&
                        goesOn[slot[items[k].line] - 1] == goesOn[slot[items[begin].line] - 1];
            }
            auto compare = [&](const SortItem &x, const SortItem &y) {
                const int c = CompareListLines(window(x) + same, length(x) - same, window(y) + same, length(y) - same);
                return c != 0 ? c : int(goesOn[slot[x.line] - 1]) - int(goesOn[slot[y.line] - 1]); // an end first
            };
            if (!equal)
                std::sort(items + begin, items + end, [&](const SortItem &x, const SortItem &y) {
                    const int c = compare(x, y);
                    return c != 0 ? c < 0 : x.line < y.line;
                });
            for (size_t i = begin; i < end;) {
                size_t j = i + 1;
                while (j < end && (equal || compare(items[i], items[j]) == 0))
                    ++j;
                if (j - i > 1 && goesOn[slot[items[i].line] - 1])
                    still.emplace_back(i, j);
                i = j;
            }
        }
        alike.swap(still);
        from += width;
    }
}

void LineStore::sort() {
    const size_t n = m_start.size();
    if (n < 2 || !m_order.empty()) {
        m_heads.release();
        return; // in order already
    }
    std::vector<Head> read;
    const Head *heads = m_heads.data();
    if (m_heads.size() != n) {
        // Keys not made as the lines came: made now, from the lines read back in order.
        std::vector<quint32> all(n);
        std::iota(all.begin(), all.end(), 0u);
        read.resize(n);
        readLines(all, [&](size_t k, const char *bytes, size_t length) {
            Head &h = read[k];
            h.length = quint8(ListKey(bytes, qsizetype(length), h.key, Head::Size, h.cut));
        });
        heads = read.data();
    }
    LineArray<SortItem> items;
    items.resize(n);
    for (size_t i = 0; i < n; ++i)
        items[i].line = quint32(i);
    Runs alike; // runs of items whose heads agree to the end
    {
        LineArray<SortItem> spare;
        spare.resize(n);
        sortRange(items.data(), spare.data(), 0, n, 0, heads, alike);
    }
    // The heads' memory goes to the rest of the sort (a later sort reads them back).
    m_heads.release();
    std::vector<Head>().swap(read);
    sortAlike(items.data(), alike);
    LineArray<quint32> order;
    order.resize(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = items[i].line;
    m_order.swap(order);
}

int LineStore::findNext(int selected, const QString &s, bool sameAsLast) const {
    const int n = count();
    // A line decodes byte for byte, so a text Windows-1252 cannot hold is in none (exact: see
    // FieldNeedle).
    if (n == 0 || s.isEmpty() || !AnsiCanEncode(s))
        return -1;
    const int start = sameAsLast ? std::clamp(selected, 0, n - 1) : n - 1;
    std::vector<quint32> rowOf;
    if (!m_order.empty()) {
        rowOf.resize(size_t(n));
        for (int row = 0; row < n; ++row)
            rowOf[m_order[size_t(row)]] = quint32(row);
    }
    const QByteArray needle = AnsiEncode(s);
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
        while (b < n && (b == a || endOf(b) - startOf(a) <= ScratchFile::Block))
            ++b;
        const qint64 from = startOf(a), to = endOf(b - 1);
        block.resize(size_t(to - from));
        m_file.readAt(from, block.data(), to - from);
        // The lines of the block lower-cased in place and searched as one text; a match that
        // runs into the next line does not count.
        LowerAsciiInPlace(block.data(), block.data() + block.size());
        const char *const end = block.data() + block.size();
        int line = a;
        for (const char *p = block.data(); p < end;) {
            const char *m =
                static_cast<const char *>(::memmem(p, size_t(end - p), needle.constData(), size_t(needle.size())));
            if (!m)
                break;
            const qint64 offset = from + (m - block.data());
            while (endOf(line) <= offset)
                ++line;
            if (offset + needle.size() <= endOf(line))
                found(line);
            if (++line >= b)
                break;
            p = block.data() + (startOf(line) - from);
        }
        a = b;
    }
    return best;
}

} // namespace orb
