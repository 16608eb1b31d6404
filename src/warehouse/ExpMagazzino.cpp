/*
 * Describes the warehouse export as one table of columns. Each column gives a record field, a
 * heading and width for the preview grid, and a heading and width for the file. Design turns the
 * table into the window's options, and cellTexts turns it into one single-field text per column,
 * so both follow the same order. The window reads the archive at archivePath with ArticleLayout
 * and offers the warehouse help topic.
 */
#include "warehouse/ExpMagazzino.h"

#include "platform/Services.h"
#include "warehouse/ArticleRecord.h"
#include "warehouse/WarehouseHelp.h"

namespace orb {
namespace {

using namespace ArticleField;

// name becomes the column's object name, and number marks the amount and count columns.
struct Column {
    const char *name;
    int field;
    const char *grid;
    int gridWidth;
    const char *file;
    int fileWidth;
    bool number = false;
};

// Sottoscorta, the attachments and the folder fields are not exported.
const Column kColumns[] = {
    {"colCodice", Codice, "Codice articolo", 150, "Codice articolo", 250},
    {"colTipologia", Tipologia, "Tipologia", 150, "Tipologia", 250},
    {"colMarca", Marca, "Marca", 150, "Marca", 250},
    {"colModello", Modello, "Modello", 150, "Modello", 250},
    {"colDescrizione", Descrizione, "Descrizione", 350, "Descrizione", 400},
    {"colAccessori", Accessori, "Accessori", 350, "Accessori", 400},
    {"colFornitore", Fornitore, "Fornitore", 200, "Fornitore", 250},
    {"colRecapiti", Recapiti, "Recapiti", 250, "Recapiti", 250},
    {"colData", Data, "Data acquisto", 100, "Data acquisto", 200},
    {"colDocumento", Documento, "Estremi documento di acquisto", 350, "Estremi documento acquisto", 350},
    {"colOrdine", Ordine, "Modalità ordine merce", 250, "Modalità ordine merce", 350},
    {"colGiacenza", Giacenza, "Giacenza", 100, "Giacenza", 200, true},
    {"colCosto", Costo, "Costo", 100, "Costo", 200, true},
    {"colValore", Valore, "Valore", 100, "Valore", 200, true},
    {"colPrezzo", Prezzo, "Prezzo senza IVA", 100, "Prezzo senza IVA", 200, true},
    {"colPercIva", PercIva, "Perc. IVA", 50, "Perc. IVA", 150, true},
    {"colPrezzo_con_Iva", Prezzo_con_Iva, "Prezzo con IVA", 100, "Prezzo con IVA", 200, true},
    {"colCollocazione", Collocazione, "Collocazione in magazzino", 300, "Collocazione in magazzino", 350},
    {"colNote", Note, "Note", 350, "Note", 400},
};

ExportWindowOptions Design() {
    ExportWindowOptions s;
    s.name = QStringLiteral("frmExpMagazzino");
    s.caption = QStringLiteral(" Esporta archivio magazzino in Microsoft Excel");
    s.title = QStringLiteral("Esporta archivio magazzino in Microsoft Excel");
    s.fileName = QStringLiteral("Magazzino.xls");
    s.sheetName = QStringLiteral("Magazzino prodotti");
    // The two false flags are the same for every column. Headings go through fromUtf8 because
    // some, such as "Modalità", hold accented letters.
    for (const Column &c : kColumns)
        s.columns.append(PreviewColumn{QLatin1String(c.name), QString::fromUtf8(c.grid), c.gridWidth,
                                       QString::fromUtf8(c.file), c.fileWidth, false, false, c.number});
    return s;
}

} // namespace

TfrmExpMagazzino::TfrmExpMagazzino(QWidget *owner) : ExportWindow(owner, Design()) {}

QString TfrmExpMagazzino::archivePath() const { return programFile(QLatin1String(kArticleFile)); }

const RecordLayout &TfrmExpMagazzino::layout() const { return ArticleLayout(); }

const QVector<RecordText> &TfrmExpMagazzino::cellTexts() const {
    // Built once, on the first call, from the same kColumns, so cell i always shows the field of
    // column i.
    static const QVector<RecordText> cells = [] {
        QVector<RecordText> out;
        for (const Column &c : kColumns)
            out.append(RecordText().field(c.field));
        return out;
    }();
    return cells;
}

const HelpTopic &TfrmExpMagazzino::helpTopic() const { return ExpMagazzinoHelpTopic(); }

} // namespace orb
