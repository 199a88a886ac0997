// The fixed numbers of the fauna: every reserve holds 16 wildcard groups of up to 4
// creatures, and a biome cell with 55 possible creatures or more is left as it is.
#pragma once

#include <cstdint>

namespace creatures {

inline constexpr std::uint32_t kFaunaGroups = 16;
inline constexpr std::uint32_t kFaunaGroupSize = 4;
inline constexpr std::uint32_t kFaunaWellPopulated = 55;

}  // namespace creatures
