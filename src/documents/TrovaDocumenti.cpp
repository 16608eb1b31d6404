#include "documents/TrovaDocumenti.h"

#include "common/Controls.h"
#include "common/Registry.h"
#include "common/WriteBack.h"
#include "documents/DocumentLoad.h"
#include "documents/DocumentSatellites.h"
#include "documents/DocumentRecord.h"
#include "platform/Services.h"

#include <QLabel>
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

ListWindowOptions Design(DocumentKindId kind) {
    const DocumentListTexts &k = ListTexts(kind);
    ListWindowOptions s;
    s.name = k.searchName;
    s.caption = k.searchCaption;
    s.printTitle = k.searchPrintTitle;
    return s;
}

// Two columns of four (the odd criteria on the left), references and notes across below.
void ArrangeCriteria(SearchWindow *w) {
    const int W = w->width();
    const int half = W / 2 - 52, full = W - 72;
    for (int i = 0; i < w->criteriaCount(); ++i) {
        QLineEdit *edit = w->criterion(i);
        QLabel *label = w->findChild<QLabel *>(QStringLiteral("lbl") + edit->objectName().mid(3));
        const bool across = i >= 8;
        const int x = across || i % 2 == 0 ? 36 : W / 2 + 16;
        const int y = 118 + (across ? i - 4 : i / 2) * 60;
        if (label)
            label->move(x, y);
        edit->setGeometry(x, y + 22, across ? full : half, 30);
    }
}

} // namespace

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
        {QStringLiteral("txtRiferimenti"), QStringLiteral("Riferimenti:"), QStringLiteral("Riferimenti")},
        {QStringLiteral("txtNote"), QStringLiteral("Note:"), QStringLiteral("Note")},
    };
}

DocumentSearchWindow::DocumentSearchWindow(QWidget *owner, DocumentKindId kind, const ListWindowOptions &options)
    : SearchWindow(owner, options, DocumentCriteria(ListTexts(kind).numberCaption)), m_kind(kind) {
    ArrangeCriteria(this);
}

DocumentSearchWindow::DocumentSearchWindow(QWidget *owner, DocumentKindId kind)
    : DocumentSearchWindow(owner, kind, Design(kind)) {}

QString DocumentSearchWindow::archivePath() const {
    return TrimmedText(registeredWindow(DocumentKindOf(m_kind).reference), QStringLiteral("lblFile"));
}

const RecordLayout &DocumentSearchWindow::layout() const { return DocumentLayout(); }

const RecordText &DocumentSearchWindow::lineText() const { return DocumentLineText(m_kind); }

void DocumentSearchWindow::writeBack(const RecordView &record, int number) {
    QWidget *editor = registeredWindow(WriteBackWindow(objectName(), CallerTag(this)));
    if (!editor)
        return;
    LoadDocumentIntoForm(editor, record.record());
    SetControlText(editor, QStringLiteral("lblPosizione"), QString::number(number));
}

namespace {
// The editors' find command, with the editor's own tag.
const DocumentSatelliteEntry kOpenQuotes(QStringLiteral("TfrmTrovaPreventivi"), [](QWidget *editor, const QString &tag) {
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
    OpenDocumentSatellite(k.winTrova, editor, k.tag);
}

} // namespace orb
