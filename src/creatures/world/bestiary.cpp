/*
 * Walks the species list once, giving each entry an equal slice of a circle around the centre and
 * asking the creature world to spawn it there. One zone level, taken at the centre, serves them
 * all.
 */
#include "creatures/world/bestiary.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"
#include "world/world.h"

namespace creatures {

namespace {
constexpr float kRingRadius = 7.0f;
}  // namespace

std::uint32_t BringBestiary(CreatureWorld& creatureWorld, const SpeciesList& speciesList, const World& world,
                            const Vector3& centre)
{
    const std::size_t count = speciesList.size();
    const std::int32_t level = std::max(1, world.ZoneLevelAtPosition(centre, 0));
    std::uint32_t spawned = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // An empty list never reaches this division.
        const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(count);
        const Vector3 at{centre.x + std::sin(angle) * kRingRadius, centre.y, centre.z + std::cos(angle) * kRingRadius};
        // Facing back towards the centre.
        const float yaw = std::atan2(centre.x - at.x, centre.z - at.z);
        // The list index doubles as the species number; a zero result is not counted.
        if (creatureWorld.SpawnCreature(speciesList, world, static_cast<std::uint32_t>(i), at, yaw, level, 1.0f,
                                        false) != 0)
            ++spawned;
    }
    return spawned;
}

}  // namespace creatures
