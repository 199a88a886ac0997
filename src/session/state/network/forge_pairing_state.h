// The last forge cell another player placed, kept by the received block events so that a
// second one beside it within a second makes one two-block forge.
#pragma once

#include "core/vector_math.h"

// One per world session: the times are the session's real time, which starts again with
// each session.
struct ForgePairing {
    Vector3i lastCell;
    double lastTime = -1e9;  // seconds of real time
};
