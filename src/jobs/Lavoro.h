#pragma once
// The job-sheet editor: a year panel that picks the year archive ("2026.lav"), then the
// sheet with the issuing company, the customer, the sheet's number, date and state, and the
// device with its repair.

#include "common/CardWindow.h"
#include "common/RecordText.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orb {

class TfrmLavoro : public CardWindow {
    Q_OBJECT
public:
    TfrmLavoro();

    // The year panel and the sheet panel (the card panel), one visible at a time.
    QWidget *panAvvio;
    QWidget *panContainer;
    QLineEdit *txtAnno;
    QPushButton *btnApri;
    QLabel *lblFile;  // full path of the year archive opened by "Apri"

    void btnApriClick();
    void cmdNuovoClick();
    void cmdTrovaClick();
    void cmdSospeseClick();
    void cmdEsportaClick();
    void cmdNumerazioneClick();
    void btnLogoClick();
    void btnCancDittaClick();
    void impClienteClick();
    void impComputerClick();
    void impOggiClick();
    void btnEmailClick();

    // The archive of the year opened by "Apri" (lblFile).
    QString archivePath() const override;
    // ClearJobSheet: the sheet emptied, company block and payment kept, focus on txtCliente.
    void clearCard() override;
    // The four checks of a save, in their order.
    bool prepareSave() override;

protected:
    void formShow() override;
    void formClose() override;

private:
    void buildYearPanel();
    void buildButtons();
    void declareConventions();
    // A picture button at the right end of a field, which gives up the room for it.
    QWidget *fieldButton(const QString &field, const QString &name, IconKind icon, const QString &hint,
                         std::function<void()> handler);
};

// ClearJobSheet on the long-lived editor.
void ClearJobSheet();
// A sheet of a list into the long-lived editor (LoadJobSheetIntoForm), and its 1-based
// number into lblPosizione, so that the next save rewrites it.
void LoadJobSheetIntoForm(const RecordView &record, int number);

// The next sheet number: the start read from the settings (blank counts as 1) plus the
// sheets stored; nullopt when the start is not a whole number or the sum does not fit.
std::optional<int> NextSheetNumber(const QString &start, int stored);

} // namespace orb
