/*
 * Probes the blocks around a position through World::GetBlock and the protected boxes, without
 * changing the world. The checks either scan a column or a small area and stop at the first block
 * that decides the answer, or look at a cell and its direct neighbours.
 */
#include "session/block_queries/site_probes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "world/block_ids.h"
#include "world/world.h"

namespace {

constexpr std::int32_t kDeepestProbeY = -447;
constexpr float kCoralProbeOffset = 0.3f;

std::int32_t Cell(float v) { return static_cast<std::int32_t>(std::floor(v)); }

}  // namespace

// Starts one block above the given one, which is not tested itself. A height of 0 or less returns
// true.
bool HasOpenSky(const World& world, const Vector3i& block, std::int32_t height)
{
    for (std::int32_t dy = 1; dy <= height; ++dy) {
        if (!IsPassableBlock(world.GetBlock(block.x, block.y + dy, block.z)))
            return false;
    }
    return true;
}

bool HasCropSky(const World& world, const Vector3i& block, std::int32_t height)
{
    for (std::int32_t dy = 1; dy <= height; ++dy) {
        const BlockId id = world.GetBlock(block.x, block.y + dy, block.z);
        // Uses its own list instead of IsPassableBlock, so glass, ladders and water above a crop
        // count as clear here.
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

// Covers a square on the block's own level and the one below. Radius 4 means 9 x 9 x 2, up to 162
// lookups, so the cost grows with the square of the radius.
bool HasWaterNear(const World& world, const Vector3i& block, std::int32_t radius)
{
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

bool IsInWater(const World& world, const Vector3& point)
{
    const std::int32_t x = Cell(point.x);
    const std::int32_t y = Cell(point.y);
    const std::int32_t z = Cell(point.z);
    const BlockId here = world.GetBlock(x, y, z);
    if (IsWaterBlock(here))
        return true;
    // A solid cell is never wet. A passable one without water counts as wet if water lies above or
    // at one of its four sides; water below is not considered.
    if (!IsPassableBlock(here))
        return false;
    return IsWaterBlock(world.GetBlock(x, y + 1, z)) || IsWaterBlock(world.GetBlock(x + 1, y, z)) ||
           IsWaterBlock(world.GetBlock(x - 1, y, z)) || IsWaterBlock(world.GetBlock(x, y, z + 1)) ||
           IsWaterBlock(world.GetBlock(x, y, z - 1));
}

bool BubbleCoralBelow(const World& world, const Vector3& point, std::int32_t depth)
{
    // Holds the distinct columns under the four corners 0.3 away from the point. At x 2.5, z 2.5
    // all corners fall in one column; at x 2.1, z 2.5 they fall in columns 1 and 2. Dropping
    // duplicates avoids scanning a column twice.
    std::array<std::pair<std::int32_t, std::int32_t>, 4> columns{};
    std::size_t count = 0;
    for (float ox : {-kCoralProbeOffset, kCoralProbeOffset}) {
        for (float oz : {-kCoralProbeOffset, kCoralProbeOffset}) {
            const std::pair<std::int32_t, std::int32_t> column{Cell(point.x + ox), Cell(point.z + oz)};
            bool seen = false;
            for (std::size_t i = 0; i < count; ++i)
                seen = seen || columns[i] == column;
            if (!seen)
                columns[count++] = column;
        }
    }
    const std::int32_t top = Cell(point.y);
    for (std::size_t i = 0; i < count; ++i) {
        const auto [x, z] = columns[i];
        // The point's own cell counts towards the depth: from y 10 with depth 3 it reads 10, 9 and
        // 8.
        for (std::int32_t y = top; y > top - depth && y >= kDeepestProbeY; --y) {
            const BlockId id = world.GetBlock(x, y, z);
            if (IsWaterBlock(id))
                continue;
            if (id == blocks::kBubbleCoral)
                return true;
            // The first block that is not water decides the column, so coral beneath another block
            // or an air gap is not found.
            break;
        }
    }
    return false;
}
