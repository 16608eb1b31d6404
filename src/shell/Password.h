#pragma once
// The log-in window: the access password against the password file, the way to the
// password change and the first of the three ways out of the program.

#include "common/Form.h"
#include "common/Registry.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orb {

namespace msg {
inline const QString WrongPassword = QStringLiteral("Attenzione: password errata.");
inline const QString PasswordReadError = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.");
} // namespace msg

// A title picture without the program's mark, for windows that show the logo beside it.
Artwork TitleOnly(const QString &text);

class TfrmPassword : public FixedDialog {
    Q_OBJECT
public:
    TfrmPassword();

    // What the change window does to this one when it closes: an empty field and memory.
    void clearPassword();

    QLineEdit *txtPassword;
    QPushButton *cmdOK;
    QPushButton *cmdEsci;
    QPushButton *btnCambiaPassword;
    QLabel *lblMemory;

    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();

protected:
    void formShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void enableOK();
    // Reached by name as the other long-lived windows are, for as long as it lives.
    WindowRegistration m_registration{objectName(), this};
};

} // namespace orb
