#pragma once
// The year archive open in an editor exported to the kind's spreadsheet file
// ("Preventivi.xls", "Fatture.xls", "Ricevute.xls").

#include "common/ExportWindow.h"
#include "documents/DocumentKind.h"

namespace orb {

class DocumentExportWindow : public ExportWindow {
    Q_OBJECT
public:
    DocumentKind kind() const { return m_kind; }

protected:
    DocumentExportWindow(QWidget *owner, DocumentKind kind);
    QString archivePath() const override;
    const RecordLayout &layout() const override;
    QStringList previewCells(const RecordView &record) const override;
    const HelpTopic &helpTopic() const override;

private:
    DocumentKind m_kind;
};

class TfrmExpPreventivi : public DocumentExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpPreventivi(QWidget *owner) : DocumentExportWindow(owner, DocumentKind::Quote) {}
};

class TfrmExpFatture : public DocumentExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpFatture(QWidget *owner) : DocumentExportWindow(owner, DocumentKind::Invoice) {}
};

class TfrmExpRicevute : public DocumentExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpRicevute(QWidget *owner) : DocumentExportWindow(owner, DocumentKind::Receipt) {}
};

// The editor's export command: the kind's export window, shown modally.
void ShowDocumentExport(QWidget *editor, DocumentKind kind);

} // namespace orb
