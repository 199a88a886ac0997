// The record of everything voxel-model drawing needs for the run: library, races, creatures,
// held items, props and icons. Owned by main; the loaders fill it and the drawing reads it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "content/item_registry.h"
#include "models/assets/held_model.h"
#include "models/definitions/creature_species.h"
#include "models/draw/character_state.h"
#include "models/draw/model_light_cache.h"
#include "models/draw/sculpted_weapons.h"
#include "models/item_icons.h"
#include "models/model_library.h"
#include "models/races/race_records.h"
#include "render/mesh_data.h"
#include "render/render_device.h"
#include "rules/hit_targets.h"
#include "world/block_ids.h"

namespace game {
struct CropBook;
}  // namespace game
struct World;

inline constexpr std::size_t kSparkleTiers = 3;
inline constexpr std::size_t kBlockModelCount = 250;  // indexed by block id

template <std::size_t N>
constexpr std::array<std::uint16_t, N> MakeNoModels()
{
    std::array<std::uint16_t, N> ids{};
    ids.fill(kNoModel);
    return ids;
}

// A menhir's cell, for the test whether it is active.
using MenhirActiveTest = std::function<bool(int x, int y, int z)>;

// Everything the drawing of voxel models needs for the whole run, owned by `main` from before
// the content loads until exit: the model library, the races and creatures as drawn, how each
// item sits in a hand, the model ids of block props and special items, the furniture models,
// the item icons, and the character-drawing state the session writes before it draws.
// Definitions, held models, prop ids and icons are written only at start-up; the library
// keeps growing with sculpted and generated models. Main thread only.
struct ModelAssets {
    // The buckets' models and the bucket animation the session starts.
    std::uint16_t waterBucketItem = game::kNoItem;
    std::uint16_t bucketItem = game::kNoItem;
    std::array<std::uint16_t, 4> waterBucketSloshModels{kNoModel, kNoModel, kNoModel, kNoModel};
    float bucketActionTime = -1.0f;  // -1: idle
    std::uint8_t bucketActionFills = 0;

    ModelLibrary library;

    // Races as drawn: base races first (baseRaceCount of them), then female versions and
    // evolution forms.
    std::vector<game::CreatureSpecies> raceDefinitions;
    std::int32_t baseRaceCount = 0;
    std::vector<std::int32_t> femaleRaceIndex;         // per base race: its female row, -1 none
    std::vector<game::EvolutionTable> raceEvolutions;  // per base race and female version
    // Creatures of mobs, factions and villagers in that order, and their view for the hit code.
    std::vector<game::CreatureSpecies> creatureDefinitions;
    game::SpeciesTable creatureHits;

    std::vector<HeldModel> heldModels;  // one per item id
    std::array<std::uint16_t, kBlockModelCount> blockModels = MakeNoModels<kBlockModelCount>();
    std::uint16_t arrowModel = kNoModel;
    std::map<std::uint16_t, std::uint16_t> furnitureModels;  // item id -> model id

    std::uint16_t menhirItem = game::kNoItem;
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
    std::uint16_t fenceGateItem = game::kNoItem;
    std::uint16_t fenceGateOpenModel = kNoModel;
    std::uint16_t gliderFrameModel = kNoModel;

    // Sculpted weapons: the local player's held item, each remote slot's, and their models.
    std::vector<SculptCut> heldSculptCuts;
    std::array<std::vector<SculptCut>, game::kRemoteSlotCount> remoteSculptCuts;
    SculptCache sculptCache;

    std::array<std::uint16_t, 4> merchantStallModels = MakeNoModels<4>();
    std::uint16_t persianCarpetModel = kNoModel;
    std::uint16_t merchantBagModel = kNoModel;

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
    // The local character's model set and the race it was built for.
    std::int32_t localModelSet = 0;
    std::int32_t localModelSetRace = -1;

    World* world = nullptr;  // the session's world for light and block queries
    ModelLightCache modelLightCache;  // block and sky light of the cells placed models stand in
    std::uint32_t modelFrame = 1;     // counts placed-model passes, for the light cache's ages

    ItemIconTable itemIcons;

    // By item id: the level a held staff is drawn at (0 for every other item), set once a
    // session has built its price book.
    std::vector<std::uint16_t> staffLevels;

    std::array<GpuMesh, kSparkleTiers> sparkleMeshes{};
    // The player characters as drawn: the local one and the network slots.
    CharacterDrawState characters;
    std::array<std::vector<MeshInstance>, kSparkleTiers> sparkleInstances;
};

// The models folder of a data folder; empty without a data folder (built-in models only).
std::string ModelsFolderOf(const std::string& dataFolder);

// The operations the session and the heroes screen use.
std::int32_t BaseRaceCount(const ModelAssets& assets);
// With the flag set, the row of the race's variant (its female version) when the race lies
// inside the variant table and has one; otherwise the race itself.
std::int32_t RaceVariantIndex(const ModelAssets& assets, std::int32_t race, bool useVariants);
// The evolution table of a race row; null past the list or for a race without evolutions.
const game::EvolutionTable* RaceEvolution(const ModelAssets& assets, std::int32_t race);
// The creature species as drawn (mobs, factions and villagers).
inline const std::vector<game::CreatureSpecies>& Species(const ModelAssets& assets)
{
    return assets.creatureDefinitions;
}
// Takes the list over, replacing the one held; `levels` is left empty.
void SetStaffLevels(ModelAssets& assets, std::vector<std::uint16_t>& levels);
void SetWorld(ModelAssets& assets, World* world);
void StartBucketAction(ModelAssets& assets, bool fills);
void SetMenhirHook(ModelAssets& assets, std::uint16_t item, std::uint16_t activeModel, MenhirActiveTest test);
