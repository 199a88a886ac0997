// The six-winged boss's attack geometry, measured on the host and on joined clients alike at
// the start of a step, for its script's tests and for the drawing: the two ends of the ether
// breath's line, the supernova's three blast points and how far each of the six wings' rays
// runs before a wall.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "bosses/effects/named_style_blocks.h"
#include "bosses/effects/styles/star_style_terms.h"
#include "bosses/geometry/body_frame.h"
#include "bosses/ground/boss_ids.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kEtherBreath;
using boss_moves::kSupernova;
using boss_moves::kSixWings;

// The rays' turns off the facing, in the order the waves leave (the sixth repeats the first).
constexpr std::array<float, 6> kWingRayTurns{0.0f, -0.7f, 0.7f, -0.35f, 0.35f, 0.0f};
constexpr float kQuartersPerBlock = 4.0f;

// Across the facing through the strike point, shortened by the walls on each side.
void MeasureBreathLine(const CreatureEffects& effects, const BossAttack& entry)
{
    Creature& boss = effects.creature;
    const World& world = effects.context.world;
    const Vector3& strike = StrikePoint(boss);
    const Vector3 across = SideDirection(boss.Yaw());
    creatures::FlyingBossState& flying = boss.boss.flying;
    flying.beamStart = creatures::TraceWalkXZ(world, strike, strike - across * entry.radius);
    flying.beamEnd = creatures::TraceWalkXZ(world, strike, strike + across * entry.radius);
}

// The strike point itself, and two points 1.25 times as far from the boss turned 0.85 rad to
// either side, pulled in by the walls.
void PlaceSupernovaBlasts(const CreatureEffects& effects)
{
    Creature& boss = effects.creature;
    const Vector3& strike = StrikePoint(boss);
    const Vector3 pivot{boss.position.x, strike.y, boss.position.z};
    auto& points = boss.boss.styleMarks.star.supernovaPoints;
    for (std::size_t k = 0; k < points.size(); ++k) {
        points[k] = creatures::SideStepPoint(effects.context.world, pivot, strike, static_cast<std::int32_t>(k));
    }
}

// Ray k's free length goes into byte k of the clearance ring, in quarter blocks.
void MeasureWingRays(const CreatureEffects& effects, const BossAttack& entry)
{
    Creature& boss = effects.creature;
    const Vector3& strike = StrikePoint(boss);
    for (std::size_t k = 0; k < kWingRayTurns.size(); ++k) {
        const float a = boss.Yaw() + kWingRayTurns[k];
        const Vector3 reached = creatures::TraceWalkXZ(effects.context.world, strike,
                                                       strike + Vector3{std::sin(a), 0.0f, std::cos(a)} * entry.radius);
        const float quarters = std::clamp(HorizontalDistance(strike, reached) * kQuartersPerBlock + 0.5f, 1.0f, 255.0f);
        boss.boss.clearanceRing[k] = static_cast<std::uint8_t>(quarters);
    }
}

}  // namespace

void AethelgardHazards(const CreatureEffects& effects)
{
    const Creature& boss = effects.creature;
    const BossAttack* entry = RunningAttackEntry(effects);
    if (entry == nullptr || !effects.newStep || !StrikePointSet(boss)) return;
    if (boss.attackId == kEtherBreath && boss.attackStep == 0) MeasureBreathLine(effects, *entry);
    if (boss.attackId == kSupernova && boss.attackStep == 0) PlaceSupernovaBlasts(effects);
    if (boss.attackId == kSixWings && boss.attackStep == 1) MeasureWingRays(effects, *entry);
}

}  // namespace game
