// The user's session or the terminal asking the program to end (SIGTERM,
// SIGHUP, SIGINT). The signal handler only raises a flag; the main thread
// takes it in its window pump and saves there, never inside the handler.
#pragma once

namespace platform {

// Installs the handlers once per process; later calls do nothing.
void InstallEndSessionHandlers();
// True once a request arrived that nobody has taken yet.
bool IsEndSessionRequested();
// Returns whether a request was pending and clears it.
bool TakeEndSessionRequest();

}  // namespace platform
