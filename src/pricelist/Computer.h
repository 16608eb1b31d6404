#pragma once
// The computer price-list editor: one card per computer of "Computer.pro".

#include "common/CardWindow.h"
#include "common/RecordText.h"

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

// The chosen computer of a list or the picker into the long-lived editor: the whole card,
// and its 1-based record number into lblPosizione, so that the next save rewrites it.
void LoadChosenComputer(const RecordView &record, int number);

} // namespace orb
