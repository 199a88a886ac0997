/*
 * Read-only probes of the world's blocks around a crop site: a scan up a column, a test against
 * stored boxes and a search for water. They keep no state, and each one stops at the first cell or
 * box that settles its answer.
 */
#include "session/play/block_queries/site_probes.h"

#include <algorithm>

#include "world/block_ids.h"
#include "world/world.h"

bool HasCropSky(const World& world, const Vector3i& block, std::int32_t height)
{
    // A height of 0 or less runs no step and counts as open sky.
    for (std::int32_t dy = 1; dy <= height; ++dy) {
        const BlockId id = world.GetBlock(block.x, block.y + dy, block.z);
        const bool clear = IsAirOrLandPlant(id) || id == blocks::kWater || id == blocks::kGlass ||
                           id == blocks::kLadder || id == blocks::kKelp || id == blocks::kSeaGrass;
        if (!clear) return false;
    }
    return true;
}

bool IsInProtectedWall(const World& world, const Vector3i& cell)
{
    return std::any_of(world.marks.protectedBoxes.begin(), world.marks.protectedBoxes.end(),
                       [&](const BlockBox& box) { return box.Contains(cell.x, cell.y, cell.z); });
}

bool HasWaterNear(const World& world, const Vector3i& block, std::int32_t radius)
{
    // A radius of 4 reads at most 2 × 9 × 9 = 162 cells.
    for (std::int32_t dy = -1; dy <= 0; ++dy) {
        for (std::int32_t dx = -radius; dx <= radius; ++dx) {
            for (std::int32_t dz = -radius; dz <= radius; ++dz) {
                if (IsWaterBlock(world.GetBlock(block.x + dx, block.y + dy, block.z + dz)))
                    return true;
            }
        }
    }
    return false;
}
