#include "pricelist/TrovaComputer.h"

#include "common/Controls.h"
#include "common/WriteBack.h"
#include "platform/Services.h"
#include "pricelist/Computer.h"
#include "pricelist/ComputerListLine.h"
#include "pricelist/ComputerRecord.h"

namespace orb {
namespace {

ListWindowOptions Design() {
    ListWindowOptions s;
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

TfrmTrovaComputer::TfrmTrovaComputer(QWidget *owner) : SearchWindow(owner, Design(), Criteria()) {}

QString TfrmTrovaComputer::archivePath() const { return programFile(QLatin1String(kComputerFile)); }

const RecordLayout &TfrmTrovaComputer::layout() const { return ComputerLayout(); }

const RecordText &TfrmTrovaComputer::lineText() const { return ComputerLineText(); }

void TfrmTrovaComputer::writeBack(const RecordView &record, int number) {
    // Each caller registers its own target (pricelist/Computer.cpp for "computer"); a tag
    // matching none writes nothing. No target touches its editor's lblPosizione but the
    // price list's own.
    ApplyWriteBack(objectName(), CallerTag(this), record, number);
}

} // namespace orb
