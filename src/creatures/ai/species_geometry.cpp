/*
 * Places voxel model points in the world and chooses a segment spacing from the species' boss data
 * and the current health, without keeping state.
 */
#include "creatures/ai/species_geometry.h"

#include <cmath>

namespace creatures {

namespace {
// The boss attack that draws a crawler's segments together.
constexpr std::uint8_t kCompassAttackKind = 110;
constexpr float kTightSegmentSpacing = 0.5f;
constexpr float kSegmentSpacing = 2.0f / 3.0f;
}  // namespace

Vector3 ModelPointToWorld(const game::CreatureSpecies& species, const Vector3& position, float yaw, float scale,
                          const Vector3& local)
{
    // Scales from voxels to blocks first; the yaw then turns only x and z, so a model's +z ends up
    // along the facing.
    const Vector3 l = local * (scale * species.voxelSize);
    const float s = std::sin(yaw);
    const float c = std::cos(yaw);
    return {position.x + s * l.z + c * l.x, position.y + l.y, position.z + c * l.z - s * l.x};
}

float SegmentSpacing(const game::CreatureSpecies& species, float healthFraction)
{
    const game::BossAttack* compass = nullptr;
    for (const game::BossAttack& attack : species.boss.attacks) {
        if (attack.kind == kCompassAttackKind) {
            compass = &attack;
            break;
        }
    }
    if (compass == nullptr) {
        return kSegmentSpacing;
    }
    // Counts the leading phases whose threshold lies above the health and stops at the first that
    // does not, so thresholds must be listed in falling order. With 0.7 and 0.4, a health of 0.5
    // gives phase 1.
    std::int32_t phase = 0;
    for (const game::BossPhase& entry : species.boss.phases) {
        if (!(entry.below > healthFraction)) {
            break;
        }
        ++phase;
    }
    return phase >= compass->from ? kTightSegmentSpacing : kSegmentSpacing;
}

}  // namespace creatures
