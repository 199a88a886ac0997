// What every winged boss's script works with in one step: the boss, its species, the world,
// the step length, the target and the values the winged step measures once before the script
// runs.
#pragma once

#include <cstdint>

#include "bosses/state/boss_step.h"
#include "core/vector_math.h"

namespace game {

struct FlyingBossFrame {
    // The walking bosses' step context too (the entries in use, the phase, the life share),
    // so their helpers (ending an attack, hitting a player, the probe line) serve here.
    BossStep step;
    Vector3 target;                // the feet of the player nearest horizontally
    float pace = 1.0f;             // speed and slow multipliers
    float flightSpeed = 3.0f;      // max(3, pace × the species' speed), blocks per second
    float bodyRadius = 0.0f;       // scale × width × 0.5
    float bodyHeight = 0.0f;       // scale × height
    float toTargetX = 0.0f;        // target − boss, horizontally
    float toTargetZ = 0.0f;
    float targetDistance = 0.0f;   // horizontal
    bool engaged = false;          // the alert timer runs
};

}  // namespace game
