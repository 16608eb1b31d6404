/*
 * Shows the inventory dialog for one article type or for all articles. Each show resets the find
 * text, total and status line, reads the type typed in the inventory prompt, loads matching lines
 * and the total from the article archive, and fills the list. A complete load shows the total and
 * the article count. An incomplete one shows the "incompleto" total and a warning naming the
 * failed record or the access failure. Closing clears the list and hides the prompt's waiting
 * notice. Find and print work on the lines already loaded.
 */
#include "warehouse/Riepilogo.h"

#include "common/Controls.h"
#include "common/Fields.h"
#include "common/Registry.h"
#include "common/SharedDialogs.h"
#include "common/Text.h"
#include "platform/Services.h"
#include "warehouse/ArticleMath.h"
#include "warehouse/ArticleRecord.h"
#include "warehouse/Inventory.h"
#include "warehouse/WarehouseHelp.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orb {
namespace {

const QColor kBand(0x2E, 0x4A, 0x7D);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kStatus(0x6A, 0x5A, 0xCD); // slate blue
// This status text is set again at every show and is replaced only when a load completes.
const QString kIdle = QStringLiteral("Il presente inventario contiene 0 articoli.");
// The list spans kW - 40 = 1200 px with 20 px margins. In the bottom row, the status bar ends at
// kW - 300 = 940, Stampa runs from 950 to 1110, and Esci from 1120 to 1220, 20 px short of the
// edge.
constexpr int kW = 1240, kH = 690;

} // namespace

TfrmRiepilogo::TfrmRiepilogo(QWidget *owner)
    : MaximisedDialog(owner, QStringLiteral("frmRiepilogo"), QStringLiteral(" Orbisan - Inventario Merce")) {
    setBackground(QColor(0xE4, 0xE6, 0xEA), Qt::white);
    FormBuilder w(this);
    QWidget *panel = w.centredPanel(QStringLiteral("panContainer"), QSize(kW, kH));
    FormBuilder p = w.in(panel);
    p.shape(QStringLiteral("shpTitolo"), {0, 0, kW, 50}, kBand);
    lblTipologia = p.label(QStringLiteral("lblTipologia"), QRect(20, 0, 210, 50),
                           QStringLiteral("Tipologia selezionata:"), Verdana(12, true), Qt::white);
    titTipologia = p.label(QStringLiteral("titTipologia"), QRect(230, 0, kW - 420, 50), AllArticlesTitle,
                           Verdana(12, true), QColor(0xFF, 0xD7, 0x00));
    imgGuida = p.command(QStringLiteral("imgGuida"), {kW - 168, 9, 148, 32}, IconKind::Help, QStringLiteral("Guida"));

    p.label(QStringLiteral("lblTrovaInfo1"), QPoint(20, 62), msg::FindHow);
    p.label(QStringLiteral("lblTrovaInfo2"), QPoint(20, 82), msg::FindAgain);
    txtTrova = p.edit(QStringLiteral("txtTrova"), QRect(20, 106, 560, 30));
    btnTrova = p.button(QStringLiteral("btnTrova"), QRect(592, 106, 100, 30), QStringLiteral("Trova"));

    lstRecords = new RecordList(panel, true);
    // Courier New is fixed-pitch, so each character takes the same width on every line of the
    // list.
    lstRecords->setFont(ScreenFont(CourierNew(12)));
    lstRecords->setGeometry(20, 148, kW - 40, 420);
    lstRecords->show();

    p.label(QStringLiteral("infValore"), QRect(kW - 520, 578, 160, 30), QStringLiteral("Valore totale:"),
            Verdana(12, true));
    lblTotale = p.label(QStringLiteral("lblTotale"), QRect(kW - 360, 578, 340, 30), QStringLiteral("0,00"),
                        Verdana(12, true), kMaroon, Qt::AlignRight | Qt::AlignVCenter);

    Shape *bar = p.shape(QStringLiteral("shpStato"), {20, kH - 64, kW - 320, 40}, kStatus);
    panInfo = FormBuilder(bar).label(QStringLiteral("panInfo"), QRect(14, 0, kW - 348, 40), kIdle, Tahoma(12),
                                     Qt::white);
    btnStampa = p.button(QStringLiteral("btnStampa"), QRect(kW - 290, kH - 64, 160, 40),
                         QStringLiteral("Stampa inventario"));
    btnEsci = p.button(QStringLiteral("btnEsci"), QRect(kW - 120, kH - 64, 100, 40), QStringLiteral("Esci"));

    // Return in the find field does nothing special.
    DeclareField(txtTrova, PlainField(0, nullptr));
    setTabOrder(txtTrova, btnTrova);
    setTabOrder(btnTrova, lstRecords);
    setTabOrder(lstRecords, btnStampa);
    setTabOrder(btnStampa, btnEsci);
    OnClick(btnTrova, [this] { btnTrovaClick(); });
    OnClick(btnStampa, [this] { btnStampaClick(); });
    OnClick(btnEsci, [this] { btnEsciClick(); });
    OnClick(imgGuida, [this] { imgGuidaClick(); });
}

