/*
 * One list window, PendingDocumentList, serves all three kinds through m_kind; the three
 * subclasses only fix the kind. It reads the archive named by the kind's editor, keeps the records
 * that IsPendingDocument accepts, and loads the one chosen back into that editor.
 * ShowPendingDocuments reaches the list through the satellite entry named by the kind's
 * winSospese.
 */
#include "documents/Sospese.h"

#include "common/Controls.h"
#include "common/Registry.h"
#include "documents/DocumentLoad.h"
#include "documents/DocumentRecord.h"
#include "documents/DocumentSatellites.h"

namespace orb {
namespace {

ListWindowOptions Design(DocumentKindId kind) {
    const DocumentListTexts &k = ListTexts(kind);
    ListWindowOptions s;
    s.name = k.pendingName;
    s.caption = k.pendingCaption;
    // Unsorted, so lines keep archive order.
    s.sorted = false;
    s.printQuestion = msg::PrintElenco;
    s.printTitle = k.pendingCaption;
    return s;
}

} // namespace

PendingDocumentList::PendingDocumentList(QWidget *owner, DocumentKindId kind)
    : ListWindow(owner, Design(kind)), m_kind(kind) {}

QString PendingDocumentList::archivePath() const {
    return TrimmedText(registeredWindow(DocumentKindOf(m_kind).reference), QStringLiteral("lblFile"));
}

const RecordLayout &PendingDocumentList::layout() const { return DocumentLayout(); }

const RecordText &PendingDocumentList::lineText() const { return DocumentLineText(m_kind); }

// The filter that decides which records appear, per kind.
bool PendingDocumentList::listed(const RecordView &record) const { return IsPendingDocument(record, m_kind); }

// Whatever its flag now: the chosen line is looked up among all the documents. The list is
// opened only by its own editor, so no tag is read.
void PendingDocumentList::writeBack(const RecordView &record, int number) {
    // The editor is found by the kind's reference name, not by a caller tag. With no such window,
    // nothing is loaded.
    QWidget *editor = registeredWindow(DocumentKindOf(m_kind).reference);
    if (!editor)
        return;
    LoadDocumentIntoForm(editor, record.record());
    // `number` is the record's position in the archive, written as text into the editor's
    // lblPosizione.
    SetControlText(editor, QStringLiteral("lblPosizione"), QString::number(number));
}

namespace {
// The editors' command; nothing is passed.
const DocumentSatelliteEntry kOpenQuotes(QStringLiteral("TfrmSospesePre"), [](QWidget *editor, const QString &) {
    // The tag argument is ignored; the list needs no tag.
    ModalSatellite<TfrmSospesePre>(editor);
});
const DocumentSatelliteEntry kOpenInvoices(QStringLiteral("TfrmSospese"), [](QWidget *editor, const QString &) {
    ModalSatellite<TfrmSospese>(editor);
});
const DocumentSatelliteEntry kOpenReceipts(QStringLiteral("TfrmSospeseRic"), [](QWidget *editor, const QString &) {
    ModalSatellite<TfrmSospeseRic>(editor);
});
} // namespace

void ShowPendingDocuments(QWidget *editor, DocumentKindId kind) {
    const DocumentKind &k = DocumentKindOf(kind);
    // The kind's tag is passed along but the three entries above discard it.
    OpenDocumentSatellite(k.winSospese, editor, k.tag);
}

} // namespace orb
