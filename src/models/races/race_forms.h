// The rows of the race list after the base races: female versions (from
// "models/meta/female.json") and evolution forms (from the "evolutions" folder), each a
// record parsed from its race file with other parts. Both loaders append rows and problem
// lines and never stop the load.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/json_value.h"
#include "models/definitions/creature_species.h"
#include "models/races/race_records.h"

struct ModelAssets;
struct ModelLibrary;

namespace game {

// The "races" member of models/meta/female.json for LoadFemaleRaces (kept in `root`), null
// when the file cannot be read, is no JSON (one line) or is no object (one line).
void ReadFemaleRaceList(const std::string& dataFolder, data::JsonValue& root, const data::JsonValue*& races,
                        std::vector<std::string>& problems);

// `femaleRaces` is the "races" member of female.json (null or not an object: no female
// versions). `femaleRaceIndex` gets one entry per base race: the row of its female
// version, -1 when none.
void LoadFemaleRaces(std::vector<CreatureSpecies>& races, const std::string& racesFolder,
                     const data::JsonValue* femaleRaces, ModelLibrary& library, std::vector<std::string>& problems,
                     std::vector<std::int32_t>& femaleRaceIndex);

// Reads every evolution file, male files before those ending in "_f.json"; `raceEvolutions`
// gets one table per row the list had before (base races and female versions).
void LoadEvolutions(std::vector<CreatureSpecies>& races, const std::string& racesFolder,
                    const std::string& evolutionsFolder, ModelLibrary& library, std::vector<std::string>& problems,
                    std::vector<EvolutionTable>& raceEvolutions);

// The record at the row; a row outside the list gives row 0; null for an empty list.
const CreatureSpecies* RaceByIndex(const ModelAssets& assets, std::int32_t row);
// The row of "human", or 0 when no race has that id.
std::int32_t DefaultRaceIndex(const ModelAssets& assets);

}  // namespace game
