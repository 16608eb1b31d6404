#include "common/SettingsFile.h"

#include "common/Text.h"
#include "platform/Services.h"

namespace orb {

static IniFile settingsFile() { return IniFile(programFile(QString::fromLatin1(kSettingsFileName))); }

QString SettingsRead(const QString &section, const QString &key) {
    return settingsFile().read(section, key, QString());
}

void SettingsWrite(const QString &section, const QString &key, const QString &value) {
    // Every key of the program is stored trimmed, whoever writes it.
    settingsFile().write(section, key, Trim(value));
}

} // namespace orb
