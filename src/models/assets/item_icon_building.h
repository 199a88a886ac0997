// Builds the item icons at start-up from block, item, material and held models; writes the
// icon table of the model assets and nothing else of the game.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "models/voxel_model.h"

namespace game {
struct ItemDefinition;
struct ItemRegistry;
}  // namespace game
struct ItemIconTable;
struct ModelAssets;
struct ModelLibrary;

// The largest material file read.
inline constexpr std::uint64_t kMaterialFileCapBytes = 4194304;

// The model of a material item for its icon: "models/materials/<id>.vox" of the data folder
// when it reads and holds a voxel, else the built-in "materials/<id>"; false with neither.
bool LoadMaterialModel(const std::string& dataFolder, const game::ItemDefinition& item, VoxelModel& model);

// Rebuilds the icon of every item id from its block's model, its own model, its material
// model, its block icon model or its held model, the first that applies.
void BuildItemIcons(ModelAssets& assets, const std::string& dataFolder, const game::ItemRegistry& registry);

// One item's icon still to rasterise: a model of the library (by id), or one made for the icon.
struct IconJob {
    std::uint16_t itemId = 0;
    std::uint16_t libraryModel = 0;
    std::unique_ptr<VoxelModel> kept;  // shown instead of the library's model when set
    std::uint8_t viewMode = 0;
    bool tipUp = true;

    static IconJob Shown(std::uint16_t itemId, std::uint16_t libraryModel, std::uint8_t viewMode, bool tipUp);
    static IconJob Kept(std::uint16_t itemId, VoxelModel&& model, std::uint8_t viewMode);
};

// Builds the icons of the jobs on up to four threads, each item's from its last job, and empties
// the list; the library is only read meanwhile. Items of no job keep their icons.
void RasterizeIconJobs(std::vector<IconJob>& jobs, const ModelLibrary& library, ItemIconTable& table);
