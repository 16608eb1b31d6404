#pragma once
// The access password: the legacy scrambling and the password file.

#include <QString>
#include <stdexcept>

namespace orb {

// Scrambled form: upper-case hex, two digits per character (low 8 bits of each code).
QString ScrambleText(const QString &text);
// Inverse of ScrambleText; throws std::invalid_argument when a pair is not two hex digits.
// A last odd digit is ignored.
QString UnscrambleText(const QString &hex);

inline constexpr const char *kPasswordFileName = "unins000.dll";
inline constexpr const char *kPasswordSection = "Accesso";
inline constexpr const char *kPasswordKey = "Valore";
inline constexpr const char *kFirstAccessPassword = "bromfelquintar";

// Normalised password text: trimmed, a-z upper-cased.
QString NormalisePassword(const QString &typed);

// The value stored in the password file (section "Accesso", key "Valore"), "" when missing.
QString ReadStoredPassword();
// Throws IniWriteError.
void WriteStoredPassword(const QString &value);

// True when `stored` is an Argon2id string made by HashPassword.
bool IsPasswordHash(const QString &stored);
// Argon2id string of the normalised password (UTF-8).
QString HashPassword(const QString &typed);
// Checks a typed password against a stored value: an Argon2id string, or a legacy scrambled
// value. Throws std::invalid_argument when the value cannot be read: a legacy value that is
// not hex text, or an Argon2id string that is not whole or asks for more memory, time or
// lanes than HashPassword uses.
bool VerifyPassword(const QString &typed, const QString &stored);

} // namespace orb
