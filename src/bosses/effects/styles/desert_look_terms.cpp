/*
 * Small measurements of an attack frame for code that draws looks. Nothing is stored between
 * calls: a crossing is found by comparing the present moment with the one a pass earlier.
 */
#include "bosses/effects/styles/desert_look_terms.h"

#include <algorithm>
#include <cmath>

#include "bosses/geometry/body_frame.h"

namespace game {

namespace {

// Keeps the division by the step's duration from blowing up when that is zero.
constexpr float kShortestStepSeconds = 0.05f;

}  // namespace

float StepProgressOf(const AttackLookFrame& look) { return StepProgress(look.boss); }

bool CrossesProgress(const AttackLookFrame& look, float share)
{
    const float p = StepProgressOf(look);
    return p >= share && p - look.dt / std::max(kShortestStepSeconds, look.boss.attackDuration) < share;
}

bool CrossesSecond(const AttackLookFrame& look, float second)
{
    const float elapsed = look.boss.attackElapsed;
    // With 1.02 s elapsed and a pass of 0.05 s, second 1.0 is crossed now and not on the next
    // pass.
    return elapsed >= second && elapsed - look.dt < second;
}

float BodyTall(const AttackLookFrame& look) { return look.height * look.scale; }

float WalkSpeed(const AttackLookFrame& look)
{
    const Vector3& v = look.boss.velocity;
    return std::sqrt(v.x * v.x + v.z * v.z);
}

bool HasStrikePoint(const AttackLookFrame& look) { return StrikePointSet(look.boss); }

}  // namespace game