void TfrmRiepilogo::formShow() {
    // Forgetting the last search text makes the first Trova after a show start a new search.
    m_lastFind.clear();
    txtTrova->clear();
    lblTotale->setText(QStringLiteral("0,00"));
    panInfo->setText(kIdle);
    // The type comes from the prompt's field, not from this window, so the prompt must still exist
    // when this dialog is shown.
    const QString typed = ControlText(frmMenuRiepilogo(), QStringLiteral("txtTipologia"));
    titTipologia->setText(InventoryTitle(typed));

    InventoryResult inv = LoadInventory(programFile(QLatin1String(kArticleFile)), typed);
    lstRecords->take(inv.lines);
    lstRecords->selectRow(0);
    if (inv.complete) {
        lblTotale->setText(InventoryTotalText(inv.total));
        // The count is taken from the filled list, not from the load result.
        panInfo->setText(QStringLiteral("Il presente inventario contiene %1 articoli.").arg(lstRecords->count()));
    } else {
        // A partial sum is not the value of the warehouse: the operator is told, and the total
        // reads as incomplete, also on the printout.
        lblTotale->setText(msg::InventoryIncomplete);
        // A positive failedRecord marks a value that is not a number, and the message receives the
        // record number as %1 and the code as %2. Zero means the archive itself could not be read.
        services().message(MsgKind::Warning,
                           inv.failedRecord > 0
                               ? msg::InventoryValueNotNumber.arg(inv.failedRecord).arg(inv.failedCode)
                               : msg::InventoryAccessFailed,
                           this);
    }
    txtTrova->setFocus(Qt::OtherFocusReason);
}

// The waiting notice was shown by the prompt on mouse press. Hiding it here pairs with that show,
// and a missing prompt or label is skipped.
void TfrmRiepilogo::formClose() {
    lstRecords->clear();
    if (QWidget *prompt = frmMenuRiepilogo())
        if (QLabel *wait = control<QLabel>(prompt, QStringLiteral("lblAttendere")))
            wait->hide();
}

void TfrmRiepilogo::btnTrovaClick() {
    // The typed text and m_lastFind, which is cleared at each show, are handed to ListFindNext; an
    // information box is the kind of message used.
    ListFindNext(lstRecords, txtTrova->text(), m_lastFind, MsgKind::Information, this);
}

void TfrmRiepilogo::btnStampaClick() {
    ListPrintOptions print;
    print.question = msg::PrintInventario;
    // The title and the total line are built from the labels as shown, so an incomplete inventory
    // prints its "incompleto" total.
    print.title = QStringLiteral("Inventario merce - Tipologia: ") + Trim(titTipologia->text());
    print.orientation = PageOrientation::PrinterDefault;
    print.emptyNotice = MsgKind::Information;
    print.totals = {QStringLiteral("VALORE TOTALE: ") + Trim(lblTotale->text())};
    ListPrintout(this, lstRecords->store(), print);
}

void TfrmRiepilogo::imgGuidaClick() { OpenHelp(this, InventarioHelpTopic()); }

} // namespace orb
