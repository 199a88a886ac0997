#include "world/block_light.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "world/block_table.h"

namespace {

// Sky light loses this much per step, block light one.
constexpr std::uint8_t kSkyLightStep = 2;

// The six neighbours of a cell that lie inside the box, in the order -x, +x, -z, +z, -y, +y.
// The fills visit every lit cell, so the neighbours come back as one short list rather
// than through a callback per neighbour.
struct Neighbours {
    std::uint32_t cells[6];
    std::uint32_t count = 0;
};

Neighbours NeighboursInBox(std::uint32_t index, std::uint32_t sizeX, std::uint32_t sizeY, std::uint32_t sizeZ)
{
    const std::uint32_t layer = sizeX * sizeZ;
    const std::uint32_t x = index % sizeX;
    const std::uint32_t z = (index / sizeX) % sizeZ;
    const std::uint32_t y = index / layer;
    Neighbours around;
    if (x > 0) around.cells[around.count++] = index - 1;
    if (x + 1 < sizeX) around.cells[around.count++] = index + 1;
    if (z > 0) around.cells[around.count++] = index - sizeX;
    if (z + 1 < sizeZ) around.cells[around.count++] = index + sizeX;
    if (y > 0) around.cells[around.count++] = index - layer;
    if (y + 1 < sizeY) around.cells[around.count++] = index + layer;
    return around;
}

}  // namespace

void DefaultLightEmitters(BlockLightTable& table)
{
    table.entries.fill(kNoLightWord);
    for (const BlockRow& row : kBlockTable) {
        const BlockEmission& light = row.emission;
        if (light.level != 0) {
            table.entries[row.id] = MakeLightWord(light.level, light.red, light.green, light.blue);
        }
    }
}

void PropagateBlockLight(std::span<const BlockId> blocks, std::int32_t sizeX, std::int32_t sizeY,
                         std::int32_t sizeZ, const BlockLightTable& table, std::span<std::uint8_t> levels,
                         LightBuckets& buckets)
{
    std::fill(levels.begin(), levels.end(), std::uint8_t{0});
    for (std::vector<std::uint32_t>& bucket : buckets) {
        bucket.clear();
    }
    if (sizeX <= 0 || sizeY <= 0 || sizeZ <= 0) {
        return;
    }
    const std::uint64_t cells = static_cast<std::uint64_t>(sizeX) * static_cast<std::uint64_t>(sizeY) *
                                static_cast<std::uint64_t>(sizeZ);
    if (cells > blocks.size() || cells > levels.size() || cells > std::numeric_limits<std::uint32_t>::max()) {
        return;
    }
    const auto sx = static_cast<std::uint32_t>(sizeX);
    const auto sy = static_cast<std::uint32_t>(sizeY);
    const auto sz = static_cast<std::uint32_t>(sizeZ);

    // Every cell of the box is looked at here and in the fill: plain pointers (the sizes were
    // checked above) and a table of clamped levels keep a call per cell out of the loops.
    const BlockId* cellBlocks = blocks.data();
    std::uint8_t* cellLevels = levels.data();
    // A hand-filled table may hold more than 15; it must not index past the buckets.
    std::uint8_t emitted[kBlockLightEntries];
    for (std::size_t id = 0; id < kBlockLightEntries; ++id) {
        emitted[id] = std::min(LightLevelOf(table.entries[id]), kMaxLightLevel);
    }
    for (std::uint32_t index = 0; index < cells; ++index) {
        const std::uint8_t level = emitted[cellBlocks[index]];
        if (level != 0) {
            cellLevels[index] = level;
            buckets[level].push_back(index);
        }
    }

    // One list per level instead of a priority queue: a cell raised since it was listed
    // is recognised by its level and passed over. Level 1 would only give 0 to its neighbours.
    for (std::uint8_t level = kMaxLightLevel; level >= 2; --level) {
        const std::uint8_t next = level - 1;
        std::vector<std::uint32_t>& lower = buckets[next];
        for (const std::uint32_t index : buckets[level]) {
            if (cellLevels[index] != level) {
                continue;
            }
            const Neighbours around = NeighboursInBox(index, sx, sy, sz);
            for (std::uint32_t i = 0; i < around.count; ++i) {
                const std::uint32_t neighbour = around.cells[i];
                if (cellLevels[neighbour] < next && IsSeeThroughBlock(cellBlocks[neighbour])) {
                    cellLevels[neighbour] = next;
                    lower.push_back(neighbour);
                }
            }
        }
    }
}

