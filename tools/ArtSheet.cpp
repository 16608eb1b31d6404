// orbisan-artsheet FILE.png: draws every picture of the program on one sheet, to look at
// them together after a change (QT_QPA_PLATFORM=offscreen where there is no display).

#include "platform/Artwork.h"
#include "platform/Fonts.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <cstdio>

using namespace orb;

namespace {

// Button captions and tile names are paired with these lists by index.
const QList<IconKind> &AllIcons = AllIconKinds();
const QList<TileKind> &AllTiles = AllTileKinds();

// Must hold at least as many names as AllTiles has tiles, since both are read with the same index.
const QStringList TileNames = {"CLIENTI", "COMPUTER", "CONTRATTI", "MAGAZZINO", "INVENTARIO",
                               "SCHEDE LAVORO", "PREVENTIVI", "RICEVUTE", "FATTURE", "STATISTICHE"};

// Draws row after row down the sheet, moving y by fixed steps and putting x back to 10. Only the
// buttons and the large icons wrap at w.
void drawSheet(QPainter &p, int w) {
    int x = 10, y = 10;
    // buttons
    const QStringList captions = {"Nuovo", "Duplica", "Allega file", "Salva", "Trova", "Stampa",
                                  "Esporta archivio", "Disponibili ora", "Da ordinare", "Cerca sul Web",
                                  "Guida", "Esci", "Cancella", "Calcola", "Importa", "Logo", "Numerazione",
                                  "Oggi", "Aumenta", "Diminuisci", "Cliente", "Computer"};
    // Each caption takes the icon at its own index, so AllIcons needs at least 22 entries. At w =
    // 1300, a button is drawn every 156 pixels; after eight buttons, x is 1258 and 1258 + 148
    // exceeds 1300, so the row wraps. The 22 buttons make rows of 8, 8 and 6.
    for (int i = 0; i < captions.size(); ++i) {
        CommandButtonArt(AllIcons[i], captions[i])(p, QRectF(x, y, 148, 32));
        x += 156;
        if (x + 148 > w) {
            x = 10;
            y += 40;
        }
    }
    y += 44;
    x = 10;
    // Every icon at 30 pixels in one row, which never wraps.
    for (IconKind k : AllIcons) {
        IconArt(k)(p, QRectF(x, y, 30, 30));
        x += 38;
    }
    y += 40;
    x = 10;
    // The same icons at 60 pixels, 64 apart. The row wraps once 10 + 64·n + 60 exceeds w, which
    // gives 20 per row at 1300.
    for (IconKind k : AllIcons) {
        IconArt(k)(p, QRectF(x, y, 60, 60));
        x += 64;
        if (x + 60 > w) {
            x = 10;
            y += 66;
        }
    }
    y += 70;
    x = 10;
    for (NavArrow a : {NavArrow::First, NavArrow::Previous, NavArrow::Next, NavArrow::Last}) {
        NavArrowArt(a)(p, QRectF(x, y, 25, 25));
        x += 32;
    }
    // After the four arrows, x is 138. The pictures that follow use fixed rectangles, most of them
    // not square, placed from there.
    IconArt(IconKind::Key)(p, QRectF(x + 10, y, 54, 114));
    IconArt(IconKind::Technician)(p, QRectF(x + 80, y, 103, 87));
    IconArt(IconKind::Envelope)(p, QRectF(x + 200, y, 23, 16));
    IconArt(IconKind::Padlock)(p, QRectF(x + 240, y, 33, 30));
    IconArt(IconKind::Attachment)(p, QRectF(x + 290, y, 46, 47));
    IconArt(IconKind::Globe)(p, QRectF(x + 350, y, 39, 36));
    IconArt(IconKind::SmallExit)(p, QRectF(x + 400, y, 17, 18));
    IconArt(IconKind::SmallDelete)(p, QRectF(x + 430, y, 22, 22));
    IconArt(IconKind::Copyright)(p, QRectF(x + 460, y, 23, 22));
    ProgramLogoArt()(p, QRectF(x + 500, y, 60, 63));
    CompanyLogoArt()(p, QRectF(x + 580, y, 297, 184));
    PosterArt(QStringLiteral("Orbisan"), {QStringLiteral("Software per l'assistenza tecnica"),
                                           QStringLiteral("Copyright © Orbisan")})(p, QRectF(x + 890, y, 312, 190));
    // The step of 200 clears the tallest item in the row, the 190-pixel poster.
    y += 200;
    x = 10;
    TitleArt(QStringLiteral("Orbisan"), QStringLiteral("Gestione assistenza tecnica e vendita computer"))(p, QRectF(x, y, 744, 57));
    TitleArt(QStringLiteral("Orbisan - Accesso"))(p, QRectF(x + 760, y, 261, 28));
    y += 66;
    BarArt(QStringLiteral("Software per gestire interventi di riparazione e assistenza tecnica su computer, "
                          "periferiche e programmi."))(p, QRectF(x, y, 961, 22));
    y += 30;
    // Same bar with an explicit colour instead of its default.
    BarArt(QStringLiteral("www.orbisan.it"), QColor(0xE0, 0x7F, 0x16))(p, QRectF(x, y, 961, 22));
    y += 32;
    // Tiles sit in a grid of five columns, 195 apart, in rows 205 apart. Each caption bar goes 162
    // below the top of its 157-high tile. Ten tiles fill two rows, hence the step of 412.
    for (int i = 0; i < AllTiles.size(); ++i) {
        const int tx = 10 + (i % 5) * 195, ty = y + (i / 5) * 205;
        TileArt(AllTiles[i])(p, QRectF(tx, ty, 185, 157));
        CaptionBarArt(TileNames[i])(p, QRectF(tx + 3, ty + 162, 180, 36));
    }
    y += 412;
    DialogTitleArt(IconKind::TaxCode, QStringLiteral("Controllo codice fiscale"))(p, QRectF(10, y, 421, 73));
    DialogTitleArt(IconKind::Iban, QStringLiteral("Controllo IBAN"))(p, QRectF(440, y, 421, 73));
    DialogTitleArt(IconKind::PaymentCard, QStringLiteral("Controllo carta di credito"))(p, QRectF(870, y, 421, 73));
    y += 80;
    DialogTitleArt(IconKind::VatNumber, QStringLiteral("Controllo partita IVA"))(p, QRectF(10, y, 421, 73));
    DialogTitleArt(IconKind::Question, QStringLiteral("Guida all'utilizzo del software"))(p, QRectF(440, y, 587, 69));
    y += 80;
    DialogTitleArt(IconKind::Info, QStringLiteral("Informazioni su Orbisan"))(p, QRectF(10, y, 392, 54));
    // Hover and pressed states of one button side by side, to compare with the normal buttons
    // above.
    CommandButtonArt(IconKind::Save, QStringLiteral("Salva"), ArtState::Hover)(p, QRectF(420, y, 148, 32));
    CommandButtonArt(IconKind::Save, QStringLiteral("Salva"), ArtState::Pressed)(p, QRectF(580, y, 148, 32));
    // Raised by 20 so the hovered tile lines up with the row.
    TileArt(TileKind::Clienti, ArtState::Hover)(p, QRectF(750, y - 20, 92, 78));
    y += 70;
    BannerArt(TileDrawingArt(TileKind::Magazzino), QStringLiteral("ARTICOLI IN MAGAZZINO"))(p, QRectF(10, y, 833, 44));
    x = 860;
    for (TileKind k : {TileKind::Preventivi, TileKind::Fatture, TileKind::Ricevute}) {
        TileDrawingArt(k)(p, QRectF(x, y - 6, 64, 56));
        x += 74;
    }
}

} // namespace

// Returns 2 for wrong usage, 1 when the image cannot be saved and 0 otherwise.
int main(int argc, char **argv) {
    // The application object must exist before fonts and painting are used.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: orbisan-artsheet FILE.png\n");
        return 2;
    }
    // Installed before any text is drawn.
    InstallFontSubstitutions();
    const int w = 1300;
    // A fixed 1300 × 1600 canvas; anything drawn past its edges is clipped.
    QImage img(w, 1600, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0xF3, 0xF1, 0xF1));
    QPainter p(&img);
    drawSheet(p, w);
    // Painting is ended before the image is saved.
    p.end();
    // QImage::save picks the format from the file suffix.
    if (!img.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "orbisan-artsheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
