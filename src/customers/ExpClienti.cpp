/*
 * Describes the customer export window to ExportWindow. Design fills in the window's name,
 * captions, output file, sheet name and preview columns. The overrides give the base class the
 * archive path, the record layout, the cell texts and the help topic. The column list and the cell
 * list in cellTexts both have 24 entries in the same order: code, name, contact, street, town,
 * zone, the four phones, e-mail, tax and payment data, the computer fields, the open questions and
 * the note. Postcode, town and province share the one Città cell, so changing a column means
 * changing its cell as well.
 */
#include "customers/ExpClienti.h"

#include "customers/CustomerRecord.h"
#include "customers/ExpClientiHelp.h"
#include "platform/Services.h"

namespace orb {
namespace {

ExportWindowOptions Design() {
    ExportWindowOptions s;
    s.name = QStringLiteral("frmExpClienti");
    s.caption = QStringLiteral(" Esporta archivio Clienti in Microsoft Excel");
    s.title = QStringLiteral("Esporta archivio Clienti in Microsoft Excel");
    s.fileName = QStringLiteral("Clienti.xls");
    s.sheetName = QStringLiteral("Anagrafica Clienti");
    // Builds one column from its control name, its grid heading and width, and its file heading
    // and width; the final false is the same for every column here.
    auto col = [](const char *name, const QString &grid, int gridWidth, const QString &file, int fileWidth) {
        return PreviewColumn{QLatin1String(name), grid, gridWidth, file, fileWidth, false};
    };
    // The screen and the file differ in the street's heading and in several widths.
    s.columns = {
        col("colCodCliente", QStringLiteral("Codice Cliente"), 200, QStringLiteral("Codice Cliente"), 250),
        col("colCliente", QStringLiteral("Cognome e nome"), 250, QStringLiteral("Cognome e nome"), 250),
        col("colRecapito", QStringLiteral("Recapito preferenziale"), 180, QStringLiteral("Recapito preferenziale"), 250),
        col("colVia", QStringLiteral("Via / Piazza e numero civico"), 250, QStringLiteral("Via e numero civico"), 300),
        col("colCitta", QStringLiteral("Città"), 250, QStringLiteral("Città"), 250),
        col("colZona", QStringLiteral("Zona di appartenenza"), 250, QStringLiteral("Zona di appartenenza"), 250),
        col("colTelCasa", QStringLiteral("Tel. casa"), 150, QStringLiteral("Tel. casa"), 200),
        col("colTelUff", QStringLiteral("Tel. ufficio"), 150, QStringLiteral("Tel. ufficio"), 200),
        col("colTelCel", QStringLiteral("Tel. cellulare"), 150, QStringLiteral("Tel. cellulare"), 200),
        col("colFax", QStringLiteral("Fax"), 150, QStringLiteral("Fax"), 200),
        col("colEmail", QStringLiteral("E-mail"), 250, QStringLiteral("E-mail"), 250),
        col("colCodFisc", QStringLiteral("Codice fiscale"), 200, QStringLiteral("Codice fiscale"), 250),
        col("colCarta", QStringLiteral("Carta di credito n."), 250, QStringLiteral("Carta di credito n."), 250),
        col("colScadeCarta", QStringLiteral("Data scadenza"), 150, QStringLiteral("Data scadenza"), 250),
        col("colPartitaIva", QStringLiteral("Partita IVA"), 150, QStringLiteral("Partita IVA"), 250),
        col("colIban", QStringLiteral("IBAN"), 250, QStringLiteral("IBAN"), 300),
        col("colCodice", QStringLiteral("Codice articolo"), 250, QStringLiteral("Codice articolo"), 250),
        col("colMarca", QStringLiteral("Marca e modello"), 250, QStringLiteral("Marca e modello"), 250),
        col("colOS", QStringLiteral("Sistema operativo"), 250, QStringLiteral("Sistema operativo"), 250),
        col("colProcessore", QStringLiteral("Processore"), 250, QStringLiteral("Processore"), 250),
        col("colRAM", QStringLiteral("RAM"), 250, QStringLiteral("RAM"), 250),
        col("colDisco", QStringLiteral("Disco rigido"), 250, QStringLiteral("Disco rigido"), 250),
        col("colQuestioni", QStringLiteral("Questioni in sospeso"), 350, QStringLiteral("Questioni in sospeso"), 350),
        col("colNote", QStringLiteral("Note"), 350, QStringLiteral("Note"), 400),
    };
    // The options are returned whole, so they reach ExportWindow's constructor complete.
    return s;
}

} // namespace

// Design() runs while the base class is being initialised, so the window starts with its columns
// already set.
TfrmExpClienti::TfrmExpClienti(QWidget *owner) : ExportWindow(owner, Design()) {}

// The archive name is resolved through programFile, as in the other customer windows, so the
// export reads the same file that the list windows read.
QString TfrmExpClienti::archivePath() const { return programFile(QLatin1String(kCustomerFile)); }

const RecordLayout &TfrmExpClienti::layout() const { return CustomerLayout(); }

// The flags and the attachments are not exported.
const QVector<RecordText> &TfrmExpClienti::cellTexts() const {
    using namespace CustomerField;
    // The lambda runs on the first call only and initialises the function-local static, so every
    // later call returns the same vector.
    static const QVector<RecordText> cells = [] {
        QVector<RecordText> c = FieldCells({CodCliente, Cliente, Recapito, Via});
        // A single cell built from Cap, a space, Città, a space and Prov, which puts the three
        // fields under the one Città column.
        c.append(RecordText().field(Cap).text(QStringLiteral(" ")).field(Citta).text(QStringLiteral(" ")).field(Prov));
        c.append(FieldCells({Zona, TelCasa, TelUff, TelCel, Fax, Email, CodFisc, Carta, ScadeCarta, PartitaIva, Iban,
                             Codice, Marca, OS, Processore, RAM, Disco, Questioni, Note}));
        return c;
    }();
    return cells;
}

const HelpTopic &TfrmExpClienti::helpTopic() const { return ExpClientiHelpTopic(); }

} // namespace orb
