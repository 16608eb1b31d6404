#pragma once
// Memory for large arrays and buffers: mapped pages of their own above a mebibyte, grown by
// remapping (never copied) and lent to the system's large pages, since touching new memory a
// small page at a time costs more than filling it. Below a mebibyte, the heap's.

#include <cstddef>

namespace orb {

// `data` (of `oldBytes`, null when 0) grown to `newBytes`, its bytes kept; throws
// std::bad_alloc, or std::invalid_argument for a size below the old one (a block never shrinks:
// a mapped one could not go back to the heap).
void *GrowBlock(void *data, size_t oldBytes, size_t newBytes);
void FreeBlock(void *data, size_t bytes);

} // namespace orb
