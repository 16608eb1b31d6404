/*
 * Tax-code check dialog: a CheckDialog whose check passes the field text to CheckTaxCode.
 */
#pragma once
// The tax-code check dialog.

#include "shell/CheckDialogs.h"

namespace orb {

class TfrmCodFisc : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget *owner);
    QLineEdit *txtCodFisc;

protected:
    CheckOutcome check(const QString &text) const override { return CheckTaxCode(text); }
};

} // namespace orb
