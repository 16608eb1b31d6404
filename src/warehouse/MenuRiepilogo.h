#pragma once
// The inventory's type prompt: the operator types an article type, or nothing for every
// article, and asks for the inventory.

#include "common/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orb {

class TfrmMenuRiepilogo : public MainWindow {
    Q_OBJECT
public:
    TfrmMenuRiepilogo();

    QLabel *lblApri, *lblInformazioni, *lblAttendere;
    QLineEdit *txtTipologia;
    QPushButton *btnVisualizza;
    Picture *imgGuida, *imgEsci;

    void btnVisualizzaMouseDown();
    void btnVisualizzaClick();
    void imgEsciClick() { closeCommand(); }
    void imgGuidaClick();

protected:
    void formShow() override;
};

} // namespace orb
