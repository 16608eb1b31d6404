#pragma once
// What the list engine asks of the host beyond standard C++: memory for large arrays that
// grows without a copy and takes large pages, early writing of a file being built, and
// handing memory the allocator keeps back to the system. Linux has each; elsewhere the
// portable forms do the same work, only slower or keeping more memory.

#include <QtGlobal>
#include <cstddef>

namespace orb {

// `data` (of `oldBytes`, null when 0) grown to `newBytes`, its bytes kept; throws
// std::bad_alloc, or std::invalid_argument for a size below the old one (a block never
// shrinks: a mapped one could not go back to the heap). Above a mebibyte a block has mapped
// pages of its own, grown by remapping and lent to the system's large pages, since touching
// new memory a small page at a time costs more than filling it.
void *GrowBlock(void *data, size_t oldBytes, size_t newBytes);
void FreeBlock(void *data, size_t bytes);

// Starts writing `length` bytes of the open file `fd` from `from` to the disk, without
// waiting: a hint, whose failures show at the file's sync.
void StartWriting(int fd, qint64 from, qint64 length);

// Gives the memory the allocator keeps of what was freed back to the system.
void ReturnFreedMemory();

} // namespace orb
