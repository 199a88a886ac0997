// The process-wide request to start the program again at shutdown, set when
// the player asks for it after changing content packs. Main thread only.
#pragma once

// The Mods screen's restart asks for it once «Mods manager and pack checker» lands.
void RequestProgramRestart();
// Returns whether a restart was requested and clears the request.
bool TakeProgramRestartRequest();
