#include "documents/Sospese.h"

#include "common/Controls.h"
#include "common/Registry.h"
#include "documents/DocumentLoad.h"
#include "documents/DocumentRecord.h"

namespace orb {
namespace {

ListWindowOptions Design(DocumentKind kind) {
    const DocumentKindTexts &k = KindTexts(kind);
    ListWindowOptions s;
    s.name = k.pendingName;
    s.caption = k.pendingCaption;
    s.sorted = false;
    s.printQuestion = msg::PrintElenco;
    s.printTitle = k.pendingCaption;
    return s;
}

} // namespace

PendingDocumentList::PendingDocumentList(QWidget *owner, DocumentKind kind)
    : ListWindow(owner, Design(kind)), m_kind(kind) {}

QString PendingDocumentList::archivePath() const {
    return TrimmedText(registeredWindow(KindTexts(m_kind).editor), QStringLiteral("lblFile"));
}

const RecordLayout &PendingDocumentList::layout() const { return DocumentLayout(); }

QString PendingDocumentList::listLine(const RecordView &record) const { return DocumentLine(record, m_kind); }

bool PendingDocumentList::listed(const RecordView &record) const { return IsPendingDocument(record, m_kind); }

// Whatever its flag now: the chosen line is looked up among all the documents. The list is
// opened only by its own editor, so no tag is read.
void PendingDocumentList::writeBack(const RecordView &record, int number) {
    QWidget *editor = registeredWindow(KindTexts(m_kind).editor);
    if (!editor)
        return;
    LoadDocumentIntoForm(editor, record.record());
    SetControlText(editor, QStringLiteral("lblPosizione"), QString::number(number));
}

void ShowPendingDocuments(QWidget *editor, DocumentKind kind) {
    switch (kind) {
    case DocumentKind::Quote:
        ModalSatellite<TfrmSospesePre>(editor);
        break;
    case DocumentKind::Invoice:
        ModalSatellite<TfrmSospese>(editor);
        break;
    case DocumentKind::Receipt:
        ModalSatellite<TfrmSospeseRic>(editor);
        break;
    }
}

} // namespace orb
