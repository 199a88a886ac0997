#pragma once

#include <cstdint>

// What the Dark Velk moves keep between frames: the sprint tap, the time off the ground,
// the flask's heal, the use key's last state, the combat clock and the locked enemy. The
// roll's and flask's clocks live in the player's step state, the parry window in the hits.
struct SessionDarkVelk {
    float rollTapTimer = -1.0f;  // seconds the sprint key has been held; -1 when not held
    float rollYaw = 0.0f;        // the last roll's heading: camera yaw + the input's angle
    float airTime = 0.0f;        // seconds without ground under the player
    bool flaskHealed = false;    // the last flask has healed already
    bool useWasHeld = false;     // the use key in the previous frame
    float attackClock = 1e9f;    // grows by the frame time; the combat rooms read it
    bool starterFlasksChecked = false;
    std::int32_t lockTarget = 0;  // the locked enemy; 0 = none
};
