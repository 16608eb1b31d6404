#include "common/Format.h"

#include <QLocale>

namespace orb {

void FormatSetup() {
    // Italian: decimal comma, dates day/month/year. No thousands separator in numbers.
    QLocale locale(QLocale::Italian, QLocale::Italy);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(locale);
}

} // namespace orb
