/*
 * Builds the help window, opens the PDF guide from its link, and serves as the help command for
 * every window. A static initialiser puts ShowHelpTopic into the shared hook. Each call to
 * ShowHelpTopic fills a fresh window with a topic's title and text.
 */
#include "shell/Guida.h"

#include "common/SharedDialogs.h"
#include "platform/Artwork.h"
#include "platform/OpenURL.h"
#include "platform/QtServices.h"
#include "platform/Services.h"
#include "shell/HelpKit.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace orb {

TfrmGuida::TfrmGuida(QWidget *owner)
    : LinkDialog(owner, QStringLiteral("frmGuida"), QStringLiteral(" Guida all'utilizzo del software"), {670, 572}) {
    setBackground(Qt::white, QColor(0xBF, 0xD8, 0xEF));
    FormBuilder window(this);
    FormBuilder b = window.in(window.centredPanel(QStringLiteral("panSfondo"), {642, 540}));
    b.shape(QStringLiteral("shpSfondo"), {8, 8, 625, 89}, Qt::white);
    b.picture(QStringLiteral("imgLogo"), {24, 16, 587, 69},
              DialogTitleArt(IconKind::Help, QStringLiteral("Guida all'utilizzo del software")), false);
    FontStyle arial;
    arial.family = QStringLiteral("Arial");
    arial.size = 16;
    arial.bold = true;
    lblTitolo = b.label(QStringLiteral("lblTitolo"), QPoint(8, 100), QStringLiteral("Argomento della guida."), arial,
                        QColor(0xDC, 0x14, 0x3C));
    txtGuida = b.memo(QStringLiteral("txtGuida"), {8, 128, 625, 350}, {}, Verdana(12, true));
    // The text is read-only and wraps at the widget's width, breaking inside a word only when the
    // word cannot fit on a line.
    txtGuida->setReadOnly(true);
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtGuida->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    imgPDF = b.picture(QStringLiteral("imgPDF"), {8, 496, 27, 27}, IconArt(IconKind::Pdf));
    makeLink(b, QPoint(44, 500), QStringLiteral("Visualizza guida in formato PDF"), imgPDF);
    makeClose(b, {472, 488, 161, 41});
}

void TfrmGuida::lnkWebClick() {
    // The folder string is joined to the file name with no separator added, and the whole path is
    // enclosed in double quotes.
    TMisc::Open(QLatin1Char('"') + services().programFolder() + QStringLiteral("Guida.pdf") + QLatin1Char('"'));
}

namespace {
// The help command of every window reaches this window through the shared hook.
[[maybe_unused]] const bool installed = [] {
    // This runs during static initialisation, before main, so the hook is set before any window
    // asks for help.
    sharedDialogs().help = ShowHelpTopic;
    return true;
}();
} // namespace

void ShowHelpTopic(QWidget *owner, const HelpTopic &topic) {
    ModalSatellite<TfrmGuida>(owner, [&](TfrmGuida &w) {
        w.lblTitolo->setText(topic.title);
        // adjustSize resizes the label to its new title, so a longer topic name is not cut off.
        w.lblTitolo->adjustSize();
        // The memo takes each CR and each LF for a line break of its own.
        w.txtGuida->setPlainText(DisplayLineBreaks(topic.text()));
    });
}

} // namespace orb
