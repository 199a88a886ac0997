#pragma once

#include "core/vector_math.h"

// What the drawing keeps for the whole run of the program, from one session to the next:
// `main` owns one in its AppContext and every session draws with it.
struct DrawingRunState {
    Vector3 drawOrigin;      // x and z multiples of 1024, y 0: the device's positions are relative to it
    float caveFactor = 0.0f;  // 0..1, the smoothed darkening inside structures
    float caveDust = 0.0f;    // the dust motes owed, emitted once a whole one is due
};
