/*
 * Sets up the shared numbering window for job sheets. It supplies its name, caption, two blocks of
 * instruction lines, a false flag and one pair linking the tag Lavoro to ini::NumerazioneLavoro.
 * OpenNumerazioneLavoro opens this window over the editor through TaggedSatellite.
 */
#include "jobs/NumerazioneLavoro.h"

#include "common/SettingsKeys.h"

namespace orb {

TfrmNumerazioneLavoro::TfrmNumerazioneLavoro(QWidget *owner)
    : NumberingWindow(owner, {QStringLiteral("frmNumerazioneLavoro"),
                              QStringLiteral("Impostazione inizio numerazione Schede di Lavoro"),
                              {QStringLiteral("Utilizzare la presente funzione se si vuole"),
                               QStringLiteral("far partire la numerazione automatica delle"),
                               QStringLiteral("Schede di Lavoro da un numero superiore"), QStringLiteral("a 1.")},
                              {QStringLiteral("Attenzione: per sfruttare la numerazione automatica bisogna"),
                               QStringLiteral("premere il pulsante Nuovo prima di compilare il documento.")},
                              false,
                              // Capital L: the job-sheet editor's own tag, not its pickers' "lavoro".
                              {{QStringLiteral("Lavoro"), ini::NumerazioneLavoro}}}) {}

// Uses the same tag, capital L included, as the pair given to NumberingWindow above.
void OpenNumerazioneLavoro(QWidget *editor) { TaggedSatellite<TfrmNumerazioneLavoro>(editor, QStringLiteral("Lavoro")); }

} // namespace orb
