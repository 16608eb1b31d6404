#pragma once
// The inventory: the articles of the type typed in the prompt (or all of them), one line
// each, with the total of their stored values, find and print.

#include "common/Form.h"
#include "common/ListWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orb::msg {
inline const QString InventoryAccessFailed = QStringLiteral(
    "Attenzione: il sistema non permette di leggere l'archivio del magazzino.\r\n\r\nL'elenco e il valore totale "
    "dell'inventario sono incompleti.");
// Followed by the record's number and code.
inline const QString InventoryValueNotNumber =
    QStringLiteral("Attenzione: il valore registrato nella scheda n. %1 (codice articolo: %2) non è un numero "
                   "valido.\r\n\r\nL'inventario si ferma a questa scheda: l'elenco e il valore totale sono "
                   "incompleti.");
inline const QString InventoryIncomplete = QStringLiteral("incompleto");
} // namespace orb::msg

namespace orb {

class TfrmRiepilogo : public MaximisedDialog {
    Q_OBJECT
public:
    explicit TfrmRiepilogo(QWidget *owner);

    QLabel *lblTipologia, *titTipologia, *lblTotale, *panInfo;
    QLineEdit *txtTrova;
    QPushButton *btnTrova, *btnStampa, *btnEsci;
    RecordList *lstRecords;
    Picture *imgGuida;

    void btnTrovaClick();
    void btnStampaClick();
    void btnEsciClick() { closeCommand(); }
    void imgGuidaClick();

protected:
    void formShow() override;
    void formClose() override;

private:
    QString m_lastFind;
};

} // namespace orb
