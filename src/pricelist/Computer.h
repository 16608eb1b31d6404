#pragma once
// The computer price-list editor: one card per computer of "Computer.pro".

#include "common/CardWindow.h"

namespace orb {

class TfrmComputer : public CardWindow {
    Q_OBJECT
public:
    TfrmComputer();

    void cmdTrovaClick();
    void cmdEsportaClick();
    void cmdDisponibiliClick();
    void cmdIndisponibiliClick();
    void cmdWebClick();

private:
    void buildOwnFrames();
};

} // namespace orb
