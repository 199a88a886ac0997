// The named hordes of horde/hordes/ (one file each: a weighted list of troops, each a species
// from a level on), their reader, and the one-unit horde the session adds for every boss species.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {
struct CreatureSpecies;
}

namespace creatures {

// One troop of a horde: a species, its weight among the eligible troops, and the least
// horde level it joins at.
struct HordeTroop {
    std::string mob;
    std::int32_t speciesIndex = -1;  // into the species table, resolved when read
    float weight = 1.0f;
    std::int32_t fromLevel = 1;
};

struct HordeDefinition {
    std::string id;
    std::string name;  // the id when the file gives none
    float countScale = 1.0f;
    std::vector<HordeTroop> units;
};

inline constexpr std::string_view kHordeFolder = "horde/hordes";
inline constexpr std::string_view kBossHordePrefix = "boss:";

// The ranges the reader takes; a value outside them leaves the file out.
inline constexpr double kLeastCountScale = 0.01;
inline constexpr double kMostCountScale = 20.0;
inline constexpr double kLeastTroopWeight = 0.001;
inline constexpr double kMostTroopWeight = 1000000.0;
inline constexpr double kLowestFromLevel = 1.0;
inline constexpr double kHighestFromLevel = 500.0;

// Appends every valid definition of the folder's *.json files, in listing order; a file with
// any fault is left out whole with one line. A missing folder gives nothing and no line.
void LoadHordeDefinitions(const std::string& folder, const std::vector<game::CreatureSpecies>& species,
                          std::vector<HordeDefinition>& definitions, std::vector<std::string>& problems);

// Appends "boss:<id>" for every species with a boss section: its name, scale 1 and that one
// species as its only troop. No duplicate check, so a file of the same id wins every lookup.
void AddBossHordes(const std::vector<game::CreatureSpecies>& species, std::vector<HordeDefinition>& definitions);

}  // namespace creatures
