#pragma once
// The copyright window: the copyright picture and a link to the program's web site.

#include "common/Form.h"

class QLabel;
class QPushButton;
class QWidget;

namespace orb {

class TfrmSplash : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *owner);

    Picture *imgWeb;
    QLabel *lnkWeb;
    QPushButton *btnChiudi;

protected:
    void formShow() override;

private:
    void btnChiudiClick() { closeCommand(); }
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
};

// The copyright window, shown modally over `owner`.
void ShowSplashWindow(QWidget *owner);

} // namespace orb
