#include "common/Archive.h"

#include "common/Text.h"
#include "platform/Ansi.h"
#include "platform/Host.h"

#include <QFile>

#include <cerrno>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace orb {

ArchiveAccessError::ArchiveAccessError(const QString &what) : std::runtime_error(what.toStdString()) {}

// ---------------------------------------------------------------- layout

RecordLayout::RecordLayout(std::initializer_list<FieldDef> fields) : m_fields(fields) { build(); }

RecordLayout::RecordLayout(const QVector<FieldDef> &fields) : m_fields(fields) { build(); }

void RecordLayout::build() {
    m_offsets.clear();
    m_index.clear();
    m_offsets.reserve(m_fields.size());
    int offset = 0;
    for (int i = 0; i < m_fields.size(); ++i) {
        const FieldDef &f = m_fields[i];
        if (f.capacity < 1 || f.capacity > 255)
            throw std::invalid_argument("record field capacity out of range: " + f.name.toStdString());
        if (m_index.contains(f.name))
            throw std::invalid_argument("record field declared twice: " + f.name.toStdString());
        m_index.insert(f.name, i);
        m_offsets.append(offset);
        offset += f.capacity + 1;
    }
    m_size = offset;
}

int RecordLayout::index(const QString &name) const { return m_index.value(name, -1); }

int RecordLayout::offset(const QString &name) const {
    const int i = index(name);
    if (i < 0)
        throw std::out_of_range("unknown record field: " + name.toStdString());
    return m_offsets[i];
}

// ---------------------------------------------------------------- field text

QString DecodeField(const char *data, int capacity) {
    const int length = qMin(int(static_cast<unsigned char>(data[0])), capacity);
    return Trim(AnsiDecode(data + 1, length));
}

void EncodeField(char *data, int capacity, const QString &text) {
    const QByteArray bytes = AnsiEncode(Trim(text)).left(capacity);
    data[0] = char(bytes.size());
    std::memcpy(data + 1, bytes.constData(), size_t(bytes.size()));
    std::memset(data + 1 + bytes.size(), 0, size_t(capacity - bytes.size()));
}

// ---------------------------------------------------------------- record

Record::Record(const RecordLayout &layout) : m_layout(&layout), m_bytes(layout.size(), '\0') {}

Record::Record(const RecordLayout &layout, const QByteArray &bytes) : m_layout(&layout) { setBytes(bytes); }

void Record::setBytes(const QByteArray &bytes) {
    if (bytes.size() != m_layout->size())
        throw std::invalid_argument("record of the wrong size");
    m_bytes = bytes;
}

QString Record::text(int index) const {
    return DecodeField(m_bytes.constData() + m_layout->offset(index), m_layout->field(index).capacity);
}

QString Record::text(const QString &name) const { return text(checkedIndex(name)); }

void Record::setText(int index, const QString &value) {
    EncodeField(m_bytes.data() + m_layout->offset(index), m_layout->field(index).capacity, value);
}

void Record::setText(const QString &name, const QString &value) { setText(checkedIndex(name), value); }

std::optional<bool> Record::flag(const QString &name) const {
    const QString t = text(name);
    if (t == QStringLiteral("Sì"))
        return true;
    if (t == QStringLiteral("No"))
        return false;
    return std::nullopt;
}

void Record::setFlag(const QString &name, bool value) {
    // Written as constants, not through the text rule, so the bytes never vary.
    const int i = checkedIndex(name);
    char *p = m_bytes.data() + m_layout->offset(i);
    const int capacity = m_layout->field(i).capacity;
    if (capacity < 2)
        throw std::invalid_argument("flag field too small: " + name.toStdString());
    std::memset(p, 0, size_t(capacity + 1));
    const char *bytes = value ? "\x02\x53\xEC" : "\x02\x4E\x6F";
    std::memcpy(p, bytes, 3);
}

int Record::checkedIndex(const QString &name) const {
    const int i = m_layout->index(name);
    if (i < 0)
        throw std::out_of_range("unknown record field: " + name.toStdString());
    return i;
}

