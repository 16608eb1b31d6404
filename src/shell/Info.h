#pragma once
// The information window: the program's title and a link that starts an e-mail to support.

#include "common/Mailto.h"
#include "shell/HelpKit.h"

#include <QString>

class QWidget;

namespace orb {

class TfrmInfo : public LinkDialog {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget *owner);

    Picture *imgEmail;

private:
    void lnkWebClick() override;
};

// The information window, shown modally over `owner`.
void ShowInfoWindow(QWidget *owner);

} // namespace orb
