// What the dragon's script measures once per step and the pieces its steps are made of: its
// moves, walking and standing while landed, and the blows of its fire, tail, geysers and jaws.
#pragma once

#include <cstdint>

#include "bosses/flying/flying_boss_frame.h"
#include "bosses/ground/boss_ids.h"
#include "core/vector_math.h"

namespace game {

struct BossAttack;

namespace dragon_moves {
using boss_moves::kSoar;
inline constexpr std::uint8_t kGrounded = 35;  // internal: no entry of its own
using boss_moves::kFireBreath;
using boss_moves::kStrafe;
using boss_moves::kLand;
using boss_moves::kTakeoff;
using boss_moves::kTailWhip;
using boss_moves::kGeysers;
using boss_moves::kSnap;
using boss_moves::kCauldron;
// The breath on the ground runs the air breath's steps from here on.
inline constexpr std::uint8_t kGroundBreathStep = 4;
}  // namespace dragon_moves

struct DragonTerms {
    float ground = 64.0f;   // under the boss, never below 64
    Vector3 mouth;          // where its fire and bite come from
    float reach = 0.0f;     // horizontal distance from the boss to the mouth
    float alignment = 1.0f; // facing · direction to the target (1 over the target)
    bool nearInHeight = false;
    Vector3 facing;
};

DragonTerms MeasureDragon(const FlyingBossFrame& frame);

// Flight at a share of the flight speed.
void DragonFly(FlyingBossFrame& frame, const Vector3& goal, float speedShare, float responsiveness, float clearance);
// On the ground: walking toward the point (never up a step higher than 2.5 blocks) and standing,
// each rising at once onto higher ground and settling onto lower.
void DragonWalkToward(FlyingBossFrame& frame, const Vector3& point, float speed);
void DragonStand(FlyingBossFrame& frame);
// Sets the boss on the ground under it, still.
void DragonTouchDown(FlyingBossFrame& frame);

// The blows. Each tests every player in order once per attack (the hit mask or the hit flag).
void DragonFlameSweep(FlyingBossFrame& frame, const DragonTerms& terms, const BossAttack& entry);
void DragonFlameLine(FlyingBossFrame& frame, const DragonTerms& terms, const BossAttack& entry);
void DragonLandingShock(FlyingBossFrame& frame, const BossAttack& entry);
void DragonTailSweep(FlyingBossFrame& frame, const DragonTerms& terms, const BossAttack& entry);
void DragonGeyserTest(FlyingBossFrame& frame, const BossAttack& entry);
void DragonBite(FlyingBossFrame& frame, const DragonTerms& terms, const BossAttack& entry);
void DragonCauldronImpact(FlyingBossFrame& frame);
// Once a second while it sits on its cauldron: whoever stands in its fire burns.
void DragonBurningAura(FlyingBossFrame& frame, const DragonTerms& terms, const BossAttack& cauldron);

// The running attack's steps, once the choice is made; false for a move this style lacks.
bool RunDragonAttack(FlyingBossFrame& frame, const DragonTerms& terms);

}  // namespace game
