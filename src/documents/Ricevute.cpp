#include "documents/Ricevute.h"

#include "common/Registry.h"
#include "common/WriteBack.h"
#include "documents/DocumentSatellites.h"
#include "reports/Riepiloghi.h"

namespace orb {
namespace {
// The customer picker writes its choice into this editor when it called it.
const WriteBackEntry kPicked(QStringLiteral("frmTrovaClienti"), QStringLiteral("ricevute"),
                             [](const RecordView &customer, int) { LoadPickedCustomer(frmRicevute(), customer); });

// The monthly, quarterly and yearly summaries of this kind.
const DocumentSatelliteEntry kMensile(QStringLiteral("TfrmRiepMensileRic"), [](QWidget *editor, const QString &) {
    ShowPeriodSummary(editor, SummaryKind::Receipts, SummaryPeriod::Month);
});
const DocumentSatelliteEntry kTrimestrale(QStringLiteral("TfrmRiepTrimestraleRic"), [](QWidget *editor, const QString &) {
    ShowPeriodSummary(editor, SummaryKind::Receipts, SummaryPeriod::Quarter);
});
const DocumentSatelliteEntry kAnnuale(QStringLiteral("TfrmRiepAnnualeRic"), [](QWidget *editor, const QString &) {
    ShowPeriodSummary(editor, SummaryKind::Receipts, SummaryPeriod::Year);
});
} // namespace
} // namespace orb
