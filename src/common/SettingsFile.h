#pragma once
// The program's settings file "Orbisan.ini" in the program folder.

#include "platform/IniFile.h"

namespace orb {

inline constexpr const char *kSettingsFileName = "Orbisan.ini";

// Read with the empty text as default.
QString SettingsRead(const QString &section, const QString &key);
// The value trimmed, without CR, LF and NUL, one key per call. Throws IniWriteError.
void SettingsWrite(const QString &section, const QString &key, const QString &value);

} // namespace orb
