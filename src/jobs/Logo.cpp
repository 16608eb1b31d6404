/*
 * Implements the company-logo dialog, whose state is m_logo. On show the stored logo is loaded
 * into it, and Sfoglia, the euro picture and the eraser replace it with a picture read from a
 * file, the built-in logo or a blank one. Every replacement goes through setLogo, so the preview
 * repaints. Applica writes m_logo with SaveCompanyLogo and closes whatever the outcome, while
 * Annulla closes without saving, so edits live only in the dialog until applied. ShowLogoWindow
 * runs the dialog modally over its owner.
 */
#include "jobs/Logo.h"

#include "common/CompanyLogo.h"
#include "platform/LogoArt.h"
#include "platform/Services.h"

#include <QImageReader>
#include <QLabel>
#include <QPushButton>

namespace orb {

// Title and filter for services().openFile, declared extern in the header. The filter is
// description|patterns pairs, here one pair for JPEG and one for Bitmap.
const QString kLogoDialogTitle = QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap.");
const QString kLogoDialogFilter =
    QStringLiteral("Immagine JPEG (*.jpg; *.jpeg)|*.jpg;*.jpeg|Immagine Bitmap (*.bmp)|*.bmp");

// The "\n\r\n\r" between the path and the second sentence gives a blank line in the message.
QString LogoSaveFailedText(const QString &path) {
    return QStringLiteral("Impossibile salvare il logo nel file ") + path +
           QStringLiteral(".\n\r\n\rIl logo salvato in precedenza non è stato modificato.");
}

TfrmLogo::TfrmLogo(QWidget *owner)
    : FixedDialog(owner, QStringLiteral("frmLogo"), QStringLiteral("Impostazione logo Ditta"), {380, 424},
                  Placement::Owner) {
    setBackground(QColor(0x70, 0x80, 0x90), Qt::white);
    FormBuilder b(this);
    b.picture(QStringLiteral("imgTitolo"), {10, 8, 360, 52},
              DialogTitleArt(IconKind::Logo, QStringLiteral("Impostazione logo Ditta")), false);
    QWidget *shpIstruzioni = b.shape(QStringLiteral("shpIstruzioni"), {10, 66, 360, 52}, Qt::white);
    FormBuilder note = b.in(shpIstruzioni);
    note.label(QStringLiteral("lblIstruzioni01"), {8, 4, 344, 22},
               QStringLiteral("Caricare il logo della Ditta in formato Jpeg o Bitmap"), Verdana(12), Qt::black,
               Qt::AlignCenter);
    note.label(QStringLiteral("lblIstruzioni02"), {8, 26, 344, 22}, QStringLiteral("con dimensioni uguali a 297x184 pixel."),
               Verdana(12), Qt::black, Qt::AlignCenter);
    b.gradient(QStringLiteral("shpTesto"), {20, 128, 340, 236}, Qt::black, Qt::white);
    // The picture keeps its proportions inside the 297 x 184 area.
    imgLogo = b.picture(
        QStringLiteral("imgLogo"), {41, 138, 297, 184},
        [this](QPainter &p, const QRectF &r) {
            // A null m_logo paints nothing, leaving the gradient behind it visible.
            if (m_logo.isNull())
                return;
            QSizeF size = m_logo.size();
            // Fits the picture to the area in both directions, keeping its ratio, so small
            // pictures are enlarged too. A 594 x 184 picture gets factor min(297/594, 184/184) =
            // 0.5, becoming 297 x 92. It is then centred, 46 pixels below the area's top.
            size.scale(r.size(), Qt::KeepAspectRatio);
            const QRectF target(r.center() - QPointF(size.width() / 2, size.height() / 2), size);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(target, m_logo);
        },
        false);
    imgEuro = b.picture(QStringLiteral("imgEuro"), {26, 336, 22, 22}, EuroIconArt());
    btnCancLogo = b.picture(QStringLiteral("btnCancLogo"), {332, 336, 22, 22}, EraserIconArt());
    btnApplica = b.button(QStringLiteral("btnApplica"), {240, 380, 130, 32}, QStringLiteral("Applica e chiudi"));
    btnSfoglia = b.button(QStringLiteral("btnSfoglia"), {10, 380, 110, 32}, QStringLiteral("Sfoglia..."));
    btnAnnulla = b.button(QStringLiteral("btnAnnulla"), {128, 380, 104, 32}, QStringLiteral("Annulla"));
    // Tab order Applica, Sfoglia, Annulla, starting from the button formShow focuses.
    setTabOrder(btnApplica, btnSfoglia);
    setTabOrder(btnSfoglia, btnAnnulla);

    OnClick(btnSfoglia, [this] { btnSfogliaClick(); });
    OnClick(imgEuro, [this] { imgEuroClick(); });
    OnClick(btnCancLogo, [this] { btnCancLogoClick(); });
    OnClick(btnApplica, [this] { btnApplicaClick(); });
    OnClick(btnAnnulla, [this] { btnAnnullaClick(); });
}

void TfrmLogo::setLogo(const QImage &image) {
    m_logo = image;
    imgLogo->update();
}

void TfrmLogo::formShow() {
    // Reloads the stored logo on every show, so an edit left unapplied by Annulla does not
    // reappear next time.
    setLogo(LoadCompanyLogo());
    btnApplica->setFocus(Qt::OtherFocusReason);
}

void TfrmLogo::btnSfogliaClick() {
    const std::optional<QString> path = services().openFile(kLogoDialogTitle, kLogoDialogFilter, this);
    if (!path)
        return;
    QImageReader reader(*path);
    // The format is decided from the bytes, not the extension, so a mislabelled JPEG or BMP still
    // loads. An unreadable file falls back to the built-in logo instead of an empty preview.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    setLogo(image.isNull() ? BuiltInLogo() : image);
}

void TfrmLogo::imgEuroClick() { setLogo(BuiltInLogo()); }

void TfrmLogo::btnCancLogoClick() { setLogo(BlankLogo()); }

void TfrmLogo::btnApplicaClick() {
    // The message names the path from CompanyLogoPath, and the dialog closes after it just as
    // after a successful save.
    if (!SaveCompanyLogo(m_logo))
        services().message(MsgKind::Error, LogoSaveFailedText(CompanyLogoPath()), this);
    closeCommand();
}

void TfrmLogo::btnAnnullaClick() { closeCommand(); }

void ShowLogoWindow(QWidget *owner) { ModalSatellite<TfrmLogo>(owner); }

} // namespace orb
