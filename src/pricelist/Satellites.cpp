/*
 * Opens each secondary window of the price list over its owner. The search goes through
 * TaggedSatellite with the caller's tag, which its writeBack later uses to choose the target card.
 * The two availability lists and the export go through ModalSatellite.
 */
#include "pricelist/Satellites.h"

#include "common/Form.h"
#include "pricelist/DaOrdinare.h"
#include "pricelist/Disponibili.h"
#include "pricelist/ExpComputer.h"
#include "pricelist/TrovaComputer.h"

namespace orb {

void ShowTrovaComputer(QWidget *owner, const QString &tag) { TaggedSatellite<TfrmTrovaComputer>(owner, tag); }
void ShowDisponibili(QWidget *owner) { ModalSatellite<TfrmDisponibili>(owner); }
void ShowDaOrdinare(QWidget *owner) { ModalSatellite<TfrmDaOrdinare>(owner); }
void ShowExpComputer(QWidget *owner) { ModalSatellite<TfrmExpComputer>(owner); }

} // namespace orb
