#pragma once
// The launcher: ten tiles to the main windows, the information, help and copyright icons,
// the web-site bar and the way out of the program.

#include "common/Form.h"

namespace orb {

class TfrmAvvio : public MainWindow {
    Q_OBJECT
public:
    TfrmAvvio();

    void imgClientiClick();
    void imgComputerClick();
    void imgContrattiClick();
    void imgMagazzinoClick();
    void imgInventarioClick();
    void imgLavoroClick();
    void imgPreventiviClick();
    void imgRicevuteClick();
    void imgFattureClick();
    void imgStatisticheClick();
    void imgInfoClick();
    void imgCopyrightClick();
    void imgGuidaClick();
    void imgSitoClick();
    void imgEsciClick();

protected:
    void formClose() override;

private:
    void showTile(QWidget *window);
};

} // namespace orb
