#pragma once

#include <cstdint>

// What the environment forces keep. The message timers, the two clocks and the corridor
// count live for the whole run of the program (AppContext holds them), so a second session
// continues them; the rest lives for one session.

struct ForcesRunState {
    float magnetMessageTimer = 0.0f;
    float skyWindMessageTimer = 0.0f;
    float nestMessageTimer = 0.0f;
    float lodestoneMessageTimer = 0.0f;
    float colossalHazardTimer = 0.0f;  // to the next hazard wound
    float nestWindClock = 0.0f;        // seconds of steps since the program's first step
    float colossalClock = 0.0f;
    std::uint32_t loopRoomCount = 0;  // how often the corridor repeated
};

struct SessionForces {
    float thermalScanTimer = 0.0f;
    float thermalMessageTimer = 0.0f;
    float thermalLift = 0.0f;  // upward speed under an open glider
    // A boss's hold on the player: set by a grab among the creatures' hits.
    float holdTimer = 0.0f;
    std::int32_t holderId = 0;
    bool holdOnGround = false;  // a wrap or a jaw keeps the player low; a carry lifts him
    bool inDangerZone = false;
};
