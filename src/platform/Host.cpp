/*
 * On Linux, blocks under a mebibyte live on the malloc heap and larger ones in anonymous mappings
 * rounded up to 2 MiB, so GrowBlock and FreeBlock must be given the byte count the block was last
 * grown to. Elsewhere every block stays on the heap and the two hints do nothing.
 */
#include "platform/Host.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#ifdef __linux__
#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace orb {

namespace {
// A failed realloc leaves `data` allocated; the failure surfaces as std::bad_alloc rather than a
// null return.
void *HeapGrow(void *data, size_t newBytes) {
    void *grown = std::realloc(data, newBytes);
    if (!grown)
        throw std::bad_alloc();
    return grown;
}
} // namespace

#ifdef __linux__

namespace {
constexpr size_t kMappedBlock = size_t(1) << 20;
constexpr size_t kLargePage = size_t(2) << 20;
// Rounds up to a multiple of 2 MiB with a mask, valid because the size is a power of two: 3 MiB
// becomes 4 MiB, exactly 2 MiB stays.
size_t MappedSize(size_t bytes) { return (bytes + kLargePage - 1) & ~(kLargePage - 1); }
} // namespace

void *GrowBlock(void *data, size_t oldBytes, size_t newBytes) {
    if (newBytes < oldBytes)
        throw std::invalid_argument("a memory block only grows");
    if (newBytes == oldBytes)
        return data;
    // Since newBytes exceeds oldBytes here, the old block is also on the heap.
    if (newBytes < kMappedBlock)
        return HeapGrow(data, newBytes);
    const size_t mapped = MappedSize(newBytes);
    void *grown;
    if (oldBytes >= kMappedBlock) {
        grown = ::mremap(data, MappedSize(oldBytes), mapped, MREMAP_MAYMOVE);
    } else {
        // Crossing the threshold moves the block: the heap bytes are copied into the new mapping
        // and the heap block freed; with oldBytes 0 there is nothing to copy.
        grown = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (grown != MAP_FAILED && oldBytes > 0) {
            std::memcpy(grown, data, oldBytes);
            std::free(data);
        }
    }
    if (grown == MAP_FAILED)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    ::madvise(grown, mapped, MADV_HUGEPAGE); // a hint: large pages where the system has them
#endif
    return grown;
}

void FreeBlock(void *data, size_t bytes) {
    if (!data)
        return;
    // The size alone tells where the block lives, so it must match the one used when growing.
    if (bytes >= kMappedBlock)
        ::munmap(data, MappedSize(bytes));
    else
        std::free(data);
}

void StartWriting(int fd, qint64 from, qint64 length) {
    ::sync_file_range(fd, from, length, SYNC_FILE_RANGE_WRITE);
}

// Returns free heap memory to the system, keeping no extra padding at the top.
void ReturnFreedMemory() { ::malloc_trim(0); }

#else

void *GrowBlock(void *data, size_t oldBytes, size_t newBytes) {
    if (newBytes < oldBytes)
        throw std::invalid_argument("a memory block only grows");
    return newBytes == oldBytes ? data : HeapGrow(data, newBytes);
}

void FreeBlock(void *data, size_t) { std::free(data); }

void StartWriting(int, qint64, qint64) {}

void ReturnFreedMemory() {}

#endif

} // namespace orb
