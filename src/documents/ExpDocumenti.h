#pragma once
// The year archive open in an editor exported to the kind's spreadsheet file
// ("Preventivi.xls", "Fatture.xls", "Ricevute.xls").

#include "common/ExportWindow.h"
#include "documents/DocumentListKinds.h"

namespace orb {

class DocumentExportWindow : public ExportWindow {
    Q_OBJECT
public:
    DocumentKindId kind() const { return m_kind; }

protected:
    DocumentExportWindow(QWidget *owner, DocumentKindId kind);
    QString archivePath() const override;
    const RecordLayout &layout() const override;
    const QVector<RecordText> &cellTexts() const override;
    const HelpTopic &helpTopic() const override;

private:
    DocumentKindId m_kind;
};

class TfrmExpPreventivi : public DocumentExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpPreventivi(QWidget *owner) : DocumentExportWindow(owner, DocumentKindId::Quote) {}
};

class TfrmExpFatture : public DocumentExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpFatture(QWidget *owner) : DocumentExportWindow(owner, DocumentKindId::Invoice) {}
};

class TfrmExpRicevute : public DocumentExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpRicevute(QWidget *owner) : DocumentExportWindow(owner, DocumentKindId::Receipt) {}
};

// The editor's export command: the kind's export window, shown modally.
void ShowDocumentExport(QWidget *editor, DocumentKindId kind);

} // namespace orb
