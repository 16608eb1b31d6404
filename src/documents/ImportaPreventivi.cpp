/*
 * Finds a quote in the archive of a year the user picks and copies its content into the invoice or
 * receipt editor that opened the window. The constructor lays a year panel (panAnno) over the
 * search panels inherited from DocumentSearchWindow. formShow shows only that panel, with the
 * current year filled in. btnApriClick opens the year archive and then shows the criteria panel.
 * archivePath reads the hidden lblFile label instead of the editor's archive, and writeBack finds
 * the target editor through the write-back entries registered under this window's name and the
 * caller's tag.
 */
#include "documents/ImportaPreventivi.h"

#include "common/Controls.h"
#include "common/Fields.h"
#include "common/Registry.h"
#include "common/Text.h"
#include "common/WriteBack.h"
#include "common/YearArchive.h"
#include "documents/DocumentLoad.h"
#include "documents/DocumentSatellites.h"
#include "platform/Services.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orb {
namespace {

// Used both as the window's object name and as the key of the write-back entries; writeBack looks
// entries up by objectName(), so the two must stay equal.
const QString kWindow = QStringLiteral("frmImportaPreventivi");

// The two editors that may take a quote's content.
const WriteBackEntry kInvoice(kWindow, QStringLiteral("fatture"), QStringLiteral("frmFatture"));
// Each entry pairs this window's name with a caller tag and the name of the editor that writeBack
// then looks up.
const WriteBackEntry kReceipt(kWindow, QStringLiteral("ricevute"), QStringLiteral("frmRicevute"));

// The invoice and receipt editors' import command, with the editor's own tag.
const DocumentSatelliteEntry kOpen(QStringLiteral("TfrmImportaPreventivi"), [](QWidget *editor, const QString &tag) {
    TaggedSatellite<TfrmImportaPreventivi>(editor, tag);
});

// The print title is taken from the quote search's texts, so printing the found list reads as a
// quote search.
ListWindowOptions Design() {
    ListWindowOptions s;
    s.name = kWindow;
    s.caption = QStringLiteral(" Importa dati da preventivo in archivio");
    s.printTitle = ListTexts(DocumentKindId::Quote).searchPrintTitle;
    return s;
}

} // namespace

// Builds the year panel over panelRect() with one FormBuilder scoped to it, so every rectangle
// below is relative to panAnno and sized from the panel width W.
TfrmImportaPreventivi::TfrmImportaPreventivi(QWidget *owner)
    : DocumentSearchWindow(owner, DocumentKindId::Quote, Design()) {
    const int W = PanelSize.width();
    FormBuilder b(this);
    panAnno = b.panel(QStringLiteral("panAnno"), panelRect());
    FormBuilder p = b.in(panAnno);
    const QColor navy(0x1F, 0x3A, 0x68), band(0x2B, 0x5C, 0xA8), border(0xA9, 0xBC, 0xD9);

    p.gradient(QStringLiteral("shpTitolo"), QRect(0, 0, W, 70), band, QColor(0x1C, 0x3F, 0x7A));
    p.label(QStringLiteral("lblTitolo"), QRect(20, 0, W - 40, 70),
            QStringLiteral("Importa dati da archivio annuale preventivi."), Verdana(24, true), Qt::white);
    p.shape(QStringLiteral("shpInfo"), QRect(0, 90, W, 40), Qt::white, border);
    p.label(QStringLiteral("lblInfo01"), QRect(14, 90, W - 28, 40),
            QStringLiteral("Utilizzare questo ambiente per compilare il documento attingendo i dati da un "
                           "preventivo."));

    // Centres the 420-wide year box; for example, W = 800 gives boxX = 190, and the edit and
    // button are then placed 24 and 196 pixels inside it.
    const int boxX = (W - 420) / 2;
    p.shape(QStringLiteral("shpAnno"), QRect(boxX, 180, 420, 120), QColor(0xF4, 0xF7, 0xFC), border);
    p.label(QStringLiteral("lblInfoAnno"), QPoint(boxX + 24, 196), QStringLiteral("Indicare l'anno solare e premere Apri."),
            Verdana(12, false), navy);
    txtAnno = p.edit(QStringLiteral("txtAnno"), QRect(boxX + 24, 230, 150, 50), QString(), Verdana(28, true));
    btnApri = p.button(QStringLiteral("btnApri"), QRect(boxX + 196, 238, 120, 34), QStringLiteral("Apri"));

    p.shape(QStringLiteral("shpNota"), QRect(0, 340, W, 40), Qt::white, border);
    p.label(QStringLiteral("lblInfo02"), QRect(14, 340, W - 28, 40),
            QStringLiteral("N.B. Ciascun documento può importare i dati da un solo preventivo."), Verdana(12, true),
            QColor(0xB0, 0x1E, 0x1E));
    // "Chiudi" and "Cerca" stand where they stand on the criteria panel; this "Cerca" does nothing.
    btnClose = p.button(QStringLiteral("btnClose"), btnAnnulla->geometry(), QStringLiteral("Chiudi"));
    // The geometries come from the inherited btnAnnulla and btnCerca, which already exist because
    // the base constructor has run.
    btnNoCerca = p.button(QStringLiteral("btnNoCerca"), btnCerca->geometry(), QStringLiteral("Cerca"));
    btnNoCerca->setEnabled(false);
    // The file path is kept here rather than shown; archivePath reads this label.
    lblFile = p.hidden(QStringLiteral("lblFile"));

    DeclareField(txtAnno, DigitsField(4, btnApri));
    setTabOrder(txtAnno, btnApri);
    setTabOrder(btnApri, btnClose);
    OnClick(btnApri, [this] { btnApriClick(); });
    // Closing goes through closeCommand, the same as for other windows.
    OnClick(btnClose, [this] { closeCommand(); });
}

// Runs after the base's formShow, so its panel choices win: only the year panel stays visible,
// holding the current year from services().today().
void TfrmImportaPreventivi::formShow() {
    DocumentSearchWindow::formShow();
    txtAnno->setText(services().today().toString(QStringLiteral("yyyy")));
    panContainer->hide();
    panAvvio->hide();
    panAnno->show();
    panAnno->raise();
    txtAnno->setFocus(Qt::OtherFocusReason);
}

// If the archive cannot be opened, the window stays on the year panel.
void TfrmImportaPreventivi::btnApriClick() {
    if (!OpenYearArchive(this, DocumentKindOf(DocumentKindId::Quote).extension))
        return;
    panAvvio->show();
    panAnno->hide();
    panContainer->hide();
    // Criterion 0 is the number field, the first criterion in DocumentCriteria.
    criterion(0)->setFocus(Qt::OtherFocusReason);
}

QString TfrmImportaPreventivi::archivePath() const { return Trim(lblFile->text()); }

// Unlike DocumentSearchWindow::writeBack, this loads only the document's content and ignores
// `number`, so the receiving editor keeps its own lblPosizione.
void TfrmImportaPreventivi::writeBack(const RecordView &record, int) {
    QWidget *editor = registeredWindow(WriteBackWindow(objectName(), CallerTag(this)));
    if (editor)
        LoadDocumentContentIntoForm(editor, record.record());
}

// The tag comes from the kind's DocumentKind, so each editor reaches the write-back entry made for
// its own tag.
void ShowQuoteImport(QWidget *editor, DocumentKindId kind) {
    // The quote editor has no import: its tag would name no target.
    TaggedSatellite<TfrmImportaPreventivi>(editor, DocumentKindOf(kind).tag);
}

} // namespace orb
