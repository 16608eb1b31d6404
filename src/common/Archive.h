#pragma once
// Archive files of fixed-size records with no header, and the record text fields in them.
// A field of capacity N takes N + 1 bytes: a length byte and N bytes of Windows-1252 text,
// zeros after the text.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <vector>

namespace orb {

// Any failure to open, create, seek, read, write or close an archive.
class ArchiveAccessError : public std::runtime_error {
public:
    explicit ArchiveAccessError(const QString &what);
};

struct FieldDef {
    QString name;     // record field name
    int capacity;     // characters (2..250)
    QString control;  // name of the window control it is stored from and loaded into ("" = none)
};

// A record layout declared as data; offsets and the size follow from the capacities.
class RecordLayout {
public:
    RecordLayout(std::initializer_list<FieldDef> fields);
    explicit RecordLayout(const QVector<FieldDef> &fields);
    int size() const { return m_size; }
    int fieldCount() const { return m_fields.size(); }
    const QVector<FieldDef> &fields() const { return m_fields; }
    const FieldDef &field(int index) const { return m_fields[index]; }
    int index(const QString &name) const;      // -1 when unknown
    int offset(int index) const { return m_offsets[index]; }
    int offset(const QString &name) const;     // offset of the length byte; throws when unknown
private:
    void build();
    QVector<FieldDef> m_fields;
    QVector<int> m_offsets;
    QHash<QString, int> m_index;
    int m_size = 0;
};

// Field text rules, shared by Record and the bulk readers.
// Decoded, trimmed text of the field at `data` (length byte first) of capacity `capacity`.
QString DecodeField(const char *data, int capacity);
// Stores text trimmed, encoded, cut to capacity; zeros after it.
void EncodeField(char *data, int capacity, const QString &text);

// One record buffer of a layout.
class Record {
public:
    explicit Record(const RecordLayout &layout);          // zero-filled
    Record(const RecordLayout &layout, const QByteArray &bytes);
    const RecordLayout &layout() const { return *m_layout; }
    const QByteArray &bytes() const { return m_bytes; }
    void setBytes(const QByteArray &bytes);

    QString text(int index) const;
    QString text(const QString &name) const;
    void setText(int index, const QString &value);
    void setText(const QString &name, const QString &value);
    // Yes/no flags: exactly "Sì" -> true, exactly "No" -> false, anything else -> nullopt.
    std::optional<bool> flag(const QString &name) const;
    // Writes the three bytes 02 53 EC ("Sì") or 02 4E 6F ("No").
    void setFlag(const QString &name, bool value);
private:
    int checkedIndex(const QString &name) const; // throws std::out_of_range when unknown
    const RecordLayout *m_layout;
    QByteArray m_bytes;
};

// An open archive. Opening creates a missing file empty (a file that exists but cannot be
// opened is never created anew); the destructor closes it. Every failure is an
// ArchiveAccessError.
class ArchiveFile {
public:
    ArchiveFile(const QString &path, int recordSize);  // throws ArchiveAccessError
    ~ArchiveFile();
    ArchiveFile(const ArchiveFile &) = delete;
    ArchiveFile &operator=(const ArchiveFile &) = delete;

    int recordSize() const { return m_recordSize; }
    int count();                      // whole records
    // Record `index` (0-based); an index outside 0..count-1 is an access failure.
    QByteArray record(int index);
    void close();

    // Appends under an advisory lock (count and write as one step); returns the new
    // record's 1-based number.
    int append(const QByteArray &record);
    // The same for a record that depends on what is stored (a number taken from the count):
    // `make` gets the count under the lock and gives the record to append. `make` must not use
    // the archive.
    int append(const std::function<QByteArray(int count)> &make);
    // Rewrites record `index` (0-based) under an advisory lock; at index == count the record
    // is appended, past it the call fails.
    void rewrite(int index, const QByteArray &record);
    // Read-modify-write of record `index` (0-based) under one advisory lock, so that no other
    // workstation's write falls between the read and the write: `change` gets the record's
    // current bytes and writes them back whole when it returns true (false writes nothing).
    // `change` must not use the archive. An index outside 0..count-1 is an access failure.
    bool update(int index, const std::function<bool(QByteArray &record)> &change);
    // Reads every record from the first, sequentially in large blocks; the callback gets the
    // 1-based number and the record's bytes. Stops early when it returns false. The data
    // pointer is valid during the call only; the position is not moved. `touched` are the
    // offsets in a record the callback reads: they are fetched into the cache a little ahead.
    void scan(const std::function<bool(int number, const char *data)> &fn, const std::vector<int> &touched = {});

private:
    // Unlocked positioning and writing: only the locked commands above use them.
    void seek(int index);             // 0-based; 0..count, else access failure
    QByteArray read();                // the record at the position; advances
    void write(const QByteArray &record); // at the position (== count appends); advances
    void ensureOpen() const;
    qint64 fileSize();
    void readAt(qint64 offset, char *data, qint64 length);
    void writeAt(qint64 offset, const QByteArray &record); // one record, one write call

    QString m_path;
    int m_recordSize;
    int m_fd = -1;
    int m_position = 0;
};

} // namespace orb
