/*
 * Configures the generic search window for the contract archive. It sets the window name and
 * titles and ten criteria, each pairing an edit control, its label and the contract field it
 * filters. It also supplies the archive file, the record layout and the text of each matching
 * line. A chosen match is not handled here: it goes through the shared write-back registry, keyed
 * by this window's name and the tag of the window that opened it.
 */
#include "contracts/TrovaContratti.h"

#include "common/Controls.h"
#include "common/WriteBack.h"
#include "contracts/ContractRecord.h"
#include "platform/Services.h"

namespace orb {
namespace {

ListWindowOptions Design() {
    ListWindowOptions s;
    s.name = QStringLiteral("frmTrovaContratti");
    s.caption = QStringLiteral(" Trova Contratti di Assistenza in archivio");
    s.printTitle = QStringLiteral("Riepilogo Contratti di Assistenza");
    return s;
}

// Each entry gives, in order, the criterion's control name, its label and the contract field it is
// matched against.
QVector<SearchWindow::Criterion> Criteria() {
    // The dates say how they are written; the assisted items are plural here.
    return {
        {QStringLiteral("txtData"), QStringLiteral("Data stipula (GG/MM/AAAA):"), QStringLiteral("Data")},
        {QStringLiteral("txtScadenza"), QStringLiteral("Data scadenza (GG/MM/AAAA):"), QStringLiteral("Scadenza")},
        {QStringLiteral("txtCliente"), QStringLiteral("Cognome e nome Cliente:"), QStringLiteral("Cliente")},
        {QStringLiteral("txtCodFisc"), QStringLiteral("Codice fiscale:"), QStringLiteral("CodFisc")},
        {QStringLiteral("txtCitta"), QStringLiteral("Città di residenza:"), QStringLiteral("Citta")},
        {QStringLiteral("txtCorrispettivo"), QStringLiteral("Corrispettivo pattuito:"), QStringLiteral("Corrispettivo")},
        {QStringLiteral("txtSistemi"), QStringLiteral("Sistemi operativi:"), QStringLiteral("Sistemi")},
        {QStringLiteral("txtHardware"), QStringLiteral("Hardware assistiti:"), QStringLiteral("Hardware")},
        {QStringLiteral("txtSoftware"), QStringLiteral("Software assistiti:"), QStringLiteral("Software")},
        {QStringLiteral("txtNote"), QStringLiteral("Note:"), QStringLiteral("Note")},
    };
}

} // namespace

TfrmTrovaContratti::TfrmTrovaContratti(QWidget *owner) : SearchWindow(owner, Design(), Criteria()) {}

QString TfrmTrovaContratti::archivePath() const { return programFile(QLatin1String(kContractFile)); }

const RecordLayout &TfrmTrovaContratti::layout() const { return ContractLayout(); }

// Called without an argument, whereas the expired-contracts list passes false.
const RecordText &TfrmTrovaContratti::lineText() const { return ContractLineText(); }

// The contract editor registers its target under "contratti"; any other tag writes nothing.
void TfrmTrovaContratti::writeBack(const RecordView &record, int number) {
    // The key is this window's object name together with the caller's tag, the same pairing that
    // Anagrafica.cpp registers its entries under for frmTrovaClienti and frmTrovaComputer.
    ApplyWriteBack(objectName(), CallerTag(this), record, number);
}

} // namespace orb
