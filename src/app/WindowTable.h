#pragma once
// The long-lived windows: made once at start-up, the log-in window first, and reached through
// the registry (frmAvvio() ...).

namespace orb {

// Creates the long-lived windows and shows only the log-in window. Returns at once; the
// event loop then runs the program.
void StartUp();
// Destroys the windows StartUp made, the last made first.
void CloseDown();

} // namespace orb
