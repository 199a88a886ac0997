#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "session/play/saving/save_context.h"
#include "session/state/saving/saving_state.h"

// When the session saves by itself: the timers, the save key, a failed write taken from
// the disk writer, and the system's shutdown. Touches the save timers and the status line.

// Once per frame before the fixed steps: the save triggers with the frame's real and
// simulated seconds and the save key; the first call with a window also installs
// `shutdownSave` (SaveAtSystemShutdown of the session) as the system's shutdown save.
void RunSessionSaveTriggers(const SavingWorld& saving, double frameSeconds, double playSeconds,
                            const std::function<void()>& shutdownSave);

// The save when the system ends the user's session: written now, not in a --no-save run.
void SaveAtSystemShutdown(const SavingWorld& saving);

// A queued save seen through to the disk: the save, then the wait for its writes; a
// write that failed is taken as the frame takes it. The status line's failure text
// ("No se pudo guardar: ..."), or empty when everything was written.
std::string SaveAndWaitForTheDisk(const SavingWorld& saving, std::string_view reason);
