#pragma once
// The IBAN check dialog.

#include "shell/CheckDialogs.h"

namespace orb {

class TfrmIban : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmIban(QWidget *owner);
    QLineEdit *txtIban;

protected:
    CheckOutcome check(const QString &text) const override { return CheckIban(text); }
};

} // namespace orb
