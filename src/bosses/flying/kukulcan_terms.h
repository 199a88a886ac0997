// What the feathered serpent measures once per step, its low flight over the nest (under the
// roof, never through a wall, inside its room) and the blocks its long body tears through.
#pragma once

#include <cstdint>

#include "bosses/flying/flying_boss_frame.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"

struct World;

namespace game {

struct BossAttack;

namespace kukulcan_moves {
using boss_moves::kStunned;  // internal, after a crashed dive
using boss_moves::kFang;
using boss_moves::kFlyby;
using boss_moves::kAcid;
using boss_moves::kSpiral;
}  // namespace kukulcan_moves

struct KukulcanTerms {
    float clearance = 0.0f;  // kept under the roof: 1.2 × body height + 0.3
    float ground = 0.0f;     // standing height under it
    float ceiling = 0.0f;    // the first solid block over it, at most 24.5 up
    float cruise = 0.0f;     // its flying height: 1 to 14 over the ground, under the roof
    Vector3 mouthOffset;     // the mouth from its position at its yaw
};

KukulcanTerms MeasureKukulcan(const FlyingBossFrame& frame);

// The first block from ⌊y + 0.5⌋ + 1 up to 24 blocks higher in the column that is neither
// passable nor leaves; y + 24.5 when the column is open.
float NestCeiling(const World& world, float x, float z, float y);

// The serpent's flight toward the goal: held between 0.4 over the ground and the roof less the
// clearance, stopped sideways at a wall, kept inside its room.
void NestFlyToward(FlyingBossFrame& frame, const Vector3& goal, float speed, float responsiveness);

// The blocks at its mouth, along its body and at its tail, while it fights, for a boss that
// breaks its room: at most 40 a second and 12 a step.
void BreakAlongSerpent(FlyingBossFrame& frame);

// The running attack's steps; the stunned state included.
void RunKukulcanAttack(FlyingBossFrame& frame, const KukulcanTerms& terms);

}  // namespace game
