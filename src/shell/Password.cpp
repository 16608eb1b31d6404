/*
 * Builds the access window and checks the typed password against the stored one. OK is enabled
 * only while the field holds non-blank text. It reads and verifies the stored value, replaces a
 * legacy value with a hash, then hands over to the start window; Return in the field does the same
 * through an event filter. Esci closes the window and ends the program, and Cambia Password hands
 * over to the change-password window.
 */
#include "shell/Password.h"

#include "common/Crypt.h"
#include "common/Fields.h"
#include "common/Registry.h"
#include "common/Text.h"
#include "platform/Artwork.h"
#include "shell/StartUp.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace orb {
namespace {

const QColor kDuskyPink(0xBE, 0x9C, 0x9C);
const QColor kCrimson(0xDC, 0x14, 0x3C);

} // namespace

// The logo stands beside the title already: the title's own mark is left outside the picture.
Artwork TitleOnly(const QString &text) {
    // The title is drawn in a rectangle widened to the left by 1.25 times its height, so its mark
    // falls outside the picture: at height 28, drawing starts 35 to the left.
    const ArtFn title = TitleArt(text);
    return [title](QPainter &p, const QRectF &r) {
        const qreal mark = r.height() * 1.25;
        title(p, QRectF(r.left() - mark, r.top(), r.width() + mark, r.height()));
    };
}

TfrmPassword::TfrmPassword()
    : FixedDialog(nullptr, QStringLiteral("frmPassword"), QStringLiteral(" Orbisan - Accesso"), QSize(434, 371)) {
    FormBuilder w(this);
    QWidget *pan = w.centredPanel(QStringLiteral("panContainer"), QSize(410, 341));
    FormBuilder b = w.in(pan);
    b.gradient(QStringLiteral("shpSfondo"), {8, 8, 393, 273}, kDuskyPink, Qt::white);
    b.shape(QStringLiteral("shpTitolo"), {16, 16, 377, 81}, Qt::white);
    b.shape(QStringLiteral("shpAvviso"), {16, 104, 377, 57}, Qt::white);
    b.shape(QStringLiteral("shpLucchetto"), {16, 200, 57, 46}, Qt::white);

    b.picture(QStringLiteral("imgLogo"), {24, 24, 60, 63}, ProgramLogoArt(), false);
    b.picture(QStringLiteral("imgTitolo"), {96, 25, 261, 28}, TitleOnly(QStringLiteral("Orbisan")), false);
    b.label(QStringLiteral("lblRigo01"), QPoint(98, 54), QStringLiteral("E' possibile proteggere l'accesso al programma"));
    b.label(QStringLiteral("lblRigo02"), QPoint(98, 70), QStringLiteral("con una password di propria scelta."));
    b.label(QStringLiteral("lblRigo03"), QPoint(26, 112),
            QStringLiteral("Per il primo accesso dopo ogni installazione del software,"), Verdana(12), kCrimson);
    b.label(QStringLiteral("lblRigo04"), QPoint(26, 134),
            QStringLiteral("usare la password \"") + QLatin1String(kFirstAccessPassword) +
                QStringLiteral("\" (senza le virgolette)."),
            Verdana(12), kCrimson);
    b.picture(QStringLiteral("imgPadlock"), {26, 208, 33, 30}, IconArt(IconKind::Padlock), false);
    b.label(QStringLiteral("lblRigo05"), QPoint(82, 200), QStringLiteral("Immettere la password e premere OK."),
            Verdana(12));
    txtPassword = b.password(QStringLiteral("txtPassword"), {82, 222, 255, 22});
    cmdOK = b.button(QStringLiteral("cmdOK"), {344, 216, 49, 33}, QStringLiteral("OK"));
    cmdEsci = b.button(QStringLiteral("cmdEsci"), {8, 294, 161, 33}, QStringLiteral("Esci"));
    btnCambiaPassword = b.button(QStringLiteral("btnCambiaPassword"), {240, 294, 161, 33},
                                 QStringLiteral("Cambia Password"));
    // A hidden scratch label that cmdOKClick fills with the stored value.
    lblMemory = b.hidden(QStringLiteral("lblMemory"));

    // OK starts disabled; enableOK turns it on once the field holds non-blank text.
    cmdOK->setEnabled(false);
    setTabOrder(txtPassword, cmdOK);
    setTabOrder(cmdOK, cmdEsci);
    setTabOrder(cmdEsci, btnCambiaPassword);

    // No glow and no cut here; Return and the OK button are this window's own.
    FieldRules rules;
    rules.glow = false;
    rules.keyUp = KeyUpRule::None;
    rules.keyDown = KeyDownRule::None;
    rules.exit = ExitRule::None;
    DeclareField(txtPassword, rules);
    // The window filters the field's keys itself, for Return and for re-enabling OK.
    txtPassword->installEventFilter(this);

    OnClick(cmdOK, [this] { cmdOKClick(); });
    OnClick(cmdEsci, [this] { cmdEsciClick(); });
    OnClick(btnCambiaPassword, [this] { btnCambiaPasswordClick(); });

}

