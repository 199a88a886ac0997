#pragma once

#include <cstdint>

// When and where unique monsters may come: the regions their defeats are kept by, the grace
// of a new session, the crimson moon, the cosmic storm and the danger tiers of levels.
namespace game {

struct UniqueRules;

// A square region of `regionSize` blocks; stored in one 64-bit value as x low, z high.
struct UniqueRegion {
    std::int32_t x = 0;
    std::int32_t z = 0;

    bool operator==(const UniqueRegion&) const = default;
};

// floor(x / regionSize), floor(z / regionSize) in single precision.
UniqueRegion UniqueRegionCell(float x, float z, const UniqueRules& rules);
// The region as one 64-bit value, x low and z high.
std::uint64_t UniqueRegionKey(UniqueRegion cell);

// The first `graceMinutes` of a session.
bool InUniqueGrace(double elapsedSeconds, const UniqueRules& rules);

// from <= hour < to, or across midnight when from > to; any hour when either end is negative.
bool InHourWindow(float hour, float from, float to);

// The day the night at this hour began on: the day before while the hour is before
// `nightTo` (day 0 stays 0).
std::uint32_t UniqueNightDay(std::uint32_t day, float hour, const UniqueRules& rules);

// The night that begins on every `crimsonEvery`-th day (days 7, 15, 23 … with 8).
bool IsCrimsonNight(std::uint32_t day, float hour, const UniqueRules& rules);

// Whether this cosmic period of `cosmicHours` is stormy: only where it is wet and the danger is
// at least `cosmicMinDanger`; a hash of the day and the period, the same on every machine.
bool IsCosmicStormPeriod(std::uint32_t day, float hour, std::int32_t danger, bool wet, const UniqueRules& rules);

// 1 below 12, 2 below 45, 3 below 110, 4 below 220, 5 below 380, else 6.
std::int32_t DangerTier(std::int32_t level);

}  // namespace game
