#pragma once

#include <array>
#include <string>
#include <vector>

#include "models/item_icons.h"
#include "models/model_library.h"
#include "render/mesh_data.h"
#include "render/render_device.h"

namespace game {
struct CropBook;
struct FurnitureCatalog;
struct ItemRegistry;
}  // namespace game
class IRenderDevice;

inline constexpr std::size_t kSparkleTiers = 3;

// The voxel models with their companions (races, creatures and appearance as drawn), owned by
// `main` for the whole run: the model library, the icon of every item, and the meshes and
// per-frame instance lists of the rarity sparkles.
struct ModelAssets {
    ModelLibrary library;
    ItemIconTable icons;
    std::array<GpuMesh, kSparkleTiers> sparkleMeshes{};
    std::array<std::vector<MeshInstance>, kSparkleTiers> sparkleInstances;
};

// The models folder of a data folder; empty without a data folder (built-in models only).
std::string ModelsFolderOf(const std::string& dataFolder);

// Sets the models folder, so model names resolve to its files before the built-in models,
// loads races, creature files, factions and villagers (still to come), then builds the
// items' icons. Problems are appended.
void LoadModelAssets(ModelAssets& assets, const std::string& dataFolder, const game::ItemRegistry& registry,
                     std::vector<std::string>& problems);
// The icon of every item from its model: the model it names, else the block model of the
// block it places (seen in three-quarter view); items with neither get no icon. The loader's
// finer choice of views for furniture pieces and tool kinds is still to come.
void BuildItemIcons(ModelAssets& assets, const game::ItemRegistry& registry, std::vector<std::string>& problems);
// Builds the model of every furniture piece.
void BuildFurnitureModels(ModelAssets& assets, const game::FurnitureCatalog& catalog,
                          std::vector<std::string>& problems);
// Registers the built-in models of items, vehicles and crops by name.
void RegisterBuiltinItemModels(ModelAssets& assets, const game::CropBook& farming,
                               std::vector<std::string>& problems);
