#pragma once

#include <string>
#include <string_view>

#include "session/state/saving/saving_state.h"

struct GameSession;

// Once per frame before the fixed steps: the save triggers with the frame's times and the
// save key; the first call also installs the shutdown save.
void RunSessionSaveTriggers(GameSession& session);

// The save when the system ends the user's session: written now, not in a --no-save run.
void SaveAtSystemShutdown(GameSession& session);

// A queued save seen through to the disk: the save, then the wait for its writes; a
// write that failed is taken as the frame takes it. The status line's failure text
// ("No se pudo guardar: ..."), or empty when everything was written.
std::string SaveAndWaitForTheDisk(GameSession& session, std::string_view reason);
