/*
 * Hands the target to the installed services' shell opener.
 */
#include "platform/OpenURL.h"

#include "platform/Services.h"

namespace orb {

void TMisc::Open(const QString &target) { services().shellOpen(target); }

} // namespace orb
