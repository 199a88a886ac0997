#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The block ids the world programs know, as named constants. The program texts are written
// from them (glsl_sources.cpp), and the world checks them against its block table when the
// program builds, so the drawing kit needs no block names of its own.
namespace shader_blocks {

inline constexpr std::uint32_t kGrass = 1;       // takes the season tint
inline constexpr std::uint32_t kStone = 3;       // the rock under ore speckles
inline constexpr std::uint32_t kWater = 8;
inline constexpr std::uint32_t kTallGrass = 17;  // takes the season tint
inline constexpr std::uint32_t kGlass = 48;
inline constexpr std::uint32_t kMagma = 132;

// Leaf colours: sway, season tint, translucency.
inline constexpr std::array<std::uint32_t, 15> kLeafColorIds = {7,   14,  16,  20,  37,  39,  88, 89,
                                                                120, 123, 134, 136, 167, 168, 178};

// Vein ores, drawn as speckles on rock: single ids, whole ranges, and ranges less a few ids.
struct IdRange {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
};
struct IdRangeWithGaps {
    IdRange range;
    std::array<std::uint32_t, 4> gaps{};
    std::size_t gapCount = 0;
};
inline constexpr std::array<std::uint32_t, 6> kVeinOreIds = {24, 25, 67, 68, 82, 83};
inline constexpr std::array<IdRange, 2> kVeinOreRanges = {{{70, 72}, {74, 80}}};
inline constexpr std::array<IdRangeWithGaps, 2> kVeinOreRangesWithGaps = {{
    {{96, 116}, {97, 102, 110, 112}, 4},
    {{137, 159}, {141, 152, 157}, 3},
}};

// Building blocks with a drawn pattern, one row of the pattern table each.
inline constexpr IdRange kPatternIds = {214, 227};
inline constexpr std::size_t kPatternCount = kPatternIds.last - kPatternIds.first + 1;

// The accent colour and pattern number of each patterned block, in id order.
struct BlockPattern {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    std::uint32_t pattern = 0;
};
inline constexpr std::array<BlockPattern, kPatternCount> kBlockPatterns = {{
    {0.55f, 0.47f, 0.36f, 1},  {0.93f, 0.92f, 0.88f, 2}, {0.16f, 0.17f, 0.21f, 3}, {0.40f, 0.40f, 0.42f, 4},
    {0.80f, 0.62f, 0.25f, 5},  {0.12f, 0.10f, 0.08f, 6}, {0.62f, 0.48f, 0.28f, 7}, {0.70f, 0.75f, 0.82f, 8},
    {0.30f, 0.36f, 0.14f, 6},  {0.30f, 0.14f, 0.10f, 1}, {0.30f, 0.30f, 0.34f, 4}, {1.00f, 0.45f, 0.10f, 9},
    {1.00f, 1.00f, 1.00f, 10}, {0.45f, 0.85f, 1.00f, 11},
}};

constexpr bool IsLeafColorId(std::uint32_t c)
{
    for (std::uint32_t id : kLeafColorIds) {
        if (c == id) return true;
    }
    return false;
}

constexpr bool IsVeinOreId(std::uint32_t c)
{
    for (std::uint32_t id : kVeinOreIds) {
        if (c == id) return true;
    }
    for (const IdRange& r : kVeinOreRanges) {
        if (c >= r.first && c <= r.last) return true;
    }
    for (const IdRangeWithGaps& r : kVeinOreRangesWithGaps) {
        if (c < r.range.first || c > r.range.last) continue;
        for (std::size_t i = 0; i < r.gapCount; ++i) {
            if (c == r.gaps[i]) return false;
        }
        return true;
    }
    return false;
}

// The traits word of the world program's per-block table: one bit each for the leaf colours,
// the season-tinted grasses and the vein ores, and the pattern number + 1 above them (0: none).
inline constexpr std::uint32_t kTraitLeaf = 1;
inline constexpr std::uint32_t kTraitSeasonal = 2;
inline constexpr std::uint32_t kTraitVeinOre = 4;
inline constexpr std::uint32_t kTraitPatternShift = 3;

constexpr std::uint32_t BlockTraitsOf(std::uint32_t c)
{
    std::uint32_t traits = 0;
    if (IsLeafColorId(c)) traits |= kTraitLeaf;
    if (c == kGrass || c == kTallGrass) traits |= kTraitSeasonal;
    if (IsVeinOreId(c)) traits |= kTraitVeinOre;
    if (c >= kPatternIds.first && c <= kPatternIds.last) {
        traits |= (kBlockPatterns[c - kPatternIds.first].pattern + 1) << kTraitPatternShift;
    }
    return traits;
}

// The surface treatments of the world's pixel stage, one bit each. A chunk draw names those
// its faces may need and the stage skips the others' code; every other draw takes them all.
inline constexpr std::uint32_t kPathPrelit = 1;    // particles and glowing model colours
inline constexpr std::uint32_t kPathMagma = 2;
inline constexpr std::uint32_t kPathGlass = 4;
inline constexpr std::uint32_t kPathOre = 8;       // ore speckles
inline constexpr std::uint32_t kPathPattern = 16;  // building-block patterns
inline constexpr std::uint32_t kPathWater = 32;    // water tops: waves, reflections, foam, flow
inline constexpr std::uint32_t kPathLeaves = 64;   // light through leaves
inline constexpr std::uint32_t kPathFalling = 128;  // streaks down water faces
inline constexpr std::uint32_t kAllSurfacePaths = 255;

// The treatments a face of a chunk mesh needs, from its colour, its packed normal (6 and 7
// read as 5) and the mesh's scale, by the same rules the vertex stage marks the face with.
constexpr std::uint32_t SurfacePathsOfChunkFace(std::uint32_t c, std::uint32_t normal, float scale)
{
    const std::uint32_t n = normal < 5 ? normal : 5;
    const std::uint32_t traits = BlockTraitsOf(c);
    std::uint32_t paths = 0;
    if (c == kWater && n == 2) {
        paths = kPathWater;
    } else if (c == kMagma && scale > 0.99f) {
        paths = kPathMagma;
    } else if ((traits & kTraitLeaf) != 0) {
        paths = kPathLeaves;
    } else if (c == kGlass && scale > 0.99f) {
        paths = kPathGlass;
    } else if (c == kWater && n != 3) {
        paths = kPathFalling;
    }
    if (scale > 0.5f && (traits & kTraitVeinOre) != 0) paths |= kPathOre;
    if (scale > 0.5f && (traits >> kTraitPatternShift) != 0) paths |= kPathPattern;
    return paths;
}

}  // namespace shader_blocks
