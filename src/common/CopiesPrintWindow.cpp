/*
 * Builds the copies print window and turns its copies field into print jobs. The constructor lays
 * out the fixed design, binds txtCopie's field rules and wires the two buttons. formShow puts the
 * focus in txtCopie. On Stampa, CopiesCount reads the field and the platform print dialog is
 * asked; then paintCopy, which each printout supplies, draws one copy into a job begun for it. The
 * window closes after the jobs, also when one of them throws.
 */
#include "common/CopiesPrintWindow.h"

#include "common/Fields.h"
#include "common/Text.h"
#include "platform/Canvas.h"
#include "platform/Services.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

namespace orb {

int CopiesCount(const QString &text) {
    // Examples: " 3 " gives 3, while "", "3a" and "x" give 1 because they fail the digit test
    // after trimming; "0" passes and gives 0.
    const QString n = Trim(text);
    if (n.isEmpty() || !IsAllDigits(n))
        return 1;
    bool ok = false;
    const int copies = n.toInt(&ok); // digits only by now: fails only on overflow
    if (!ok)
        throw std::runtime_error("Numero di copie non valido.");
    return copies;
}

CopiesPrintWindow::CopiesPrintWindow(QWidget *owner, const CopiesWindowDesign &design)
    : FixedDialog(owner, design.name, design.caption, {430, 300}, Placement::Owner) {
    setBackground(design.background, Qt::white);
    FormBuilder b(this);
    b.shape(QStringLiteral("shpSfondo"), {10, 10, 410, 230}, Qt::white, QColor(0xA0, 0xA8, 0xB4));
    b.picture(QStringLiteral("imgFattura"), {22, 20, 48, 48}, design.picture, false);
    lblTitolo = b.label(QStringLiteral("lblTitolo"), {80, 22, 286, 44}, design.title, Verdana(14, true),
                        QColor(0xA5, 0x2A, 0x2A));
    b.picture(QStringLiteral("imgLogo01"), {372, 24, 36, 36}, ProgramLogoArt(), false);
    b.shape(QStringLiteral("shpSepara"), {22, 78, 386, 2}, QColor(0xC3, 0xCC, 0xD8));
    lblInfo01 = b.label(QStringLiteral("lblInfo01"), {22, 92, 386, 22}, QStringLiteral("Indicare il numero di copie nel"));
    lblInfo02 = b.label(QStringLiteral("lblInfo02"), {22, 114, 386, 22}, QStringLiteral("campo sottostante e premere il"));
    lblInfo03 = b.label(QStringLiteral("lblInfo03"), {22, 136, 386, 22}, QStringLiteral("il pulsante Stampa."));
    b.shape(QStringLiteral("shpCopie"), {22, 170, 386, 56}, QColor(0xEE, 0xF2, 0xF7), QColor(0xA0, 0xA8, 0xB4));
    titCopie = b.label(QStringLiteral("titCopie"), {36, 184, 200, 28}, QStringLiteral("Copie da stampare:"),
                       Verdana(12, true));
    txtCopie = b.edit(QStringLiteral("txtCopie"), {250, 184, 80, 28}, QStringLiteral("1"), Verdana(12, true));
    btnStampa = b.button(QStringLiteral("btnStampa"), {198, 256, 106, 32}, QStringLiteral("Stampa"));
    btnAnnulla = b.button(QStringLiteral("btnAnnulla"), {314, 256, 106, 32}, QStringLiteral("Annulla"));
    setTabOrder(txtCopie, btnStampa);
    setTabOrder(btnStampa, btnAnnulla);

    // Cut at 5 on every key; a pasted text longer than 15 is emptied by the next key;
    // leaving the field makes it a whole number, "1" when blank.
    FieldRules copies = IntegerField(5, QStringLiteral("1"), btnStampa);
    copies.guardLimit = 15;
    DeclareField(txtCopie, copies);

    OnClick(btnStampa, [this] { btnStampaClick(); });
    OnClick(btnAnnulla, [this] { btnAnnullaClick(); });
}

void CopiesPrintWindow::formShow() { txtCopie->setFocus(Qt::OtherFocusReason); }

void CopiesPrintWindow::btnStampaClick() {
    const int copies = CopiesCount(txtCopie->text());
    // chosen is a separate variable, so nothing the dialog writes into it changes the count the
    // loop below uses.
    int chosen = copies;
    if (!services().printDialog(chosen, this))
        return;
    // From here the window closes whatever happens; a failing copy stops the ones after it.
    try {
        for (int copy = 0; copy < copies; ++copy) {
            // Each copy is its own portrait job; with a count of 0 the loop never runs and the
            // window just closes.
            std::unique_ptr<Canvas> canvas = services().beginPrintJob(PageOrientation::Portrait);
            paintCopy(*canvas);
            canvas->endDocument();
        }
    } catch (...) {
        // The window is closed before rethrowing, so the caller gets the error from a window
        // already shut.
        closeCommand();
        throw;
    }
    closeCommand();
}

void CopiesPrintWindow::btnAnnullaClick() { closeCommand(); }

} // namespace orb
