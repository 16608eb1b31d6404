#pragma once
// The import from a quote: a quote of a chosen year, found as in the quote search, copied
// into the invoice or receipt being written, which keeps its own number, date, flag,
// position and archive. The caller's tag ("fatture", "ricevute") names the editor.

#include "documents/TrovaDocumenti.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orb {

class TfrmImportaPreventivi : public DocumentSearchWindow {
    Q_OBJECT
public:
    explicit TfrmImportaPreventivi(QWidget *owner);

    QWidget *panAnno = nullptr;
    QLineEdit *txtAnno = nullptr;
    QPushButton *btnApri = nullptr;
    QPushButton *btnClose = nullptr;
    QPushButton *btnNoCerca = nullptr;
    QLabel *lblFile = nullptr;

    void btnApriClick();

protected:
    // The quote archive of the year chosen here.
    QString archivePath() const override;
    void writeBack(const RecordView &record, int number) override;
    void formShow() override;
};

// The invoice or receipt editor's import command (kind Invoice or Receipt): the import
// tagged with the editor's tag, shown modally.
void ShowQuoteImport(QWidget *editor, DocumentKindId kind);

} // namespace orb
