#pragma once
// What the process sets for itself before anything else: main calls it first.

namespace orb {

// A write past the file-size limit (ulimit -f, a quota, the largest file of the file system)
// fails with an error and goes through the writer's own failure path (the archive back to its
// old size, the access warning) instead of the signal SIGXFSZ ending the program with the
// unsaved work. Programs started from here get the signal's default. False when the system
// refused the setting.
bool SetUpProcess();

} // namespace orb
