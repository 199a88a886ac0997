/*
 * Derives where a hazard is, how wide a burning strip counts and whether a point touches a risen
 * column, purely from the timers and places stored in the records. Nothing is advanced here, so
 * repeated calls with the same records agree.
 */
#include "bosses/geometry/hazard_points.h"

#include <algorithm>

#include "bosses/geometry/body_frame.h"
#include "creatures/world/creature_world.h"

namespace game {

namespace {
constexpr float kDropSeconds = 0.45f;
constexpr float kStripFadeSeconds = 1.5f;
constexpr float kColumnSettleSeconds = 0.25f;
constexpr float kColumnReachMargin = 0.35f;
}  // namespace

Vector3 MovingHazardPoint(const creatures::FallingHazard& hazard)
{
    const Vector3& from = hazard.start;
    const Vector3& to = hazard.landing;
    // A lit hazard (dynamite, a cannon ball) was lobbed: it flies on its arc until its fuse ends.
    if (hazard.lit != 0) {
        const float h = std::clamp(hazard.elapsed / std::max(hazard.flightTime, 0.05f), 0.0f, 1.0f);
        // The factor 4h(1 - h) is 0 at both ends and 1 halfway; a 10-block throw rises 3 blocks
        // above the straight line.
        const float arc = (1.5f + 0.15f * HorizontalDistance(from, to)) * 4.0f * h * (1.0f - h);
        return {from.x + (to.x - from.x) * h, from.y + (to.y - from.y) * h + arc, from.z + (to.z - from.z) * h};
    }
    // An unlit hazard waits at its start until the last 0.45 seconds. Squaring the share makes it
    // speed up: halfway through the drop it has covered a quarter of the way.
    const float share = std::clamp((hazard.elapsed - (hazard.flightTime - kDropSeconds)) / kDropSeconds, 0.0f, 1.0f);
    return from + (to - from) * (share * share);
}

float EffectFadeFactor(const creatures::BurningGround& strip)
{
    const float ramp = strip.rampIn > 0.0f
                           ? std::clamp(0.25f + 0.75f * (strip.total - strip.remaining) / strip.rampIn, 0.25f, 1.0f)
                           : 1.0f;
    // The result is a half width, not a plain factor.
    return ramp * strip.halfWidth * std::clamp(strip.remaining / kStripFadeSeconds, 0.0f, 1.0f);
}

bool PointOnRisenColumn(const creatures::CreatureWorld& creatures, const Vector3& point)
{
    for (const creatures::BasaltColumn& column : creatures.bossEffects.basaltColumns) {
        if (column.elapsed < column.warningTime + kColumnSettleSeconds) {
            continue;
        }
        if (HorizontalDistance(point, column.position) > column.radius + kColumnReachMargin) {
            continue;
        }
        if (point.y > column.position.y - 1.5f && point.y < column.position.y + 4.0f) {
            return true;
        }
    }
    return false;
}

}  // namespace game
