/*
 * Configures the customer search. Design gives the window's name, caption, print question and
 * print title, and Criteria picks ten searchable fields from the customer table. The overrides
 * give the archive, the layout and the line text. A chosen record goes to ApplyWriteBack together
 * with the window's object name and its caller tag.
 */
#include "customers/TrovaClienti.h"

#include "common/Controls.h"
#include "common/WriteBack.h"
#include "customers/CustomerListLine.h"
#include "customers/CustomerRecord.h"
#include "platform/Services.h"

namespace orb {
namespace {

ListWindowOptions Design() {
    ListWindowOptions s;
    s.name = QStringLiteral("frmTrovaClienti");
    s.caption = QStringLiteral(" Trova Clienti in archivio");
    s.printQuestion = msg::PrintElenco;
    s.printTitle = QStringLiteral("Rubrica Clienti");
    s.orientation = PageOrientation::PrinterDefault;
    return s;
}

// These are field names of CustomerTable, not control names, and they are passed to criteria in
// this order.
QVector<SearchWindow::Criterion> Criteria() {
    return CustomerTable().criteria(
        {"CodCliente", "Cliente", "Citta", "Zona", "CodFisc", "PartitaIva", "Codice", "Marca", "Questioni", "Note"});
}

} // namespace

// Both helpers run before the base is constructed, so SearchWindow starts with its options and
// criteria.
TfrmTrovaClienti::TfrmTrovaClienti(QWidget *owner) : SearchWindow(owner, Design(), Criteria()) {}

QString TfrmTrovaClienti::archivePath() const { return programFile(QLatin1String(kCustomerFile)); }

const RecordLayout &TfrmTrovaClienti::layout() const { return CustomerLayout(); }

const RecordText &TfrmTrovaClienti::lineText() const { return CustomerLineText(); }

void TfrmTrovaClienti::writeBack(const RecordView &record, int number) {
    // Each caller registers its own target (customers/Anagrafica.cpp for "anagrafica", the
    // others with CustomerPickTarget); a tag matching none writes nothing.
    ApplyWriteBack(objectName(), CallerTag(this), record, number);
}

} // namespace orb
