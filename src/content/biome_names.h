// The 40 biomes of generated terrain by name, in id order: ids 0..10 are base biomes,
// 11..39 zone biomes. Every data file that names a biome uses these names.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

using BiomeId = std::uint8_t;

inline constexpr int kBiomeCount = 40;
inline constexpr int kBaseBiomeCount = 11;

// The names in id order.
extern const std::array<std::string_view, kBiomeCount> kBiomeNames;

// Exact, case-sensitive lookup of a biome name; false when no name matches.
bool ParseBiomeName(std::string_view text, BiomeId& out);
