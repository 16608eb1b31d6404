#pragma once
// The numbering options of quotes, invoices and receipts: the first number of the kind and
// whether the year follows the number. Opened by the document editor's cmdNumerazione.

#include "common/NumberingWindow.h"

#include <QString>

class QWidget;

namespace orb {

class TfrmNumerazione : public NumberingWindow {
    Q_OBJECT
public:
    explicit TfrmNumerazione(QWidget *owner);
};

// The window's caption for each editor, set by the editor before showing it.
inline const QString NumerazioneCaptionPreventivi = QStringLiteral("Impostazione inizio numerazione preventivi");
inline const QString NumerazioneCaptionFatture = QStringLiteral("Impostazione inizio numerazione fatture");
inline const QString NumerazioneCaptionRicevute = QStringLiteral("Impostazione inizio numerazione ricevute");

// cmdNumerazioneClick of a document editor: the window over `editor` with its tag
// ("preventivi", "fatture" or "ricevute") and its caption, shown modally, then destroyed.
// The window writes the settings itself; nothing comes back.
void OpenNumerazione(QWidget *editor, const QString &tag, const QString &caption);

} // namespace orb
