/*
 * Spreads hazards round the strike point stored in the boss: on the line to it, in a row across
 * it, or on rings of four and three. The point is passed in by no one, so it must be set before
 * these are called, and only PointOnLineToTarget checks that. Ring angles come from the boss's id,
 * so they stay the same from call to call without being saved.
 */
#include "bosses/geometry/target_points.h"

#include <algorithm>
#include <cmath>

#include "bosses/geometry/body_frame.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/world_traces.h"

namespace game {

namespace {

constexpr float kQuarterPi = 0.785398163f;
constexpr float kThirdTurn = 2.0943952f;
constexpr float kRowSpacingBlocks = 1.8f;
constexpr float kSmallestRing = 3.5f;
constexpr float kLargestRing = 12.0f;

// Each boss turns its rings by its own fixed phase, from the low bits of its id.
float RingPhase(const creatures::Creature& boss)
{
    // The double remainder brings even a negative id into 0..7: -3 gives 5, a phase of 5 * 0.39
    // plus the quarter pi.
    return static_cast<float>(((boss.id % 8) + 8) % 8) * 0.39f + kQuarterPi;
}

}  // namespace

bool PointOnLineToTarget(const creatures::Creature& boss, const CreatureSpecies& species, std::int32_t i,
                         std::int32_t n, Vector3& point)
{
    if (!StrikePointSet(boss) || n < 1) {
        return false;
    }
    const Vector3& strike = StrikePoint(boss);
    const float length = HorizontalDistance(boss.position, strike);
    const float front = BodyRadius(species, boss.scale) + 1.0f;
    // Besides dropping targets that are too close, this keeps length away from zero for the
    // division below.
    if (length < front + 0.5f) {
        return false;
    }
    // With length 10, front 2 and n = 5 the spacing is 2.0 and the last point lands on the target.
    // With n = 3 it would be 4, is held at 2.6, and the row stops short at 7.2.
    const float spacing = n >= 2 ? std::clamp((length - front) / static_cast<float>(n - 1), 1.5f, 2.6f) : 0.0f;
    const float along = front + static_cast<float>(i) * spacing;
    // When the 1.5 minimum stretches the row past the target, the surplus points are refused; the
    // 0.01 lets the last point survive rounding.
    if (along > length + 0.01f) {
        return false;
    }
    point = boss.position + (strike - boss.position) * (along / length);
    return true;
}

Vector3 SpreadPointAroundTarget(const creatures::Creature& boss, std::int32_t i, std::int32_t n)
{
    const Vector3& strike = StrikePoint(boss);
    const float dx = strike.x - boss.position.x;
    const float dz = strike.z - boss.position.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    const Vector3 w = length > 0.1f ? Vector3{dx / length, 0.0f, dz / length} : FacingDirection(boss.Yaw());
    // The row is centred on the strike point: three points sit at -1.8, 0 and 1.8, four at -2.7,
    // -0.9, 0.9 and 2.7.
    const float offset = (static_cast<float>(i) - static_cast<float>(std::max(n, 1) - 1) * 0.5f) * kRowSpacingBlocks;
    // (w.z, -w.x) is the line direction turned a quarter turn on the ground.
    return {strike.x + w.z * offset, strike.y, strike.z - w.x * offset};
}

float FitRingRadius(const creatures::Creature& boss, const BossAttack& entry, const World& world)
{
    const Vector3& strike = StrikePoint(boss);
    float radius = std::clamp(entry.radius, kSmallestRing, kLargestRing);
    // The same phase as in QuadPointAroundTarget, so the probes go in the directions where the
    // four points will stand; change both together.
    const float phase = RingPhase(boss);
    for (std::int32_t j = 0; j < 4; ++j) {
        const Vector3 probe = creatures::QuarterTurnPoint(strike, phase, radius, j);
        const float reached = HorizontalDistance(strike, creatures::TraceWalkXZ(world, strike, probe));
        radius = std::min(radius, std::max(reached - 1.0f, kSmallestRing));
    }
    return radius;
}

Vector3 QuadPointAroundTarget(const creatures::Creature& boss, float radius, std::int32_t i)
{
    // Any index wraps round the ring: 4 is point 0 and -1 is point 3.
    return creatures::QuarterTurnPoint(StrikePoint(boss), RingPhase(boss), radius, ((i % 4) + 4) % 4);
}

Vector3 TriadPointAroundTarget(const creatures::Creature& boss, const BossAttack& entry, const World& world,
                               std::int32_t i)
{
    const Vector3& strike = StrikePoint(boss);
    const float radius = std::clamp(entry.radius, 2.5f, 8.0f);
    const float angle = static_cast<float>(((boss.id % 10) + 10) % 10) * 0.61f + static_cast<float>(i) * kThirdTurn;
    const Vector3 probe{strike.x + radius * std::sin(angle), strike.y, strike.z + radius * std::cos(angle)};
    const Vector3 traced = creatures::TraceWalkXZ(world, strike, probe);
    // A point that got 4 blocks out ends at 3.5. One stopped within 0.8 blocks stays where the
    // trace left it, which also keeps the division by reached away from zero.
    const float reached = HorizontalDistance(strike, traced);
    // A point that got some way out steps half a block back from the wall that stopped it.
    Vector3 point = reached > 0.8f ? strike + (traced - strike) * ((reached - 0.5f) / reached) : traced;
    point.y = strike.y;
    return point;
}

}  // namespace game
