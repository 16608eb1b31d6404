#pragma once

namespace orb {
// Maps the families the layouts name onto the installed free fonts (idempotent):
// Arial -> Liberation Sans, Courier New -> Liberation Mono, Verdana and Tahoma -> DejaVu Sans.
void InstallFontSubstitutions();
} // namespace orb
