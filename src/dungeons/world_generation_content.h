#pragma once

#include <string>
#include <vector>

#include "world/danger_bands.h"
#include "world/world.h"
#include "worldgen/structure_definitions.h"
#include "worldgen/world_column_source.h"

// The content every World's terrain generator reads: the prefab structures, the dungeon
// definitions and the danger settings. `main` loads it once at start-up and keeps it for
// the whole run; the generators and Worlds it builds point into it.
struct WorldGenerationContent {
    std::vector<PrefabStructure> structures;
    std::vector<DungeonDefinition> dungeons;
    DangerBandTable danger;  // the built-in table with "world/danger.json" applied
};

// Loads the structure list, the dungeon files and the danger file of the data folder, in
// that order, appending their problem lines. An empty folder leaves no structures, no
// dungeons and the built-in danger table.
void LoadWorldGenerationContent(WorldGenerationContent& content, const std::string& dataFolder,
                                std::vector<std::string>& problems);

// The dungeon half of what every generator of a World is handed: the catalogue and
// definitions of `content` and the dungeon layout's planner. The program's generators are
// built from MakeGeneratorInputs (colossal/generation_inputs.h), which adds the colossal code.
GeneratorInputs MakeDungeonGeneratorInputs(const WorldGenerationContent& content);
