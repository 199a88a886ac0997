#pragma once

#include "core/vector_math.h"

struct ServerConfig;

// What only the dedicated server keeps.

struct SessionServer {
    ServerConfig* config = nullptr;  // null unless this is the dedicated server
    Vector3 eventFocus;
    bool eventFocusValid = false;
};
