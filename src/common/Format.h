#pragma once

namespace orb {
// The process-wide formats every window relies on: decimal comma and day/month/year dates.
// The program's own conversions (Numbers.h) do not read them; this keeps Qt's widgets in
// step with them. Start-up runs it once, before the windows are made; cannot fail.
void FormatSetup();
} // namespace orb
