#pragma once
// The password change window: checks the old password, takes the new one twice and stores
// its hash in the password file. Closing it always leads back to the log-in window.

#include "common/Form.h"
#include "common/Registry.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orb {

namespace msg {
inline const QString OldPasswordWrong = QStringLiteral("Attenzione: vecchia password errata.");
inline const QString PasswordNotConfirmed = QStringLiteral(
    "Attenzione: la nuova password non è stata confermata correttamente. "
    "E' necessario reinserire entrambi i valori.");
inline const QString PasswordChangeError = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");
inline const QString PasswordChanged = QStringLiteral("Modifica della password completata con successo.");
} // namespace msg

class TfrmCambiaPassword : public FixedDialog {
    Q_OBJECT
public:
    TfrmCambiaPassword();

    void setVisible(bool visible) override;

    QLineEdit *txtPasswordOld;
    QLineEdit *txtPasswordNew;
    QLineEdit *txtConferma;
    QPushButton *cmdEsci;
    QPushButton *cmdOK;
    QLabel *lblMemory;

    void cmdOKClick();
    void cmdEsciClick();

protected:
    void formShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void enableOK();
    void handBack();
    // Reached by name as the other long-lived windows are, for as long as it lives.
    WindowRegistration m_registration{objectName(), this};
};

} // namespace orb
