/*
 * Turns the key of each loaded column into the inclusive block rectangle it covers.
 */
#include "session/play/block_queries/loaded_column_rects.h"

#include "world/world.h"
#include "world/world_coords.h"

void LoadedColumnRects(const World& world, std::vector<ColumnRect>& out)
{
    constexpr std::int32_t kColumnBlocks = 32;
    out.clear();
    out.reserve(world.blocks.columns.size());
    for (const auto& entry : world.blocks.columns) {
        // Column x -1 starts at block -32 and ends at -32 + 32 - 1 = -1, next to column 0 without
        // overlap.
        const std::int32_t x0 = ColumnKeyX(entry.first) * kColumnBlocks;
        const std::int32_t z0 = ColumnKeyZ(entry.first) * kColumnBlocks;
        out.push_back({x0, z0, x0 + kColumnBlocks - 1, z0 + kColumnBlocks - 1});
    }
}
