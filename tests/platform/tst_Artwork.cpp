#include "TestSupport.h"
#include "platform/Artwork.h"
#include "platform/Fonts.h"

#include <QTest>

using namespace orb;

namespace {

const QList<IconKind> AllIcons = {
    IconKind::New, IconKind::Duplicate, IconKind::Attach, IconKind::Save, IconKind::Find, IconKind::Print,
    IconKind::Export, IconKind::ListAvailable, IconKind::ListOrder, IconKind::Web, IconKind::Help, IconKind::Exit,
    IconKind::Delete, IconKind::Calculate, IconKind::Import, IconKind::Logo, IconKind::Numbering, IconKind::Today,
    IconKind::Plus, IconKind::Minus, IconKind::Customer, IconKind::Computer, IconKind::Info, IconKind::Question,
    IconKind::Copyright, IconKind::Globe, IconKind::Envelope, IconKind::Pdf, IconKind::Padlock, IconKind::Key,
    IconKind::Attachment, IconKind::SmallDelete, IconKind::SmallExit, IconKind::Technician, IconKind::TaxCode,
    IconKind::VatNumber, IconKind::PaymentCard, IconKind::Iban, IconKind::Chip, IconKind::Plug, IconKind::Keyboard,
    IconKind::Check,
};

const QList<TileKind> AllTiles = {
    TileKind::Clienti, TileKind::Computer, TileKind::Contratti, TileKind::Magazzino, TileKind::Inventario,
    TileKind::Lavoro, TileKind::Preventivi, TileKind::Ricevute, TileKind::Fatture, TileKind::Statistiche,
};

const QStringList TileNames = {"CLIENTI", "COMPUTER", "CONTRATTI", "MAGAZZINO", "INVENTARIO",
                               "SCHEDE LAVORO", "PREVENTIVI", "RICEVUTE", "FATTURE", "STATISTICHE"};

// Pixels that differ from the transparent background.
int inkPixels(const QImage &img) {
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
            if (qRed(c) > 230 && qGreen(c) > 230 && qBlue(c) > 230)
                ++n;
        }
    return n;
}

struct Named {
    QString name;
    ArtFn art;
    QSize size;
};

QList<Named> everyArt() {
    QList<Named> out;
    for (IconKind k : AllIcons) {
        out.append({QStringLiteral("button %1").arg(int(k)), CommandButtonArt(k, QStringLiteral("Esporta archivio")), {148, 32}});
        out.append({QStringLiteral("icon %1").arg(int(k)), IconArt(k), {30, 30}});
        out.append({QStringLiteral("dialog title %1").arg(int(k)), DialogTitleArt(k, QStringLiteral("Controllo IBAN")), {421, 73}});
    }
    for (NavArrow a : {NavArrow::First, NavArrow::Previous, NavArrow::Next, NavArrow::Last})
        out.append({QStringLiteral("arrow %1").arg(int(a)), NavArrowArt(a), {25, 25}});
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

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutions(); }

    // Every drawing paints something at its design size, and at sizes far from it.
    void everyDrawingPaints() {
        for (const Named &n : everyArt()) {
            for (const qreal scale : {1.0, 0.4, 3.0}) {
                const QSize size = (QSizeF(n.size) * scale).toSize().expandedTo(QSize(1, 1));
                const QImage img = ArtImage(n.art, size);
                QVERIFY2(inkPixels(img) > size.width() * size.height() / 50, qPrintable(n.name));
            }
        }
    }

    // The launcher's captions show their text: longer captions whiten more pixels than a
    // bar without text, and nothing is drawn outside the rectangle.
    void captionShowsText() {
        const int blank = whitePixels(ArtImage(CaptionBarArt(QString()), {180, 36}));
        const int shortText = whitePixels(ArtImage(CaptionBarArt(QStringLiteral("FATTURE")), {180, 36}));
        const int longText = whitePixels(ArtImage(CaptionBarArt(QStringLiteral("SCHEDE LAVORO")), {180, 36}));
        QVERIFY(shortText > blank + 50);
        QVERIFY(longText > shortText);
    }

    // Drawn into a rectangle away from the origin, a picture stays inside it.
    void staysInsideItsRectangle() {
        QImage img(400, 300, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        const QRect target(100, 80, 148, 32);
        {
            QPainter p(&img);
            CommandButtonArt(IconKind::Save, QStringLiteral("Salva"))(p, target);
            TileArt(TileKind::Statistiche)(p, QRect(200, 150, 185, 157).intersected(img.rect()));
        }
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qAlpha(img.pixel(x, y)) > 0)
                    QVERIFY2(target.adjusted(-1, -1, 1, 1).contains(x, y) || QRect(200, 150, 200, 150).contains(x, y),
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }

    // A sheet of everything, for looking at (not checked).
    void sheet() {
        const int w = 1300;
        QImage img(w, 1500, QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(0xF3, 0xF1, 0xF1));
        QPainter p(&img);
        int x = 10, y = 10;
        // buttons
        const QStringList captions = {"Nuovo", "Duplica", "Allega file", "Salva", "Trova", "Stampa",
                                      "Esporta archivio", "Disponibili ora", "Da ordinare", "Cerca sul Web",
                                      "Guida", "Esci", "Cancella", "Calcola", "Importa", "Logo", "Numerazione",
                                      "Oggi", "Aumenta", "Diminuisci", "Cliente", "Computer"};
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
        for (IconKind k : AllIcons) {
            IconArt(k)(p, QRectF(x, y, 30, 30));
            x += 38;
        }
        y += 40;
        x = 10;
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
        y += 200;
        x = 10;
        TitleArt(QStringLiteral("Orbisan"), QStringLiteral("Gestione assistenza tecnica e vendita computer"))(p, QRectF(x, y, 744, 57));
        TitleArt(QStringLiteral("Orbisan - Accesso"))(p, QRectF(x + 760, y, 261, 28));
        y += 66;
        BarArt(QStringLiteral("Software per gestire interventi di riparazione e assistenza tecnica su computer, "
                              "periferiche e programmi."))(p, QRectF(x, y, 961, 22));
        y += 30;
        BarArt(QStringLiteral("www.orbisan.it"), QColor(0xE0, 0x7F, 0x16))(p, QRectF(x, y, 961, 22));
        y += 32;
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
        CommandButtonArt(IconKind::Save, QStringLiteral("Salva"), ArtState::Hover)(p, QRectF(420, y, 148, 32));
        CommandButtonArt(IconKind::Save, QStringLiteral("Salva"), ArtState::Pressed)(p, QRectF(580, y, 148, 32));
        TileArt(TileKind::Clienti, ArtState::Hover)(p, QRectF(750, y - 20, 92, 78));
        p.end();
        const QString path = QStringLiteral(ORB_BINARY_DIR "/artwork-sheet.png");
        QVERIFY(img.save(path));
    }
};

QTEST_MAIN(TestArtwork)
#include "tst_Artwork.moc"
