/*
 * Opens the article search with the caller's tag so its choice can be written back, and opens the
 * export and low-stock windows as plain modal windows.
 */
#include "warehouse/Satellites.h"

#include "common/Form.h"
#include "warehouse/ExpMagazzino.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/TrovaMagazzino.h"

namespace orb {

void ShowTrovaMagazzino(QWidget *owner, const QString &tag) { TaggedSatellite<TfrmTrovaMagazzino>(owner, tag); }
void ShowExpMagazzino(QWidget *owner) { ModalSatellite<TfrmExpMagazzino>(owner); }
void ShowSottoscorta(QWidget *owner) { ModalSatellite<TfrmSottoscorta>(owner); }

} // namespace orb
