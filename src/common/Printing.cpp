/*
 * Asks how many copies to print, then runs the print dialog with that count, and builds the
 * printed-on line from the services clock.
 */
#include "common/Printing.h"

#include "common/Numbers.h"
#include "common/Text.h"
#include "platform/Services.h"

#include <stdexcept>

namespace orb {

std::optional<int> CopiesPrompt(QWidget *parent) {
    const std::optional<QString> answer =
        services().inputQuery(QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"),
                              QStringLiteral("1"), parent);
    if (!answer)
        return std::nullopt;
    QString value = *answer;
    // A blank answer, or one IsAllDigits rejects, falls back to one copy instead of failing.
    if (Trim(value).isEmpty() || !IsAllDigits(value))
        value = QStringLiteral("1");
    bool ok = false;
    int copies = value.toInt(&ok); // digits only by now: fails only on overflow
    if (!ok)
        throw std::runtime_error("Numero di copie non valido.");
    // The dialog gets the count and may change it; the value returned is what it leaves in copies.
    if (!services().printDialog(copies, parent))
        return std::nullopt;
    return copies;
}

QString PrintedOnText() {
    const QDateTime now = services().now();
    return QStringLiteral("Stampa eseguita in data ") + DateToText(now.date()) + QStringLiteral(" alle ore ") +
           TimeToText(now.time());
}

} // namespace orb
