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

std::int32_t FemaleVariantOf(const ModelAssets& assets, std::int32_t race, bool female)
{
    if (!female || race < 0 || static_cast<std::size_t>(race) >= assets.femaleRaceIndex.size())
        return race;
    const std::int32_t row = assets.femaleRaceIndex[static_cast<std::size_t>(race)];
    return row >= 0 ? row : race;
}

void SetWorld(ModelAssets& assets, World* world)
{
    assets.world = world;
}

void StartBucketAction(ModelAssets& assets, bool fills)
{
    assets.bucketActionTime = 0.0f;
    assets.bucketActionFills = fills ? 1 : 0;
}

void SetMenhirHook(ModelAssets& assets, std::uint16_t item, std::uint16_t activeModel, MenhirActiveTest test)
{
    assets.menhirItem = item;
    assets.menhirActiveModel = activeModel;
    assets.menhirActiveTest = std::move(test);
}
