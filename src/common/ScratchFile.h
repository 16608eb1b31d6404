#pragma once
// Bytes kept out of the process's memory in an unlinked temporary file: what a large list or
// export preview holds.

#include <QtGlobal>
#include <stdexcept>
#include <string>

namespace orb {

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
    // Where the next `most` bytes may be written; what was written there is handed on by
    // `appended(n)`, and what was not is dropped at the next call.
    char *room(size_t most);
    void appended(qsizetype length);
    void readAt(qint64 offset, char *data, qint64 length) const; // ScratchFileError on failure
    // Bytes kept in memory before they go to the file; also the size its readers read in.
    static constexpr qsizetype Block = 1 << 20;
private:
    void flush() const;
    mutable int m_fd = -1;
    bool m_opened = false;
    // The bytes not yet in the file (all of them without a file): the first m_used bytes.
    mutable std::string m_buffer;
    mutable size_t m_used = 0;
    qint64 m_size = 0;
};

} // namespace orb
