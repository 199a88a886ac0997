#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "world/block_ids.h"

// Which blocks give light, how much and in what colour, and the two flood fills
// that turn blocks into light levels over a box of cells: block light from the
// emitters (one level lost per step) and sky light from the open sky (two per step).

inline constexpr std::size_t kBlockLightEntries = 256;
inline constexpr std::uint8_t kMaxLightLevel = 15;
// Level 0 in the warm colour (255, 190, 120): an entry that gives no light.
inline constexpr std::uint32_t kNoLightWord = 0x78BEFF00u;

// One word per block id: the light level (0..15) in the low byte, then red, green and blue.
struct BlockLightTable {
    std::array<std::uint32_t, kBlockLightEntries> entries{};
};

constexpr std::uint32_t MakeLightWord(std::uint8_t level, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return static_cast<std::uint32_t>(level) | static_cast<std::uint32_t>(red) << 8 |
           static_cast<std::uint32_t>(green) << 16 | static_cast<std::uint32_t>(blue) << 24;
}

constexpr std::uint8_t LightLevelOf(std::uint32_t word) { return static_cast<std::uint8_t>(word & 0xFFu); }

// Every entry without light, then the nine built-in emitters (crystal, campfire,
// lantern, sea lantern, flare, magma brick, astral quartz, adamantine slab, fire).
void DefaultLightEmitters(BlockLightTable& table);

// Reusable lists of cell indices, one per light level (index 0 unused).
using LightBuckets = std::array<std::vector<std::uint32_t>, kMaxLightLevel + 1>;

// Block light over a box whose cell index is x + sizeX * (z + sizeZ * y): every cell gets the
// brightest level any emitter reaches through see-through cells, one less per step. `blocks`
// and `levels` hold one byte per cell; a box larger than either buffer lights nothing.
void PropagateBlockLight(std::span<const BlockId> blocks, std::int32_t sizeX, std::int32_t sizeY,
                         std::int32_t sizeZ, const BlockLightTable& table, std::span<std::uint8_t> levels,
                         LightBuckets& buckets);

// The sky fill works on a fixed box of 48 cells a side, indexed like the block light box.
inline constexpr std::int32_t kSkyBoxEdge = 48;
inline constexpr std::size_t kSkyBoxColumns = static_cast<std::size_t>(kSkyBoxEdge) * kSkyBoxEdge;
inline constexpr std::size_t kSkyBoxCells = kSkyBoxColumns * kSkyBoxEdge;

// Sky light: a see-through cell at or above its column's height (heights indexed x + 48 * z,
// in world y) is open sky at 15; the light then falls by two per step through see-through
// cells. `lowestY` is the world y of the box's bottom layer.
void PropagateSkyLight(std::span<const BlockId, kSkyBoxCells> blocks,
                       std::span<const std::int16_t, kSkyBoxColumns> heights, std::int32_t lowestY,
                       std::span<std::uint8_t, kSkyBoxCells> levels, std::vector<std::uint32_t>& queue);
