#pragma once
// The document search of each kind: finds documents in the year archive open in the kind's
// editor and loads the chosen one back into it. The quote import (ImportaPreventivi.h) is the
// same search over a year it chooses itself.

#include "common/ListWindow.h"
#include "documents/DocumentListKinds.h"

namespace orb {

// The ten criteria of a document search, the number one captioned `numberCaption`, in their
// Return order.
QVector<SearchWindow::Criterion> DocumentCriteria(const QString &numberCaption);

class DocumentSearchWindow : public SearchWindow {
    Q_OBJECT
public:
    DocumentKindId kind() const { return m_kind; }

protected:
    DocumentSearchWindow(QWidget *owner, DocumentKindId kind, const ListWindowOptions &options);
    DocumentSearchWindow(QWidget *owner, DocumentKindId kind);

    // The kind's editor's open year archive.
    QString archivePath() const override;
    const RecordLayout &layout() const override;
    const RecordText &lineText() const override;
    // Into the kind's editor, with its position, when the tag is the kind's own.
    void writeBack(const RecordView &record, int number) override;

private:
    DocumentKindId m_kind;
};

class TfrmTrovaPreventivi : public DocumentSearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaPreventivi(QWidget *owner) : DocumentSearchWindow(owner, DocumentKindId::Quote) {}
};

class TfrmTrovaFatture : public DocumentSearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaFatture(QWidget *owner) : DocumentSearchWindow(owner, DocumentKindId::Invoice) {}
};

class TfrmTrovaRicevute : public DocumentSearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaRicevute(QWidget *owner) : DocumentSearchWindow(owner, DocumentKindId::Receipt) {}
};

// The kind's search over `editor`, tagged with the kind's tag, as the editor's find command opens it.
void ShowDocumentSearch(QWidget *editor, DocumentKindId kind);

} // namespace orb
