// What the sea king does to the water wherever he is: the square in front of him that flows
// sideways while his current runs, the wave front that sweeps from behind him to ahead of him,
// and the way his thrown trident points until it is back in his hand. Every instance adds the
// same bands from the synced attack, and each pushes its own player with them.
#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/styles/tide_style_terms.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/geometry/body_points.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"

namespace game {

namespace {

using boss_moves::kThrow;
using boss_moves::kCurrent;
using boss_moves::kTidalWave;
constexpr std::uint8_t kFlowStep = 1;
constexpr std::uint8_t kFlightStep = 1;
constexpr std::uint8_t kStuckStep = 2;

// Half the depth of the wave front, blocks; the front stands one block behind its reach.
constexpr float kWaveFrontHalfDepth = 1.6f;
constexpr float kWaveFrontLag = 1.0f;
// A strike point this close to the hand gives no direction to keep.
constexpr float kShortestThrow = 0.1f;

// A square of side `radius` just ahead of the king, flowing across his facing.
void AddSidewaysCurrent(const CreatureEffects& effects, const BossAttack& entry)
{
    const creatures::Creature& king = effects.creature;
    const Vector3 forward = FacingDirection(king.Yaw());
    const float half = entry.radius * 0.5f;
    creatures::CurrentStrip strip;
    strip.centre = king.position + forward * half;
    strip.direction = {-forward.z, 0.0f, forward.x};
    strip.halfLength = half;
    strip.halfWidth = half;
    strip.push = entry.push;
    AddCurrentStrip(effects.context.creatures, strip);
}

// The front runs from `radius` behind the king to `radius` ahead of him over the step.
void AddWaveFront(const CreatureEffects& effects, const BossAttack& entry)
{
    const creatures::Creature& king = effects.creature;
    const Vector3 forward = FacingDirection(king.Yaw());
    const float reach = 2.0f * entry.radius * StepProgress(king) - entry.radius;
    creatures::CurrentStrip strip;
    strip.centre = king.position + forward * (reach - kWaveFrontLag);
    strip.direction = forward;
    strip.halfLength = kWaveFrontHalfDepth;
    strip.halfWidth = entry.radius;
    strip.push = entry.push;
    AddCurrentStrip(effects.context.creatures, strip);
}

// The flag lives through the flight and the stuck-and-return step; anything else ends it.
void KeepThrowDirection(const CreatureEffects& effects)
{
    creatures::Creature& king = effects.creature;
    creatures::TideStyleMarks& thrown = king.boss.styleMarks.tide;
    const bool inThrow = king.attackId == kThrow;
    if (inThrow && king.attackStep == kStuckStep) return;
    if (!inThrow || king.attackStep != kFlightStep || !StrikePointSet(king)) {
        thrown.throwing = 0;
        return;
    }
    const Vector3 way = StrikePoint(king) - TridentGripPoint(king, effects.species);
    const float length = way.Length();
    if (length <= kShortestThrow) return;
    thrown.throwDirection = way * (1.0f / length);
    thrown.throwing = 1;
}

}  // namespace

void ReyTritonHazards(const CreatureEffects& effects)
{
    const creatures::Creature& king = effects.creature;
    const BossAttack* entry = king.attackId != 0 ? FindBossAttack(effects.species.boss, king.attackId) : nullptr;
    if (entry != nullptr && king.attackStep == kFlowStep) {
        if (king.attackId == kCurrent) AddSidewaysCurrent(effects, *entry);
        if (king.attackId == kTidalWave) AddWaveFront(effects, *entry);
    }
    KeepThrowDirection(effects);
}

}  // namespace game
