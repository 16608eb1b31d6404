#pragma once
// The four check dialogs (tax code, VAT number, payment card, IBAN): one design with each
// dialog's own values, and the entry that the check buttons of the editors use.

#include "common/Fields.h"
#include "common/Form.h"
#include "platform/Artwork.h"
#include "shell/Checks.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orb {

enum class CheckKind { TaxCode, VatNumber, PaymentCard, Iban };

// Opens the check dialog of `kind` owned by `owner`, with `text` trimmed in its edit field;
// shows it modally and destroys it. Nothing comes back: the dialog only shows its verdict.
void OpenCheckDialog(QWidget *owner, CheckKind kind, const QString &text);
// The tax-code buttons: a text of digits only (after trimming, not empty) is checked as a
// VAT number, anything else (also the empty text) as a tax code.
void TaxCodeButton(QWidget *owner, const QString &fieldText);

// What differs between the four dialogs (positions are the panel's).
struct CheckDialogDesign {
    QString name, caption;
    QSize client, panel;
    QRect container, logo;
    IconKind icon;
    QString logoText;
    QPoint titlePos;
    QString titleText;
    QRect frame;
    QString fieldName;
    QRect field, controlla, chiudi;
};

class CheckDialog : public FixedDialog {
    Q_OBJECT
public:
    QLineEdit *field() const { return m_field; }
    QLabel *lblTitolo;
    QPushButton *btnControlla;
    QPushButton *btnChiudi;

protected:
    // Builds the design; the subclass then declares its field with declareField().
    CheckDialog(QWidget *owner, const CheckDialogDesign &design);
    // The field's conventions, with Return moving to btnControlla.
    void declareField(FieldRules rules);
    virtual CheckOutcome check(const QString &text) const = 0;

    void btnControllaClick();
    void btnChiudiClick() { closeCommand(); }
    void formShow() override;

private:
    QLineEdit *m_field;
};

} // namespace orb
