#pragma once
// The copyright window: the copyright picture and a link to the program's web site.

#include "shell/HelpKit.h"

class QWidget;

namespace orb {

class TfrmSplash : public LinkDialog {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *owner);

    Picture *imgWeb;

private:
    void lnkWebClick() override;
};

// The copyright window, shown modally over `owner`.
void ShowSplashWindow(QWidget *owner);

} // namespace orb
