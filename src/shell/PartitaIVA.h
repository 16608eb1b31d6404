/*
 * VAT-number check dialog: a CheckDialog whose check passes the field text to CheckVatNumber.
 */
#pragma once
// The VAT-number check dialog.

#include "shell/CheckDialogs.h"

namespace orb {

class TfrmPartitaIva : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget *owner);
    QLineEdit *txtPartitaIva;

protected:
    CheckOutcome check(const QString &text) const override { return CheckVatNumber(text); }
};

} // namespace orb
