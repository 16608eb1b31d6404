#include "pricelist/TrovaComputer.h"

#include "common/Controls.h"
#include "pricelist/Computer.h"
#include "pricelist/ComputerListLine.h"
#include "pricelist/ComputerRecord.h"
#include "platform/Services.h"

namespace orb {
namespace {

ListWindowSpec Spec() {
    ListWindowSpec s;
    s.name = QStringLiteral("frmTrovaComputer");
    s.caption = QStringLiteral(" Trova computer in listino");
    s.printTitle = QStringLiteral("Listino computer");
    return s;
}

QVector<SearchWindow::Criterion> Criteria() {
    return ComputerTable().criteria(
        {"Tipologia", "Codice", "Marca", "Modello", "OS", "Software", "Processore", "RAM", "Accessori", "Note"});
}

} // namespace

TfrmTrovaComputer::TfrmTrovaComputer(QWidget *owner) : SearchWindow(owner, Spec(), Criteria()) {}

QString TfrmTrovaComputer::archivePath() const { return programFile(QLatin1String(kComputerFile)); }

const RecordLayout &TfrmTrovaComputer::layout() const { return ComputerLayout(); }

QString TfrmTrovaComputer::listLine(const RecordView &record) const { return ComputerListLine(record); }

void TfrmTrovaComputer::writeBack(const RecordView &record, int number) {
    // One exact, case-sensitive test per caller; a tag matching none writes nothing.
    const QString tag = CallerTag(this);
    if (tag == QLatin1String("computer"))
        LoadChosenComputer(record, number);
    // The warehouse ("magazzino"), customer ("anagrafica") and job-sheet ("lavoro") editors
    // add their write-backs here, each as its own test of the tag; none of them touches its
    // editor's lblPosizione.
}

} // namespace orb
