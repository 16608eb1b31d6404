#pragma once
// The long-lived windows: each made once, when it is first asked for through the registry
// (frmAvvio() ...); start-up makes only the log-in window.

namespace orb {

// Installs the makers of the long-lived windows, makes the log-in window and shows it.
// Returns at once; the event loop then runs the program.
void StartUp();
// Destroys the windows made since StartUp, the last made first; none is made any more.
void CloseDown();

} // namespace orb
