#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "models/definitions/creature_species.h"
#include "models/item_icons.h"
#include "models/model_library.h"
#include "models/races/race_records.h"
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

    // Race rows: base races, then female versions, then evolution forms.
    std::vector<game::CreatureSpecies> raceDefinitions;
    std::vector<std::int32_t> femaleRaceIndex;            // per base race: its female row, -1 none
    std::vector<game::EvolutionTable> raceEvolutions;     // per base race and female version

    // Skins: one entry per race row, and what each network slot last sent.
    std::vector<game::SkinEntry> raceSkins;
    std::vector<game::SkinPackage> raceSkinPackages;
    std::array<game::SkinEntry, game::kRemoteSlotCount> remoteSkins;
    std::array<std::vector<game::RemoteSkinFile>, game::kRemoteSlotCount> remoteSkinFiles;
    std::map<std::string, std::int32_t, std::less<>> skinSignatures;
    bool skinOnForm = true;  // the base race's skin is stretched onto the evolved form
    // Set when a slot's skin changed, so character drawing rebuilds its model set.
    std::array<bool, game::kRemoteSlotCount> raceModelSetDirty{};

    // Model sets: kept sets by (race row, key bytes), the set of each remote slot, the
    // released set indices of each race row, fitted skins and recoloured part models.
    std::map<std::pair<std::int32_t, std::vector<std::uint8_t>>, std::int32_t> modelSetCache;
    std::array<game::SlotModelSet, game::kRemoteSlotCount> remoteModelSets;
    std::map<std::int32_t, std::vector<std::int32_t>> releasedModelSets;
    std::map<std::uint64_t, std::uint16_t> skinFitCache;
    std::map<std::vector<std::uint32_t>, std::uint16_t> recolourCache;
    std::int32_t localModelSet = 0;
    std::int32_t localModelSetRace = -1;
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
