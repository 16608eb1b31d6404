#pragma once
// The record of the warehouse "Magazzino.pro": 28 text fields, 4950 bytes.

#include "common/FieldTable.h"

namespace orb {

inline constexpr const char *kArticleFile = "Magazzino.pro";
inline constexpr int kArticleRecordSize = 4950;

// The fields of an article card, in record order, with their places in the editor.
const FieldTable &ArticleTable();
inline const RecordLayout &ArticleLayout() { return ArticleTable().layout(); }

// Field indices of ArticleLayout(), in record order.
namespace ArticleField {
enum : int {
    Codice, Tipologia, Marca, Modello, Accessori, Descrizione, Fornitore, Recapiti, Data, Costo, Valore,
    Documento, Ordine, Prezzo, PercIva, Prezzo_con_Iva, Collocazione, Giacenza, Sottoscorta, Note, File01,
    File02, File03, Desc01, Desc02, Desc03, Cartella, CartellaDesc, Count
};
} // namespace ArticleField

// The save's warning for a number that its field cannot keep without changing it
// (FitNumberText), naming the field.
QString ArticleNumberTooLong(const FieldDecl &field);

} // namespace orb
