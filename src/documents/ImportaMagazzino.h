#pragma once
// The article picker of the document rows: a search over the warehouse, then one article
// chosen from the list goes into the row whose tag ("fat_art_07") the row's import picture
// wrote into lblMemory, with or without lowering its stock.
//
// Opened by the editors through DocumentSatellites under "TfrmImportaMagazzino", with the
// row tag as the tag: OpenDocumentSatellite("TfrmImportaMagazzino", editor, DocumentRowTag(kind, row)).

#include "common/ListWindow.h"

#include <QString>

class QItemSelection;

namespace orb::msg {
inline const QString PickNoSelection =
    QStringLiteral("Attenzione: selezionare un articolo dall'elenco prima di premere il pulsante di importazione.");
inline const QString PickOverStock = QStringLiteral(
    "Attenzione: la quantità da scaricare non può essere superiore alla giacenza in magazzino.\n\r\n\r"
    "Indicare una quantità inferiore oppure utilizzare il pulsante per importare l'articolo senza aggiornare la "
    "giacenza.");
inline const QString PickQuantityInvalid =
    QStringLiteral("Attenzione: la quantità da scaricare non è un valore numerico valido.\n\r\n\r"
                   "Indicare la quantità da scaricare in cifre.");
inline const QString PickStockInvalid = QStringLiteral(
    "Attenzione: la giacenza in magazzino dell'articolo selezionato non è un valore numerico valido.\n\r\n\r"
    "Correggere la scheda dell'articolo oppure utilizzare il pulsante per importare l'articolo senza aggiornare "
    "la giacenza.");
inline const QString PickChanged = QStringLiteral(
    "Attenzione: la scheda dell'articolo selezionato è stata modificata o rimossa dopo la ricerca.\n\r\n\r"
    "Chiudere la finestra e ripetere la ricerca.");
} // namespace orb::msg

namespace orb {

// The article behind a list line, as its record holds it (each text trimmed).
struct PickedArticle {
    int number = 0; // 1-based record number; 0 when no record gives the line
    QString codice, descrizione, prezzo, giacenza, costo, valore;
};

// The last record of the warehouse at `path` whose pick line, trimmed, equals `line`,
// trimmed (a missing archive is created empty). Throws ArchiveAccessError.
PickedArticle FindPickedArticle(const QString &path, const QString &line);

enum class UnloadOutcome { Done, QuantityInvalid, StockInvalid, OverStock, Changed };
struct UnloadResult {
    UnloadOutcome outcome = UnloadOutcome::Changed;
    PickedArticle article; // Done: the record as written
};

// Lowers the stock of the article of `line` by `quantity`. The record is found by its line
// (the last equal one), then read again, checked and rewritten under the archive's lock, so
// that a change made meanwhile by another workstation is never overwritten: the line must
// still be `line`, the fresh stock is compared and lowered, and only Giacenza (stock less
// quantity, unrounded) and Valore (cost x new stock, two decimals; "0,00" when the cost is
// not a number) change; every other byte stays. Nothing is written unless the outcome is
// Done. Throws ArchiveAccessError.
UnloadResult UnloadArticleStock(const QString &path, const QString &line, const QString &quantity);

// Writes code, description and price into the row that `tag` names ("pre_art_01" ..
// "ric_art_30", exact) of the long-lived editor of that kind; nothing else of it changes.
// False when the tag names no row or the editor does not exist.
bool FillDocumentRow(const QString &tag, const QString &code, const QString &description, const QString &price);

class TfrmImportaMagazzino : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmImportaMagazzino(QWidget *owner);

    QLabel *lblCodice = nullptr, *lblDescrizione = nullptr, *lblGiacenza = nullptr;
    QLabel *lblCosto = nullptr, *lblValore = nullptr, *lblPosizione = nullptr;
    QLineEdit *txtQuant = nullptr;
    QPushButton *btnAggiorna = nullptr, *btnNonAggiornare = nullptr;

    // Handlers.
    void lstRecordsClick();         // the selected line's article into the labels
    void btnNonAggiornareClick();   // the row filled, the archive only read
    void btnAggiornaClick();        // the stock lowered, then the row filled

protected:
    QString archivePath() const override;
    const RecordLayout &layout() const override;
    const RecordText &lineText() const override;

private:
    void showArticle(const PickedArticle &article);
    void importArticle(const PickedArticle &article);
};

// The row's import picture: a new picker over `editor` with `rowTag` in lblMemory and the
// row's quantity, trimmed, in txtQuant when it is not blank; shown modally, then destroyed.
void OpenArticlePicker(QWidget *editor, const QString &rowTag);

} // namespace orb
