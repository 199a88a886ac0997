/*
 * Answers two questions about a point near the bosses by scanning lists in the creature world's
 * bossEffects, and writes nothing back. The frost rings give a yes as soon as one zone holds the
 * point, while the shake sources are all compared and only the strongest counts, so overlapping
 * shakes do not add up. Both measure distance across the ground and limit height separately.
 */
#include "bosses/effects/effect_zone_queries.h"

#include <algorithm>
#include <cmath>

#include "creatures/world/creature_world.h"

namespace game {

namespace {

constexpr float kDangerZoneHeight = 4.0f;
constexpr float kConeFromDistance = 0.5f;  // nearer the centre every direction counts
constexpr float kShrinkPerSecondLeft = 0.5f;  // a zone shrinks over its last 2 s
constexpr float kShakeHeight = 8.0f;

bool InDangerZone(const creatures::FrostRing& zone, const Vector3& point)
{
    const float dx = point.x - zone.centre.x;
    const float dz = point.z - zone.centre.z;
    const float dSq = dx * dx + dz * dz;
    if (dSq > zone.outerRadius * zone.outerRadius) return false;
    if (dSq < zone.innerRadius * zone.innerRadius || std::fabs(point.y - zone.centre.y) > kDangerZoneHeight)
        return false;
    const float d = std::sqrt(dSq);
    // A coneCos of -1 means a full ring. The distance test also keeps the division by d away from
    // zero.
    if (zone.coneCos > -1.0f && d > kConeFromDistance) {
        const float along = (std::cos(zone.facing) * dz + std::sin(zone.facing) * dx) / d;
        if (along < zone.coneCos) return false;
    }
    // With outerRadius 8 and 1 s remaining, the reach is 4. The inner radius does not shrink.
    const float reach = zone.outerRadius * std::clamp(zone.remaining * kShrinkPerSecondLeft, 0.0f, 1.0f);
    return dSq <= reach * reach;
}

}  // namespace

bool PointInDangerZones(const creatures::CreatureWorld& creatures, const Vector3& point)
{
    const auto& zones = creatures.bossEffects.frostRings;
    return std::any_of(zones.begin(), zones.end(),
                       [&point](const creatures::FrostRing& zone) { return InDangerZone(zone, point); });
}

float ScreenShakeAt(const creatures::CreatureWorld& creatures, const Vector3& point)
{
    float strongest = 0.0f;
    for (const creatures::ShakeSource& source : creatures.bossEffects.shakes) {
        // Written as a negation so that a NaN radius is skipped too, as is zero, which would break
        // the division below.
        if (!(source.radius > 0.0f) || std::fabs(point.y - source.position.y) > kShakeHeight) continue;
        const float d = std::hypot(point.x - source.position.x, point.z - source.position.z);
        if (d > source.radius) continue;
        strongest = std::max(strongest, (1.0f - d / source.radius) * source.strength);
    }
    return strongest;
}

}  // namespace game
