/*
 * Builds the on-order list: the availability list filtered on the flag "No", differing from the
 * available-now window only in its name and captions.
 */
#include "pricelist/DaOrdinare.h"

namespace orb {

TfrmDaOrdinare::TfrmDaOrdinare(QWidget *owner)
    : ComputerAvailabilityList(owner, QStringLiteral("frmDaOrdinare"),
                               QStringLiteral(" Riepilogo computer disponibili su ordinazione"),
                               QStringLiteral("Riepilogo computer disponibili su ordinazione"), QStringLiteral("No")) {}

} // namespace orb
