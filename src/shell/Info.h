#pragma once
// The information window: the program's title and a link that starts an e-mail to support.

#include "common/Form.h"

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace orb {

class TfrmInfo : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget *owner);

    Picture *imgEmail;
    QLabel *lnkWeb;
    QPushButton *btnChiudi;

private:
    void btnChiudiClick() { closeCommand(); }
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
};

// A "mailto:" address with subject and body, everything percent-encoded.
QString MailtoAddress(const QString &address, const QString &subject, const QString &body);

// The information window, shown modally over `owner`.
void ShowInfoWindow(QWidget *owner);

} // namespace orb
