#include "contracts/ContractSatellites.h"

#include "common/Form.h"
#include "contracts/ExpContratti.h"
#include "contracts/Scadute.h"
#include "contracts/TrovaContratti.h"
#include "customers/CustomerWindows.h"
#include "platform/Services.h"

namespace orb {

// The customer search of the customer registry is not part of the program yet; when it is,
// this opens it with the tag (its write-back target is registered in Contratti.cpp).
void OpenCustomerPicker(QWidget *owner, const QString &tag) { ShowTrovaClienti(owner, tag); }

void ShowTrovaContratti(QWidget *owner, const QString &tag) { TaggedSatellite<TfrmTrovaContratti>(owner, tag); }
void ShowScadute(QWidget *owner) { ModalSatellite<TfrmScadute>(owner); }
void ShowExpContratti(QWidget *owner) { ModalSatellite<TfrmExpContratti>(owner); }

} // namespace orb
