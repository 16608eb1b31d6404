#pragma once
// The information window: the program's title and a link that starts an e-mail to support.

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

// A "mailto:" address with subject and body, everything percent-encoded.
QString MailtoAddress(const QString &address, const QString &subject, const QString &body);

// The information window, shown modally over `owner`.
void ShowInfoWindow(QWidget *owner);

} // namespace orb
