/*
 * The window that exports the contract archive to an Excel sheet. It fills ExportWindow's generic
 * machinery with the contract specifics: Design() gives the window names, the file and sheet names
 * and the preview columns, and the class supplies the archive path, the record layout, the cell
 * texts and the help topic. Design() has 25 columns and cellTexts has 25 fields, in the same
 * order, from the signing date to the notes.
 */
#include "contracts/ExpContratti.h"

#include "contracts/ContractRecord.h"
#include "contracts/ContrattiHelp.h"
#include "platform/Services.h"

namespace orb {
namespace {

// Names, file name and sheet name of the export. Each column has a grid heading and width and a
// file heading and width.
ExportWindowOptions Design() {
    ExportWindowOptions s;
    s.name = QStringLiteral("frmExpContratti");
    s.caption = QStringLiteral(" Esporta archivio Contratti di Assistenza in Microsoft Excel");
    s.title = QStringLiteral("Esporta archivio Contratti di Assistenza in Microsoft Excel");
    s.fileName = QStringLiteral("Contratti_Assistenza.xls");
    s.sheetName = QStringLiteral("Contratti Assistenza");
    // Builds a plain text column. editable is false unless given; only the payment terms and the
    // data controller pass true.
    auto col = [](const char *name, const QString &grid, int gridWidth, const QString &file, int fileWidth,
                  bool editable = false) {
        return PreviewColumn{QLatin1String(name), grid, gridWidth, file, fileWidth, false, editable};
    };
    // The hours and the fee are numbers.
    auto number = [&](const char *name, const QString &heading, int gridWidth, int fileWidth) {
        PreviewColumn c = col(name, heading, gridWidth, heading, fileWidth);
        c.number = true;
        return c;
    };
    s.columns = {
        col("colData", QStringLiteral("Data stipula"), 200, QStringLiteral("Data stipula"), 200),
        col("colLuogo", QStringLiteral("Luogo stipula"), 250, QStringLiteral("Luogo stipula"), 250),
        col("colScadenza", QStringLiteral("Data scadenza"), 200, QStringLiteral("Data scadenza"), 200),
        col("colDitta", QStringLiteral("Ditta proponente"), 250, QStringLiteral("Ditta proponente"), 300),
        col("colCliente", QStringLiteral("Cognome e nome Cliente"), 250, QStringLiteral("Cognome e nome Cliente"), 250),
        col("colCodFisc", QStringLiteral("Codice fiscale"), 200, QStringLiteral("Codice fiscale"), 200),
        col("colPartitaIva", QStringLiteral("Partita IVA"), 150, QStringLiteral("Partita Iva"), 200),
        col("colCitta", QStringLiteral("Città di residenza"), 250, QStringLiteral("Città di residenza"), 250),
        col("colProv", QStringLiteral("Prov."), 100, QStringLiteral("Prov."), 150),
        col("colCap", QStringLiteral("CAP"), 100, QStringLiteral("CAP"), 150),
        col("colVia", QStringLiteral("Indirizzo e numero civico"), 250, QStringLiteral("Indirizzo e numero civico"),
            300),
        col("colRecapito", QStringLiteral("Recapito telefonico"), 200, QStringLiteral("Recapito telefonico"), 250),
        col("colEmail", QStringLiteral("E-mail"), 250, QStringLiteral("E-mail"), 250),
        col("colHardware", QStringLiteral("Hardware assistiti"), 300, QStringLiteral("Hardware assistiti"), 350),
        col("colSoftware", QStringLiteral("Software assistiti"), 300, QStringLiteral("Software assistiti"), 350),
        col("colSistemi", QStringLiteral("Sistemi operativi"), 300, QStringLiteral("Sistemi operativi"), 300),
        col("colAntivirus", QStringLiteral("Software antivirus"), 250, QStringLiteral("Software antivirus"), 250),
        number("colOre", QStringLiteral("Monte ore"), 150, 200),
        number("colLavorate", QStringLiteral("Ore lavorate"), 150, 200),
        number("colRimanenti", QStringLiteral("Ore rimanenti"), 150, 200),
        number("colCorrispettivo", QStringLiteral("Corrispettivo pattuito"), 200, 250),
        col("colPagamento", QStringLiteral("Modalità di pagamento"), 250, QStringLiteral("Modalità di pagamento"), 300,
            true),
        col("colForo", QStringLiteral("Foro competente"), 250, QStringLiteral("Foro competente"), 250),
        col("colTitolare", QStringLiteral("Titolare trattamento dati"), 250, QStringLiteral("Titolare trattamento dati"),
            250, true),
        col("colNote", QStringLiteral("Note"), 350, QStringLiteral("Note"), 350),
    };
    return s;
}

} // namespace

TfrmExpContratti::TfrmExpContratti(QWidget *owner) : ExportWindow(owner, Design()) {}

// The archive is read from the program's folder, under the same file name that the editor uses.
QString TfrmExpContratti::archivePath() const { return programFile(QLatin1String(kContractFile)); }

// Gives ExportWindow the contract record layout for reading the archive.
const RecordLayout &TfrmExpContratti::layout() const { return ContractLayout(); }

// Record order but for the data controller, which comes before the notes; the ceased flag
// and the attachments are not exported.
const QVector<RecordText> &TfrmExpContratti::cellTexts() const {
    using namespace ContractField;
    // Built once, on the first call. The data controller comes just before the notes, as in the
    // columns of Design().
    static const QVector<RecordText> cells = FieldCells(
        {Data, Luogo, Scadenza, Ditta, Cliente, CodFisc, PartitaIva, Citta, Prov, Cap, Via, Recapito, Email, Hardware,
         Software, Sistemi, Antivirus, Ore, Lavorate, Rimanenti, Corrispettivo, Pagamento, Foro, Titolare, Note});
    return cells;
}

// The export topic that ContrattiHelp.cpp registers under id 1301.
const HelpTopic &TfrmExpContratti::helpTopic() const { return ExpContrattiHelpTopic(); }

} // namespace orb
