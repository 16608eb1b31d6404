/*
 * Builds the job-sheet search window from a design and ten criteria, supplying SearchWindow with
 * the job-sheet layout and line text. The archive searched is the trimmed text of the editor's
 * lblFile, the path the year panel put there. A chosen sheet is written back into the editor only
 * when the window's caller tag is Lavoro.
 */
#include "jobs/TrovaLavoro.h"

#include "common/Controls.h"
#include "common/Registry.h"
#include "jobs/JobSheetListLine.h"
#include "jobs/JobSheetRecord.h"
#include "jobs/Lavoro.h"

namespace orb {
namespace {

ListWindowOptions Design() {
    ListWindowOptions s;
    s.name = QStringLiteral("frmTrovaLavoro");
    s.caption = QStringLiteral(" Trova Schede di Lavoro in archivio");
    s.printTitle = QStringLiteral("Riepilogo Schede di Lavoro");
    return s;
}

// Ten criteria, in list order, each giving a control name, its label and a third text. The third
// text is not always the control name without "txt": txtCitta pairs with CittaCliente.
QVector<SearchWindow::Criterion> Criteria() {
    return {
        {QStringLiteral("txtStato"), QStringLiteral("Stato lavori:"), QStringLiteral("Stato")},
        {QStringLiteral("txtData"), QStringLiteral("Data emissione Scheda Lavoro (GG/MM/AAAA):"), QStringLiteral("Data")},
        {QStringLiteral("txtCliente"), QStringLiteral("Cognome e nome o ragione sociale Cliente:"),
         QStringLiteral("Cliente")},
        {QStringLiteral("txtCitta"), QStringLiteral("Città:"), QStringLiteral("CittaCliente")},
        {QStringLiteral("txtCodFiscCliente"), QStringLiteral("Codice fiscale:"), QStringLiteral("CodFiscCliente")},
        {QStringLiteral("txtIvaCliente"), QStringLiteral("Partita IVA:"), QStringLiteral("IvaCliente")},
        {QStringLiteral("txtCodice"), QStringLiteral("Codice articolo:"), QStringLiteral("Codice")},
        {QStringLiteral("txtMarca"), QStringLiteral("Marca e modello:"), QStringLiteral("Marca")},
        {QStringLiteral("txtIntervento"), QStringLiteral("Intervento tecnico eseguito:"), QStringLiteral("Intervento")},
        {QStringLiteral("txtRicambi"), QStringLiteral("Ricambi sostituiti:"), QStringLiteral("Ricambi")},
    };
}

} // namespace

TfrmTrovaLavoro::TfrmTrovaLavoro(QWidget *owner) : SearchWindow(owner, Design(), Criteria()) {}

// The archive the editor opened with its year panel.
QString TfrmTrovaLavoro::archivePath() const { return TrimmedText(frmLavoro(), QStringLiteral("lblFile")); }

const RecordLayout &TfrmTrovaLavoro::layout() const { return JobSheetLayout(); }

const RecordText &TfrmTrovaLavoro::lineText() const { return JobSheetLineText(); }

void TfrmTrovaLavoro::writeBack(const RecordView &record, int number) {
    // The comparison is exact, so a caller tagged "lavoro" in lowercase, or with any other tag,
    // gets nothing written back.
    if (CallerTag(const_cast<TfrmTrovaLavoro *>(this)) == QLatin1String("Lavoro"))
        LoadJobSheetIntoForm(record, number);
}

} // namespace orb
