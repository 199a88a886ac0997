/*
 * Loading and use are two separate steps: the first fills one content object from the data folder
 * and collects problem lines, the second hands a generator pointers into that object. Nothing is
 * copied in the second step, so the content must stay at its address, with its lists unchanged,
 * while such inputs are in use.
 */
#include "dungeons/world_generation_content.h"

#include "dungeons/danger_file.h"
#include "dungeons/dungeon_definitions.h"
#include "dungeons/dungeon_layout.h"
#include "dungeons/prefab_structures.h"

void LoadWorldGenerationContent(WorldGenerationContent& content, const std::string& dataFolder,
                                std::vector<std::string>& problems)
{
    // Whatever an earlier load left is replaced, so an empty folder ends with the defaults.
    content.settings = WorldGenSettings{};
    if (!dataFolder.empty())
        LoadWorldGenSettings(content.settings, dataFolder);
    // Copied, not moved: the settings keep their own problem lines too.
    problems.insert(problems.end(), content.settings.problems.begin(), content.settings.problems.end());
    LoadDataFolderOreVeins(content.oreVeins, dataFolder);
    content.structures.clear();
    content.dungeons.clear();
    if (!dataFolder.empty()) {
        LoadStructures(content.structures, dataFolder, problems);
        LoadDungeonDefinitions(content.dungeons, dataFolder, problems);
    }
    content.danger = LoadDangerSettings(dataFolder, problems);
}

GeneratorInputs MakeDungeonGeneratorInputs(const WorldGenerationContent& content)
{
    GeneratorInputs inputs;
    inputs.catalogue = &content.structures;
    inputs.dungeonDefinitions = &content.dungeons;
    inputs.settings = &content.settings;
    inputs.oreVeins = &content.oreVeins;
    inputs.dungeonPlanner = MakeDungeonPlanner();
    return inputs;
}
