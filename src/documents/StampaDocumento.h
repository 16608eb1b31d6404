#pragma once
// The print window of quotes, invoices and receipts: one design on the copies print window,
// the three classes differing only in their texts, pictures and the page's words. The page is
// drawn from the owner's controls as they stand on screen, once per copy.

#include "common/CopiesPrintWindow.h"
#include "documents/DocumentKind.h"
#include "documents/DocumentPage.h"

#include <QImage>
#include <optional>

namespace orb {

// What the print window of one kind shows and prints differently.
struct DocumentPrintDesign {
    QString windowClass;      // "TfrmStampaFat"
    QString name;             // "frmStampaFat"
    QString caption;          // "Stampa fattura"
    QString title;            // lblTitolo: "STAMPA FATTURA"
    double titleSize;         // lblTitolo's font size
    QRect titleRect;
    int info01Y, info03Y;     // lblInfo01 and lblInfo03 stand a little higher or lower
    QString decorationName;   // imgFattura or imgLogo02
    QRect decorationRect;
    DocumentPageKind page;
};

DocumentPrintDesign DocumentPrintDesignOf(DocumentKindId kind);

class DocumentPrintWindow : public CopiesPrintWindow {
    Q_OBJECT
public:
    // `owner` is the editor whose controls are printed.
    DocumentPrintWindow(QWidget *owner, DocumentKindId kind);
    const DocumentPrintDesign &design() const { return m_design; }
    // The logo the copies print (loaded when the window is shown).
    const QImage &logo() const { return m_logo; }

protected:
    void formShow() override;
    void paintCopy(Canvas &canvas) override;

private:
    QWidget *m_editor;
    DocumentPrintDesign m_design;
    QImage m_logo;
    // The page unit of the running print command: taken from the first copy's printer, then
    // kept for the others. The window closes at the command's end, so it never outlives it.
    std::optional<double> m_unit;
};

class TfrmStampaPre : public DocumentPrintWindow {
    Q_OBJECT
public:
    explicit TfrmStampaPre(QWidget *owner) : DocumentPrintWindow(owner, DocumentKindId::Quote) {}
};

class TfrmStampaFat : public DocumentPrintWindow {
    Q_OBJECT
public:
    explicit TfrmStampaFat(QWidget *owner) : DocumentPrintWindow(owner, DocumentKindId::Invoice) {}
};

class TfrmStampaRic : public DocumentPrintWindow {
    Q_OBJECT
public:
    explicit TfrmStampaRic(QWidget *owner) : DocumentPrintWindow(owner, DocumentKindId::Receipt) {}
};

// The editor's print command: the window of `kind` over `editor`, modal, destroyed after.
void ShowDocumentPrint(QWidget *editor, DocumentKindId kind);

} // namespace orb
