#pragma once
// The order of list lines (ListLess: ASCII letters without case, every other character by its
// code) on Windows-1252 bytes: as compact keys that compare bytewise, and as a comparison of
// two lines in place.

#include <QtGlobal>
#include <cstddef>

namespace orb {

// The sort key of a line: comparing two keys bytewise (then by length) gives ListLess order.
// At most `limit` bytes at `out`, which has room for two bytes more; `cut` tells whether the
// key went on past them.
size_t ListKey(const char *line, qsizetype length, char *out, size_t limit, bool &cut);

// Where `a` and `b` first differ within n bytes (n when nowhere).
size_t FirstDifference(const char *a, const char *b, size_t n);

// ListLess order of two lines: -1, 0 or 1.
int CompareListLines(const char *a, size_t aLength, const char *b, size_t bLength);

} // namespace orb
