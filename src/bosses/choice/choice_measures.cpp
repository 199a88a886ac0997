/*
 * Turns positions, yaw and species size into the numbers the lists test, without tracing any ray:
 * `sight` stays at -1 until `ChestSeesTarget` stores 0 or 1 for later calls.
 */
#include "bosses/choice/choice_measures.h"

#include <cmath>

#include "bosses/state/boss_step.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"

namespace game {
namespace {

constexpr float kReachShare = 0.5f;
constexpr float kReachPadBlocks = 1.1f;
constexpr float kChestShare = 0.6f;
constexpr float kFacingNearBlocks = 0.1f;

}  // namespace

ChoiceMeasures MeasureChoice(const BossStep& step, const Vector3& target)
{
    const creatures::Creature& boss = step.boss;
    ChoiceMeasures m;
    m.target = target;
    const float dx = target.x - boss.position.x;
    const float dz = target.z - boss.position.z;
    m.dist = std::sqrt(dx * dx + dz * dz);
    m.dy = target.y - boss.position.y;
    // A species 2 blocks wide at scale 1.5 reaches 1.5 × 2 × 0.5 + 1.1 = 2.6 blocks.
    m.reach = boss.scale * step.species.width * kReachShare + kReachPadBlocks;
    m.chest = boss.position + Vector3{0.0f, boss.scale * step.species.height * kChestShare, 0.0f};
    // Dot product of the yaw's direction with the way to the target: 1 ahead, 0 beside, -1 behind.
    // The test avoids dividing by a distance near zero and leaves the default 1.
    if (m.dist > kFacingNearBlocks) m.facing = (std::sin(boss.Yaw()) * dx + std::cos(boss.Yaw()) * dz) / m.dist;
    m.ground = boss.body.onGround != 0;
    m.blocked = boss.stuckTime;
    return m;
}

bool ChestSeesTarget(const BossStep& step, ChoiceMeasures& measures)
{
    if (measures.sight < 0) {
        const bool seen =
            creatures::HasLineOfSight(step.world, measures.chest, measures.target + Vector3{0.0f, 1.0f, 0.0f});
        measures.sight = seen ? 1 : 0;
    }
    return measures.sight != 0;
}

}  // namespace game
