#include "common/SortKeys.h"

#include "platform/Ansi.h"

#include <algorithm>
#include <array>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orb {
namespace {

// A key holds each character as the UTF-8 of its UTF-16 unit (an order-keeping form), A-Z
// for a-z, and shrinks each run of blanks to the blank and at most a count byte or two, so
// that the padding of list columns takes little of a key. A count's order follows from what
// comes after the run.
constexpr char kBlank = ' ';
// After a run followed by a character above the blank: kBeforeHigher - length, so that the
// shorter run (which reaches that character first) comes later. A run of one needs no count:
// the character's own byte, at least 0x21, is above every count.
constexpr int kBeforeHigher = 0x22;
// After a run followed by a control character or the end: the length itself (1 to 16), so
// that the shorter run comes first.
constexpr int kLongestCount = 16;
// Sixteen blanks with more after them: between the two kinds of counts, so that a longer run
// sorts as the characters say.
constexpr char kSixteenMore = char(0x11);
static_assert(kBeforeHigher - kLongestCount > 0x11 && kLongestCount < 0x11 && kBeforeHigher - 2 < 0x21);
// What a key may write past its limit (a character of three bytes started just before it).
constexpr size_t kKeySlack = 2;

struct KeyChar {
    quint8 length;
    char bytes[3];
};

// The key bytes of each Windows-1252 byte other than the blank.
const std::array<KeyChar, 256> &KeyChars() {
    static const std::array<KeyChar, 256> table = [] {
        std::array<KeyChar, 256> t{};
        for (int b = 0; b < 256; ++b) {
            char16_t c = AnsiChar(static_cast<unsigned char>(b));
            if (c >= u'a' && c <= u'z')
                c = char16_t(c - 32);
            KeyChar &k = t[size_t(b)];
            if (c < 0x80) {
                k = {1, {char(c), 0, 0}};
            } else if (c < 0x800) {
                k = {2, {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F)), 0}};
            } else {
                k = {3, {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))}};
            }
        }
        return t;
    }();
    return table;
}

// The rank of each byte in ListLess order: its character, A-Z for a-z.
const std::array<quint16, 256> &Ranks() {
    static const std::array<quint16, 256> table = [] {
        std::array<quint16, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const char16_t c = AnsiChar(static_cast<unsigned char>(b));
            t[size_t(b)] = quint16(c >= u'a' && c <= u'z' ? c - 32 : c);
        }
        return t;
    }();
    return table;
}

// Of the bytes from `data[i]`, those that are their own key byte but for the case of a-z:
// below 0x80 and no blank of a run or before a control character or the end. Up to sixteen
// at a time, written to `out`, which must have room for sixteen; returns their number, 0
// when the first byte is not one of them.
qsizetype PlainRun(const char *data, qsizetype n, qsizetype i, char *out) {
#if defined(__SSE2__)
    if (i + 16 > n)
        return 0;
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
    const unsigned high = unsigned(_mm_movemask_epi8(v));
    const unsigned blank = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(kBlank))));
    const unsigned low = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(kBlank)), v)));
    // A blank is its own key byte when a byte above the blank follows it; the byte after the
    // sixteenth is not looked at, so a blank there stops the run (bit 15).
    const unsigned lowNext = (low >> 1) | 0x8000u;
    const unsigned stop = high | (blank & lowNext);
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
    return 0;
#endif
}

} // namespace

size_t ListKey(const char *data, qsizetype n, char *out, size_t limit, bool &cut) {
    const std::array<KeyChar, 256> &chars = KeyChars();
    size_t k = 0;
    qsizetype i = 0;
    for (; i < n && k < limit; ++i) {
        // Sixteen bytes are written at once: the room before the limit and its slack must hold them.
        if (limit - k + kKeySlack >= 16) {
            if (const qsizetype run = PlainRun(data, n, i, out + k); run > 0) {
                i += run - 1;
                k += size_t(run);
                continue;
            }
        }
        const auto c = static_cast<unsigned char>(data[i]);
        if (c != kBlank) {
            const KeyChar &key = chars[c];
            std::memcpy(out + k, key.bytes, 3);
            k += key.length;
            continue;
        }
        qsizetype j = i + 1;
        while (j < n && data[j] == kBlank)
            ++j;
        qsizetype rest = j - i;
        const bool higher = j < n && static_cast<unsigned char>(data[j]) > kBlank;
        out[k++] = kBlank;
        while (rest > kLongestCount && k < limit) {
            out[k++] = kSixteenMore;
            rest -= kLongestCount;
        }
        i = j - 1;
        if (rest > kLongestCount) {
            cut = true; // the limit came inside a long run
            return std::min(k, limit);
        }
        if (!higher)
            out[k++] = char(rest);
        else if (rest > 1)
            out[k++] = char(kBeforeHigher - rest);
    }
    cut = k > limit || i < n; // every character left would add a byte
    return std::min(k, limit);
}

size_t FirstDifference(const char *a, const char *b, size_t n) {
    size_t i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= n; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(a + i));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + i));
        const unsigned same = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y)));
        if (same != 0xFFFFu)
            return i + size_t(__builtin_ctz(~same));
    }
#endif
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

int CompareListLines(const char *a, size_t aLength, const char *b, size_t bLength) {
    const std::array<quint16, 256> &ranks = Ranks();
    const size_t n = std::min(aLength, bLength);
    for (size_t i = FirstDifference(a, b, n); i < n; i = i + 1 + FirstDifference(a + i + 1, b + i + 1, n - i - 1)) {
        // Bytes that differ may still be one letter in two cases.
        const quint16 x = ranks[static_cast<unsigned char>(a[i])], y = ranks[static_cast<unsigned char>(b[i])];
        if (x != y)
            return x < y ? -1 : 1;
    }
    return aLength == bLength ? 0 : aLength < bLength ? -1 : 1;
}

} // namespace orb
