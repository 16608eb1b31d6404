#pragma once
// The service-contract editor: one card per contract of "Contratti_Assistenza.pro", with
// its bank of assistance hours, renewal by duplicate, the expired-contracts list, the
// export and the contract text.

#include "common/CardWindow.h"
#include "common/RecordText.h"

namespace orb::msg {
inline const QString ContractHoursUnreadable = QStringLiteral(
    "Attenzione: il numero di ore indicato non è valido.\n\r\n\r"
    "Per poter salvare la scheda è necessario indicare un numero intero di ore.");
} // namespace orb::msg

namespace orb {

class TfrmContratti : public CardWindow {
    Q_OBJECT
public:
    TfrmContratti();

    void cmdImportaClick();
    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdScadutiClick();
    void cmdCancellaClick();
    void btnCalcolaClick();
    void btnCodFiscClick();
    void btnPartitaIvaClick();
    void btnEmailClick();
    void impDataStipulaClick();

    // ClearContract: a new card with today's date; the company and the place stay.
    void clearCard() override;
    bool prepareSave() override;
    void duplicateExtra() override;

protected:
    void formShow() override;
    void formClose() override;

private:
    void buildOwnControls();
    // The hour calculation on the three hour fields; nullopt when both inputs are numbers,
    // else the control that could not be read (the three texts are then left as they were).
    std::optional<QString> calculateHours();
};

// The controls of `editor` as a record to save: texts trimmed and cut, "Sì"/"No" for the
// box "Cessato".
Record FillContractRecord(QWidget *editor);
// A contract into the long-lived editor frmContratti and its 1-based number into lblPosizione
// (navigation and the double-click of the two contract lists).
void LoadContractIntoForm(const RecordView &record, int number);


} // namespace orb
