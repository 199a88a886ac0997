// The process-wide request to start the program again at shutdown, set by the Mods screen's
// "Reiniciar el juego ahora" and honoured once the window is gone. Main thread only.
#pragma once

void RequestProgramRestart();
// Returns whether a restart was requested and clears the request.
bool TakeProgramRestartRequest();