// ---------------------------------------------------------------- file

namespace {

QString describe(const QString &path, const char *what, int err) {
    return QStringLiteral("%1 %2: %3").arg(QLatin1String(what), path, QString::fromLocal8Bit(std::strerror(err)));
}

// Holds an advisory lock for its lifetime: by default the write lock on the whole file;
// readers take the shared lock on the bytes they read, which waits for any writer. Where the
// file system offers no locks at all the access goes ahead unlocked, as it would without
// this guard.
class FileLock {
public:
    FileLock(int fd, const QString &path, short type = F_WRLCK, qint64 start = 0, qint64 length = 0) : m_fd(fd) {
        struct flock fl {};
        fl.l_type = type;
        fl.l_whence = SEEK_SET;
        fl.l_start = off_t(start);
        fl.l_len = off_t(length);
        int rc;
        do
            rc = ::fcntl(fd, F_SETLKW, &fl);
        while (rc < 0 && errno == EINTR);
        if (rc == 0)
            m_locked = true;
        else if (errno != ENOLCK)
            throw ArchiveAccessError(describe(path, "lock", errno));
    }
    ~FileLock() {
        if (!m_locked)
            return;
        struct flock fl {};
        fl.l_type = F_UNLCK;
        fl.l_whence = SEEK_SET;
        ::fcntl(m_fd, F_SETLK, &fl);
    }
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

private:
    int m_fd;
    bool m_locked = false;
};

} // namespace

ArchiveFile::ArchiveFile(const QString &path, int recordSize) : m_path(path), m_recordSize(recordSize) {
    if (recordSize <= 0)
        throw std::invalid_argument("record size must be positive");
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty())
        throw ArchiveAccessError(QStringLiteral("empty archive path"));
    // Creation is tried only for a file that does not exist: one that exists but cannot be
    // opened is an access failure, never replaced.
    // O_NONBLOCK so that a pipe in the archive's place cannot hold the open up.
    for (int attempt = 0; attempt < 2 && m_fd < 0; ++attempt) {
        m_fd = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (m_fd >= 0 || errno != ENOENT)
            break;
        m_fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST) // EEXIST: another program created it meanwhile
            break;
    }
    if (m_fd < 0)
        throw ArchiveAccessError(describe(path, "open", errno));
    // A device or a pipe (or a link to one) would swallow saves and read back nothing or
    // endless zeros: only a regular file is an archive.
    // (O_NONBLOCK changes nothing for a regular file.)
    struct stat st {};
    const bool statted = ::fstat(m_fd, &st) == 0;
    const int err = errno;
    if (!statted || !S_ISREG(st.st_mode)) {
        ::close(m_fd);
        m_fd = -1;
        throw ArchiveAccessError(statted ? path + QStringLiteral(": not a regular file") : describe(path, "stat", err));
    }
}

ArchiveFile::~ArchiveFile() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void ArchiveFile::ensureOpen() const {
    if (m_fd < 0)
        throw ArchiveAccessError(m_path + QStringLiteral(": archive closed"));
}

qint64 ArchiveFile::fileSize() {
    ensureOpen();
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        throw ArchiveAccessError(describe(m_path, "stat", errno));
    return st.st_size;
}

int ArchiveFile::count() {
    const qint64 n = fileSize() / m_recordSize;
    if (n > INT_MAX)
        throw ArchiveAccessError(m_path + QStringLiteral(": too many records"));
    return int(n);
}

void ArchiveFile::seek(int index) {
    if (index < 0 || index > count())
        throw ArchiveAccessError(QStringLiteral("%1: record %2 outside the archive").arg(m_path).arg(index + 1));
    m_position = index;
}

void ArchiveFile::readAt(qint64 offset, char *data, qint64 length) {
    qint64 done = 0;
    while (done < length) {
        const ssize_t r = ::pread(m_fd, data + done, size_t(length - done), off_t(offset + done));
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            throw ArchiveAccessError(describe(m_path, "read", errno));
        if (r == 0)
            throw ArchiveAccessError(m_path + QStringLiteral(": read past the end"));
        done += r;
    }
}

