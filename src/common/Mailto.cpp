/*
 * Builds a percent-encoded mailto URL and opens it, in double quotes, through the platform opener,
 * swallowing any exception it throws.
 */
#include "common/Mailto.h"

#include "common/Text.h"
#include "platform/OpenURL.h"

#include <QUrl>

namespace orb {

QString MailtoAddress(const QString &address, const QString &subject, const QString &body) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(Trim(address), QUrl::DecodedMode);
    // Without subject or body the URL has no query at all; with either one, both keys are written
    // and the missing one is left empty.
    if (!subject.isEmpty() || !body.isEmpty())
        url.setQuery(QStringLiteral("subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject)) +
                         QStringLiteral("&body=") + QString::fromLatin1(QUrl::toPercentEncoding(body)),
                     QUrl::StrictMode);
    return url.toString(QUrl::FullyEncoded);
}

void MailtoButton(const QString &fieldText) {
    try {
        TMisc::Open(QStringLiteral("\"") + MailtoAddress(fieldText) + QStringLiteral("\""));
    } catch (...) {
        // As the check buttons: the mail program's troubles are its own.
    }
}

} // namespace orb
