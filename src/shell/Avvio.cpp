#include "shell/Avvio.h"

#include "common/Contacts.h"
#include "common/Controls.h"
#include "common/Registry.h"
#include "platform/Artwork.h"
#include "platform/OpenURL.h"
#include "shell/AvvioHelp.h"
#include "shell/Guida.h"
#include "shell/Info.h"
#include "shell/Splash.h"
#include "shell/StartUp.h"

#include <QUrl>

namespace orb {
namespace {

const QColor kLavender(0xD7, 0xD1, 0xFD);

// One launcher entry: the object names of its picture and caption, the caption text, the art kind,
// placement, and the member command both controls run.
struct Tile {
    const char *picture;
    const char *caption;
    const char *text;
    TileKind kind;
    QRect pictureRect;
    QPoint captionAt;
    void (TfrmAvvio::*command)();
};

// The table order is the creation order of the controls. The first row sits at y 162 and the
// second at y 393, with captions placed below their pictures.
const Tile kTiles[] = {
    {"imgClienti", "btnClienti", "CLIENTI", TileKind::Clienti, {22, 162, 185, 157}, {25, 324}, &TfrmAvvio::imgClientiClick},
    {"imgComputer", "btnComputer", "COMPUTER", TileKind::Computer, {214, 162, 185, 157}, {217, 324},
     &TfrmAvvio::imgComputerClick},
    {"imgContratti", "btnContratti", "CONTRATTI", TileKind::Contratti, {406, 162, 185, 157}, {409, 324},
     &TfrmAvvio::imgContrattiClick},
    {"imgMagazzino", "btnMagazzino", "MAGAZZINO", TileKind::Magazzino, {598, 162, 185, 157}, {601, 324},
     &TfrmAvvio::imgMagazzinoClick},
    {"imgInventario", "btnInventario", "INVENTARIO", TileKind::Inventario, {791, 162, 182, 155}, {793, 324},
     &TfrmAvvio::imgInventarioClick},
    {"imgLavoro", "btnLavoro", "SCHEDE LAVORO", TileKind::Lavoro, {22, 393, 185, 157}, {25, 555},
     &TfrmAvvio::imgLavoroClick},
    {"imgPreventivi", "btnPreventivi", "PREVENTIVI", TileKind::Preventivi, {215, 393, 182, 155}, {217, 555},
     &TfrmAvvio::imgPreventiviClick},
    {"imgRicevute", "btnRicevute", "RICEVUTE", TileKind::Ricevute, {407, 393, 182, 155}, {409, 555},
     &TfrmAvvio::imgRicevuteClick},
    {"imgFatture", "btnFatture", "FATTURE", TileKind::Fatture, {599, 393, 182, 155}, {601, 555},
     &TfrmAvvio::imgFattureClick},
    {"imgStatistiche", "btnStatistiche", "STATISTICHE", TileKind::Statistiche, {791, 393, 182, 155}, {793, 555},
     &TfrmAvvio::imgStatisticheClick},
};

// The site's name as people type it: the host of the address.
QString siteName() { return QUrl(kWebSite).host(); }

} // namespace

TfrmAvvio::TfrmAvvio() : MainWindow(QStringLiteral("frmAvvio"), QStringLiteral(" Orbisan")) {
    setBackground(kLavender, Qt::white);
    FormBuilder w(this);
    QWidget *pan = w.centredPanel(QStringLiteral("panContainer"), QSize(995, 692));
    FormBuilder b = w.in(pan);
    b.shape(QStringLiteral("shpSfondo"), {4, 4, 986, 684}, Qt::white);

    for (const Tile &t : kTiles) {
        // The picture starts with no art. setStates then supplies the art for each state.
        Picture *tile = b.picture(QLatin1String(t.picture), t.pictureRect, {});
        const TileKind kind = t.kind;
        // Kind and text are copied into the lambdas, so the art callbacks hold their own values
        // rather than referring to the loop entry.
        tile->setStates([kind](ArtState s) { return TileArt(kind, s); });
        // Every caption bar has the same 180 by 36 size, placed at the table's point.
        Picture *caption = b.picture(QLatin1String(t.caption), QRect(t.captionAt, QSize(180, 36)), {});
        const QString text = QLatin1String(t.text);
        caption->setStates([text](ArtState s) { return CaptionBarArt(text, s); });
        const auto command = t.command;
        // Picture and caption share the command, so clicking either does the same thing.
        OnClick(tile, [this, command] { (this->*command)(); });
        OnClick(caption, [this, command] { (this->*command)(); });
    }

    b.picture(QStringLiteral("imgTecnico"), {70, 12, 103, 87}, IconArt(IconKind::Technician), false);
    b.picture(QStringLiteral("imgLogo"), {180, 30, 744, 57}, TitleArt(QStringLiteral("Orbisan")), false);
    b.picture(QStringLiteral("imgSottotitolo"), {17, 104, 961, 22},
              BarArt(QStringLiteral("Software per gestire interventi di riparazione e assistenza tecnica su "
                                    "computer, periferiche e programmi.")),
              false);
    OnClick(b.picture(QStringLiteral("imgInfo"), {14, 14, 30, 30}, IconArt(IconKind::Info)),
            [this] { imgInfoClick(); });
    OnClick(b.picture(QStringLiteral("imgGuida"), {952, 16, 29, 28}, IconArt(IconKind::Question)),
            [this] { imgGuidaClick(); });
    // The bar shows the host part of kWebSite, and clicking it opens the full address.
    OnClick(b.picture(QStringLiteral("imgSito"), {17, 630, 961, 22},
                      BarArt(QStringLiteral("Visita il sito web di Orbisan: ") + siteName())),
            [this] { imgSitoClick(); });
    OnClick(b.picture(QStringLiteral("imgCopyright"), {16, 660, 23, 22}, IconArt(IconKind::Copyright)),
            [this] { imgCopyrightClick(); });
    OnClick(b.picture(QStringLiteral("imgEsci"), {960, 662, 17, 18}, IconArt(IconKind::SmallExit)),
            [this] { imgEsciClick(); });
}

void TfrmAvvio::showTile(QWidget *window) {
    // A null window is skipped, so a tile whose window is not available does nothing.
    if (window)
        HandOver(this, window);
}

void TfrmAvvio::imgClientiClick() { showTile(frmAnagrafica()); }
void TfrmAvvio::imgComputerClick() { showTile(frmComputer()); }
void TfrmAvvio::imgContrattiClick() { showTile(frmContratti()); }
void TfrmAvvio::imgMagazzinoClick() { showTile(frmMagazzino()); }
// The Inventario tile opens frmMenuRiepilogo, not an inventory list directly.
void TfrmAvvio::imgInventarioClick() { showTile(frmMenuRiepilogo()); }
void TfrmAvvio::imgLavoroClick() { showTile(frmLavoro()); }
void TfrmAvvio::imgPreventiviClick() { showTile(frmPreventivi()); }
void TfrmAvvio::imgRicevuteClick() { showTile(frmRicevute()); }
void TfrmAvvio::imgFattureClick() { showTile(frmFatture()); }

void TfrmAvvio::imgStatisticheClick() {
    // Closing the menu without a choice must come back here, whatever a previous visit left.
    SetControlText(frmMenuStats(), QStringLiteral("lblMemory"), QStringLiteral("avvio"));
    showTile(frmMenuStats());
}

void TfrmAvvio::imgInfoClick() { ShowInfoWindow(this); }
void TfrmAvvio::imgCopyrightClick() { ShowSplashWindow(this); }
void TfrmAvvio::imgGuidaClick() { ShowHelpTopic(this, LauncherHelpTopic()); }
void TfrmAvvio::imgSitoClick() { TMisc::Open(kWebSite); }
void TfrmAvvio::imgEsciClick() { RequestProgramEnd(); }

// Closing the launcher by any means is treated like its exit icon.
void TfrmAvvio::formClose() { RequestProgramEnd(); }

} // namespace orb