void ArchiveFile::writeAt(qint64 offset, const QByteArray &record) {
    if (record.size() != m_recordSize)
        throw std::invalid_argument("record of the wrong size");
    const qint64 before = fileSize();
    // One call writes the whole record; a short write (a full disk) is finished or fails.
    qint64 done = 0;
    while (done < m_recordSize) {
        const ssize_t w = ::pwrite(m_fd, record.constData() + done, size_t(m_recordSize - done), off_t(offset + done));
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0) {
            const int err = w < 0 ? errno : EIO;
            // A record that did not go in whole is taken back out, so that no list or
            // export reads a damaged last card.
            if (offset + m_recordSize > before) {
                int rc;
                do
                    rc = ::ftruncate(m_fd, off_t(before));
                while (rc < 0 && errno == EINTR);
            }
            throw ArchiveAccessError(describe(m_path, "write", err));
        }
        done += w;
    }
}

QByteArray ArchiveFile::read() {
    ensureOpen();
    QByteArray record(m_recordSize, Qt::Uninitialized);
    const qint64 offset = qint64(m_position) * m_recordSize;
    FileLock lock(m_fd, m_path, F_RDLCK, offset, m_recordSize); // never half of a rewrite
    readAt(offset, record.data(), m_recordSize);
    ++m_position;
    return record;
}

void ArchiveFile::write(const QByteArray &record) {
    if (m_position > count()) // the file never gets a hole
        throw ArchiveAccessError(QStringLiteral("%1: record %2 outside the archive").arg(m_path).arg(m_position + 1));
    writeAt(qint64(m_position) * m_recordSize, record);
    ++m_position;
}

QByteArray ArchiveFile::record(int index) {
    if (index < 0 || index >= count())
        throw ArchiveAccessError(QStringLiteral("%1: record %2 outside the archive").arg(m_path).arg(index + 1));
    seek(index);
    return read();
}

int ArchiveFile::append(const QByteArray &record) {
    return append([&record](int) { return record; });
}

int ArchiveFile::append(const std::function<QByteArray(int count)> &make) {
    ensureOpen();
    FileLock lock(m_fd, m_path);
    const int c = count();
    writeAt(qint64(c) * m_recordSize, make(c));
    m_position = c + 1;
    return m_position;
}

void ArchiveFile::rewrite(int index, const QByteArray &record) {
    ensureOpen();
    FileLock lock(m_fd, m_path);
    if (index < 0 || index > count())
        throw ArchiveAccessError(QStringLiteral("%1: record %2 outside the archive").arg(m_path).arg(index + 1));
    writeAt(qint64(index) * m_recordSize, record);
    m_position = index + 1;
}

bool ArchiveFile::update(int index, const std::function<bool(QByteArray &record)> &change) {
    ensureOpen();
    // The record is read straight under this lock: a nested lock of this process would
    // release it on its way out.
    FileLock lock(m_fd, m_path);
    if (index < 0 || index >= count())
        throw ArchiveAccessError(QStringLiteral("%1: record %2 outside the archive").arg(m_path).arg(index + 1));
    const qint64 offset = qint64(index) * m_recordSize;
    QByteArray record(m_recordSize, Qt::Uninitialized);
    readAt(offset, record.data(), m_recordSize);
    if (!change(record))
        return false;
    writeAt(offset, record);
    m_position = index + 1;
    return true;
}

namespace {

// The blocks of a long scan read by a thread of its own, a few ahead of the one gone through,
// so that the copy from the system's cache and the work on the records overlap.
class ReadAhead {
public:
    ReadAhead(int blocks, size_t bytes, std::function<void(int block, char *into)> read)
        : m_blocks(blocks), m_read(std::move(read)), m_bytes(bytes) {
        // The slots in large pages where the system has them: a page fault costs more than
        // the copy into its page.
        m_slots = static_cast<char *>(GrowBlock(nullptr, 0, kSlots * bytes));
        try {
            m_thread = std::thread([this] { run(); });
        } catch (...) {
            FreeBlock(m_slots, kSlots * m_bytes);
            throw;
        }
    }
    ~ReadAhead() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        m_thread.join();
        FreeBlock(m_slots, kSlots * m_bytes);
    }
    ReadAhead(const ReadAhead &) = delete;
    ReadAhead &operator=(const ReadAhead &) = delete;

