/*
 * Measures free distances round a boss once and clips later placements against them. The ring's
 * bytes have two layouts: ScanClearanceRing fills them by compass sector for ClampToClearance, and
 * ScanAttackFanClearance fills them by ray number for AttackFanRay. Each reader must follow its
 * own scan, since either scan overwrites bytes of the other.
 */
#include "bosses/geometry/clearance_ring.h"

#include <algorithm>
#include <cmath>

#include "bosses/geometry/body_frame.h"
#include "core/vector_math.h"
#include "creatures/ai/world_traces.h"

namespace game {

namespace {

constexpr double kTwoPiExact = 2.0 * kPiDouble;
constexpr double kSectorExact = kTwoPiExact / 24.0;  // 15 degrees
constexpr std::int32_t kMostFanRays = 7;

std::int32_t FanRayCount(const BossAttack& entry)
{
    // A count of 0 still gives one ray, and the upper limit keeps every ray index inside the ring.
    return std::clamp(static_cast<std::int32_t>(entry.count), 1, kMostFanRays);
}

std::uint8_t QuarterBlocks(float distance)
{
    // Rounds to the nearest quarter, so 3.3 blocks becomes 13, read back as 3.25. The lower limit
    // of 1 keeps a blocked ray distinct from 0, which means not measured; 255 caps the range at
    // 63.75 blocks.
    return static_cast<std::uint8_t>(std::clamp(std::floor(4.0f * distance + 0.5f), 1.0f, 255.0f));
}

}  // namespace

void ScanClearanceRing(creatures::Creature& boss, const World& world, float radius)
{
    creatures::RadialClearance24(world, boss.position, radius, boss.boss.clearanceRing);
}

float ClampToClearance(const creatures::Creature& boss, float angle, float distance)
{
    if (!std::isfinite(angle)) {
        return distance;  // no direction to read: a sector index from it would be undefined
    }
    // In double, so that an angle on a sector's edge rounds the same way on every machine.
    double a = std::fmod(static_cast<double>(angle), kTwoPiExact);
    // fmod keeps the sign of its input, and a negative sector index must not reach the array.
    if (a < 0.0) {
        a += kTwoPiExact;
    }
    // Picks the nearest sector; 359 degrees rounds to 24, which the remainder wraps to 0.
    const auto sector = static_cast<std::size_t>(static_cast<std::int64_t>(std::floor(a / kSectorExact + 0.5)) % 24);
    const std::uint8_t stored = boss.boss.clearanceRing[sector];
    return stored == 0 ? distance : std::min(static_cast<float>(stored) * 0.25f, distance);
}

void ScanAttackFanClearance(creatures::Creature& boss, const World& world, const BossAttack& entry)
{
    const std::int32_t rays = FanRayCount(entry);
    for (std::int32_t i = 0; i < rays; ++i) {
        std::uint8_t& stored = boss.boss.clearanceRing[static_cast<std::size_t>(i)];
        stored = 0;  // unclipped while measuring, so the ray reaches its full radius
        Vector3 end;
        Vector3 direction;
        if (!AttackFanRay(boss, entry, i, 1.0f, 0.0f, end, direction)) {
            continue;
        }
        const Vector3 reached = creatures::TraceWalkXZ(world, boss.position, boss.position + direction * entry.radius);
        stored = QuarterBlocks(HorizontalDistance(boss.position, reached));
    }
}

bool AttackFanRay(const creatures::Creature& boss, const BossAttack& entry, std::int32_t ray, float fraction,
                  float minimum, Vector3& end, Vector3& direction)
{
    if (!StrikePointSet(boss)) {
        return false;
    }
    const std::int32_t rays = FanRayCount(entry);
    if (ray < 0 || ray >= rays) {
        return false;
    }
    const Vector3& strike = StrikePoint(boss);
    const float dx = strike.x - boss.position.x;
    const float dz = strike.z - boss.position.z;
    float angle = dx * dx + dz * dz > 0.01f ? std::atan2(dx, dz) : boss.Yaw();
    if (rays > 1) {
        // The fan's full width is centred on the aim: 5 rays over 60 degrees start at -30 and end
        // at +30. One ray skips this, as rays - 1 would divide by zero.
        angle += (static_cast<float>(ray) / static_cast<float>(rays - 1) - 0.5f) * entry.angle * kRadiansPerDegree;
    }
    direction = {std::sin(angle), 0.0f, std::cos(angle)};
    // With minimum 2, radius 10 and fraction 0.5 the reach is 6; a stored 16 then cuts it to 4.
    float reach = minimum + (std::max(entry.radius, minimum + 1.0f) - minimum) * std::clamp(fraction, 0.0f, 1.0f);
    const std::uint8_t stored = boss.boss.clearanceRing[static_cast<std::size_t>(ray)];
    if (stored != 0 && static_cast<float>(stored) * 0.25f < reach) {
        reach = static_cast<float>(stored) * 0.25f;
    }
    if (reach < minimum - 0.01f) {
        return false;
    }
    end = boss.position + direction * reach;
    return true;
}

}  // namespace game
