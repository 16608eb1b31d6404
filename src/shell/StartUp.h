#pragma once

namespace orb {
// Creates the program's windows and shows the first one. Returns at once; the event loop
// then runs the program.
void StartUp();
} // namespace orb
