#pragma once
// The end of the program: only the three exit commands end the run. The long-lived windows
// are made by app/WindowTable.h.

#include <functional>

namespace orb {

// Ends the program: the event loop stops, no window is asked anything. Used by the
// launcher's close and exit picture and by the log-in window's "Esci".
void RequestProgramEnd();
// Tests: `hook` runs instead of ending the program (an empty one restores the real end).
void SetProgramEndHook(std::function<void()> hook);

} // namespace orb
