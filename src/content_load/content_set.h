// What one whole load of a data folder leaves for its caller: every problem line with the
// area it arose in, and the records the pack check compares.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "content_load/game_data_records.h"
#include "creatures/hordes/horde_definitions.h"
#include "models/definitions/creature_species.h"
#include "models/model_library.h"
#include "worldgen/structure_definitions.h"

struct ContentSet {
    std::vector<std::string> problems;      // in the order found
    std::vector<std::string> problemAreas;  // parallel to problems: the area of each
    GameDataRecords data;                   // rarity, items, recipes and the first steps' rules
    ModelLibrary models;
    std::vector<game::CreatureSpecies> races;      // race files, then their female versions
    std::vector<game::CreatureSpecies> creatures;  // mobs, factions, villagers in that order
    std::vector<creatures::HordeDefinition> hordes;
    std::vector<DungeonDefinition> dungeons;
    std::vector<ColossalDefinition> colossal;
};

// Problems added since the previous mark get `area`; earlier ones keep theirs.
void MarkProblemArea(ContentSet& content, std::string_view area);
