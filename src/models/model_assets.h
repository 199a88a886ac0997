#pragma once

#include <string>
#include <vector>

namespace game {
struct CropBook;
struct FurnitureCatalog;
struct ItemRegistry;
}  // namespace game
class IRenderDevice;

// The voxel models with their companions (races, creatures and appearance as
// drawn). This is the least form start-up needs: the library exists, loads no
// model yet and so counts no loading pulse.

struct ModelLibrary {
    std::size_t ModelCount() const { return 0; }
};

struct ModelAssets {
    ModelLibrary library;
};

// Loads models, races, creature files, factions, villagers and the built-in
// model names; each model loaded counts one loading pulse. Problems are appended.
void LoadModelAssets(ModelAssets& assets, const std::string& dataFolder, const game::ItemRegistry& registry,
                     std::vector<std::string>& problems);
// Builds the model of every furniture piece.
void BuildFurnitureModels(ModelAssets& assets, const game::FurnitureCatalog& catalog,
                          std::vector<std::string>& problems);
// Registers the built-in models of items, vehicles and crops by name.
void RegisterBuiltinItemModels(ModelAssets& assets, const game::CropBook& farming,
                               std::vector<std::string>& problems);

// Uploads the library's meshes to the device; once, at the end of loading.
void CreateModelGpuResources(ModelAssets& assets, IRenderDevice& device);
// Releases every device mesh of the models; at shutdown, before the device shuts down.
void ReleaseModelGpuResources(ModelAssets& assets, IRenderDevice& device);
