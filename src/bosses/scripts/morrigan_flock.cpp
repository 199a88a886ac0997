/*
 * Finds a place to stand near a target, first beyond it as seen from the boss, then on rings
 * around it, and takes the first that fits. FitsAtAngle turns an angle and distance into x and z,
 * and FlockFits judges the spot. The point is written only on success, so callers must check the
 * result.
 */
#include "bosses/scripts/morrigan_flock.h"

#include <algorithm>
#include <cmath>

#include "bosses/scripts/script_frame.h"
#include "bosses/scripts/script_pieces.h"
#include "bosses/state/boss_body.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_record.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace game {

namespace {

constexpr float kNoAim = 0.1f;
constexpr float kSearchRise = 0.5f;
constexpr float kMostStep = 1.5f;
constexpr float kNarrowestHalf = 0.05f;
constexpr float kWidthMargin = 0.05f;
constexpr float kHeadroomMargin = 0.1f;
constexpr float kLowestHeadroom = 1.1f;
constexpr float kEyeRise = 1.5f;
constexpr std::int32_t kBehindAngles = 7;
constexpr float kBehindAngleStep = 0.5f;
constexpr float kBehindDistances[] = {2.0f, 1.5f, 2.8f};
constexpr float kFirstRing = 1.0f;
constexpr float kLastRing = 4.0f;
constexpr float kRingStep = 0.5f;
constexpr std::int32_t kRingPlaces = 12;
constexpr float kRingPlaceAngle = 0.52359878f;  // π / 6

// Her body fits at (x, z): ground within 1.5 of the target's height, walk-through blocks
// wherever the body stands, and the target in view from her eyes.
bool FlockFits(const BossStep& step, const Vector3& target, float x, float z, Vector3& point)
{
    float ground = 0.0f;
    if (!FindGroundBelow(step, x, target.y + kSearchRise, z, ground)) return false;
    if (std::fabs(ground - target.y) > kMostStep) return false;
    // The margin lets her stand close to a wall: a width of 0.6 gives 0.25 to each side.
    const float hw = std::max(step.boss.body.width * 0.5f - kWidthMargin, kNarrowestHalf);
    const float top = ground + std::max(step.boss.body.height - kHeadroomMargin, kLowestHeadroom);
    using creatures::FloorToInt;
    for (std::int32_t bx = FloorToInt(x - hw); bx <= FloorToInt(x + hw); ++bx) {
        for (std::int32_t bz = FloorToInt(z - hw); bz <= FloorToInt(z + hw); ++bz) {
            // Starting 0.1 up leaves the floor block out. With ground at 64 and height 1.9 the top
            // is 65.8, so blocks 64 and 65 are tested.
            for (std::int32_t by = FloorToInt(ground + kHeadroomMargin); by <= FloorToInt(top); ++by) {
                if (!IsPassableBlock(step.world.GetBlock(bx, by, bz))) return false;
            }
        }
    }
    if (!SeesPlayer(step, Vector3{x, ground + kEyeRise, z}, target)) return false;
    point = Vector3{x, ground, z};
    return true;
}

bool FitsAtAngle(const BossStep& step, const Vector3& target, float angle, float distance, Vector3& point)
{
    return FlockFits(step, target, target.x + distance * std::sin(angle), target.z + distance * std::cos(angle), point);
}

}  // namespace

bool FindFlockReformPoint(const BossStep& step, const Vector3& target, Vector3& point)
{
    const creatures::Creature& boss = step.boss;
    const Vector3 toTarget = FlatOffset(boss.position, target);
    const float d = HorizontalLength(toTarget);
    // The angle points from the boss to the target, so a step along it from the target lands on
    // the far side. When the two nearly coincide, her yaw stands in.
    const float a0 = d > kNoAim ? std::atan2(toTarget.x, toTarget.z) : boss.Yaw();
    for (std::int32_t k = 0; k < kBehindAngles; ++k) {
        const float sign = k % 2 == 0 ? 1.0f : -1.0f;
        // The integer division fans out by turns: 0, -0.5, +0.5, -1, +1, -1.5, +1.5 radians.
        const float angle = a0 + kBehindAngleStep * sign * static_cast<float>((k + 1) / 2);
        for (const float r : kBehindDistances) {
            if (FitsAtAngle(step, target, angle, r, point)) return true;
        }
    }
    // Seven rings from 1 to 4 blocks, twelve places on each, so up to 84 more tries after the 21
    // above.
    for (float ring = kFirstRing; ring <= kLastRing + 1e-4f; ring += kRingStep) {
        for (std::int32_t j = 0; j < kRingPlaces; ++j) {
            if (FitsAtAngle(step, target, a0 + static_cast<float>(j) * kRingPlaceAngle, ring, point)) return true;
        }
    }
    return false;
}

}  // namespace game