// Text made only of blanks counts as empty, so OK stays disabled.
void TfrmPassword::enableOK() { cmdOK->setEnabled(!Trim(txtPassword->text()).isEmpty()); }

void TfrmPassword::clearPassword() {
    // setText also drops the field's undo history, which would otherwise keep the password.
    txtPassword->setText(QString());
    lblMemory->setText(QString());
    enableOK();
}

void TfrmPassword::formShow() {
    enableOK();
    txtPassword->setFocus(Qt::OtherFocusReason);
}

bool TfrmPassword::eventFilter(QObject *watched, QEvent *event) {
    if (watched != txtPassword)
        return FixedDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return and Enter are consumed here, so they go no further. They act as OK only when the
        // field holds non-blank text.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Guarded([this] {
                if (!Trim(txtPassword->text()).isEmpty())
                    cmdOKClick();
            });
            return true;
        }
    } else if (event->type() == QEvent::KeyRelease) {
        // Every key release, editing or not, re-evaluates OK, and the event still reaches the
        // field.
        Guarded([this] { enableOK(); });
    }
    return false;
}

void TfrmPassword::cmdOKClick() {
    // The scratch label holds the stored value only while the check runs: a legacy value
    // unscrambles to the clear password. A hash may stay.
    const auto forget = qScopeGuard([this] {
        // The guard runs on every exit from cmdOKClick, including the read-error return. A stored
        // value that is not a hash leaves the label empty.
        if (!IsPasswordHash(lblMemory->text()))
            lblMemory->clear();
    });
    const QString typed = txtPassword->text();
    QString stored;
    bool match = false;
    try {
        // Reading or verifying may throw. The error message then ends the attempt, and the field
        // keeps what was typed.
        stored = ReadStoredPassword();
        lblMemory->setText(stored);
        match = VerifyPassword(typed, stored);
    } catch (...) {
        services().message(MsgKind::Plain, msg::PasswordReadError, this);
        return;
    }
    // On a wrong password, the field is emptied and refocused and OK is disabled again.
    if (!match) {
        services().message(MsgKind::Warning, msg::WrongPassword, this);
        txtPassword->setText(QString());
        enableOK();
        txtPassword->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!IsPasswordHash(stored)) {
        // A legacy scrambled value gives way to a hash; a folder that cannot be written
        // keeps the old value and the user still gets in.
        try {
            const QString hash = HashPassword(typed);
            WriteStoredPassword(hash);
            lblMemory->setText(hash);
        } catch (...) {
        }
    }
    // The field is cleared before handing over, so the password does not stay in this window.
    txtPassword->setText(QString());
    enableOK();
    HandOver(this, frmAvvio());
}

void TfrmPassword::cmdEsciClick() {
    // The window closes first, then the program is asked to end.
    closeCommand();
    RequestProgramEnd();
}

void TfrmPassword::btnCambiaPasswordClick() { HandOver(this, frmCambiaPassword()); }

} // namespace orb
