/*
 * Lookups that turn a race row into its variant or evolution table, and setters that store in the
 * shared record what the session hands over.
 */
#include "models/assets/model_assets.h"

#include "core/file_read.h"

std::string ModelsFolderOf(const std::string& dataFolder)
{
    return dataFolder.empty() ? std::string() : JoinPath(dataFolder, "models");
}

std::int32_t BaseRaceCount(const ModelAssets& assets)
{
    return assets.baseRaceCount;
}

std::int32_t RaceVariantIndex(const ModelAssets& assets, std::int32_t race, bool useVariants)
{
    // Rows outside the table come back unchanged: with femaleRaceIndex {5, -1}, race 0 gives 5,
    // race 1 has no variant and gives 1, and race 5 gives 5.
    if (!useVariants || race < 0 || static_cast<std::size_t>(race) >= assets.femaleRaceIndex.size())
        return race;
    const std::int32_t row = assets.femaleRaceIndex[static_cast<std::size_t>(race)];
    return row >= 0 ? row : race;
}

const game::EvolutionTable* RaceEvolution(const ModelAssets& assets, std::int32_t race)
{
    if (race < 0 || static_cast<std::size_t>(race) >= assets.raceEvolutions.size())
        return nullptr;
    const game::EvolutionTable& table = assets.raceEvolutions[static_cast<std::size_t>(race)];
    return table.branchCount == 0 ? nullptr : &table;
}

void SetStaffLevels(ModelAssets& assets, std::vector<std::uint16_t>& levels)
{
    // A moved-from vector has unspecified content, so the clear below is what guarantees the
    // caller an empty list.
    assets.staffLevels = std::move(levels);
    levels.clear();
}

void SetWorld(ModelAssets& assets, World* world)
{
    assets.world = world;
}

void StartBucketAction(ModelAssets& assets, bool fills)
{
    // Zero replaces the idle -1 and restarts an action still under way.
    assets.bucketActionTime = 0.0f;
    assets.bucketActionFills = fills ? 1 : 0;
}

void SetMenhirHook(ModelAssets& assets, std::uint16_t item, std::uint16_t activeModel, MenhirActiveTest test)
{
    assets.menhirItem = item;
    assets.menhirActiveModel = activeModel;
    assets.menhirActiveTest = std::move(test);
}
