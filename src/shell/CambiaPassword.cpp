/*
 * Builds the fixed-size password-change dialog and runs its check-then-store sequence. The
 * constructor lays out three password fields and two buttons on a panel, chains Return through the
 * fields and filters their key releases, so that enableOK keeps OK disabled until all three fields
 * hold non-blank text. formShow clears everything on each opening. cmdOKClick reads the stored
 * value, verifies the old password, compares the new one with its confirmation, then hashes and
 * writes it. setVisible catches every hide, so handBack restores the log-in window however the
 * dialog closes.
 */
#include "shell/CambiaPassword.h"

#include "common/Crypt.h"
#include "common/Fields.h"
#include "common/Registry.h"
#include "common/Text.h"
#include "platform/Artwork.h"
#include "shell/Password.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace orb {
namespace {

const QColor kDuskyPink(0xBE, 0x9C, 0x9C);

} // namespace

TfrmCambiaPassword::TfrmCambiaPassword()
    : FixedDialog(nullptr, QStringLiteral("frmCambiaPassword"), QStringLiteral(" Modifica Password"),
                  QSize(434, 371)) {
    FormBuilder w(this);
    QWidget *pan = w.centredPanel(QStringLiteral("panContainer"), QSize(410, 341));
    FormBuilder b = w.in(pan);
    b.gradient(QStringLiteral("shpSfondo"), {8, 8, 393, 273}, kDuskyPink, Qt::white);
    b.shape(QStringLiteral("shpTitolo"), {16, 16, 377, 81}, Qt::white);
    b.shape(QStringLiteral("shpChiave"), {312, 104, 81, 169}, Qt::white);

    b.picture(QStringLiteral("imgLogo"), {24, 24, 60, 63}, ProgramLogoArt(), false);
    b.picture(QStringLiteral("imgTitolo"), {98, 26, 216, 26}, TitleOnly(QStringLiteral("Modifica Password")), false);
    b.label(QStringLiteral("lblRigo01"), QPoint(98, 54), QStringLiteral("Per cambiare la password, compilare i campi"));
    b.label(QStringLiteral("lblRigo02"), QPoint(98, 70), QStringLiteral("sottostanti e premere il pulsante OK."));
    b.label(QStringLiteral("lblRigo05"), QPoint(16, 108), QStringLiteral("Vecchia PW:"));
    txtPasswordOld = b.password(QStringLiteral("txtPasswordOld"), {16, 129, 280, 22});
    b.label(QStringLiteral("lblRigo06"), QPoint(16, 164), QStringLiteral("Nuova PW:"));
    txtPasswordNew = b.password(QStringLiteral("txtPasswordNew"), {16, 185, 280, 22});
    b.label(QStringLiteral("lblRigo07"), QPoint(16, 220), QStringLiteral("Conferma nuova PW:"));
    txtConferma = b.password(QStringLiteral("txtConferma"), {16, 241, 280, 22});
    b.picture(QStringLiteral("imgChiave"), {326, 132, 54, 114}, IconArt(IconKind::Key), false);
    cmdEsci = b.button(QStringLiteral("cmdEsci"), {8, 294, 161, 33}, QStringLiteral("Chiudi"));
    cmdOK = b.button(QStringLiteral("cmdOK"), {240, 294, 161, 33}, QStringLiteral("OK"));
    lblMemory = b.hidden(QStringLiteral("lblMemory"));

    // OK starts disabled; after this, only enableOK, called from formShow, from the key filter and
    // after each outcome of cmdOKClick, switches it.
    cmdOK->setEnabled(false);
    setTabOrder(txtPasswordOld, txtPasswordNew);
    setTabOrder(txtPasswordNew, txtConferma);
    setTabOrder(txtConferma, cmdEsci);
    setTabOrder(cmdEsci, cmdOK);

    // The three fields glow; Return goes round old -> new -> confirmation; nothing is cut.
    const QList<QPair<QLineEdit *, QLineEdit *>> chain{
        {txtPasswordOld, txtPasswordNew}, {txtPasswordNew, txtConferma}, {txtConferma, txtPasswordOld}};
    // The last pair sends Return from the confirmation back to the old field, so Return cycles
    // among the fields and the buttons are reached only through the Tab order set above.
    for (const auto &[field, next] : chain) {
        FieldRules rules;
        rules.keyUp = KeyUpRule::None;
        rules.keyDown = KeyDownRule::Chain;
        rules.exit = ExitRule::GlowOff;
        rules.next = next;
        DeclareField(field, rules);
        // Without this filter, eventFilter would never see the fields' key releases, and OK would
        // stay as formShow left it.
        field->installEventFilter(this);
    }

    OnClick(cmdOK, [this] { cmdOKClick(); });
    OnClick(cmdEsci, [this] { cmdEsciClick(); });

}

