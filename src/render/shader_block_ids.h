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

}  // namespace shader_blocks
