/*
 * Implements the layout shared by the check dialogs and the functions that open them. The
 * CheckDialog constructor places the design values on a centred panel, and each subclass then
 * declares its field's rules. btnControllaClick passes the field text to the subclass's check,
 * shows the outcome and closes the dialog only on a positive verdict. OpenCheckDialog maps a
 * CheckKind to its concrete dialog through openWith, and TaxCodeButton chooses between a tax-code
 * check and a VAT-number check from the text.
 */
#include "shell/CheckDialogs.h"

#include "common/Text.h"
#include "shell/Carta.h"
#include "shell/CodFisc.h"
#include "shell/Iban.h"
#include "shell/PartitaIVA.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace orb {
namespace {

const QColor MidnightBlue(0x19, 0x19, 0x70);
const QColor ContainerGrey(0xF3, 0xF1, 0xF1);

template <class W>
void openWith(QWidget *owner, const QString &text) {
    // field() is public on CheckDialog, so any of the four dialogs can serve as W here.
    ModalSatellite<W>(owner, [&](W &w) { w.field()->setText(Trim(text)); });
}

} // namespace

CheckDialog::CheckDialog(QWidget *owner, const CheckDialogDesign &d)
    : FixedDialog(owner, d.name, d.caption, d.client) {
    setBackground(MidnightBlue, Qt::white);
    FormBuilder window(this);
    FormBuilder b = window.in(window.centredPanel(QStringLiteral("panSfondo"), d.panel));
    b.shape(QStringLiteral("shpContainer"), d.container, ContainerGrey);
    b.picture(QStringLiteral("imgLogo"), d.logo, DialogTitleArt(d.icon, d.logoText), false);
    FontStyle arial;
    arial.family = QStringLiteral("Arial");
    arial.size = 12;
    lblTitolo = b.label(QStringLiteral("lblTitolo"), d.titlePos, d.titleText, arial);
    b.gradient(QStringLiteral("shpCodFisc"), d.frame, MidnightBlue, Qt::white);
    FontStyle courier;
    courier.family = QStringLiteral("Courier New");
    courier.size = 20;
    courier.bold = true;
    m_field = b.edit(d.fieldName, d.field, {}, courier);
    btnControlla = b.button(QStringLiteral("btnControlla"), d.controlla, QStringLiteral("Controlla"));
    btnChiudi = b.button(QStringLiteral("btnChiudi"), d.chiudi, QStringLiteral("Chiudi"));
    OnClick(btnControlla, [this] { btnControllaClick(); });
    OnClick(btnChiudi, [this] { btnChiudiClick(); });
}

// rules is taken by value, so the subclass's limit and key rules survive, while glow, exit and
// next are always overwritten here, whatever the subclass set.
void CheckDialog::declareField(FieldRules rules) {
    rules.glow = false;
    rules.exit = ExitRule::CutNoGlow;
    rules.next = btnControlla;
    DeclareField(m_field, rules);
}

void CheckDialog::formShow() { m_field->setFocus(Qt::OtherFocusReason); }

void CheckDialog::btnControllaClick() {
    const CheckOutcome outcome = check(m_field->text());
    services().message(outcome.kind, outcome.message, this);
    // A failed check keeps the dialog open and returns focus to the field, so the text can be
    // corrected and checked again.
    if (outcome.verdict)
        closeCommand();
    else
        m_field->setFocus(Qt::OtherFocusReason);
}

void OpenCheckDialog(QWidget *owner, CheckKind kind, const QString &text) {
    switch (kind) {
    case CheckKind::TaxCode: openWith<TfrmCodFisc>(owner, text); break;
    case CheckKind::VatNumber: openWith<TfrmPartitaIva>(owner, text); break;
    case CheckKind::PaymentCard: openWith<TfrmCarta>(owner, text); break;
    case CheckKind::Iban: openWith<TfrmIban>(owner, text); break;
    }
}

void TaxCodeButton(QWidget *owner, const QString &fieldText) {
    const QString t = Trim(fieldText);
    // For example, " 0123 " trims to "0123", which is all digits, so it is checked as a VAT
    // number; "01A3" and "" are both checked as tax codes.
    OpenCheckDialog(owner, !t.isEmpty() && IsAllDigits(t) ? CheckKind::VatNumber : CheckKind::TaxCode, t);
}

} // namespace orb
