#pragma once

#include <cstdint>

#include "session/play/gameplay/uniques/unique_places.h"

// What players do near a sleeping unique monster counts against its trigger: the events
// inside the trigger's window, the defeat that still holds it back, and the level a woken
// or appearing unique takes at its place.
namespace game {

struct UniqueRules;
struct UniqueTable;

inline constexpr std::uint8_t kTriggerNothing = 0;     // no trigger took the event
inline constexpr std::uint8_t kTriggerCounted = 1;     // counted, or handled
inline constexpr std::uint8_t kTriggerFellLately = 2;  // the unique fell here recently
inline constexpr std::uint8_t kTriggerWoken = 3;       // the count was reached

struct TriggerResult {
    std::uint8_t status = kTriggerNothing;
    std::int32_t speciesIndex = -1;
    std::int32_t counted = 0;
    std::int32_t needed = 0;
};

// The first trigger of the event's kind that takes its id, whose unique is not kept for the
// incursions, lists one of the place's biomes and is of a danger tier the place reaches. Its
// events older than the window fall away; the event is counted, and the count once reached
// empties the list. Hours, weather and height play no part in waking.
TriggerResult RegisterTriggerEvent(UniqueTable& table, std::uint8_t kind, std::uint16_t id,
                                   const UniqueSpawnContext& context, double now, const UniqueRules& rules);

// The zone's level with a jitter of 0..4 from the place's column, never below the species'
// own level, within 1..500.
std::int32_t UniqueSpawnLevel(std::int32_t zoneLevel, float x, float z, std::int32_t baseLevel);

// Under the crimson moon a unique born at `level` up to `crimsonBoostMaxLevel` is raised.
bool CrimsonMoonRaises(bool crimsonMoon, std::int32_t level, const UniqueRules& rules);
// The level the moon raises a creature of `ownLevel` to, for a unique born at `level`.
std::int32_t CrimsonRaisedLevel(std::int32_t ownLevel, std::int32_t level, const UniqueRules& rules);

}  // namespace game
