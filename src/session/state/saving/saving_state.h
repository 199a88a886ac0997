#pragma once

#include "session/state/saving/save_timers.h"
#include "session/state/saving/shutdown_save.h"

// The session's saving state: the save timers and the shutdown save's handler.
struct SessionSaving {
    SaveTimers timers;
    ShutdownSaveHandler shutdown;
};

