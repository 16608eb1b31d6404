#pragma once
// The document search of each kind: finds documents in the year archive open in the kind's
// editor and loads the chosen one back into it. The quote import (ImportaPreventivi.h) is the
// same search over a year it chooses itself.

#include "common/ListWindow.h"
#include "documents/DocumentKind.h"

namespace orb {

// The ten criteria of a document search, the number one captioned `numberCaption`, in their
// Return order.
QVector<SearchWindow::Criterion> DocumentCriteria(const QString &numberCaption);

class DocumentSearchWindow : public SearchWindow {
    Q_OBJECT
public:
    DocumentKind kind() const { return m_kind; }

protected:
    DocumentSearchWindow(QWidget *owner, DocumentKind kind, const ListWindowOptions &options);
    DocumentSearchWindow(QWidget *owner, DocumentKind kind);

    // The kind's editor's open year archive.
    QString archivePath() const override;
    const RecordLayout &layout() const override;
    QString listLine(const RecordView &record) const override;
    // Into the kind's editor, with its position, when the tag is the kind's own.
    void writeBack(const RecordView &record, int number) override;

private:
    DocumentKind m_kind;
};

class TfrmTrovaPreventivi : public DocumentSearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaPreventivi(QWidget *owner) : DocumentSearchWindow(owner, DocumentKind::Quote) {}
};

class TfrmTrovaFatture : public DocumentSearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaFatture(QWidget *owner) : DocumentSearchWindow(owner, DocumentKind::Invoice) {}
};

class TfrmTrovaRicevute : public DocumentSearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaRicevute(QWidget *owner) : DocumentSearchWindow(owner, DocumentKind::Receipt) {}
};

// The editor's find command: the kind's search, tagged with the kind's tag, shown modally.
void ShowDocumentSearch(QWidget *editor, DocumentKind kind);

} // namespace orb
