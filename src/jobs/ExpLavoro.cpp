/*
 * Sets up the export of the job-sheet archive to a spreadsheet. Design gives the window's texts,
 * the file and sheet names, and one column per exported value, each with its caption and width in
 * the preview grid and in the file. JobSheetExportCells gives, in the same order, how each
 * column's text is built from a record's fields. The window reads the archive named in the
 * job-sheet editor's lblFile and uses the job-sheet layout, these cells and its help topic.
 */
#include "jobs/ExpLavoro.h"

#include "common/Controls.h"
#include "common/Registry.h"
#include "jobs/ExpLavoroHelp.h"
#include "jobs/JobSheetRecord.h"

namespace orb {
namespace {

ExportWindowOptions Design() {
    ExportWindowOptions s;
    s.name = QStringLiteral("frmExpLavoro");
    s.caption = QStringLiteral(" Esporta archivio Schede di Lavoro in Microsoft Excel");
    s.title = QStringLiteral("Esporta archivio Schede di Lavoro in Microsoft Excel");
    s.fileName = QStringLiteral("Schede_Lavoro.xls");
    s.sheetName = QStringLiteral("Riepilogo Schede Lavoro");
    // Every column gets the same final false flag; only the captions and the grid and file widths
    // differ.
    auto col = [](const char *name, const char *grid, int gridWidth, const char *file, int fileWidth) {
        return PreviewColumn{QLatin1String(name), QString::fromUtf8(grid), gridWidth, QString::fromUtf8(file),
                             fileWidth, false};
    };
    // There are 25 columns. If each field in a FieldCells list gives one cell, JobSheetExportCells
    // also gives 25 cells, matched to these columns by position, so the two lists must change
    // together.
    s.columns = {
        col("colScheda", "Scheda di Lavoro", 250, "Scheda Lavoro", 250),
        col("colPagamento", "Pagamento", 250, "Pagamento", 250),
        col("colStato", "Stato lavori", 200, "Stato lavori", 250),
        col("colFattura", "Estremi ricevuta o fattura", 250, "Estremi ricevuta o fattura", 250),
        col("colCliente", "Cliente", 250, "Cliente", 250),
        col("colIndirizzo", "Indirizzo", 250, "Indirizzo", 250),
        col("colCitta", "Città", 250, "Città", 250),
        col("colPartitaIva", "Partita IVA", 200, "Partita Iva", 200),
        col("colCodFisc", "Codice fiscale", 200, "Codice fiscale", 200),
        col("colRecapito", "Recapito telefonico", 200, "Recapito telefonico", 200),
        col("colEmail", "E-mail", 200, "E-mail", 250),
        col("colCodice", "Codice articolo", 200, "Codice articolo", 250),
        col("colMarca", "Marca e modello", 250, "Marca e modello", 250),
        col("colOS", "Sistema operativo", 250, "Sistema operativo", 250),
        col("colProcessore", "Processore", 250, "Processore", 250),
        col("colMemoria", "Memoria", 250, "Memoria", 300),
        col("colAccessori", "Accessori", 300, "Accessori", 350),
        col("colGuasto", "Guasto da riparare", 300, "Guasto da riparare", 350),
        col("colDati", "Dati da salvare", 300, "Dati da salvare", 350),
        col("colSoftware", "Software da reinstallare", 300, "Software da reinstallare", 350),
        col("colPassword", "Password all'accensione", 250, "Password accensione", 250),
        col("colIntervento", "Intervento tecnico eseguito", 300, "Intervento tecnico eseguito", 350),
        col("colRicambi", "Ricambi sostituiti", 300, "Ricambi sostituiti", 350),
        col("colOre", "Ore occorrenti", 200, "Ore occorrenti", 250),
        col("colSaldato", "Saldato", 150, "Saldato", 200),
    };
    return s;
}

} // namespace

const QVector<RecordText> &JobSheetExportCells() {
    using namespace JobSheetField;
    // Captured by reference, but used only while the static below is built on the first call.
    const QString blank = QStringLiteral(" ");
    // The company block and the warranty flag stay out of the spreadsheet.
    static const QVector<RecordText> cells = [&] {
        QVector<RecordText> c;
        // The first column joins two fields; sheet number 12 reads "N. 12 del " followed by the
        // Data field.
        c.append(RecordText().text(QStringLiteral("N. ")).field(NumScheda).text(QStringLiteral(" del ")).field(Data));
        c.append(FieldCells({Pagamento, Stato, Fattura, Cliente, ViaCliente}));
        // Postcode, city and province are joined by spaces into the single Città column.
        c.append(RecordText().field(CapCliente).text(blank).field(CittaCliente).text(blank).field(ProvCliente));
        c.append(FieldCells({IvaCliente, CodFiscCliente, Recapito, Email, Codice, Marca, OS, Processore}));
        // RAM and disk share the Memoria column as "RAM: … HD: …".
        c.append(RecordText().text(QStringLiteral("RAM: ")).field(RAM).text(QStringLiteral(" HD: ")).field(Disco));
        c.append(FieldCells({Accessori, Guasto, Dati, Software, Password, Intervento, Ricambi, Ore, Saldato}));
        return c;
    }();
    return cells;
}

TfrmExpLavoro::TfrmExpLavoro(QWidget *owner) : ExportWindow(owner, Design()) {}

// The archive is whatever the job-sheet editor's lblFile names, trimmed.
QString TfrmExpLavoro::archivePath() const { return TrimmedText(frmLavoro(), QStringLiteral("lblFile")); }

const RecordLayout &TfrmExpLavoro::layout() const { return JobSheetLayout(); }

const QVector<RecordText> &TfrmExpLavoro::cellTexts() const { return JobSheetExportCells(); }

const HelpTopic &TfrmExpLavoro::helpTopic() const { return ExpLavoroHelpTopic(); }

} // namespace orb
