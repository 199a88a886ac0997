/*
 * Places a blow relative to a boss on the ground plane, ignoring height, and gives the health
 * share that boss phases are chosen from.
 */
#include "bosses/reactions/blow_source.h"

#include <cmath>

#include "creatures/world/creature_record.h"

namespace game {

BlowSource BlowSourceOf(const creatures::Creature& boss, const Vector3& point)
{
    BlowSource source;
    source.point = point;
    const float dx = point.x - boss.position.x;
    const float dz = point.z - boss.position.z;
    source.distance = std::sqrt(dx * dx + dz * dz);
    // A source exactly at the boss's centre keeps the default facing of 1, which avoids dividing
    // by zero.
    if (source.distance > 0.0f) {
        const float yaw = boss.Yaw();
        source.facing = (std::cos(yaw) * dz + std::sin(yaw) * dx) / source.distance;
    }
    return source;
}

float LifeShare(const creatures::Creature& boss)
{
    return boss.stats.maxHealth > 0.0f ? boss.stats.health / boss.stats.maxHealth : 1.0f;
}

}  // namespace game
