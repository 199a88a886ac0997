// Builds the item icons at start-up from block, item, material and held models; writes the
// icon table of the model assets and nothing else of the game.
#pragma once

#include <cstdint>
#include <string>

#include "models/voxel_model.h"

namespace game {
struct ItemDefinition;
struct ItemRegistry;
}  // namespace game
struct ModelAssets;

// The largest material file read.
inline constexpr std::uint64_t kMaterialFileCapBytes = 4194304;

// The model of a material item for its icon: "models/materials/<id>.vox" of the data folder
// when it reads and holds a voxel, else the built-in "materials/<id>"; false with neither.
bool LoadMaterialModel(const std::string& dataFolder, const game::ItemDefinition& item, VoxelModel& model);

// Rebuilds the icon of every item id from its block's model, its own model, its material
// model, its block icon model or its held model, the first that applies.
void BuildItemIcons(ModelAssets& assets, const std::string& dataFolder, const game::ItemRegistry& registry);
