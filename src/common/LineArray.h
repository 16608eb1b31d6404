#pragma once
// Plain arrays for a list's millions of lines, in memory that grows without a copy.

#include "platform/Host.h"

#include <QtGlobal>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace orb {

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
    void pop_back() { --m_size; }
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

// Hands the memory freed by a large list back to the system: what the allocator keeps for
// later would otherwise stay with the process after the window closes. `items` is how many
// lines or rows were let go; small lists cost nothing.
inline void ReleaseFreedMemory(qsizetype items) {
    if (items >= 50000)
        ReturnFreedMemory();
}

} // namespace orb
