#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "models/draw/model_light_cache.h"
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
struct World;

inline constexpr std::size_t kSparkleTiers = 3;
inline constexpr std::size_t kBlockModelCount = 250;  // indexed by block id
inline constexpr std::uint16_t kNoItemId = 0xFFFF;

template <std::size_t N>
constexpr std::array<std::uint16_t, N> MakeNoModels()
{
    std::array<std::uint16_t, N> ids{};
    ids.fill(kNoModel);
    return ids;
}

// A menhir's cell, for the test whether it is active.
using MenhirActiveTest = std::function<bool(int x, int y, int z)>;

// The voxel models with their companions (races, creatures and appearance as drawn), owned by
// `main` for the whole run: the model library, the icon of every item, and the meshes and
// per-frame instance lists of the rarity sparkles.
struct ModelAssets {
    ModelLibrary library;
    ItemIconTable icons;
    std::array<GpuMesh, kSparkleTiers> sparkleMeshes{};
    std::array<std::vector<MeshInstance>, kSparkleTiers> sparkleInstances;

    // The models of blocks placed in the world, furniture, arrows and the fishing line, set at
    // start-up.
    std::array<std::uint16_t, kBlockModelCount> blockModels = MakeNoModels<kBlockModelCount>();
    std::uint16_t arrowModel = kNoModel;
    std::map<std::uint16_t, std::uint16_t> furnitureModels;  // item id -> model id
    std::uint16_t menhirItem = kNoItemId;
    std::uint16_t menhirActiveModel = kNoModel;
    MenhirActiveTest menhirActiveTest;
    const game::CropBook* farmingCrops = nullptr;
    std::vector<std::vector<std::uint16_t>> cropPhaseModels;  // per crop, per phase
    std::uint16_t bobberModel = kNoModel;
    std::uint16_t fishingLineModel = kNoModel;
    std::array<std::uint16_t, 4> railTrackModels = MakeNoModels<4>();  // straight, curve, slope, switch
    std::uint16_t railSwitchLeverModel = kNoModel;
    std::uint16_t fencePostModel = kNoModel;
    std::array<std::uint16_t, 4> fenceArmModels = MakeNoModels<4>();     // +x, -x, +z, -z
    std::array<std::uint16_t, 4> cactusJoinModels = MakeNoModels<4>();   // +x, -x, +z, -z
    std::uint16_t fenceGateItem = kNoItemId;
    std::uint16_t fenceGateOpenModel = kNoModel;

    World* world = nullptr;  // the session's world for light and block queries
    // Placed-model drawing only: the light of each drawn cell and the frame count of its pass.
    ModelLightCache modelLightCache;
    std::uint32_t modelFrame = 1;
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
