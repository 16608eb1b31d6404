#pragma once
// The program's start and end: the long-lived windows are made once, the log-in window is
// shown, and only the three exit commands end the run.

#include <functional>

namespace orb {

// Creates the long-lived windows (the log-in window first) and shows only the log-in
// window. Returns at once; the event loop then runs the program. The windows are reached
// through the registry (frmAvvio() ...).
void StartUp();
// Destroys the windows StartUp made, the last made first.
void CloseDown();

// Ends the program: the event loop stops, no window is asked anything. Used by the
// launcher's close and exit picture and by the log-in window's "Esci".
void RequestProgramEnd();
// Tests: `hook` runs instead of ending the program (an empty one restores the real end).
void SetProgramEndHook(std::function<void()> hook);

} // namespace orb
