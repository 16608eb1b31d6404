#pragma once
// What the document lists, searches and exports take from the kind (DocumentKind.h holds
// the editor's part: tag, editor, archive extension). One table, so the windows of the three
// kinds are one design.

#include "common/RecordText.h"
#include "documents/DocumentKind.h"

#include <QString>
#include <QStringList>

namespace orb {

struct DocumentListTexts {
    QString linePrefix;      // DocumentListLine prefix
    // Search window.
    QString searchName;      // "frmTrovaPreventivi"
    QString searchCaption;
    QString numberCaption;   // the number criterion's label
    QString searchPrintTitle;
    // Pending list.
    QString pendingName;     // "frmSospesePre"
    QString pendingCaption;  // also its print title
    QString pendingFlag;     // Saldata, trimmed, for a listed document
    // Export.
    QString exportName;      // "frmExpPreventivi"
    QString exportCaption;
    QString exportFile;
    QString sheetName;
    QString numberHeader;    // column 1
    QString totalHeader;     // column 23
    int totalExportWidth;
    QString flagHeader;      // column 25
    QString helpTitle;
    QString helpDocuments;   // "tutti i preventivi emessi"
    // Made from the texts above, for the lists to work on the record bytes.
    RecordText line;          // the document's line, with linePrefix
    QByteArray pendingBytes;  // pendingFlag in Windows-1252
};

const DocumentListTexts &ListTexts(DocumentKindId kind);

// The document's line in the lists of its kind.
const RecordText &DocumentLineText(DocumentKindId kind);
QString DocumentLine(const RecordView &record, DocumentKindId kind); // its text

// Whether a pending list shows the document: its flag, trimmed, exactly the kind's value
// ("Sì" for a quote still pending, "No" for an invoice or receipt not yet paid).
bool IsPendingDocument(const RecordView &record, DocumentKindId kind);

// The 25 exported fields of a document in column order, trimmed.
const QVector<RecordText> &DocumentExportCells();

} // namespace orb
