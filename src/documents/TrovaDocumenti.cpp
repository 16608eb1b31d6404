/*
 * Builds the document search of each kind on SearchWindow, with ten criteria shared by every kind.
 * The constructor squeezes the number field to make room for the kind's picture. archivePath takes
 * the year archive from the kind's editor, and writeBack loads the chosen record into the editor
 * found from this window's name and the caller's tag, with its position. The satellite entries and
 * ShowDocumentSearch route the editors' find commands to the right subclass.
 */
#include "documents/TrovaDocumenti.h"

#include "common/Controls.h"
#include "common/Registry.h"
#include "common/WriteBack.h"
#include "documents/DocumentLoad.h"
#include "documents/DocumentSatellites.h"
#include "documents/DocumentRecord.h"
#include "platform/Artwork.h"
#include "platform/Services.h"

#include <QLineEdit>

namespace orb {
namespace {

// Each search writes into the editor of its own kind, and only for that editor's tag.
const WriteBackEntry kQuotes(QStringLiteral("frmTrovaPreventivi"), QStringLiteral("preventivi"),
                             QStringLiteral("frmPreventivi"));
const WriteBackEntry kInvoices(QStringLiteral("frmTrovaFatture"), QStringLiteral("fatture"),
                               QStringLiteral("frmFatture"));
const WriteBackEntry kReceipts(QStringLiteral("frmTrovaRicevute"), QStringLiteral("ricevute"),
                               QStringLiteral("frmRicevute"));

// The picture beside the number criterion, as high as its caption and field together.
constexpr int kPictureWidth = 60;

// Names, caption and print title all come from the kind's list texts.
ListWindowOptions Design(DocumentKindId kind) {
    const DocumentListTexts &k = ListTexts(kind);
    ListWindowOptions s;
    s.name = k.searchName;
    s.caption = k.searchCaption;
    s.printTitle = k.searchPrintTitle;
    return s;
}

// The document searches (and the quote import, which is one of them) are shaded, their
// criteria captioned in plain Verdana.
ListWindowOptions WithSearchLook(ListWindowOptions s) {
    // Applied in the constructor, so both the plain searches and the quote import, which passes
    // its own options, get this look.
    s.shaded = true;
    s.criteriaFont = Verdana(12, false);
    return s;
}

} // namespace

// Each entry gives the edit's name, its caption and the record field it matches. Position matters:
// criterion(0) must stay the number field, because the constructor and the quote import rely on
// it.
QVector<SearchWindow::Criterion> DocumentCriteria(const QString &numberCaption) {
    return {
        {QStringLiteral("txtNumFatt"), numberCaption, QStringLiteral("NumFatt")},
        {QStringLiteral("txtData"), QStringLiteral("Data emissione (GG/MM/AAAA):"), QStringLiteral("Data")},
        {QStringLiteral("txtCliente"), QStringLiteral("Cognome e nome o ragione sociale Cliente:"),
         QStringLiteral("Cliente")},
        {QStringLiteral("txtViaCliente"), QStringLiteral("Via e numero civico:"), QStringLiteral("ViaCliente")},
        {QStringLiteral("txtCittaCliente"), QStringLiteral("Città:"), QStringLiteral("CittaCliente")},
        {QStringLiteral("txtPagamento"), QStringLiteral("Pagamento:"), QStringLiteral("Pagamento")},
        {QStringLiteral("txtIvaCliente"), QStringLiteral("Partita IVA:"), QStringLiteral("IvaCliente")},
        {QStringLiteral("txtCodFiscCliente"), QStringLiteral("Codice fiscale:"), QStringLiteral("CodFiscCliente")},
        {QStringLiteral("txtRiferimenti"), QStringLiteral("Riferimenti:"), QStringLiteral("Riferimenti"), true},
        {QStringLiteral("txtNote"), QStringLiteral("Note:"), QStringLiteral("Note"), true},
    };
}

DocumentSearchWindow::DocumentSearchWindow(QWidget *owner, DocumentKindId kind, const ListWindowOptions &options)
    : SearchWindow(owner, WithSearchLook(options), DocumentCriteria(ListTexts(kind).numberCaption)), m_kind(kind) {
    // The kind's picture stands beside the number criterion, in the room a number leaves
    // free at the end of its field; its caption stays as it was.
    QLineEdit *number = criterion(0);
    // Worked example: a field at (100, 50) that is 300 wide and 24 high, with its caption at y =
    // 30, gives a picture at (340, 30) that is 60 wide and 44 high. The field shrinks to 228 wide,
    // leaving 12 pixels before the picture.
    const QRect field = number->geometry();
    // The caption's top sets the picture's top, so the picture spans both the caption and the
    // field.
    const int top = control(panAvvio, QStringLiteral("lblNumFatt"))->y();
    const QRect picture(field.right() + 1 - kPictureWidth, top, kPictureWidth, field.bottom() + 1 - top);
    number->setGeometry(field.adjusted(0, 0, -(kPictureWidth + 12), 0));
    FormBuilder(panAvvio).picture(QStringLiteral("imgFattura"), picture,
                                  TileDrawingArt(DocumentKindOf(kind).picture), false);
}

// Delegates with the kind's own Design options.
DocumentSearchWindow::DocumentSearchWindow(QWidget *owner, DocumentKindId kind)
    : DocumentSearchWindow(owner, kind, Design(kind)) {}

QString DocumentSearchWindow::archivePath() const {
    // Read from the kind's reference editor; the quote import overrides this to use its own chosen
    // year.
    return TrimmedText(registeredWindow(DocumentKindOf(m_kind).reference), QStringLiteral("lblFile"));
}

const RecordLayout &DocumentSearchWindow::layout() const { return DocumentLayout(); }

const RecordText &DocumentSearchWindow::lineText() const { return DocumentLineText(m_kind); }

void DocumentSearchWindow::writeBack(const RecordView &record, int number) {
    // The target comes from the write-back entry for this window's name and the caller's tag; with
    // no match, nothing is loaded.
    QWidget *editor = registeredWindow(WriteBackWindow(objectName(), CallerTag(this)));
    if (!editor)
        return;
    LoadDocumentIntoForm(editor, record.record());
    // The record's archive position goes into the editor's lblPosizione.
    SetControlText(editor, QStringLiteral("lblPosizione"), QString::number(number));
}

namespace {
// The editors' find command, with the editor's own tag.
const DocumentSatelliteEntry kOpenQuotes(QStringLiteral("TfrmTrovaPreventivi"), [](QWidget *editor, const QString &tag) {
    // The editor's tag is passed on, so CallerTag can later find the matching write-back entry.
    TaggedSatellite<TfrmTrovaPreventivi>(editor, tag);
});
const DocumentSatelliteEntry kOpenInvoices(QStringLiteral("TfrmTrovaFatture"), [](QWidget *editor, const QString &tag) {
    TaggedSatellite<TfrmTrovaFatture>(editor, tag);
});
const DocumentSatelliteEntry kOpenReceipts(QStringLiteral("TfrmTrovaRicevute"), [](QWidget *editor, const QString &tag) {
    TaggedSatellite<TfrmTrovaRicevute>(editor, tag);
});
} // namespace

void ShowDocumentSearch(QWidget *editor, DocumentKindId kind) {
    const DocumentKind &k = DocumentKindOf(kind);
    // Reaches the subclass through the entry registered under the kind's winTrova name.
    OpenDocumentSatellite(k.winTrova, editor, k.tag);
}

} // namespace orb
