/*
 * Declares the payment-card dialog, whose check hands the typed text straight to CheckPaymentCard.
 */
#pragma once
// The payment-card check dialog.

#include "shell/CheckDialogs.h"

namespace orb {

class TfrmCarta : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget *owner);
    QLineEdit *txtNumero;

protected:
    CheckOutcome check(const QString &text) const override { return CheckPaymentCard(text); }
};

} // namespace orb
