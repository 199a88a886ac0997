#pragma once

#include "session/saving/save_timers.h"
#include "session/saving/shutdown_save.h"

// The session's saving state: the save timers and the shutdown save's handler.
struct SessionSaving {
    SaveTimers timers;
    ShutdownSaveHandler shutdown;
};

