/*
 * Shows the attachment dialog, with three slots of a read-only path, a description and Sfoglia,
 * Apri and delete commands. OpenAttachmentDialog fills the six fields from the calling editor's
 * labels. Installing it into the shared dialog hook at static initialisation lets every card
 * editor reach it. Sfoglia accepts a chosen path only if the card can store it whole. Delete
 * clears a slot, and each path write re-evaluates whether that slot's Apri is enabled. Applica
 * writes the six trimmed fields back into the caller found through the window reference in
 * lblMemory, then closes.
 */
#include "shell/AllegaCartella.h"

#include "common/Controls.h"
#include "common/Fields.h"
#include "common/Registry.h"
#include "common/SharedDialogs.h"
#include "common/Text.h"
#include "common/WriteBack.h"
#include "platform/Ansi.h"
#include "platform/Artwork.h"
#include "platform/Services.h"
#include "platform/OpenURL.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <optional>

namespace orb {
namespace {

// The capacity of the record fields that keep an attachment's path.
constexpr int PathCapacity = 250;

// Slot gradient colour and the grey used for the read-only path text.
const QColor SlotBlue(0xA8, 0xCA, 0xE5);
const QColor PathGrey(0x80, 0x80, 0x80);

// The 250 in this warning must be kept equal to PathCapacity.
const QString TooLong = QStringLiteral(
    "Attenzione: il percorso del file scelto è troppo lungo (più di 250 caratteri) e non può essere memorizzato "
    "nella scheda.");
const QString NotStorable = QStringLiteral(
    "Attenzione: il percorso del file scelto contiene caratteri che non possono essere memorizzati nella scheda. "
    "Rinominare il file o spostarlo in una cartella con un nome più semplice.");

// Zero-pads to two digits for control names: two(3) gives "03", two(12) gives "12".
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

TfrmAllegaCartella::TfrmAllegaCartella(QWidget *owner)
    : FixedDialog(owner, QStringLiteral("frmAllegaCartella"), QStringLiteral(" Allega file"), {634, 534}) {
    setBackground(QColor(0xEB, 0xE9, 0xE9), Qt::white);
    FormBuilder window(this);
    // All controls below are placed inside this centred panel, in panel coordinates.
    FormBuilder b = window.in(window.centredPanel(QStringLiteral("panSfondo"), {609, 503}));
    b.shape(QStringLiteral("shpSfondo"), {8, 8, 593, 433}, Qt::white);
    b.picture(QStringLiteral("imgLogo"), {20, 20, 46, 47}, IconArt(IconKind::Attachment), false);
    b.label(QStringLiteral("lblRigo01"), QPoint(80, 18),
            QStringLiteral("Selezionare i file da allegare alla scheda corrente servendosi del pulsante Sfoglia."));
    b.label(QStringLiteral("lblRigo02"), QPoint(80, 34),
            QStringLiteral("Quindi fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche."));
    b.label(QStringLiteral("lblRigo03"), QPoint(80, 50),
            QStringLiteral("Per aprire un file è sufficiente premere il pulsante Apri."));

    // Tab order follows creation: path, Sfoglia, Apri, description of each slot in turn.
    FieldRules plain;
    // The slot fields opt out of glow and of key-up, key-down and exit handling.
    plain.glow = false;
    plain.keyUp = KeyUpRule::None;
    plain.keyDown = KeyDownRule::None;
    plain.exit = ExitRule::None;
    for (int i = 0; i < 3; ++i) {
        // Slots stack 120 pixels apart. Slot 3 (i = 2) draws its gradient from y 320 to 433, just
        // inside the white background that ends at 441.
        const int y = 120 * i;
        const QString n = two(i + 1);
        b.gradient(QStringLiteral("shpFile") + n, {16, 80 + y, 577, 113}, SlotBlue, Qt::white);
        // Field captions are numbered across slots: slot i gets lblCampo 2i+1 and 2i+2, so slot 2
        // has lblCampo03 and lblCampo04.
        b.label(QStringLiteral("lblCampo") + two(2 * i + 1), QPoint(28, 90 + y),
                QStringLiteral("Percorso %1° file allegato:").arg(i + 1));
        b.label(QStringLiteral("lblCampo") + two(2 * i + 2), QPoint(28, 140 + y),
                QStringLiteral("Descrizione %1° file allegato:").arg(i + 1));
        Slot &s = m_slots[i];
        s.file = b.edit(QStringLiteral("txtFile") + n, {28, 108 + y, 338, 22}, {}, Verdana(12, true));
        // Read-only so the path changes only through Sfoglia, delete or the caller's filling, all
        // of which re-run txtFileChange.
        s.file->setReadOnly(true);
        QPalette pal = s.file->palette();
        pal.setColor(QPalette::Text, PathGrey);
        s.file->setPalette(pal);
        DeclareField(s.file, plain);
        auto *cancella = b.picture(QStringLiteral("imgCancella") + n, {370, 108 + y, 22, 22},
                                   IconArt(IconKind::SmallDelete));
        auto *sfoglia = b.button(QStringLiteral("btnSfoglia") + n, {400, 104 + y, 86, 28}, QStringLiteral("Sfoglia..."));
        s.apri = b.button(QStringLiteral("btnApri") + n, {494, 104 + y, 86, 28}, QStringLiteral("Apri"));
        // Starts disabled. formShow enables Apri for each slot whose path the caller filled in.
        s.apri->setEnabled(false);
        s.desc = b.edit(QStringLiteral("txtDesc") + n, {28, 158 + y, 552, 22}, {}, Verdana(12, true));
        DeclareField(s.desc, plain);

        // Handlers capture the index, not a slot, and read m_slots[i] when clicked, so they always
        // see the member array's entry.
        OnClick(sfoglia, [this, i] { btnSfogliaClick(m_slots[i]); });
        OnClick(s.apri, [this, i] { btnApriClick(m_slots[i]); });
        OnClick(cancella, [this, i] { imgCancellaClick(m_slots[i]); });

        (i == 0 ? imgCancella01 : i == 1 ? imgCancella02 : imgCancella03) = cancella;
        (i == 0 ? btnSfoglia01 : i == 1 ? btnSfoglia02 : btnSfoglia03) = sfoglia;
    }
    // Public per-number aliases of the slots, read by OpenAttachmentDialog's filler.
    txtFile01 = m_slots[0].file;
    txtFile02 = m_slots[1].file;
    txtFile03 = m_slots[2].file;
    txtDesc01 = m_slots[0].desc;
    txtDesc02 = m_slots[1].desc;
    txtDesc03 = m_slots[2].desc;
    btnApri01 = m_slots[0].apri;
    btnApri02 = m_slots[1].apri;
    btnApri03 = m_slots[2].apri;

    btnAnnulla = b.button(QStringLiteral("btnAnnulla"), {312, 456, 126, 32}, QStringLiteral("Annulla"));
    btnApplica = b.button(QStringLiteral("btnApplica"), {447, 456, 154, 32}, QStringLiteral("Applica e chiudi"));
    // Hidden label carrying the reference that btnApplicaClick uses to find the window to write
    // back to.
    lblMemory = b.hidden(QStringLiteral("lblMemory"));
    OnClick(btnAnnulla, [this] { btnAnnullaClick(); });
    OnClick(btnApplica, [this] { btnApplicaClick(); });
}

void TfrmAllegaCartella::btnSfogliaClick(const Slot &slot) {
    std::optional<QString> path;
    // If the file chooser throws anything, the slot is emptied and its Apri disabled rather than
    // left in an unknown state.
    try {
        path = services().openFile(QStringLiteral("Selezionare il file da allegare:"),
                                   QStringLiteral("Tutti i file (*.*)"), this);
    } catch (...) {
        slot.file->clear();
        txtFileChange(slot);
        return;
    }
    // No value means the chooser was cancelled. The slot keeps its current path.
    if (!path)
        return;
    // A path the card cannot store whole would be cut or altered there and could no longer
    // be opened: it is refused and the slot keeps what it had.
    if (path->size() > PathCapacity) {
        services().message(MsgKind::Warning, TooLong, this);
        return;
    }
    // Paths with characters outside what AnsiCanEncode accepts are refused with a warning. Nothing
    // is written to the slot.
    if (!AnsiCanEncode(*path)) {
        services().message(MsgKind::Warning, NotStorable, this);
        return;
    }
    slot.file->setText(*path);
    txtFileChange(slot);
}

void TfrmAllegaCartella::btnApriClick(const Slot &slot) {
    // Always a local file, whatever the stored text says: a path such as "https://..." or
    // "javascript:..." must never reach the desktop as an address.
    TMisc::Open(QUrl::fromLocalFile(Trim(slot.file->text())).toString(QUrl::FullyEncoded));
}

void TfrmAllegaCartella::imgCancellaClick(const Slot &slot) {
    slot.file->clear();
    txtFileChange(slot);
}

// The path fields are read-only and written by the program only, which runs no handler:
// "Apri" follows them on show (the caller's filling) and after each command that writes one.
void TfrmAllegaCartella::formShow() {
    for (const Slot &slot : m_slots)
        txtFileChange(slot);
}

// Enabled only for a non-blank path. A path of spaces only counts as empty.
void TfrmAllegaCartella::txtFileChange(const Slot &slot) { slot.apri->setEnabled(!Trim(slot.file->text()).isEmpty()); }

void TfrmAllegaCartella::btnApplicaClick() {
    // The editors register themselves as targets under their tags (an exact test).
    const QString reference = WriteBackWindow(objectName(), Trim(lblMemory->text()));
    // An empty reference writes nothing and leaves the dialog open.
    if (reference.isEmpty())
        return;
    QWidget *caller = registeredWindow(reference);
    for (int i = 0; i < 3; ++i) {
        const QString n = two(i + 1);
        // Targets the caller's lblFile01..03 and lblDesc01..03, the same labels
        // OpenAttachmentDialog read from, so a round trip keeps the numbering.
        SetControlText(caller, QStringLiteral("lblFile") + n, Trim(m_slots[i].file->text()));
        SetControlText(caller, QStringLiteral("lblDesc") + n, Trim(m_slots[i].desc->text()));
    }
    // Closes only after all six values are written. Annulla closes without writing.
    closeCommand();
}

namespace {
// The attachment command of every card editor reaches this dialog through the shared hook.
[[maybe_unused]] const bool installed = [] {
    // Runs once during static initialisation. It needs no call from elsewhere, and the returned
    // flag only forces the lambda to run.
    sharedDialogs().attachments = OpenAttachmentDialog;
    return true;
}();
} // namespace

void OpenAttachmentDialog(QWidget *caller, const QString &tag) {
    TaggedSatellite<TfrmAllegaCartella>(caller, tag, [caller](TfrmAllegaCartella &d) {
        // Suffixes match the caller's label names and the order of the public slot pointers, index
        // for index.
        const QString names[] = {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")};
        QLineEdit *files[] = {d.txtFile01, d.txtFile02, d.txtFile03};
        QLineEdit *descs[] = {d.txtDesc01, d.txtDesc02, d.txtDesc03};
        for (int i = 0; i < 3; ++i) {
            files[i]->setText(TrimmedText(caller, QStringLiteral("lblFile") + names[i]));
            descs[i]->setText(TrimmedText(caller, QStringLiteral("lblDesc") + names[i]));
        }
    });
}

} // namespace orb
