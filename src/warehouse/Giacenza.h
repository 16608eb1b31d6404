#pragma once
// The stock adjustment dialog of the warehouse editor: adds a quantity to the stock of the
// card on screen, or subtracts it, and writes the new stock into the editor's txtGiacenza.
// Nothing is written to the archive: the editor's save stores it.

#include "common/Form.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace orb {

enum class StockOperation { Add, Subtract };

// The captions of lblAggiunta; the caption, trimmed, selects the operation.
inline const QString StockAddCaption = QStringLiteral("Quantità da aggiungere:");
inline const QString StockSubtractCaption = QStringLiteral("Quantità da sottrarre:");

// The dialog's three texts.
struct StockTexts {
    QString stock, quantity, total;
};

// "Calcola totale": a blank text becomes "0"; the total is stock + quantity or stock -
// quantity as the caption says (any other caption leaves the total as it is), whole numbers
// without decimals, negative allowed. When stock or quantity is not a number the three texts
// become "0" and the result is false.
bool ComputeStockTotal(StockTexts &texts, const QString &caption);

class TfrmGiacenza : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmGiacenza(QWidget *owner);

    QLabel *lblGiacenza, *lblAggiunta;
    QLineEdit *txtGiacenza, *txtAggiunta, *txtTotale;
    QPushButton *btnTotale, *btnAggiorna, *btnChiudi;

private:
    void btnTotaleClick();
    void btnAggiornaClick();
    void btnChiudiClick() { closeCommand(); }
};

// btnAggiungiClick / btnSottraiClick of the warehouse editor: a blank stock of `editor`
// becomes "0"; the dialog is made over `editor` with the operation's caption, the editor's
// stock (trimmed) as current stock and total and "0" as quantity, shown modally, destroyed.
// "Applica e chiudi" writes the new stock into frmMagazzino's txtGiacenza.
void OpenGiacenza(QWidget *editor, StockOperation operation);

} // namespace orb