void PropagateSkyLight(std::span<const BlockId, kSkyBoxCells> blocks,
                       std::span<const std::int16_t, kSkyBoxColumns> heights, std::int32_t lowestY,
                       std::span<std::uint8_t, kSkyBoxCells> levels, std::vector<std::uint32_t>& queue)
{
    constexpr auto edge = static_cast<std::uint32_t>(kSkyBoxEdge);
    constexpr std::uint32_t layer = edge * edge;
    queue.clear();
    const BlockId* cellBlocks = blocks.data();
    const std::int16_t* columnHeights = heights.data();
    std::uint8_t* cellLevels = levels.data();
    // Open sky: the see-through cells of each column from its height up.
    std::memset(cellLevels, 0, kSkyBoxCells);
    for (std::uint32_t column = 0; column < kSkyBoxColumns; ++column) {
        const std::int64_t firstOpen =
            std::max<std::int64_t>(0, static_cast<std::int64_t>(columnHeights[column]) - lowestY);
        for (std::int64_t y = firstOpen; y < edge; ++y) {
            const std::size_t cell = static_cast<std::size_t>(y) * layer + column;
            if (IsSeeThroughBlock(cellBlocks[cell])) {
                cellLevels[cell] = kMaxLightLevel;
            }
        }
    }

    // Every step costs the same, so a first-in first-out queue reaches each cell first with
    // its brightest level. The open cells would head that queue in index order, and none of
    // them can be raised, so their step is taken here by walking the box: it lists what they
    // light in the same order, without queueing a box that is mostly open sky.
    constexpr std::uint8_t belowOpen = kMaxLightLevel - kSkyLightStep;
    // A row of open cells between rows of open cells lights nothing and is passed over whole.
    std::uint8_t openBytes[edge];
    std::memset(openBytes, kMaxLightLevel, edge);
    bool openRow[layer];  // row y * edge + z
    for (std::uint32_t row = 0; row < layer; ++row) {
        openRow[row] = std::memcmp(cellLevels + static_cast<std::size_t>(row) * edge, openBytes, edge) == 0;
    }
    std::uint32_t index = 0;
    for (std::uint32_t y = 0; y < edge; ++y) {
        for (std::uint32_t z = 0; z < edge; ++z) {
            const std::uint32_t row = y * edge + z;
            if (openRow[row] && (z == 0 || openRow[row - 1]) && (z + 1 == edge || openRow[row + 1]) &&
                (y == 0 || openRow[row - edge]) && (y + 1 == edge || openRow[row + edge])) {
                index += edge;
                continue;
            }
            for (std::uint32_t x = 0; x < edge; ++x, ++index) {
                if (cellLevels[index] != kMaxLightLevel) {
                    continue;
                }
                const bool inside[6] = {x > 0, x + 1 < edge, z > 0, z + 1 < edge, y > 0, y + 1 < edge};
                const std::uint32_t around[6] = {index - 1,    index + 1,     index - edge,
                                                 index + edge, index - layer, index + layer};
                for (int side = 0; side < 6; ++side) {
                    const std::uint32_t neighbour = around[side];
                    if (inside[side] && cellLevels[neighbour] < belowOpen && IsSeeThroughBlock(cellBlocks[neighbour])) {
                        cellLevels[neighbour] = belowOpen;
                        queue.push_back(neighbour);
                    }
                }
            }
        }
    }

    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::uint32_t cell = queue[head];
        const std::uint8_t level = cellLevels[cell];
        if (level <= kSkyLightStep) {
            continue;
        }
        const std::uint8_t next = level - kSkyLightStep;
        const Neighbours around = NeighboursInBox(cell, edge, edge, edge);
        for (std::uint32_t i = 0; i < around.count; ++i) {
            const std::uint32_t neighbour = around.cells[i];
            if (cellLevels[neighbour] < next && IsSeeThroughBlock(cellBlocks[neighbour])) {
                cellLevels[neighbour] = next;
                queue.push_back(neighbour);
            }
        }
    }
}
