/*
 * Builds a fully percent-encoded search address for a text and opens it, turning any failure into
 * a warning shown over the calling window.
 */
#include "common/WebSearch.h"

#include "common/Contacts.h"
#include "common/Text.h"
#include "platform/OpenURL.h"
#include "platform/Services.h"

#include <QUrl>
#include <stdexcept>

namespace orb {
namespace {

const QString kCannotConnect = QStringLiteral(
    "Attenzione: il sistema non permette di collegarsi al motore di ricerca di Google.\n\r\n\r"
    "Accertarsi che la propria connessione a Internet funzioni correttamente.");

} // namespace

QString WebSearchAddress(const QString &text) {
    QUrl url(kSearchEngine, QUrl::StrictMode);
    // Only the unreserved characters stay as they are; QUrlQuery would leave "+" alone, which
    // the engine reads as a blank.
    url.setQuery(QStringLiteral("q=") + QString::fromLatin1(QUrl::toPercentEncoding(text)), QUrl::StrictMode);
    // A malformed address throws, and OpenWebSearch catches it like any other failure.
    if (!url.isValid())
        throw std::runtime_error("indirizzo di ricerca non valido");
    return url.toString(QUrl::FullyEncoded);
}

void OpenWebSearch(QWidget *window, const QString &brand, const QString &model) {
    try {
        // The address goes to the shell wrapped in double quotes.
        TMisc::Open(QStringLiteral("\"") + WebSearchAddress(Trim(brand) + QStringLiteral(" ") + Trim(model)) +
                    QStringLiteral("\""));
    } catch (...) {
        // Anything thrown while building or opening the address ends here, so the caller never
        // sees an exception.
        services().message(MsgKind::Warning, kCannotConnect, window);
    }
}

} // namespace orb
