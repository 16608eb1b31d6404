#pragma once
// The computer price-list editor: one card per computer of "Computer.pro".

#include "common/CardEngine.h"
#include "common/CardPrintout.h"
#include "common/Form.h"

#include <memory>

namespace orb {

class TfrmComputer : public MainWindow {
    Q_OBJECT
public:
    TfrmComputer();
    ~TfrmComputer() override;

    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdAllegaClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdDisponibiliClick();
    void cmdIndisponibiliClick();
    void cmdWebClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();

protected:
    void formShow() override;

private:
    void buildFields(QWidget *panel);
    void buildCommands(QWidget *panel);
    void buildStatusBar(QWidget *panel);
    void declareFields();
    void declareHints();

    std::unique_ptr<CardEngine> m_card;
};

// The rows of the printed computer card, from the window's controls as they stand.
QList<CardRow> ComputerCardRows(QWidget *window);

} // namespace orb
