#include "world/block_light.h"

#include <algorithm>
#include <limits>

#include "world/block_table.h"

namespace {

// Sky light loses this much per step, block light one.
constexpr std::uint8_t kSkyLightStep = 2;

// Calls visit(neighbourIndex) for each of the six neighbours inside the box,
// in the order -x, +x, -z, +z, -y, +y.
template <typename Visit>
void ForEachNeighbour(std::uint32_t index, std::uint32_t sizeX, std::uint32_t sizeY, std::uint32_t sizeZ,
                      Visit&& visit)
{
    const std::uint32_t layer = sizeX * sizeZ;
    const std::uint32_t x = index % sizeX;
    const std::uint32_t z = (index / sizeX) % sizeZ;
    const std::uint32_t y = index / layer;
    if (x > 0) visit(index - 1);
    if (x + 1 < sizeX) visit(index + 1);
    if (z > 0) visit(index - sizeX);
    if (z + 1 < sizeZ) visit(index + sizeX);
    if (y > 0) visit(index - layer);
    if (y + 1 < sizeY) visit(index + layer);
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

    for (std::uint32_t index = 0; index < cells; ++index) {
        // A hand-filled table may hold more than 15; it must not index past the buckets.
        const std::uint8_t level = std::min(LightLevelOf(table.entries[blocks[index]]), kMaxLightLevel);
        if (level != 0) {
            levels[index] = level;
            buckets[level].push_back(index);
        }
    }

    // One list per level instead of a priority queue: a cell raised since it was listed
    // is recognised by its level and passed over. Level 1 would only give 0 to its neighbours.
    for (std::uint8_t level = kMaxLightLevel; level >= 2; --level) {
        const std::uint8_t next = level - 1;
        std::vector<std::uint32_t>& lower = buckets[next];
        for (const std::uint32_t index : buckets[level]) {
            if (levels[index] != level) {
                continue;
            }
            ForEachNeighbour(index, sx, sy, sz, [&](std::uint32_t neighbour) {
                if (levels[neighbour] < next && IsSeeThroughBlock(blocks[neighbour])) {
                    levels[neighbour] = next;
                    lower.push_back(neighbour);
                }
            });
        }
    }
}

void PropagateSkyLight(std::span<const BlockId, kSkyBoxCells> blocks,
                       std::span<const std::int16_t, kSkyBoxColumns> heights, std::int32_t lowestY,
                       std::span<std::uint8_t, kSkyBoxCells> levels, std::vector<std::uint32_t>& queue)
{
    constexpr auto edge = static_cast<std::uint32_t>(kSkyBoxEdge);
    queue.clear();
    std::uint32_t index = 0;
    for (std::uint32_t y = 0; y < edge; ++y) {
        const std::int64_t worldY = static_cast<std::int64_t>(lowestY) + y;
        for (std::uint32_t column = 0; column < kSkyBoxColumns; ++column, ++index) {
            const bool open = worldY >= heights[column] && IsSeeThroughBlock(blocks[index]);
            levels[index] = open ? kMaxLightLevel : 0;
            if (open) {
                queue.push_back(index);
            }
        }
    }

    // Every step costs the same, so a plain first-in first-out queue reaches each cell
    // first with its brightest level.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::uint32_t cell = queue[head];
        const std::uint8_t level = levels[cell];
        if (level <= kSkyLightStep) {
            continue;
        }
        const std::uint8_t next = level - kSkyLightStep;
        ForEachNeighbour(cell, edge, edge, edge, [&](std::uint32_t neighbour) {
            if (levels[neighbour] < next && IsSeeThroughBlock(blocks[neighbour])) {
                levels[neighbour] = next;
                queue.push_back(neighbour);
            }
        });
    }
}
