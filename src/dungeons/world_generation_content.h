#pragma once

#include <string>
#include <vector>

#include "content/ore_veins.h"
#include "content/world_gen_settings.h"
#include "world/danger_bands.h"
#include "world/world.h"
#include "worldgen/structure_definitions.h"
#include "worldgen/world_column_source.h"

// The content every World's terrain generator reads: the generation settings, the ore veins,
// the prefab structures, the dungeon definitions and the danger settings. `main` (the game's
// and the server's) loads it once at start-up and keeps it for the whole run, never reloaded;
// the generators and Worlds it builds point into it.
struct WorldGenerationContent {
    WorldGenSettings settings;  // "world/generation.json" over the defaults, with its problem lines
    OreVeinSet oreVeins;        // the built-in veins with "world/ores.json" over them
    std::vector<PrefabStructure> structures;
    std::vector<DungeonDefinition> dungeons;
    DangerBandTable danger;  // the built-in table with "world/danger.json" applied
};

// Loads the generation settings, the ore veins, the structure list, the dungeon files and the
// danger file of the data folder, in that order, appending their problem lines (those of the
// veins come from the session's data load). An empty folder leaves the default settings and
// veins, no structures, no dungeons and the built-in danger table.
void LoadWorldGenerationContent(WorldGenerationContent& content, const std::string& dataFolder,
                                std::vector<std::string>& problems);

// The dungeon half of what every generator of a World is handed: the catalogue and
// definitions of `content` and the dungeon layout's planner. The program's generators are
// built from MakeGeneratorInputs (colossal/generation_inputs.h), which adds the colossal code.
GeneratorInputs MakeDungeonGeneratorInputs(const WorldGenerationContent& content);
