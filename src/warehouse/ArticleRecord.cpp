/*
 * Declares the 28 fields of the article record once, in record order, each with its kind, its
 * capacity in bytes and its editor heading and place. The save's warning for a number too long for
 * its field is built from the same table.
 */
#include "warehouse/ArticleRecord.h"

#include "common/Numbers.h"

namespace orb {

// Accessori comes before Descrizione in the record, yet is placed on a later row (3 against 2) of
// the first section. The table's order fixes the record offsets, not the editor's layout. The last
// two numbers of every at() add up to 12 at most.
const FieldTable &ArticleTable() {
    using F = FieldDecl;
    // Four sections of the large frame: the article, its purchase, stock and prices, place and
    // notes. The Return chain is not the record order: the editor sets it.
    static const FieldTable table{
        F::text("Codice", 30, "Codice articolo:").at(0, 0, 0, 4),
        F::text("Tipologia", 250, "Tipologia:").at(0, 0, 4, 7),
        F::text("Marca", 250, "Marca:").at(0, 1, 0, 6),
        F::text("Modello", 250, "Modello:").at(0, 1, 6, 6),
        F::text("Accessori", 250, "Accessori:").at(0, 3, 0, 12),
        F::text("Descrizione", 250, "Descrizione:").at(0, 2, 0, 12),
        F::text("Fornitore", 250, "Fornitore:").at(1, 0, 0, 6),
        F::text("Recapiti", 250, "Recapiti:").at(1, 0, 6, 6),
        F::text("Data", 50, "Data di acquisto:").at(1, 1, 0, 3),
        F::amount("Costo", 15, "Costo:").at(2, 1, 0, 2),
        F::amount("Valore", 15, "Valore (costo x giacenza):").at(2, 1, 3, 3),
        F::text("Documento", 250, "Estremi documento di acquisto:").at(1, 1, 3, 9),
        F::text("Ordine", 250, "Modalità di ordine merce:").at(1, 2, 0, 12),
        F::amount("Prezzo", 15, "Prezzo:").at(2, 2, 0, 2),
        F::integer("PercIva", 2, "Perc. IVA:", "0").at(2, 2, 3, 1).blank("0").aligned(Qt::AlignRight),
        F::amount("Prezzo_con_Iva", 15, "Prezzo con IVA:").at(2, 2, 5, 2),
        F::text("Collocazione", 250, "Collocazione in magazzino:").at(3, 0, 0, 12),
        F::integer("Giacenza", 15, "Giacenza:", "0").at(2, 0, 0, 2).blank("0").aligned(Qt::AlignRight),
        F::integer("Sottoscorta", 15, "Avviso sottoscorta n.", "0").at(2, 0, 4, 2).blank("0").aligned(Qt::AlignRight),
        F::text("Note", 250, "Note:").at(3, 1, 0, 12),
        F::hidden("File01", 250),
        F::hidden("File02", 250),
        F::hidden("File03", 250),
        F::hidden("Desc01", 250),
        F::hidden("Desc02", 250),
        F::hidden("Desc03", 250),
        F::hidden("Cartella", 250),
        F::hidden("CartellaDesc", 250),
    };
    return table;
}

// The field is named by the heading the table declares for it, looked up by the field's name. The
// words from ExceedsFieldWords for its capacity follow, inside one fixed sentence.
QString ArticleNumberTooLong(const FieldDecl &field) {
    return QStringLiteral("Attenzione: valori non validi.\r\n\r\nIl valore del campo \"") +
           ArticleTable().heading(field.name) + QStringLiteral("\" ") + ExceedsFieldWords(field.capacity) +
           QStringLiteral(": inserire correttamente i valori prima di salvare la scheda.");
}

} // namespace orb
