#include "platform/IniFile.h"

#include "platform/Ansi.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orb {
namespace {

constexpr qsizetype kMaxValueLength = 2047;

inline bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QString trimBlanks(const QString &s) {
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s.at(b)))
        ++b;
    while (e > b && isBlank(s.at(e - 1)))
        --e;
    return s.mid(b, e - b);
}

// Names match without regard to the case of the ASCII letters.
bool sameName(const QString &a, const QString &b) {
    if (a.size() != b.size())
        return false;
    auto up = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; };
    for (qsizetype i = 0; i < a.size(); ++i)
        if (up(a.at(i).unicode()) != up(b.at(i).unicode()))
            return false;
    return true;
}

// The lines of the file without their terminators; LF ends a line, a CR before it goes too.
QList<QByteArray> splitLines(const QByteArray &data) {
    QList<QByteArray> lines = data.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the text after the last LF
    for (QByteArray &l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    return lines;
}

// A section line: "[" name "]", blanks allowed around the brackets and the name.
bool sectionOf(const QByteArray &line, QString *name) {
    const QString s = trimBlanks(AnsiDecode(line));
    if (!s.startsWith(u'['))
        return false;
    const qsizetype close = s.indexOf(u']');
    if (close < 0)
        return false;
    *name = trimBlanks(s.mid(1, close - 1));
    return true;
}

// A key line: key "=" value, blanks allowed around both.
bool keyOf(const QByteArray &line, QString *key, QString *value) {
    const QString s = AnsiDecode(line);
    const qsizetype eq = s.indexOf(u'=');
    if (eq < 0)
        return false;
    *key = trimBlanks(s.left(eq));
    if (value)
        *value = trimBlanks(s.mid(eq + 1));
    return true;
}

QString withoutLineBreaks(const QString &s) {
    QString out = s;
    out.remove(u'\r');
    out.remove(u'\n');
    out.remove(QChar(u'\0'));
    return out;
}

// Index of the first line of the named section, -1 when missing.
qsizetype findSection(const QList<QByteArray> &lines, const QString &section) {
    QString name;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (sectionOf(lines.at(i), &name) && sameName(name, section))
            return i;
    return -1;
}

// Replaces the file's content through a temporary file in the same folder that is renamed
// over it, so a write that fails half-way leaves the old file whole. (QSaveFile is not
// used: it reports success after a short write.)
bool replaceFile(const QString &path, const QByteArray &data) {
    const QByteArray target = QFile::encodeName(path);
    struct stat old {};
    const bool existed = ::stat(target.constData(), &old) == 0;

    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = target + ".tmp" + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;

    bool ok = !existed || ::fchmod(fd, old.st_mode & 07777) == 0;
    for (qsizetype done = 0; ok && done < data.size();) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n > 0)
            done += n;
        else if (!(n < 0 && errno == EINTR))
            ok = false;
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.constData(), target.constData()) == 0;
    if (!ok)
        ::unlink(temp.constData());
    return ok;
}

// Two workstations writing at once would each rename their own copy over the other's and
// lose the other's key: read, change and rename happen under an exclusive lock. The file
// itself is replaced by the rename, so the lock is taken on a file beside it, which goes
// again when the write is done.
class WriteLock {
public:
    explicit WriteLock(const QString &path) : m_name(QFile::encodeName(path) + ".lock") {
        for (int attempt = 0; attempt < 1000; ++attempt) {
            m_fd = ::open(m_name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
            if (m_fd < 0)
                break;
            struct flock fl {};
            fl.l_type = F_WRLCK;
            fl.l_whence = SEEK_SET;
            int rc;
            do
                rc = ::fcntl(m_fd, F_SETLKW, &fl);
            while (rc < 0 && errno == EINTR);
            if (rc < 0 && errno == ENOLCK)
                return; // no locks on this file system: written as before
            if (rc < 0)
                break;
            // The writer before may have removed the lock file meanwhile; only a lock on the
            // file that is there now counts.
            struct stat held {}, now {};
            if (::fstat(m_fd, &held) == 0 && ::stat(m_name.constData(), &now) == 0 && held.st_dev == now.st_dev &&
                held.st_ino == now.st_ino)
                return;
            ::close(m_fd);
            m_fd = -1;
        }
        if (m_fd >= 0)
            ::close(m_fd);
        throw IniWriteError(path);
    }
    ~WriteLock() {
        // Removed while still held, so nobody can lock it between the removal and the close.
        ::unlink(m_name.constData());
        ::close(m_fd);
    }
    WriteLock(const WriteLock &) = delete;
    WriteLock &operator=(const WriteLock &) = delete;

private:
    QByteArray m_name;
    int m_fd = -1;
};

} // namespace

IniWriteError::IniWriteError(const QString &path)
    : std::runtime_error(("Unable to write to " + path).toStdString()),
      m_text(QStringLiteral("Unable to write to ") + path) {}

QString IniWriteError::text() const { return m_text; }

QString IniFile::read(const QString &section, const QString &key, const QString &def) const {
    if (!QFileInfo(m_path).isFile())
        return def;
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly))
        return def;
    const QList<QByteArray> lines = splitLines(f.readAll());
    const qsizetype start = findSection(lines, section);
    if (start < 0)
        return def;
    QString name, k, v;
    for (qsizetype i = start + 1; i < lines.size(); ++i) {
        if (sectionOf(lines.at(i), &name))
            break;
        if (keyOf(lines.at(i), &k, &v) && sameName(k, key))
            return v.left(kMaxValueLength);
    }
    return def;
}

void IniFile::write(const QString &section, const QString &key, const QString &value) const {
    const QString sectionName = withoutLineBreaks(section);
    const QString keyName = withoutLineBreaks(key);
    const QByteArray keyLine = AnsiEncode(keyName + u'=' + withoutLineBreaks(value));

    const WriteLock lock(m_path);
    QList<QByteArray> lines;
    const QFileInfo info(m_path);
    if (info.exists()) {
        if (!info.isFile())
            throw IniWriteError(m_path);
        QFile f(m_path);
        if (!f.open(QIODevice::ReadOnly))
            throw IniWriteError(m_path);
        const QByteArray data = f.readAll();
        if (f.error() != QFileDevice::NoError)
            throw IniWriteError(m_path);
        lines = splitLines(data);
    }

    const qsizetype start = findSection(lines, sectionName);
    if (start < 0) {
        lines.append(AnsiEncode(u'[' + sectionName + u']'));
        lines.append(keyLine);
    } else {
        qsizetype lastFilled = start; // a new key goes after the section's last non-blank line
        qsizetype found = -1;
        QString name, k;
        for (qsizetype i = start + 1; i < lines.size(); ++i) {
            if (sectionOf(lines.at(i), &name))
                break;
            if (keyOf(lines.at(i), &k, nullptr) && sameName(k, keyName)) {
                found = i;
                break;
            }
            if (!trimBlanks(AnsiDecode(lines.at(i))).isEmpty())
                lastFilled = i;
        }
        if (found >= 0)
            lines[found] = keyLine;
        else
            lines.insert(lastFilled + 1, keyLine);
    }

    QByteArray out;
    for (const QByteArray &l : lines)
        out += l + "\r\n";

    if (!replaceFile(m_path, out))
        throw IniWriteError(m_path);
}

} // namespace orb
