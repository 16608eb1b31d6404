/*
 * Builds a fixed-size dialog with two rows, each an icon and three lines of text, split by a grey
 * bar, above a cancel button and an export button. The export button reads the contract editor's
 * text controls as they stand and passes their values to the contract text exporter. The dialog
 * closes itself on Annulla, but after Esporta e stampa only when the exporter reports success, so
 * an abandoned or failed export leaves it open for another try.
 */
#include "contracts/StampaCon.h"

#include "common/Controls.h"
#include "common/Registry.h"
#include "contracts/ContractText.h"
#include "platform/Artwork.h"

#include <QPushButton>

namespace orb {
namespace {

// SteelBlue is the window background behind the white panel; SlateGrey colours the separator bar
// between the two rows.
const QColor SteelBlue(0x46, 0x82, 0xB4);
const QColor SlateGrey(0x70, 0x80, 0x90);

} // namespace

TfrmStampaCon::TfrmStampaCon(QWidget *owner)
    : FixedDialog(owner, QStringLiteral("frmStampaCon"), QStringLiteral("Esporta e stampa Contratto di Assistenza"),
                  {377, 292}, Placement::Owner) {
    setBackground(SteelBlue, Qt::white);
    FormBuilder window(this);
    // The pictures, labels and separator below are placed relative to this white panel, which sits
    // 8 pixels in from the window corner and ends at y 232; the two buttons at y 246 belong to the
    // window itself, below the panel.
    FormBuilder b = window.in(window.panel(QStringLiteral("panSfondo"), {8, 8, 361, 224}, Qt::white));
    b.picture(QStringLiteral("imgEsporta"), {14, 16, 40, 40}, IconArt(IconKind::Export), false);
    b.label(QStringLiteral("lblRigo01"), QPoint(68, 14), QStringLiteral("Fare clic sul pulsante in calce"));
    b.label(QStringLiteral("lblRigo02"), QPoint(68, 32), QStringLiteral("per esportare il documento"));
    b.label(QStringLiteral("lblRigo03"), QPoint(68, 50), QStringLiteral("in formato RTF."));
    b.shape(QStringLiteral("shpSeparatore"), {14, 84, 333, 4}, SlateGrey);
    b.picture(QStringLiteral("imgStampa"), {14, 106, 40, 40}, IconArt(IconKind::Print), false);
    b.label(QStringLiteral("lblRigo04"), QPoint(68, 104), QStringLiteral("Il testo del documento potrà quindi"));
    b.label(QStringLiteral("lblRigo05"), QPoint(68, 122), QStringLiteral("essere personalizzato prima di"));
    b.label(QStringLiteral("lblRigo06"), QPoint(68, 140), QStringLiteral("procedere alla stampa su carta."));
    b.picture(QStringLiteral("imgLogo"), {295, 170, 52, 44}, ProgramLogoArt(), false);

    btnAnnulla = window.button(QStringLiteral("btnAnnulla"), {8, 246, 120, 34}, QStringLiteral("Annulla"));
    btnStampa = window.button(QStringLiteral("btnStampa"), {219, 246, 150, 34}, QStringLiteral("Esporta e stampa"));
    OnClick(btnAnnulla, [this] { btnAnnullaClick(); });
    OnClick(btnStampa, [this] { btnStampaClick(); });
}

// The contract as it stands on screen in the editor, saved or not; the window closes once
// the document has been handed to the word processor.
void TfrmStampaCon::btnStampaClick() {
    // The lambda captures the editor pointer by value and builds each control name as "txt" plus
    // the field name, so the field "Cliente" is read from txtCliente.
    QWidget *editor = frmContratti();
    const auto values = ContractTextValues::from(
        [editor](const QString &field) { return ControlText(editor, QStringLiteral("txt") + field); });
    // A false result leaves the dialog open.
    if (ExportContractText(values, this))
        closeCommand();
}

void OpenStampaCon(QWidget *editor) { ModalSatellite<TfrmStampaCon>(editor); }

} // namespace orb
