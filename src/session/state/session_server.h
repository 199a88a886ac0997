// What only the dedicated server keeps.
#pragma once

#include "core/vector_math.h"

struct ServerConfig;

struct SessionServer {
    ServerConfig* config = nullptr;  // null unless this is the dedicated server
    Vector3 eventFocus;
    bool eventFocusValid = false;
    // Frames since the server last had nobody on and dropped its view, until its free memory
    // went back to the system; -1 while players are on or once it went back.
    int idleFramesUntilTrim = -1;
};
