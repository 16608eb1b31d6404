#pragma once
// The contract text window: exports the contract on screen in the contract editor as a
// rich-text document, which the operator opens in a word processor to adjust and print.

#include "common/Form.h"

class QPushButton;
class QWidget;

namespace orb {

class TfrmStampaCon : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmStampaCon(QWidget *owner);

    QPushButton *btnAnnulla, *btnStampa;

private:
    void btnStampaClick();
    void btnAnnullaClick() { closeCommand(); }
};

// cmdStampaClick of the contract editor: the window over `editor`, shown modally, then
// destroyed. Nothing is passed: the window reads frmContratti's controls as they stand.
void OpenStampaCon(QWidget *editor);

} // namespace orb
