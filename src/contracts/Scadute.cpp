#include "contracts/Scadute.h"

#include "contracts/ContractRecord.h"
#include "contracts/Contratti.h"
#include "platform/Services.h"

namespace orb {
namespace {

ListWindowOptions Design() {
    ListWindowOptions s;
    s.name = QStringLiteral("frmScadute");
    s.caption = QStringLiteral(" Riepilogo Contratti di Assistenza scaduti in attesa di rinnovo");
    s.printTitle = QStringLiteral("Riepilogo Contratti di Assistenza scaduti in attesa di rinnovo");
    return s;
}

} // namespace

TfrmScadute::TfrmScadute(QWidget *owner) : ListWindow(owner, Design()) {}

QString TfrmScadute::archivePath() const { return programFile(QLatin1String(kContractFile)); }

const RecordLayout &TfrmScadute::layout() const { return ContractLayout(); }

const RecordText &TfrmScadute::lineText() const { return ContractLineText(false); }

// A running contract whose expiry is no date is left out; the contracts after it are still
// listed (it used to end the list there without a word).
bool TfrmScadute::listed(const RecordView &record) const {
    return ContractExpiry(record, services().today()) == Expiry::Listed;
}

// Whatever its expiry: the chosen line is looked up among all the contracts.
void TfrmScadute::writeBack(const RecordView &record, int number) { LoadContractIntoForm(record, number); }

} // namespace orb
