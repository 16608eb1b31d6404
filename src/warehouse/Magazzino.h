#pragma once
// The warehouse editor: one card per article of "Magazzino.pro", with the price and stock
// value calculators, the stock adjustment and the delete by blank card.

#include "common/CardWindow.h"
#include "common/RecordText.h"
#include "warehouse/ArticleMath.h"

namespace orb::msg {
inline const QString ArticleCodeNeeded =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice articolo.");
// The save stops on a number it cannot read, before anything is reset or written.
inline const QString SaveStockInvalid = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente la giacenza e l'avviso sottoscorta prima di "
    "salvare la scheda.");
inline const QString SavePriceInvalid = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo e l'aliquota IVA prima di salvare la "
    "scheda.");
inline const QString SaveCostInvalid = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il costo prima di salvare la scheda.");
inline const QString ArticleNotStored = QStringLiteral(
    "Attenzione: la cancellazione può essere applicata soltanto ad una scheda già registrata in archivio.");
inline const QString ArticleBlanked = QStringLiteral(
    "La cancellazione dei dati è stata completata con successo.\r\n\r\nSarà possibile in qualsiasi momento "
    "utilizzare questa scheda vuota per inserire nuovi dati.");
inline const QString ArticleWebNeedsBrand = QStringLiteral(
    "Attenzione: per poter effettuare una ricerca sul Web è necessario compilare il campo relativo alla marca "
    "dell'articolo.");
} // namespace orb::msg

namespace orb {

class TfrmMagazzino : public CardWindow {
    Q_OBJECT
public:
    TfrmMagazzino();

    // The new, empty card (cmdNuovo and every show).
    void ClearArticle() { clearCard(); }

    void cmdTrovaClick();
    void cmdEsportaClick();
    void cmdSottoscortaClick();
    void cmdEliminaClick();
    void cmdWebClick();
    void impComputerClick();
    void btnAggiungiClick();
    void btnSottraiClick();
    // The calculators; false when a text did not convert (the three fields are then reset).
    bool btnCalcolaClick();
    bool btnScorporaClick();
    bool btnValoreClick();

    bool prepareSave() override;

private:
    bool priceCalculator(bool (*calculate)(PriceTexts &), const QString &failure);
    void buildStockControls();
    void setChain();
};

// A record into the editor's controls and hidden labels, trimmed (the caller sets lblPosizione).
void LoadArticleIntoForm(QWidget *editor, const RecordView &record);
// The chosen article of a list into the long-lived editor, with its 1-based number in
// lblPosizione, so that the next save rewrites it.
void LoadChosenArticle(const RecordView &record, int number);

} // namespace orb
