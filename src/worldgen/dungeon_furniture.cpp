/*
 * Turns the furniture planned inside dungeon plans into placements for the square around one
 * column: CollectDungeonFurniture gathers the plans near it, and ListDungeonFurniture filters
 * their pieces and converts them.
 */
#include "worldgen/dungeon_furniture.h"

#include <cstdlib>
#include <utility>

#include "worldgen/dungeon_sites.h"

namespace {

bool Within(std::int64_t a, std::int64_t b, std::int64_t reach) { return std::llabs(a - b) <= reach; }

}  // namespace

void ListDungeonFurniture(const std::vector<std::shared_ptr<const DungeonPlan>>& plans, std::int32_t x,
                          std::int32_t z, std::int32_t radius, std::vector<WorldFurniturePlacement>& out)
{
    for (const auto& plan : plans) {
        if (plan == nullptr) continue;
        for (const PlannedFurniture& p : plan->pieces) {
            // Only the origin of a piece is tested, so a wide piece may stretch past the square.
            // With x 100 and radius 16, origins from 83 to 117 pass.
            if (!Within(p.x, x, static_cast<std::int64_t>(radius) + 1) ||
                !Within(p.z, z, static_cast<std::int64_t>(radius) + 1)) {
                continue;
            }
            WorldFurniturePlacement placement;
            // A piece may be planned without a name; it is still placed, with an empty one.
            placement.piece = p.name != nullptr ? p.name : "";
            placement.x = p.x;
            placement.y = p.y;
            placement.z = p.z;
            // Keeps the two low bits, so a rotation of 5 becomes facing 1.
            placement.facing = static_cast<std::uint8_t>(p.rotation & 3u);
            placement.width = p.sizeX;
            placement.depth = p.sizeZ;
            placement.height = p.height;
            out.push_back(std::move(placement));
        }
    }
}

void CollectDungeonFurniture(WorldGenerator& generator, std::int32_t x, std::int32_t z, std::int32_t radius,
                             std::vector<WorldFurniturePlacement>& out)
{
    std::vector<std::shared_ptr<const DungeonPlan>> plans;
    FindStructurePlansNear(generator, x, z, radius, plans);
    ListDungeonFurniture(plans, x, z, radius, out);
}
