#pragma once
// The computer data window of the document editors: shows and edits the customer's computer,
// which the editor keeps in six hidden labels, and writes it back into the editor of its tag.

#include "common/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace orb {

class TfrmDatiComputer : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmDatiComputer(QWidget *owner);

    QLineEdit *txtCodice, *txtMarca, *txtOS, *txtProcessore, *txtRAM, *txtDisco;
    QPushButton *btnApplica, *btnAnnulla;
    QLabel *lblMemory;

protected:
    void formShow() override;

private:
    void btnApplicaClick();
    void btnAnnullaClick() { closeCommand(); }
};

// cmdDatiComputerClick of a document editor: the window over `editor` with its tag
// ("preventivi", "fatture" or "ricevute") and the six fields copied, trimmed, from the
// editor's memCodice, memMarca, memOS, memProcessore, memRAM, memDisco; shown modally, then
// destroyed. "Applica e chiudi" has then written the labels of the tagged editor.
void OpenDatiComputer(QWidget *editor, const QString &tag);

} // namespace orb
