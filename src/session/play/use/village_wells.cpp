/*
 * Picks the closest well out of the buildings the world lists for nearby villages, measuring on
 * the ground plane to the middle of the footprint, and works out where to stand next to it. Height
 * plays no part in either step.
 */
#include "session/play/use/village_wells.h"

#include <algorithm>
#include <cmath>

#include "world/settlement_buildings.h"
#include "world/world.h"
#include "worldgen/structure_definitions.h"

std::optional<VillageWell> FindNearestVillageWell(const World& world, const Vector3& from, std::int32_t radius,
                                                  const std::vector<std::uint64_t>& skip)
{
    std::vector<StructurePlacement> buildings;
    world.FindVillagesNear(static_cast<std::int32_t>(std::floor(from.x)), static_cast<std::int32_t>(std::floor(from.z)),
                           radius, buildings);
    std::optional<VillageWell> nearest;
    double nearestDistance = 0.0;
    for (const StructurePlacement& building : buildings) {
        if (building.definition == nullptr || building.definition->id != "well") continue;
        if (std::find(skip.begin(), skip.end(), building.key) != skip.end()) continue;
        const double dx = building.x0 + building.width * 0.5 - from.x;
        const double dz = building.z0 + building.depth * 0.5 - from.z;
        const double distance = dx * dx + dz * dz;
        // Squares are compared, so no root is needed; the product is taken in double because a
        // 32-bit one would overflow from a radius of 46341.
        if (distance > static_cast<double>(radius) * radius) continue;
        if (!nearest || distance < nearestDistance) {
            nearest = VillageWell{building.key, building.x0, building.z0, building.width, building.depth};
            nearestDistance = distance;
        }
    }
    return nearest;
}

Vector3 BesideWell(const VillageWell& well)
{
    // A well at x0 10, z0 20 and 5 by 5 gives (16.5, 0, 22.5). The 0 is no ground height; the
    // caller has to find that.
    return {static_cast<float>(well.x0 + well.width / 2) + 4.5f, 0.0f,
            static_cast<float>(well.z0 + well.depth / 2) + 0.5f};
}
