#pragma once
// The pending documents of the year archive open in an editor: quotes still pending,
// invoices and receipts not yet paid, in archive order. A double-click loads the chosen
// document back into the kind's editor.

#include "common/ListWindow.h"
#include "documents/DocumentListKinds.h"

namespace orb {

class PendingDocumentList : public ListWindow {
    Q_OBJECT
public:
    DocumentKindId kind() const { return m_kind; }

protected:
    PendingDocumentList(QWidget *owner, DocumentKindId kind);
    QString archivePath() const override;
    const RecordLayout &layout() const override;
    const RecordText &lineText() const override;
    bool listed(const RecordView &record) const override;
    void writeBack(const RecordView &record, int number) override;

private:
    DocumentKindId m_kind;
};

class TfrmSospesePre : public PendingDocumentList {
    Q_OBJECT
public:
    explicit TfrmSospesePre(QWidget *owner) : PendingDocumentList(owner, DocumentKindId::Quote) {}
};

class TfrmSospese : public PendingDocumentList {
    Q_OBJECT
public:
    explicit TfrmSospese(QWidget *owner) : PendingDocumentList(owner, DocumentKindId::Invoice) {}
};

class TfrmSospeseRic : public PendingDocumentList {
    Q_OBJECT
public:
    explicit TfrmSospeseRic(QWidget *owner) : PendingDocumentList(owner, DocumentKindId::Receipt) {}
};

// The editor's pending command: the kind's list, shown modally.
void ShowPendingDocuments(QWidget *editor, DocumentKindId kind);

} // namespace orb