    // Block `b`'s bytes once read; its read's failure is thrown here.
    const char *take(int b) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_ready > b || m_failed; });
        if (m_ready <= b)
            std::rethrow_exception(m_failure);
        return slot(b);
    }
    // Block `b` is gone through: its slot can take another.
    void release(int b) {
        {
            std::lock_guard lock(m_mutex);
            m_released = b + 1;
        }
        m_changed.notify_all();
    }

private:
    void run() {
        for (int b = 0; b < m_blocks; ++b) {
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [&] { return b - m_released < kSlots || m_stop; });
                if (m_stop)
                    return;
            }
            try {
                m_read(b, slot(b));
            } catch (...) {
                std::lock_guard lock(m_mutex);
                m_failure = std::current_exception();
                m_failed = true;
                m_changed.notify_all();
                return;
            }
            {
                std::lock_guard lock(m_mutex);
                m_ready = b + 1;
            }
            m_changed.notify_all();
        }
    }

    char *slot(int b) const { return m_slots + size_t(b % kSlots) * m_bytes; }

    static constexpr int kSlots = 4;
    const int m_blocks;
    const std::function<void(int, char *)> m_read;
    const size_t m_bytes;
    char *m_slots = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_ready = 0, m_released = 0;
    bool m_stop = false, m_failed = false;
    std::exception_ptr m_failure;
    std::thread m_thread;
};

} // namespace

void ArchiveFile::scan(const std::function<bool(int number, const char *data)> &fn, const std::vector<int> &touched) {
    const int total = count();
    if (total == 0)
        return;
    // Blocks of a mebibyte: a long scan never holds a writer up for long, and a block is
    // still in the cache when its records are gone through.
    constexpr qint64 kBlockBytes = 1 << 20;
    const int perBlock = int(qMax<qint64>(1, kBlockBytes / m_recordSize));
    const int blocks = (total - 1) / perBlock + 1;
    auto inBlock = [&](int b) { return qMin(perBlock, total - b * perBlock); };
    auto read = [&](int b, char *into) {
        const qint64 offset = qint64(b) * perBlock * m_recordSize, length = qint64(inBlock(b)) * m_recordSize;
        FileLock lock(m_fd, m_path, F_RDLCK, offset, length);
        readAt(offset, into, length);
    };
    auto goThrough = [&](int b, const char *p) {
        const int n = inBlock(b);
        for (int i = 0; i < n; ++i, p += m_recordSize) {
            if (i + 2 < n)
                for (const int offset : touched)
                    __builtin_prefetch(p + 2 * m_recordSize + offset);
            if (!fn(b * perBlock + i + 1, p))
                return false;
        }
        return true;
    };
    std::optional<ReadAhead> ahead;
    if (blocks >= 4) {
        try {
            ahead.emplace(blocks, size_t(perBlock) * size_t(m_recordSize), read);
        } catch (const std::system_error &) {
            // No thread to be had: the blocks are read in turn.
        } catch (const std::bad_alloc &) {
            // No room for the slots: the same.
        }
    }
    if (ahead) {
        for (int b = 0; b < blocks; ++b) {
            if (!goThrough(b, ahead->take(b)))
                return;
            ahead->release(b);
        }
        return;
    }
    std::vector<char> buffer(size_t(inBlock(0)) * size_t(m_recordSize));
    for (int b = 0; b < blocks; ++b) {
        read(b, buffer.data());
        if (!goThrough(b, buffer.data()))
            return;
    }
}

void ArchiveFile::close() {
    if (m_fd < 0)
        return;
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        throw ArchiveAccessError(describe(m_path, "close", errno));
}

} // namespace orb
