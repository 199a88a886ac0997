#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "session/play/gameplay/uniques/unique_calendar.h"

// Where a unique monster fits, whether a fallen one may come back, the defeats kept per
// region and the roll that picks the unique to appear.
namespace game {

struct CreatureSpecies;
struct UniqueDefeat;
struct UniqueRules;
struct UniqueSpec;
struct UniqueTable;

// One appearance check at one point.
struct UniqueSpawnContext {
    std::string biome;      // the two biome ids of the terrain column at the point
    std::string baseBiome;
    float hour = 0.0f;      // the world clock
    std::uint32_t day = 0;
    bool wet = false;       // the precipitation is above 0.3
    float y = 0.0f;
    UniqueRegion cell;
    bool cosmic = false;    // a cosmic storm is running
    std::int32_t danger = 1;  // the zone level at the point
};

// A valid spec whose biome is one of the context's two; a cosmic spec under a cosmic storm
// fits at once, otherwise trigger-only specs never fit and the hours, weather and height decide.
bool UniqueFitsPlace(const UniqueSpec& spec, const UniqueSpawnContext& context);

// False while a defeat of this species in this region holds it back: for `respawnDays`, unless a
// crimson night began after the defeat's day.
bool CanUniqueReturn(std::span<const UniqueDefeat> defeats, std::string_view speciesId, UniqueRegion cell,
                     std::uint32_t day, float hour, const UniqueRules& rules);

// The species' defeat in this region takes the day; the first one there is appended.
void RecordUniqueDefeat(std::vector<UniqueDefeat>& defeats, std::string_view speciesId, UniqueRegion cell,
                        std::uint32_t day);

// The species indices, in table order, that may appear in the context: valid, fitting the place,
// not in `neverRandom` nor in `excluded`, of a danger tier not above the place's, and free to come
// back to its region.
std::vector<std::int32_t> CollectUniqueCandidates(std::span<const UniqueDefeat> defeats,
                                                  std::span<const CreatureSpecies> species,
                                                  const UniqueSpawnContext& context, const UniqueRules& rules,
                                                  std::span<const std::string> excluded = {});

// Runs the table's check timer by `stepSeconds`; once every `checkSeconds`, with no unique
// roaming, picks a candidate (the first cosmic one under a cosmic storm, else one at random that
// then passes its chance). The species index, or -1. `random` is the session's spawn generator.
std::int32_t RollUniqueSpawn(UniqueTable& table, float stepSeconds, std::span<const CreatureSpecies> species,
                             const UniqueSpawnContext& context, bool roaming, const UniqueRules& rules,
                             std::uint32_t& random, std::span<const std::string> excluded = {});

}  // namespace game
