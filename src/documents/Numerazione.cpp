/*
 * Builds the numbering window on the shared NumberingWindow from one option set: the window name,
 * the title, two groups of explanatory lines, a flag, and a table that maps each editor tag to the
 * settings key it edits. OpenNumerazione opens it for an editor's tag and sets the caption that
 * editor supplies.
 */
#include "documents/Numerazione.h"

#include "common/SettingsKeys.h"

namespace orb {

TfrmNumerazione::TfrmNumerazione(QWidget *owner)
    : NumberingWindow(owner, {QStringLiteral("frmNumerazione"),
                              QStringLiteral("Impostazione inizio numerazione"),
                              {QStringLiteral("Utilizzare la presente funzione se si vuole"),
                               QStringLiteral("far partire la numerazione automatica dei"),
                               QStringLiteral("documenti da un numero superiore a 1.")},
                              {QStringLiteral("Attenzione: per sfruttare la numerazione"),
                               QStringLiteral("automatica bisogna premere il pulsante"),
                               QStringLiteral("Nuovo prima di compilare il documento.")},
                              true,
                              {{QStringLiteral("fatture"), ini::NumerazioneFatture},
                               {QStringLiteral("ricevute"), ini::NumerazioneRicevute},
                               {QStringLiteral("preventivi"), ini::NumerazionePreventivi}}}) {}

void OpenNumerazione(QWidget *editor, const QString &tag, const QString &caption) {
    // The caption is applied in the callback, before the window is shown. The lambda captures by
    // reference, which is fine only because TaggedSatellite uses it during this call.
    TaggedSatellite<TfrmNumerazione>(editor, tag, [&](TfrmNumerazione &w) { w.setWindowTitle(caption); });
}

} // namespace orb
