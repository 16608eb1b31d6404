#pragma once
// The settings-file functions as the program uses them: read a key of a section with a
// default, write one key keeping the rest of the file. Windows-1252 on disk, CR LF lines.

#include <QString>
#include <stdexcept>

namespace orb {

// A write that fails: its text is "Unable to write to " followed by the file's path.
class IniWriteError : public std::runtime_error {
public:
    explicit IniWriteError(const QString &path);
    QString text() const;
private:
    QString m_text;
};

class IniFile {
public:
    explicit IniFile(const QString &path) : m_path(path) {}
    const QString &path() const { return m_path; }
    // The value (at most 2047 characters, surrounding blanks removed) or `def` when the file,
    // section or key is missing. Section and key names match without regard to ASCII case.
    QString read(const QString &section, const QString &key, const QString &def = QString()) const;
    // Writes one key, creating the file and section when missing. CR, LF and NUL are dropped
    // from the value. Other programs' writes wait: the whole read-change-replace runs under an
    // exclusive lock on path + ".lock", removed after. Throws IniWriteError.
    void write(const QString &section, const QString &key, const QString &value) const;
private:
    QString m_path;
};

} // namespace orb
