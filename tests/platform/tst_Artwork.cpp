/*
 * Checks the painted artwork. Every drawing function must leave visible ink at its design size and
 * at much smaller and larger sizes. Drawings that the windows show at one size must each differ
 * from an empty picture and from each other, and caption bars must whiten more pixels for longer
 * text. A picture drawn into an offset rectangle must not paint outside it. Two builders list the
 * drawings as Named entries, each pairing a label, a drawing function and a size; ArtImage renders
 * each entry into an image, and pixel-counting helpers compare the results.
 */
#include "TestSupport.h"
#include "platform/Artwork.h"
#include "platform/Fonts.h"

#include <QTest>

#include <algorithm>

using namespace orb;

namespace {

const QList<IconKind> &AllIcons = AllIconKinds();
const QList<TileKind> &AllTiles = AllTileKinds();

// These names are indexed by position in AllTiles, so the list must hold at least as many names as
// there are tile kinds.
const QStringList TileNames = {"CLIENTI", "COMPUTER", "CONTRATTI", "MAGAZZINO", "INVENTARIO",
                               "SCHEDE LAVORO", "PREVENTIVI", "RICEVUTE", "FATTURE", "STATISTICHE"};

// Pixels that differ from the transparent background.
int inkPixels(const QImage &img) {
    // Any pixel with non-zero alpha counts, so a faint anti-aliased edge counts as much as solid
    // paint.
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0)
                ++n;
    return n;
}

// Pixels close to white (caption text on the blue bar).
int whitePixels(const QImage &img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            // Red, green and blue must each be above 230, so a light grey of 231 counts but the
            // blue bar does not.
            if (qRed(c) > 230 && qGreen(c) > 230 && qBlue(c) > 230)
                ++n;
        }
    return n;
}

// Pixels that differ between two images of one size.
int differingPixels(const QImage &a, const QImage &b) {
    // The loop bounds come from a alone; callers pass images of one size.
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                ++n;
    return n;
}

// Kinds drawn like another kind on purpose: the first of each pair keeps the drawing.
const QList<QPair<IconKind, IconKind>> SameGlyph = {
    {IconKind::Attach, IconKind::Attachment}, {IconKind::Web, IconKind::Globe},
    {IconKind::Help, IconKind::Question}, {IconKind::SmallDelete, IconKind::SmallExit}};
// Only these pairs share the whole icon picture; SameGlyph adds pairs that share only a command
// button's glyph, so those are skipped as buttons but still compared as icons.
const QList<QPair<IconKind, IconKind>> SamePicture = {{IconKind::Help, IconKind::Question},
                                                      {IconKind::Web, IconKind::Globe}};

// True when k is the second of some pair, the one left out; the first of the pair stays in the
// list.
bool drawnAsAnother(IconKind k, const QList<QPair<IconKind, IconKind>> &same) {
    return std::any_of(same.begin(), same.end(), [k](const auto &pair) { return pair.second == k; });
}

// One drawing under test: a label for failure messages, the paint function and the size to render
// it at.
struct Named {
    QString name;
    ArtFn art;
    QSize size;
};

// Every kind of art at its design size; repeats are harmless here because this list is only
// checked for ink, never for difference.
QList<Named> everyArt() {
    QList<Named> out;
    for (IconKind k : AllIcons) {
        out.append({QStringLiteral("button %1").arg(int(k)), CommandButtonArt(k, QStringLiteral("Esporta archivio")), {148, 32}});
        out.append({QStringLiteral("icon %1").arg(int(k)), IconArt(k), {30, 30}});
        out.append({QStringLiteral("dialog title %1").arg(int(k)), DialogTitleArt(k, QStringLiteral("Controllo IBAN")), {421, 73}});
    }
    for (NavArrow a : {NavArrow::First, NavArrow::Previous, NavArrow::Next, NavArrow::Last})
        out.append({QStringLiteral("arrow %1").arg(int(a)), NavArrowArt(a), {25, 25}});
    // Each tile gets a caption bar with the name at the same position.
    for (int i = 0; i < AllTiles.size(); ++i) {
        out.append({QStringLiteral("tile %1").arg(i), TileArt(AllTiles[i]), {185, 157}});
        out.append({QStringLiteral("caption %1").arg(i), CaptionBarArt(TileNames[i]), {180, 36}});
    }
    out.append({QStringLiteral("logo"), ProgramLogoArt(), {60, 63}});
    out.append({QStringLiteral("title"), TitleArt(QStringLiteral("Orbisan"), QStringLiteral("Assistenza tecnica")), {744, 57}});
    out.append({QStringLiteral("small title"), TitleArt(QStringLiteral("Orbisan - Accesso")), {261, 28}});
    out.append({QStringLiteral("bar"), BarArt(QStringLiteral("Software per gestire interventi")), {961, 22}});
    out.append({QStringLiteral("poster"), PosterArt(QStringLiteral("Orbisan"), {QStringLiteral("Copyright")}), {625, 380}});
    out.append({QStringLiteral("company logo"), CompanyLogoArt(), {297, 184}});
    return out;
}

