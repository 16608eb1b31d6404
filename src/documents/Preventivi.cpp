#include "documents/Preventivi.h"

#include "common/Registry.h"
#include "common/WriteBack.h"

namespace orb {
namespace {
// The customer picker writes its choice into this editor when it called it.
const WriteBackEntry kPicked(QStringLiteral("frmTrovaClienti"), QStringLiteral("preventivi"),
                             [](const RecordView &customer, int) { LoadPickedCustomer(frmPreventivi(), customer); });
} // namespace
} // namespace orb