void TfrmCambiaPassword::enableOK() {
    // Each text is trimmed, so a field holding only spaces counts as empty: "  " in any field
    // keeps OK disabled.
    cmdOK->setEnabled(!Trim(txtPasswordOld->text()).isEmpty() && !Trim(txtPasswordNew->text()).isEmpty() &&
                      !Trim(txtConferma->text()).isEmpty());
}

bool TfrmCambiaPassword::eventFilter(QObject *watched, QEvent *event) {
    // Acting on the release means the keystroke has already changed the text. The enableOK call
    // does not consume the event, and the result returned is the base class's.
    if (event->type() == QEvent::KeyRelease &&
        (watched == txtPasswordOld || watched == txtPasswordNew || watched == txtConferma))
        Guarded([this] { enableOK(); });
    return FixedDialog::eventFilter(watched, event);
}

// Clearing on every show means nothing typed during an earlier opening survives; enableOK then
// disables OK because all three fields are empty.
void TfrmCambiaPassword::formShow() {
    txtPasswordOld->setText(QString());
    txtPasswordNew->setText(QString());
    txtConferma->setText(QString());
    lblMemory->setText(QString());
    enableOK();
    txtPasswordOld->setFocus(Qt::OtherFocusReason);
}

// However the window goes (its buttons or anything else), the log-in window comes back
// first, with an empty field.
void TfrmCambiaPassword::setVisible(bool visible) {
    // Only a real change from shown to hidden triggers the hand-back, and it runs before the base
    // class hides the window; a show, or a hide of an already hidden window, does nothing extra.
    if (!visible && isVisible())
        Guarded([this] { handBack(); });
    FixedDialog::setVisible(visible);
}

void TfrmCambiaPassword::handBack() {
    // If frmPassword() gives null or another kind of window, qobject_cast yields null and nothing
    // is restored.
    auto *login = qobject_cast<TfrmPassword *>(frmPassword());
    if (!login)
        return;
    login->clearPassword();
    login->show();
    login->activateWindow();
    login->txtPassword->setFocus(Qt::OtherFocusReason);
}

void TfrmCambiaPassword::cmdOKClick() {
    // As in the log-in window: no legacy value stays in the scratch label.
    const auto forget = qScopeGuard([this] {
        if (!IsPasswordHash(lblMemory->text()))
            lblMemory->clear();
    });
    const QString oldText = txtPasswordOld->text();
    bool match = false;
    try {
        // If reading or verifying throws anything, only the generic error message is shown, and
        // the three fields keep what was typed.
        const QString stored = ReadStoredPassword();
        lblMemory->setText(stored);
        match = VerifyPassword(oldText, stored);
    } catch (...) {
        services().message(MsgKind::Plain, msg::PasswordChangeError, this);
        return;
    }
    // A wrong old password clears only that field, so enableOK disables OK until it is typed
    // again.
    if (!match) {
        services().message(MsgKind::Plain, msg::OldPasswordWrong, this);
        txtPasswordOld->setText(QString());
        enableOK();
        txtPasswordOld->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Here the case counts, although both would be stored alike.
    if (Trim(txtPasswordNew->text()) != Trim(txtConferma->text())) {
        services().message(MsgKind::Plain, msg::PasswordNotConfirmed, this);
        txtPasswordNew->setText(QString());
        txtConferma->setText(QString());
        enableOK();
        txtPasswordNew->setFocus(Qt::OtherFocusReason);
        return;
    }
    // If hashing or writing throws, the same generic error is shown and the fields are left filled
    // for another try.
    try {
        const QString hash = HashPassword(txtPasswordNew->text());
        WriteStoredPassword(hash);
        lblMemory->setText(hash);
    } catch (...) {
        services().message(MsgKind::Plain, msg::PasswordChangeError, this);
        return;
    }
    // The fields are emptied before the success message. closeCommand then closes the window,
    // which goes through setVisible's hand-back.
    txtPasswordOld->setText(QString());
    txtPasswordNew->setText(QString());
    txtConferma->setText(QString());
    enableOK();
    services().message(MsgKind::Plain, msg::PasswordChanged, this);
    closeCommand();
}

// Leaves through the same closeCommand as a successful change, so the hand-back to the log-in
// window applies here too.
void TfrmCambiaPassword::cmdEsciClick() { closeCommand(); }

} // namespace orb
