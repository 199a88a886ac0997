// What the attack choice measures of a boss and its target once per step: distance, height
// difference, reach, chest point, facing and footing, and the chest's sight of the target,
// traced only when a candidate first asks for it.
#pragma once

#include <cstdint>

#include "core/vector_math.h"

namespace game {

struct BossStep;

struct ChoiceMeasures {
    Vector3 target;      // the point the boss is after
    float dist = 0.0f;   // horizontal distance to the target
    float dy = 0.0f;     // target height minus boss height
    float reach = 0.0f;  // size scale × width × 0.5 + 1.1
    Vector3 chest;       // position raised size scale × height × 0.6
    float facing = 1.0f; // cosine between the facing and the way to the target; 1 when within 0.1
    bool ground = false; // the body stood on the ground after its last move
    float blocked = 0.0f;  // seconds the walk has been held up (the ordinary walk's stuck clock)
    std::int8_t sight = -1;  // -1 not traced yet, else whether the chest sees the target
};

ChoiceMeasures MeasureChoice(const BossStep& step, const Vector3& target);

// Line of sight from the chest point to the target raised one block, traced once per step.
bool ChestSeesTarget(const BossStep& step, ChoiceMeasures& measures);

}  // namespace game
