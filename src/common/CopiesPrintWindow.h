#pragma once
// The print window of the one-page printouts (job sheet, quote, invoice, receipt): a copies
// field, "Stampa" and "Annulla". Each printout gives its caption, title, picture and page.

#include "common/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orb {

class Canvas;

// The copies to print for the text of a copies field: blank or anything but digits -> 1.
// Throws on a count too large to be a number.
int CopiesCount(const QString &text);

struct CopiesWindowDesign {
    QString name;       // design name, also the objectName ("frmStampaLav")
    QString caption;    // window caption
    QString title;      // lblTitolo
    QColor background;  // top colour of the background gradient, white below
    Artwork picture;    // imgFattura, beside the title
};

class CopiesPrintWindow : public FixedDialog {
    Q_OBJECT
public:
    CopiesPrintWindow(QWidget *owner, const CopiesWindowDesign &design);

    QLabel *lblTitolo;
    QLabel *lblInfo01;
    QLabel *lblInfo02;
    QLabel *lblInfo03;
    QLabel *titCopie;
    QLineEdit *txtCopie;
    QPushButton *btnStampa;
    QPushButton *btnAnnulla;

    // Asks the print dialog, then prints as many one-page jobs as txtCopie says (the count
    // chosen in the dialog does not count), each job a single copy in portrait. A cancelled
    // dialog prints nothing and leaves the window open; otherwise the window closes at the
    // end, also for 0 copies and also when a copy fails (the error goes on to the caller).
    void btnStampaClick();
    void btnAnnullaClick();

protected:
    // One copy, on a job begun for it; the caller ends the job.
    virtual void paintCopy(Canvas &canvas) = 0;
    void formShow() override;
};

} // namespace orb
