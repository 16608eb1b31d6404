/*
 * Stores appended bytes in a memory buffer and flushes each full Block to an unlinked temporary
 * file, reading any range back with pread. room and appended form a write pair; readAt flushes
 * first so every byte is in the file. When the file cannot be made, or a write fails, all bytes
 * live in m_buffer and m_fd is -1.
 */
#include "common/ScratchFile.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace orb {
namespace {

int OpenScratchFile() {
    QByteArray name = QFile::encodeName(QDir::tempPath() + QStringLiteral("/orbisan-list-XXXXXX"));
    const int fd = ::mkstemp(name.data());
    if (fd >= 0)
        ::unlink(name.constData()); // gone with the descriptor, even after a crash
    // -1 when no file can be made; the bytes then stay in memory.
    return fd;
}
} // namespace

ScratchFileError::ScratchFileError()
    : std::runtime_error("Impossibile rileggere i dati temporanei dell'elenco.") {}

ScratchFile::~ScratchFile() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void ScratchFile::swap(ScratchFile &other) noexcept {
    std::swap(m_fd, other.m_fd);
    std::swap(m_opened, other.m_opened);
    m_buffer.swap(other.m_buffer);
    std::swap(m_used, other.m_used);
    std::swap(m_size, other.m_size);
}

void ScratchFile::clear() {
    ScratchFile empty;
    // The empty file's destructor closes the old descriptor.
    swap(empty);
}

char *ScratchFile::room(size_t most) {
    // Opening is tried once; after a failure, memory is used for good.
    if (!m_opened) {
        m_opened = true;
        m_fd = OpenScratchFile();
    }
    // Grown by doubling and never shrunk: its bytes are written once before they are used.
    if (m_buffer.size() - m_used < most)
        m_buffer.resize(std::max(m_buffer.size() * 2, std::max<size_t>(m_used + most, 4096)));
    return m_buffer.data() + m_used;
}

void ScratchFile::appended(qsizetype length) {
    m_used += size_t(length);
    m_size += length;
    if (m_fd >= 0 && qsizetype(m_used) >= Block)
        flush();
}

// Const so that the const readAt can call it; the members it changes are mutable.
void ScratchFile::flush() const {
    if (m_fd < 0 || m_used == 0)
        return;
    // Bytes already in the file; the buffer belongs at offset before.
    const qint64 before = m_size - qint64(m_used);
    const char *p = m_buffer.data();
    qsizetype left = qsizetype(m_used);
    while (left > 0) {
        // Each partial write resumes at m_size minus what is left.
        const ssize_t w = ::pwrite(m_fd, p, size_t(left), off_t(m_size - left));
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0) {
            // A full temporary folder: what the file holds comes back to memory, and the
            // rest stays there.
            std::string all(size_t(before) + m_used, '\0');
            qint64 done = 0;
            while (done < before) {
                const ssize_t r = ::pread(m_fd, all.data() + done, size_t(before - done), off_t(done));
                if (r < 0 && errno == EINTR)
                    continue;
                if (r <= 0)
                    throw ScratchFileError();
                done += r;
            }
            // Bytes a partial pwrite put past before are ignored: the whole buffer is copied after
            // the bytes read back.
            std::memcpy(all.data() + before, m_buffer.data(), m_used);
            ::close(m_fd);
            m_fd = -1;
            m_used = all.size();
            m_buffer.swap(all);
            return;
        }
        p += w;
        left -= w;
    }
    m_used = 0;
}

void ScratchFile::readAt(qint64 offset, char *data, qint64 length) const {
    if (offset < 0 || length < 0 || offset + length > m_size)
        throw ScratchFileError();
    // A flush that finds the folder full brings every byte back to memory: read there then.
    flush();
    // Without a file, the buffer holds every byte from offset 0, so offsets index it directly.
    if (m_fd < 0) {
        if (length > 0)
            std::memcpy(data, m_buffer.data() + offset, size_t(length));
        return;
    }
    qint64 done = 0;
    while (done < length) {
        const ssize_t r = ::pread(m_fd, data + done, size_t(length - done), off_t(offset + done));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            throw ScratchFileError();
        done += r;
    }
}

} // namespace orb
