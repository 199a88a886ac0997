#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// What wakes each unique monster, resolved once per load from the names its creature file
// gives, and the session's table of uniques (defeats, triggers, the check timer).
namespace game {

struct CreatureSpecies;
struct ItemRegistry;

// The kinds of "unique.trigger.on".
inline constexpr std::uint8_t kUniqueTriggerBreak = 1;
inline constexpr std::uint8_t kUniqueTriggerThrow = 2;
inline constexpr std::uint8_t kUniqueTriggerExplode = 3;
inline constexpr std::uint8_t kUniqueTriggerAltar = 4;

struct UniqueTrigger {
    std::int32_t speciesIndex = -1;
    std::string speciesId;
    std::vector<std::string> biomes;
    std::uint8_t kind = 0;
    std::vector<std::uint16_t> ids;  // block ids for break, item ids otherwise; empty: any
    // A trigger whose every name failed to resolve: it matches no event at all, where an
    // empty list would otherwise accept any broken block or any item.
    bool matchesNothing = false;
    std::int32_t triggerCount = 1;
    std::int32_t baseLevel = 1;
    double windowSeconds = 300.0;
    std::vector<double> eventTimes;  // session times of the events inside the window
};

// One fallen unique: where (region cell) and on which game day.
struct UniqueDefeat {
    std::string speciesId;
    std::int32_t cellX = 0;
    std::int32_t cellZ = 0;
    std::uint32_t day = 0;
};

struct UniqueTable {
    std::vector<UniqueDefeat> defeats;
    std::vector<UniqueTrigger> triggers;
    float checkTimer = 0.0f;
};

// Rebuilds the trigger list: one trigger per valid unique with a trigger, in species
// order. A name that names no block (break) or no item (the other kinds) adds one line
// "mobs/<id>.json: 'unique.trigger.what': no hay bloque|objeto '<name>'" and is left out.
void ResolveUniqueTriggers(UniqueTable& table, std::span<const CreatureSpecies> species, const ItemRegistry& items,
                           std::vector<std::string>& problems);

// Whether an event's block or item id counts for the trigger (its kind is the caller's test).
bool UniqueTriggerAccepts(const UniqueTrigger& trigger, std::uint16_t id);

}  // namespace game
