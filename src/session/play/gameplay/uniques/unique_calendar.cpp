#include "session/play/gameplay/uniques/unique_calendar.h"

#include <algorithm>
#include <cmath>

#include "session/state/gameplay/uniques/unique_rules.h"

namespace game {

namespace {

constexpr float kShortestCosmicHours = 0.25f;
constexpr float kUnitOf24Bits = 1.0f / 16777216.0f;

// A floored cell index; a point beyond the 32-bit range (or not a number) keeps to the range's
// edge (or 0) instead of converting out of range.
std::int32_t CellIndex(float value, float size)
{
    const float cell = std::floor(value / size);
    if (std::isnan(cell))
        return 0;
    constexpr float kLowest = -2147483648.0f;
    constexpr float kHighest = 2147483520.0f;  // the largest float below 2^31
    return static_cast<std::int32_t>(std::clamp(cell, kLowest, kHighest));
}

// The cosmic period's hash: the day and the period mixed with the finaliser below.
std::uint32_t CosmicHash(std::uint32_t day, std::int32_t period)
{
    std::uint32_t h = day * 0x08B35B68u + static_cast<std::uint32_t>(period) * 0x9E3779B1u;
    h ^= h >> 15;
    h *= 0x85EBCA77u;
    h ^= h >> 13;
    h *= 0xC2B2AE3Du;
    h ^= h >> 16;
    return h;
}

}  // namespace

UniqueRegion UniqueRegionCell(float x, float z, const UniqueRules& rules)
{
    return {CellIndex(x, rules.regionSize), CellIndex(z, rules.regionSize)};
}

std::uint64_t UniqueRegionKey(UniqueRegion cell)
{
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.x)) |
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.z)) << 32);
}

bool InUniqueGrace(double elapsedSeconds, const UniqueRules& rules)
{
    return elapsedSeconds < static_cast<double>(rules.graceMinutes) * 60.0;
}

bool InHourWindow(float hour, float from, float to)
{
    if (from < 0.0f || to < 0.0f)
        return true;
    if (from <= to)
        return from <= hour && hour < to;
    return hour >= from || hour < to;
}

std::uint32_t UniqueNightDay(std::uint32_t day, float hour, const UniqueRules& rules)
{
    return hour < rules.nightTo && day > 0 ? day - 1 : day;
}

bool IsCrimsonNight(std::uint32_t day, float hour, const UniqueRules& rules)
{
    if (rules.nightFrom >= 0.0f && rules.nightTo >= 0.0f && !InHourWindow(hour, rules.nightFrom, rules.nightTo))
        return false;
    if (rules.crimsonEvery <= 0)
        return false;
    if (hour < rules.nightTo && day == 0)
        return false;
    const auto every = static_cast<std::uint32_t>(rules.crimsonEvery);
    return UniqueNightDay(day, hour, rules) % every == every - 1;
}

bool IsCosmicStormPeriod(std::uint32_t day, float hour, std::int32_t danger, bool wet, const UniqueRules& rules)
{
    if (!wet || danger < rules.cosmicMinDanger || !(rules.cosmicChance > 0.0f))
        return false;
    const float periods = std::max(hour, 0.0f) / std::max(rules.cosmicHours, kShortestCosmicHours);
    // The hour is at most 24 and the period at least a quarter hour, so this stays small; an
    // hour that is not a number counts as the first period.
    const auto period = std::isfinite(periods) ? static_cast<std::int32_t>(std::min(periods, 1.0e6f)) : 0;
    const std::uint32_t h = CosmicHash(day, period);
    return rules.cosmicChance > static_cast<float>(h & 0xFFFFFFu) * kUnitOf24Bits;
}

std::int32_t DangerTier(std::int32_t level)
{
    constexpr std::int32_t kTierBelow[] = {12, 45, 110, 220, 380};
    std::int32_t tier = 1;
    for (const std::int32_t limit : kTierBelow) {
        if (level < limit)
            return tier;
        ++tier;
    }
    return tier;
}

}  // namespace game
