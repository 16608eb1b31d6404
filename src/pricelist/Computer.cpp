/*
 * The computer price-list card window. Design() describes the card to CardWindow: its archive,
 * table, section icons, printed lines, help and the height reserved below the grid. The
 * constructor adds the standard card commands plus the availability lists and the web search, then
 * builds the two lower rows of frames. File-scope WriteBackEntry objects tie the picker and the
 * attachment dialog to this editor, and LoadChosenComputer copies a chosen record into the open
 * editor.
 */
#include "pricelist/Computer.h"

#include "common/Controls.h"
#include "common/Registry.h"
#include "common/WebSearch.h"
#include "common/WriteBack.h"
#include "platform/Services.h"
#include "pricelist/ComputerHelp.h"
#include "pricelist/ComputerRecord.h"
#include "pricelist/Satellites.h"

#include <QLabel>

namespace orb {
namespace {

// Shown by cmdWebClick. Each check stops before the search and moves the focus to the empty field.
const QString kWebNeedsBrand = QStringLiteral(
    "Attenzione: per poter effettuare una ricerca sul Web è necessario compilare il campo relativo alla marca del "
    "computer.");
const QString kWebNeedsModel = QStringLiteral(
    "Attenzione: per poter effettuare una ricerca sul Web è necessario compilare il campo relativo al modello del "
    "computer.");

// The frames of one row under the large frame: a caption above a field, 64 pixels high.
constexpr int kRowFrame = 64, kFieldY = 28, kFieldHeight = 24, kGap = 8, kIcon = 44, kColumnGap = 12;

// Built anew for each window and handed to the CardWindow base constructor.
CardDesign Design() {
    CardDesign d;
    d.reference = QStringLiteral("frmComputer");
    d.caption = QStringLiteral(" Orbisan - Listino Computer");
    d.archive = QLatin1String(kComputerFile);
    d.table = &ComputerTable();
    d.sections = {IconKind::Computer, IconKind::Chip, IconKind::Plug};
    d.tag = QStringLiteral("computer");
    d.printTitle = QStringLiteral("SCHEDA COMPUTER");
    d.printed = {
        {{}, "{Tipologia}"}, {{}, "{Codice}"}, {{}, "€ {Prezzo}"}, {"Marca e modello:", "{Marca} {Modello}"},
        {{}, "{Anno}"}, {{}, "{OS}"}, {{}, "{Software}"}, {{}, "{Processore}"}, {{}, "{RAM}"}, {{}, "{Disco}"},
        {{}, "{Madre}"}, {"Lettori/Masterizzatori:", "{Lettori}"}, {{}, "{Audio}"}, {{}, "{Video}"},
        {{}, "{Rete}"}, {"Modem/Router:", "{Modem}"}, {{}, "{Memoria}"}, {{}, "{Accessori}"}, {{}, "{Note}"},
        {{}, "{Disponibile}"},
    };
    d.help = &ComputerHelpTopic();
    // Every access failure is an error box (CardBoxes' default); a copy keeps its attachments.
    d.lowerHeight = 2 * (kGap + kRowFrame);
    // The lowerHeight above reserves two rows, each an 8-pixel gap plus a 64-pixel frame: 2 * (8 +
    // 64) = 144 pixels, which is exactly what buildOwnFrames stacks.
    return d;
}

} // namespace

// buildOwnFrames uses lowerArea() and gridRect() from the base, so it can only run once the base
// is constructed from Design().
TfrmComputer::TfrmComputer() : CardWindow(Design()) {
    // Find and Export pass this window's own handlers. The three custom entries give a name, an
    // icon, a label, a tooltip and a handler.
    setCommands({
        command(CardAction::New),
        command(CardAction::Duplicate),
        command(CardAction::Attach),
        command(CardAction::Save),
        command(CardAction::Find, [this] { cmdTrovaClick(); }),
        command(CardAction::Print),
        command(CardAction::Export, [this] { cmdEsportaClick(); }),
        {"cmdDisponibili", IconKind::ListAvailable, "Disponibili ora",
         "Visualizza il riepilogo dei computer disponibili subito.", [this] { cmdDisponibiliClick(); }},
        {"cmdIndisponibili", IconKind::ListOrder, "Da ordinare",
         "Visualizza il riepilogo dei computer disponibili su ordinazione.", [this] { cmdIndisponibiliClick(); }},
        {"cmdWeb", IconKind::Web, "Cerca sul Web",
         "Cerca sul Web, tramite Google, informazioni relative alla marca e modello del computer corrente.",
         [this] { cmdWebClick(); }},
        command(CardAction::Help),
        command(CardAction::Exit),
    });
    buildOwnFrames();
}

// Monitor, keyboard and mouse in one row; the notes and, beside them, the availability box.
void TfrmComputer::buildOwnFrames() {
    const QRect area = lowerArea();
    // Keyboard and mouse line up with the model and year columns above.
    const QRect marca = gridRect(0, 0, 0, 5), tastiera = gridRect(0, 0, 5, 4), anno = gridRect(0, 0, 9, 3);
    // First row: its top sits one gap below the lower area's top, and it spans the full width.
    Shape *peri = frame(QStringLiteral("shpPeriferiche"), QRect(area.x(), area.y() + kGap, area.width(), kRowFrame));
    // The monitor field runs from 16 pixels in to the right edge of the brand column, so its width
    // is marca.right() + 1 - 16.
    placeField(QStringLiteral("txtMonitor"), peri, QRect(16, kFieldY, marca.right() + 1 - 16, kFieldHeight));
    placeField(QStringLiteral("txtTastiera"), peri, QRect(tastiera.x(), kFieldY, tastiera.width(), kFieldHeight));
    // The icon is centred vertically in the 64-pixel frame: (64 - 44) / 2 = 10 pixels from its
    // top.
    sectionIcon(peri, 4, QRect(anno.x(), (kRowFrame - kIcon) / 2, kIcon, kIcon), IconKind::Keyboard);
    // The mouse field starts after the icon and a 12-pixel gap (anno.x() + 56) and ends at the
    // right edge of the year column.
    const int mouseX = anno.x() + kIcon + kColumnGap;
    placeField(QStringLiteral("txtMouse"), peri, QRect(mouseX, kFieldY, anno.right() + 1 - mouseX, kFieldHeight));

    // The second row's top is area.y() + 2 * 8 + 64 = area.y() + 80. The availability frame's
    // width is the distance from the year column's x to the area's right edge, plus 16.
    const int noteTop = area.y() + 2 * kGap + kRowFrame, availWidth = area.width() - anno.x() + 16;
    // The notes frame takes the rest of the row, less an 8-pixel gap before the availability
    // frame.
    Shape *notes = frame(QStringLiteral("shpNote"),
                         QRect(area.x(), noteTop, area.width() - availWidth - kGap, kRowFrame));
    // The note field is inset 16 pixels on each side of its frame.
    placeField(QStringLiteral("txtNote"), notes, QRect(16, kFieldY, notes->width() - 32, kFieldHeight));
    Shape *avail = frame(QStringLiteral("shpDisponibile"),
                         QRect(area.x() + area.width() - availWidth, noteTop, availWidth, kRowFrame));
    builder(avail).picture(QStringLiteral("imgDisponibile"), QRect(16, (kRowFrame - kIcon) / 2, kIcon, kIcon),
                           IconArt(IconKind::Check), false);
    // The 26-pixel check box is centred vertically, (64 - 26) / 2 = 19, and placed just right of
    // the check picture.
    QWidget *box = placeField(QStringLiteral("chkDisponibile"), avail,
                              QRect(16 + kIcon + kColumnGap, (kRowFrame - 26) / 2, 200, 26));
    // placeField returns the placed widget, which is what lets the hint attach to the check box.
    hints()->hint(box, QStringLiteral("Spunta questa casella per annotare che il computer è disponibile subito."));
}

// The picker gets this card's tag, "computer" from Design(), which is the same key that kPicked
// registers.
void TfrmComputer::cmdTrovaClick() { ShowTrovaComputer(this, tag()); }
void TfrmComputer::cmdEsportaClick() { ShowExpComputer(this); }
void TfrmComputer::cmdDisponibiliClick() { ShowDisponibili(this); }
void TfrmComputer::cmdIndisponibiliClick() { ShowDaOrdinare(this); }

// Does nothing when frmComputer() gives no editor.
void LoadChosenComputer(const RecordView &record, int number) {
    QWidget *editor = frmComputer();
    if (!editor)
        return;
    // The whole record is loaded first, and then the position label is set from number.
    LoadRecordIntoControls(record.record(), editor);
    SetControlText(editor, QStringLiteral("lblPosizione"), QString::number(number));
}

namespace {
// The picker and the attachment dialog write back into this editor when it called them.
const WriteBackEntry kPicked(QStringLiteral("frmTrovaComputer"), QStringLiteral("computer"), LoadChosenComputer);
// Unlike kPicked, this entry names the target window rather than passing a loader.
const WriteBackEntry kAttached(QStringLiteral("frmAllegaCartella"), QStringLiteral("computer"),
                               QStringLiteral("frmComputer"));
} // namespace

// The brand is checked before the model, so when both are empty only the brand warning appears and
// the focus goes to txtMarca.
void TfrmComputer::cmdWebClick() {
    const QString brand = TrimmedText(this, QStringLiteral("txtMarca"));
    const QString model = TrimmedText(this, QStringLiteral("txtModello"));
    if (brand.isEmpty()) {
        services().message(MsgKind::Warning, kWebNeedsBrand, this);
        FocusControl(this, QStringLiteral("txtMarca"));
        return;
    }
    if (model.isEmpty()) {
        services().message(MsgKind::Warning, kWebNeedsModel, this);
        FocusControl(this, QStringLiteral("txtModello"));
        return;
    }
    // Reached only when both brand and model are non-empty.
    OpenWebSearch(this, brand, model);
}

} // namespace orb
