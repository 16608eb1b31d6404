#pragma once
// The behaviour of the thirty document rows, declared once and applied to every row: what
// each of the five edits takes and cuts, where Return leads, what a key press blanks, the
// exemption box that Return switches like the space bar, the page arrows and the row hints.

#include "common/FieldConventions.h"
#include "common/Form.h"

#include <QList>
#include <QString>
#include <array>

class QCheckBox;
class QLabel;
class QWidget;

namespace orb {

struct DocumentRowControls;

// The focusable controls of a row, in their Return and Tab order.
enum class RowColumn { Quant, Codice, Desc, Prezzo, PercSconto, Es };

struct RowFieldDecl {
    RowColumn column;
    int limit;             // the capacity of the record field that stores it
    KeyDownRule keyDown;   // DocRow: digits and the comma; blanks the amount and the totals
    ExitRule exit;
    RowColumn next;        // Return target, always in the same row
};

// Quantity, code, description, price, discount.
const std::array<RowFieldDecl, 5> &DocumentRowFields();

QWidget *RowControl(const DocumentRowControls &row, RowColumn column);

// Applies the declarations to one row. `totals` are the five total labels in the order they
// are emptied (taxable, VAT, with VAT, exempt, document total); a key press in a numeric
// field empties the row amount first, then these.
void DeclareDocumentRow(const DocumentRowControls &row, const QList<QLabel *> &totals);

// Return (and keypad Enter, auto-repeat included) switches the box like the space bar.
void ToggleOnReturn(QCheckBox *box);

// Rows per page and the first row of a page (1..6).
inline constexpr int kDocumentRowsPerPage = 5;
inline constexpr int kDocumentPages = 6;
inline constexpr int FirstRowOfPage(int page) { return kDocumentRowsPerPage * page - (kDocumentRowsPerPage - 1); }

// The page arrows: a double arrow, green when it turns a page, grey when there is none.
Artwork PageArrowArt(bool forward, bool enabled);
// The banner between the arrows of every page: a flat blue band, "PRODOTTI E SERVIZI FORNITI"
// in white bold capitals in its middle.
Artwork ProductsBannerArt();

// Class name under which the article picker registers as a document satellite; it receives
// the row tag ("ric_art_07"). The quantity to propose is the row's own quantity text, which
// the picker reads from the tagged row (RowQuantityForPicker).
inline const QString kArticlePickerClass = QStringLiteral("TfrmImportaMagazzino");
// The row's quantity trimmed; empty when the picker should keep its "0".
QString RowQuantityForPicker(const DocumentRowControls &row);

namespace rowhint {
inline const QString Avanti = QStringLiteral("Visualizza i prossimi cinque articoli.");
inline const QString Indietro = QStringLiteral("Visualizza i cinque articoli precedenti.");
inline const QString Esente = QStringLiteral("Contrassegna come articolo esente da IVA.");
inline const QString Magazzino = QStringLiteral("Importa i dati dell'articolo dal magazzino.");
} // namespace rowhint

} // namespace orb
