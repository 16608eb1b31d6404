/*
 * Shows the inventory prompt: a type box, a Visualizza button, a waiting notice, help and exit.
 * Pressing Visualizza shows the notice at once. The click then opens the inventory as a modal
 * window. The inventory reads the typed type from txtTipologia and hides the notice when it
 * closes. Each show clears the type box and gives it the focus.
 */
#include "warehouse/MenuRiepilogo.h"

#include "common/Fields.h"
#include "common/SharedDialogs.h"
#include "warehouse/Riepilogo.h"
#include "warehouse/WarehouseHelp.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orb {
namespace {

const QColor kBand(0x2E, 0x4A, 0x7D);     // title and footer bands, slate blue
const QColor kDarkBlue(0x16, 0x3A, 0x78);
const QColor kDarkCyan(0x00, 0x8B, 0x8B);
// The footer is placed from the panel size. The band starts at kH - 80 = 390, and the buttons
// start at kH - 56 = 414 and end at 446. Exit sits at kW - 172 = 728, so its right edge at 876 is
// 24 px from the panel's right edge, matching Guida's 24 px margin on the left.
constexpr int kW = 900, kH = 470;

} // namespace

TfrmMenuRiepilogo::TfrmMenuRiepilogo()
    : MainWindow(QStringLiteral("frmMenuRiepilogo"), QStringLiteral(" Orbisan - Inventario Merce")) {
    setBackground(QColor(0xE4, 0xE6, 0xEA), Qt::white);
    FormBuilder w(this);
    QWidget *panel = w.centredPanel(QStringLiteral("panContainer"), QSize(kW, kH));
    FormBuilder p = w.in(panel);
    p.shape(QStringLiteral("shpTitolo"), {0, 0, kW, 90}, Qt::white, QColor(0xB4, 0xC2, 0xD6));
    p.picture(QStringLiteral("imgTitolo"), {150, 12, 600, 66}, TitleArt(QStringLiteral("Inventario Merce")), false);

    Shape *box = p.gradient(QStringLiteral("shpRiquadro"), {40, 120, kW - 80, 170}, Qt::white,
                            QColor(0xF1, 0xF5, 0xFA), QColor(0xB4, 0xC2, 0xD6));
    FormBuilder b = p.in(box);
    b.picture(QStringLiteral("imgOperatore"), {24, 35, 100, 100}, IconArt(IconKind::Technician), false);
    lblApri = b.label(QStringLiteral("lblApri"), QRect(150, 34, 640, 24),
                      QStringLiteral("Indicare una tipologia di articoli e premere il pulsante Visualizza."),
                      Verdana(12, true), kDarkBlue);
    txtTipologia = b.edit(QStringLiteral("txtTipologia"), QRect(150, 70, 470, 44), QString(), Verdana(22, true));
    btnVisualizza = b.button(QStringLiteral("btnVisualizza"), QRect(640, 70, 140, 44), QStringLiteral("Visualizza"),
                             Verdana(12, true));

    p.shape(QStringLiteral("shpInformazioni"), {40, 305, kW - 80, 56}, kBand);
    lblInformazioni = p.label(QStringLiteral("lblInformazioni"), QRect(56, 305, kW - 112, 56),
                              QStringLiteral("Per ottenere l'inventario di tutti gli articoli in magazzino, premere "
                                             "il pulsante Visualizza senza indicare alcuna tipologia."),
                              Verdana(12), Qt::white);
    lblInformazioni->setWordWrap(true);

    p.shape(QStringLiteral("shpPiede"), {0, kH - 80, kW, 80}, QColor(0xF1, 0xF5, 0xFA), QColor(0xB4, 0xC2, 0xD6));
    imgGuida = p.command(QStringLiteral("imgGuida"), {24, kH - 56, 148, 32}, IconKind::Help, QStringLiteral("Guida"));
    lblAttendere = p.label(QStringLiteral("lblAttendere"), QRect(190, kH - 56, 500, 32),
                           QStringLiteral("Caricamento inventario in corso. Attendere..."), Verdana(12), kDarkCyan);
    lblAttendere->hide();
    imgEsci = p.command(QStringLiteral("imgEsci"), {kW - 172, kH - 56, 148, 32}, IconKind::Exit, QStringLiteral("Esci"));

    // No limit, no key filter; Return does not start the inventory.
    FieldRules rules = PlainField(0, nullptr);
    DeclareField(txtTipologia, rules);
    setTabOrder(txtTipologia, btnVisualizza);

    // The notice is shown on press rather than on click, so it is already visible while the click
    // handler opens the inventory and runs its load.
    OnPress(btnVisualizza, [this] { btnVisualizzaMouseDown(); });
    OnClick(btnVisualizza, [this] { btnVisualizzaClick(); });
    OnClick(imgGuida, [this] { imgGuidaClick(); });
    OnClick(imgEsci, [this] { imgEsciClick(); });
}

void TfrmMenuRiepilogo::formShow() {
    // Clearing the type on every show means an empty Visualizza lists every article, as the
    // information band says.
    txtTipologia->clear();
    txtTipologia->setFocus(Qt::OtherFocusReason);
}

void TfrmMenuRiepilogo::btnVisualizzaMouseDown() { lblAttendere->show(); }

// The notice stays while the inventory is open; the inventory hides it when it closes.
void TfrmMenuRiepilogo::btnVisualizzaClick() { ModalSatellite<TfrmRiepilogo>(this); }

void TfrmMenuRiepilogo::imgGuidaClick() { OpenHelp(this, InventarioHelpTopic()); }

} // namespace orb
