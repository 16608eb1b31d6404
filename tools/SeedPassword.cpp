// orbisan-seed FOLDER: gives a fresh installation its password file, holding the scrambled
// first-access password. An existing password file is never touched.

#include "common/Crypt.h"
#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: orbisan-seed FOLDER\n");
        return 2;
    }
    const QString folder = args.at(1);
    if (!QFileInfo(folder).isDir()) {
        std::fprintf(stderr, "orbisan-seed: %s is not a folder\n", qPrintable(folder));
        return 1;
    }
    const QString path = QDir(folder).filePath(QString::fromLatin1(orb::kPasswordFileName));
    const QFileInfo file(path);
    // exists() is false for a link whose target is missing; isSymLink also catches that case, so
    // nothing is written through a link.
    if (file.exists() || file.isSymLink())
        return 0;
    try {
        // The first-access password is normalised, then scrambled, before it is stored.
        const QString value =
            orb::ScrambleText(orb::NormalisePassword(QString::fromLatin1(orb::kFirstAccessPassword)));
        orb::IniFile(path).write(QString::fromLatin1(orb::kPasswordSection),
                                 QString::fromLatin1(orb::kPasswordKey), value);
    } catch (const orb::IniWriteError &e) {
        std::fprintf(stderr, "orbisan-seed: %s\n", qPrintable(e.text()));
        return 1;
    }
    return 0;
}
