#include "documents/Fatture.h"

#include "common/Registry.h"
#include "common/WriteBack.h"
#include "documents/DocumentSatellites.h"
#include "reports/Riepiloghi.h"

namespace orb {
namespace {
// The customer picker writes its choice into this editor when it called it.
const WriteBackEntry kPicked(QStringLiteral("frmTrovaClienti"), QStringLiteral("fatture"),
                             [](const RecordView &customer, int) { LoadPickedCustomer(frmFatture(), customer); });

// The monthly, quarterly and yearly summaries of this kind.
const DocumentSatelliteEntry kMensile(QStringLiteral("TfrmRiepMensile"), [](QWidget *editor, const QString &) {
    ShowPeriodSummary(editor, SummaryKind::Invoices, SummaryPeriod::Month);
});
const DocumentSatelliteEntry kTrimestrale(QStringLiteral("TfrmRiepTrimestrale"), [](QWidget *editor, const QString &) {
    ShowPeriodSummary(editor, SummaryKind::Invoices, SummaryPeriod::Quarter);
});
const DocumentSatelliteEntry kAnnuale(QStringLiteral("TfrmRiepAnnuale"), [](QWidget *editor, const QString &) {
    ShowPeriodSummary(editor, SummaryKind::Invoices, SummaryPeriod::Year);
});
} // namespace
} // namespace orb