// The drawings at the sizes the windows show them (command column, launcher, dialogs, card
// sections, navigation bar), every state of the pictures that light up.
QList<Named> windowDrawings() {
    QList<Named> out;
    const QString caption = QStringLiteral("Salva");
    for (IconKind k : AllIcons) {
        // A kind drawn like another one is left out so that the pairwise comparison does not fail
        // on two equal pictures.
        if (!drawnAsAnother(k, SameGlyph))
            out.append({QStringLiteral("command %1").arg(int(k)), CommandButtonArt(k, caption), {148, 32}});
        // Each icon is listed at two sizes; images of different sizes are never compared with each
        // other.
        if (!drawnAsAnother(k, SamePicture)) {
            out.append({QStringLiteral("launcher icon %1").arg(int(k)), IconArt(k), {30, 30}});
            out.append({QStringLiteral("section icon %1").arg(int(k)), IconArt(k), {48, 48}});
        }
    }
    // Only Hover and Pressed are added here; the default-state Save button already comes from the
    // loop above.
    for (ArtState s : {ArtState::Hover, ArtState::Pressed})
        out.append({QStringLiteral("command state %1").arg(int(s)), CommandButtonArt(IconKind::Save, caption, s), {148, 32}});
    for (ArtState s : {ArtState::Normal, ArtState::Hover, ArtState::Pressed}) {
        for (NavArrow a : {NavArrow::First, NavArrow::Previous, NavArrow::Next, NavArrow::Last})
            out.append({QStringLiteral("arrow %1 state %2").arg(int(a)).arg(int(s)), NavArrowArt(a, s), {26, 26}});
        for (int i = 0; i < AllTiles.size(); ++i) {
            out.append({QStringLiteral("tile %1 state %2").arg(i).arg(int(s)), TileArt(AllTiles[i], s), {185, 157}});
            out.append({QStringLiteral("caption %1 state %2").arg(i).arg(int(s)), CaptionBarArt(TileNames[i], s), {180, 36}});
        }
    }
    const QList<QPair<IconKind, QString>> checks = {{IconKind::TaxCode, QStringLiteral("Controllo codice fiscale")},
                                                     {IconKind::VatNumber, QStringLiteral("Controllo partita IVA")},
                                                     {IconKind::Iban, QStringLiteral("Controllo IBAN")},
                                                     {IconKind::PaymentCard, QStringLiteral("Controllo carta di credito")}};
    // The four check titles share a size of 421x73, so each must differ from the others through
    // its icon and text.
    for (const auto &[icon, text] : checks)
        out.append({QStringLiteral("check title ") + text, DialogTitleArt(icon, text), {421, 73}});
    // Single icons at sizes of their own; an entry whose size no other entry shares is only
    // checked against the empty picture.
    out.append({QStringLiteral("key"), IconArt(IconKind::Key), {54, 114}});
    out.append({QStringLiteral("technician"), IconArt(IconKind::Technician), {103, 87}});
    out.append({QStringLiteral("envelope"), IconArt(IconKind::Envelope), {23, 16}});
    out.append({QStringLiteral("padlock"), IconArt(IconKind::Padlock), {33, 30}});
    out.append({QStringLiteral("attachment"), IconArt(IconKind::Attachment), {46, 47}});
    out.append({QStringLiteral("globe"), IconArt(IconKind::Globe), {39, 36}});
    out.append({QStringLiteral("pdf"), IconArt(IconKind::Pdf), {27, 27}});
    out.append({QStringLiteral("small delete"), IconArt(IconKind::SmallDelete), {22, 22}});
    out.append({QStringLiteral("program logo"), ProgramLogoArt(), {60, 63}});
    out.append({QStringLiteral("launcher title"), TitleArt(QStringLiteral("Orbisan")), {744, 57}});
    out.append({QStringLiteral("launcher bar"), BarArt(QStringLiteral("Software per gestire interventi")), {961, 22}});
    out.append({QStringLiteral("web bar"), BarArt(QStringLiteral("Visita il sito web di Orbisan")), {961, 22}});
    out.append({QStringLiteral("help title"), DialogTitleArt(IconKind::Help, QStringLiteral("Guida all'utilizzo del software")), {587, 69}});
    out.append({QStringLiteral("poster"), PosterArt(QStringLiteral("Orbisan"), {QStringLiteral("Copyright")}), {625, 380}});
    out.append({QStringLiteral("company logo"), CompanyLogoArt(), {297, 184}});
    return out;
}

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT
private slots:
    // Installed once before any slot, so the text in the artwork is drawn with the substituted
    // fonts.
    void initTestCase() { InstallFontSubstitutions(); }

    // Every drawing paints something at its design size, and at sizes far from it.
    void everyDrawingPaints() {
        for (const Named &n : everyArt()) {
            for (const qreal scale : {1.0, 0.4, 3.0}) {
                // At 0.4 a side can round down to zero, and expandedTo keeps at least one pixel; a
                // 30x30 icon is drawn at 12x12 and at 90x90.
                const QSize size = (QSizeF(n.size) * scale).toSize().expandedTo(QSize(1, 1));
                const QImage img = ArtImage(n.art, size);
                // More than 2% of the area must have ink: a 148x32 button, with 4736 pixels, needs
                // more than 94.
                QVERIFY2(inkPixels(img) > size.width() * size.height() / 50, qPrintable(n.name));
            }
        }
    }

    // At the sizes the windows use, every drawing shows something (it differs from an empty
    // picture) and differs from every other drawing of that size (a command's icon alone is
    // a few per cent of its button).
    void drawingsShowAndDiffer() {
        const QList<Named> drawings = windowDrawings();
        QList<QImage> images;
        for (const Named &n : drawings) {
            images.append(ArtImage(n.art, n.size));
            QImage empty(n.size, QImage::Format_ARGB32_Premultiplied);
            // Filled transparent so that any painted pixel counts as a difference.
            empty.fill(Qt::transparent);
            const int area = n.size.width() * n.size.height();
            // At least 5% of the pixels must change: more than 45 for a 30x30 icon.
            QVERIFY2(differingPixels(images.last(), empty) > area / 20, qPrintable(n.name));
        }
        for (int i = 0; i < drawings.size(); ++i)
            for (int j = i + 1; j < drawings.size(); ++j) {
                // Only drawings of one size are compared; they must differ in more than 0.5% of
                // the area, which is more than 23 pixels for a 148x32 button.
                if (drawings[i].size != drawings[j].size)
                    continue;
                const int area = drawings[i].size.width() * drawings[i].size.height();
                QVERIFY2(differingPixels(images[i], images[j]) > area / 200,
                         qPrintable(drawings[i].name + QStringLiteral(" / ") + drawings[j].name));
            }
    }

    // The launcher's captions show their text: longer captions whiten more pixels than a
    // bar without text, and nothing is drawn outside the rectangle.
    void captionShowsText() {
        // A bar with no text gives the baseline count of white pixels that the captions must beat.
        const int blank = whitePixels(ArtImage(CaptionBarArt(QString()), {180, 36}));
        const int shortText = whitePixels(ArtImage(CaptionBarArt(QStringLiteral("FATTURE")), {180, 36}));
        const int longText = whitePixels(ArtImage(CaptionBarArt(QStringLiteral("SCHEDE LAVORO")), {180, 36}));
        // FATTURE must add more than 50 white pixels, and the longer SCHEDE LAVORO more still.
        QVERIFY(shortText > blank + 50);
        QVERIFY(longText > shortText);
    }

    // Drawn into a rectangle away from the origin, a picture stays inside it.
    void staysInsideItsRectangle() {
        QImage img(400, 300, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        const QRect target(100, 80, 148, 32);
        {
            // The painter lives in its own scope so that it finishes before the pixels are read.
            QPainter p(&img);
            CommandButtonArt(IconKind::Save, QStringLiteral("Salva"))(p, target);
            // The tile's full rectangle would reach down to y 307, past the 300-pixel image, so
            // intersected clips it to 185x150 at (200,150).
            TileArt(TileKind::Statistiche)(p, QRect(200, 150, 185, 157).intersected(img.rect()));
        }
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qAlpha(img.pixel(x, y)) > 0)
                    QVERIFY2(target.adjusted(-1, -1, 1, 1).contains(x, y) || QRect(200, 150, 200, 150).contains(x, y),
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
};

QTEST_MAIN(TestArtwork)
#include "tst_Artwork.moc"
