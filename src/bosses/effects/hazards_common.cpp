/*
 * Supplies the hazard lists with a distance gate for their particles and sounds, random draws and
 * the search for ground cells under a round area. The cells collected here are what the random
 * cell pick later draws from, and the draws advance the creature world's shared generator.
 */
#include "bosses/effects/hazards_common.h"

#include <algorithm>
#include <cmath>

#include "bosses/effects/effect_ground.h"
#include "creatures/world/creature_world.h"

namespace game {

bool HazardNearLocalPlayer(const creatures::CreatureWorld& creatures, const Vector3& point)
{
    return HorizontalDistanceSqXZ(point, creatures.playerPos) <= kHazardShowRangeSq;
}

bool HazardChance(creatures::CreatureWorld& creatures, float probability)
{
    return creatures.RandomUnit() < probability;
}

Vector3 RandomCellTop(creatures::CreatureWorld& creatures, const creatures::GroundCells& cells, float rise)
{
    // An empty list would wrap this to a huge index, so callers check for cells first.
    const auto last = cells.size() - 1;
    // With 5 cells a draw of 0.73 gives 3.65 and picks index 3. The minimum catches a product that
    // rounds up to the size itself.
    const auto pick = std::min(last, static_cast<std::size_t>(creatures.RandomUnit() * static_cast<float>(cells.size())));
    const creatures::GroundCell& cell = cells[pick];
    return {static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + rise, static_cast<float>(cell.z) + 0.5f};
}

void CollectGroundCells(const World& world, const Vector3& centre, float radius, std::size_t limit,
                        creatures::GroundCells& cells)
{
    // Rounded up so that the square covers the whole circle; the distance test below cuts the
    // corners.
    const auto reach = static_cast<std::int32_t>(std::ceil(radius));
    const auto cx = static_cast<std::int32_t>(std::floor(centre.x));
    const auto cz = static_cast<std::int32_t>(std::floor(centre.z));
    const std::int32_t from = static_cast<std::int32_t>(std::floor(centre.y)) - 1;
    const float radiusSq = radius * radius;
    for (std::int32_t x = cx - reach; x <= cx + reach; ++x) {
        for (std::int32_t z = cz - reach; z <= cz + reach; ++z) {
            // Cells already in the list count too, so several calls can share one limit. Once it
            // is reached, the columns with higher x and z are left out.
            if (cells.size() >= limit) return;
            const Vector3 middle{static_cast<float>(x) + 0.5f, centre.y, static_cast<float>(z) + 0.5f};
            if (HorizontalDistanceSqXZ(middle, centre) > radiusSq) continue;
            std::int32_t ground = 0;
            if (effects::FindGroundBelow(world, x, from, z, ground)) cells.push_back({x, ground, z});
        }
    }
}

}  // namespace game
