#pragma once
// The one shell opener: a file between double quotes, a "mailto:" address or a web address
// is handed to the desktop; nothing is ever run as a command line.

#include <QString>

namespace orb {

class TMisc {
public:
    static void Open(const QString &target);
};

} // namespace orb
