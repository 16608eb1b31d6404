#include "pricelist/Computer.h"

namespace orb {

// Temporary: the editor itself comes with the price-list work.
TfrmComputer::TfrmComputer() : MainWindow(QStringLiteral("frmComputer"), QStringLiteral(" Orbisan - Listino Computer")) {}

} // namespace orb
