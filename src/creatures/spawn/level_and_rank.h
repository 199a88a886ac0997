// The level and size rules that every spawner shares.
#pragma once

#include <cstdint>

namespace creatures {

inline constexpr std::int32_t kMinCreatureLevel = 1;
inline constexpr std::int32_t kMaxCreatureLevel = 500;

std::int32_t ClampCreatureLevel(std::int32_t level);

// How much bigger a rank makes a body: normal 1.0 to legendary 1.3; any rank past 4 counts
// as normal.
float RankSizeFactor(std::uint32_t rank);

// The level of a creature of the species' base level in a zone: the zone level itself for
// species of level 1, else raised by the base above 1; at most 500.
std::int32_t ZoneCreatureLevel(std::int32_t zoneLevel, std::int32_t baseLevel);

// The size a level and rank give: 1 at level 1 growing by 0.3 to level 500, times the
// rank's factor, at most 1.5.
float LevelAndRankScale(std::int32_t level, std::uint32_t rank);

}  // namespace creatures
