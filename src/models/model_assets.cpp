/*
 * Fills the model library and the icon table at load time by walking the item registry, loading or
 * building each item's model and rasterizing it.
 */
#include "models/model_assets.h"

#include "content/item_registry.h"
#include "core/file_read.h"

std::string ModelsFolderOf(const std::string& dataFolder)
{
    // An empty result makes the library skip files and use built-in models.
    return dataFolder.empty() ? std::string() : JoinPath(dataFolder, "models");
}

void LoadModelAssets(ModelAssets& assets, const std::string& dataFolder, const game::ItemRegistry& registry,
                     std::vector<std::string>& problems)
{
    // Must come before the icons, whose model loads read this folder.
    assets.library.modelsFolder = ModelsFolderOf(dataFolder);
    BuildItemIcons(assets, registry, problems);
}

void BuildItemIcons(ModelAssets& assets, const game::ItemRegistry& registry, std::vector<std::string>& problems)
{
    for (std::size_t index = 0; index < registry.Count(); ++index) {
        const auto itemId = static_cast<std::uint16_t>(index);
        const game::ItemDefinition* item = registry.Get(itemId);
        std::uint16_t modelId = kNoModel;
        if (!item->model.empty())
            modelId = assets.library.GetOrLoad(item->model, 0, problems);
        else if (item->placesBlock != 0)
            modelId = assets.library.BlockModel(item->placesBlock);
        // Looked up only after this item's load, since it points into the library's growing
        // records.
        const VoxelModel* model = assets.library.GetModel(modelId);
        if (model == nullptr)
            continue;
        // Items that place a block keep this view even when they name their own model.
        const std::uint8_t view = item->placesBlock != 0 ? kIconViewThreeQuarter : kIconViewAutomatic;
        BuildItemIcon(assets.icons, itemId, *model, view, true);
    }
}

void BuildFurnitureModels(ModelAssets&, const game::FurnitureCatalog&, std::vector<std::string>&) {}

void RegisterBuiltinItemModels(ModelAssets&, const game::CropBook&, std::vector<std::string>&) {}
