#include "documents/Ricevute.h"

#include "common/Registry.h"
#include "common/WriteBack.h"

namespace orb {
namespace {
// The customer picker writes its choice into this editor when it called it.
const WriteBackEntry kPicked(QStringLiteral("frmTrovaClienti"), QStringLiteral("ricevute"),
                             [](const RecordView &customer, int) { LoadPickedCustomer(frmRicevute(), customer); });
} // namespace
} // namespace orb
