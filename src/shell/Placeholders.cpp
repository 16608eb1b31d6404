/*
 * Builds the body of every temporary main window: a lavender background, a white panel centred in
 * it with a light frame, the section's title picture, a wrapped notice that the section is not
 * ready yet, and an exit command that closes the window through closeCommand like any other main
 * window.
 */
#include "shell/Placeholders.h"

#include "platform/Artwork.h"

#include <QLabel>

namespace orb {
namespace {

const QColor kLavender(0xD7, 0xD1, 0xFD);
const QColor kNavy(0x1B, 0x3A, 0x6B);
const QString kCaptionPrefix = QStringLiteral(" Orbisan - ");

} // namespace

PlaceholderWindow::PlaceholderWindow(const QString &reference, const QString &caption)
    : MainWindow(reference, caption) {
    setBackground(kLavender, Qt::white);
    FormBuilder w(this);
    panContainer = w.centredPanel(QStringLiteral("panContainer"), QSize(680, 310));
    FormBuilder b = w.in(panContainer);
    b.shape(QStringLiteral("shpSfondo"), {0, 0, 680, 310}, Qt::white, QColor(0xC2, 0xD1, 0xE8));
    // The shared caption prefix is dropped so the title shows the section name only, e.g. "
    // Orbisan - Magazzino" gives "Magazzino"; a caption without the prefix is used whole.
    const QString section = caption.startsWith(kCaptionPrefix) ? caption.mid(kCaptionPrefix.size()) : caption;
    b.picture(QStringLiteral("imgTitolo"), {40, 30, 600, 56}, TitleArt(section), false);
    QLabel *notice = b.label(QStringLiteral("lblAvviso"), QRect(40, 110, 600, 60),
                             QStringLiteral("Questa sezione di Orbisan è in preparazione e sarà disponibile "
                                            "in una prossima versione del programma."),
                             Verdana(16), kNavy, Qt::AlignHCenter | Qt::AlignTop);
    notice->setWordWrap(true);
    cmdEsci = b.command(QStringLiteral("cmdEsci"), {266, 250, 148, 32}, IconKind::Exit, QStringLiteral("Esci"));
    OnClick(cmdEsci, [this] { closeCommand(); });
}

} // namespace orb
