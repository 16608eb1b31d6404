#pragma once
// The customer registry editor: one card per customer of "Clienti.pro".

#include "common/CardWindow.h"
#include "common/RecordText.h"

#include <functional>

namespace orb {

class TfrmAnagrafica : public CardWindow {
    Q_OBJECT
public:
    TfrmAnagrafica();

    void cmdTrovaClick();
    void cmdEsportaClick();
    void cmdRicontattaClick();
    void cmdPubblicitaClick();
    void cmdEliminaClick();
    void btnEmailClick();
    void btnCodFiscClick();
    void btnPartitaIvaClick();
    void btnCartaClick();
    void btnIbanClick();
    void impComputerClick();

private:
    // A small picture at the right end of a field, which gives up that room.
    void fieldButton(const QString &field, const QString &name, IconKind icon, const QString &hint,
                     std::function<void()> click);
};

// The chosen customer of the picker or a list into the long-lived editor: the whole card,
// and its 1-based record number into lblPosizione, so that the next save rewrites it.
void LoadChosenCustomer(const RecordView &record, int number);

} // namespace orb
