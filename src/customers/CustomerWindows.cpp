/*
 * Opens each customer satellite window over its owner: the search through TaggedSatellite, which
 * also receives the caller's tag, and the other three through ModalSatellite, without one.
 */
#include "customers/CustomerWindows.h"

#include "common/Form.h"
#include "customers/ExpClienti.h"
#include "customers/Pubblicita.h"
#include "customers/Ricontatta.h"
#include "customers/TrovaClienti.h"

namespace orb {

void ShowTrovaClienti(QWidget *owner, const QString &tag) { TaggedSatellite<TfrmTrovaClienti>(owner, tag); }
void ShowRicontatta(QWidget *owner) { ModalSatellite<TfrmRicontatta>(owner); }
void ShowPubblicita(QWidget *owner) { ModalSatellite<TfrmPubblicita>(owner); }
void ShowExpClienti(QWidget *owner) { ModalSatellite<TfrmExpClienti>(owner); }

} // namespace orb
