/*
 * Loads creature definitions, block and prop models, then a held model for every item, and finally
 * the icons. Each stage reads what earlier ones left in the shared assets: held models fall back
 * on block models, and icons use both. Model loads go through one library, which must know its
 * folder and whether anything will be drawn before the first request. Problems are collected as
 * lines, and loading carries on.
 */
#include "models/assets/model_asset_loading.h"

#include <algorithm>

#include "content/item_registry.h"
#include "core/file_read.h"
#include "core/json_value.h"
#include "models/assets/block_icon_model.h"
#include "models/assets/block_model_names.h"
#include "models/assets/held_item_style.h"
#include "models/assets/item_icon_building.h"
#include "models/assets/model_assets.h"
#include "models/builtin_models.h"
#include "models/definitions/creature_folder.h"
#include "models/races/race_forms.h"
#include "models/races/race_skins.h"
#include "scene/mesh_block_classes.h"

namespace {

constexpr BlockId kFenceBlock = 47;
// The position in this list is the index in the assets' fence arm models, so the order matters;
// the cactus joins work the same way.
constexpr std::array<std::string_view, 4> kFenceArmNames = {"blocks/fence_arm_px", "blocks/fence_arm_nx",
                                                            "blocks/fence_arm_pz", "blocks/fence_arm_nz"};
constexpr std::array<std::string_view, 4> kCactusJoinNames = {"blocks/cactus_join_px", "blocks/cactus_join_nx",
                                                              "blocks/cactus_join_pz", "blocks/cactus_join_nz"};
// A substitute model is drawn about five voxels long in the hand.
constexpr float kSubstituteLength = 5.0f;
constexpr float kMinSubstituteScale = 0.12f;

void LoadDefinitions(ModelAssets& assets, const std::string& dataFolder, const game::ItemRegistry& registry,
                     std::vector<std::string>& problems)
{
    ModelLibrary& library = assets.library;
    const std::string racesFolder = JoinPath(dataFolder, "races");
    game::LoadCreatureFolder(assets.raceDefinitions, racesFolder, library, problems, nullptr);
    // Taken between the plain races and the female races and evolutions, which are loaded with the
    // same list; moving it later could count those as base races.
    assets.baseRaceCount = static_cast<std::int32_t>(assets.raceDefinitions.size());

    // Declared out here so that the parsed document outlives the list pointer used by the female
    // race load.
    data::JsonValue femaleRoot;
    const data::JsonValue* femaleRaces = nullptr;
    game::ReadFemaleRaceList(dataFolder, femaleRoot, femaleRaces, problems);
    game::LoadFemaleRaces(assets.raceDefinitions, racesFolder, femaleRaces, library, problems, assets.femaleRaceIndex);
    game::LoadEvolutions(assets.raceDefinitions, racesFolder, JoinPath(dataFolder, "evolutions"), library, problems,
                         assets.raceEvolutions);
    game::LoadSkins(assets, dataFolder, problems);

    // All three folders go into one list, in this order. Unlike the races, they are given the item
    // registry.
    for (const char* folder : {"mobs", "factions", "villagers"})
        game::LoadCreatureFolder(assets.creatureDefinitions, JoinPath(dataFolder, folder), library, problems, &registry);
    // Runs after the last folder so that the table is filled from the complete list.
    game::FillHitSpeciesTable(assets.creatureDefinitions, assets.creatureHits);
}

void LoadBlockAndPropModels(ModelAssets& assets, std::vector<std::string>& problems)
{
    ModelLibrary& library = assets.library;
    // Blocks without a row in the name table must read as having no model, so the whole table is
    // set before the rows are loaded.
    assets.blockModels.fill(kNoModel);
    for (const BlockModelName& row : kBlockModelNames)
        assets.blockModels[row.block] = library.GetOrLoad(row.model, 0, problems);
    // The fence's own row; loading the name again would report a missing file twice.
    assets.fencePostModel = assets.blockModels[kFenceBlock];
    for (std::size_t n = 0; n < 4; ++n)
        assets.fenceArmModels[n] = library.GetOrLoad(kFenceArmNames[n], 0, problems);
    for (std::size_t n = 0; n < 4; ++n)
        assets.cactusJoinModels[n] = library.GetOrLoad(kCactusJoinNames[n], 0, problems);
    assets.arrowModel = library.GetOrLoad("items/arrow", 0, problems);
}

// The model an item without one of its own is held as; kNoModel when there is none.
std::uint16_t SubstituteModel(ModelAssets& assets, const std::string& dataFolder, const game::ItemDefinition& item,
                              std::vector<std::string>& problems)
{
    ModelLibrary& library = assets.library;
    const BlockId block = item.placesBlock;
    const bool placed = IsPlaceableBlock(block);
    // Relies on the block models being loaded already. A block whose model failed to load goes on
    // to the next sources.
    if (placed && IsBlockDrawnAsModel(block) && library.GetModel(assets.blockModels[block]) != nullptr)
        return assets.blockModels[block];
    const std::string materialName = "materials/" + item.id;
    // The bytes serve only to find out whether the file can be read within the size cap; the
    // library is then asked for the model by name.
    std::string bytes;
    if (!dataFolder.empty() &&
        ReadTextFile(JoinPath(dataFolder, "models/" + materialName + ".vox"), bytes, kMaterialFileCapBytes))
        return library.GetOrLoad(materialName, 0, problems);
    if (placed) {
        VoxelModel icon;
        BuildBlockIconModel(block, icon);
        // The name carries the block, not the item, so two items placing block 5 both ask for
        // "blockicon:5".
        return library.AddGenerated("blockicon:" + std::to_string(block), icon);
    }
    // Built only to learn whether a built-in of this name exists. Without one, no request is made
    // and the caller falls back to a coloured block.
    VoxelModel builtin;
    if (BuildBuiltinModel(materialName, builtin))
        return library.GetOrLoad(materialName, 0, problems);
    return kNoModel;
}

// Tries the item's own model, then a substitute, then a block in the item's colour. Grip and tip
// come from the item only with its own model named; a substitute has its grip worked out from its
// size.
void ResolveHeldModel(ModelAssets& assets, const std::string& dataFolder, const game::ItemDefinition& item,
                      HeldModel& held, std::vector<std::string>& problems)
{
    ModelLibrary& library = assets.library;
    held.holdStyle = HeldItemStyle(item);
    held.isTool = item.category == game::ItemCategory::kTool ? 1 : 0;
    if (!item.model.empty()) {
        const bool mirrored = item.slot == game::EquipSlot::kBoots || item.slot == game::EquipSlot::kWings;
        held.model = library.GetOrLoad(item.model, mirrored ? kModelRequestMirrored : 0, problems);
        held.grip = {item.grip[0], item.grip[1], item.grip[2]};
        held.tip = {item.tip[0], item.tip[1], item.tip[2]};
        held.hasTip = item.hasTip ? 1 : 0;
    }
    // An item that names no model, or whose model did not load, continues to the substitute.
    if (held.model != kNoModel)
        return;
    held.model = SubstituteModel(assets, dataFolder, item, problems);
    if (const VoxelModel* model = library.GetModel(held.model)) {
        const float sx = static_cast<float>(model->sizeX);
        const float sy = static_cast<float>(model->sizeY);
        const float sz = static_cast<float>(model->sizeZ);
        held.grip = {sx * 0.5f, sy * 0.3f, sz * 0.2f};
        // The longest side sets the scale: 16 voxels give 5 / 16 = 0.3125, 64 would give 0.078 and
        // is raised to 0.12, and 4 would give 1.25 and is held at 1. The 1.0 in the maximum rules
        // out a division by zero.
        held.scale = std::clamp(kSubstituteLength / std::max({sx, sy, sz, 1.0f}), kMinSubstituteScale, 1.0f);
        return;
    }
    held.model = library.BlockModel(item.color);
    held.grip = {2.0f, 2.0f, 0.5f};
}

}  // namespace

void LoadModelAssets(ModelAssets& assets, const std::string& dataFolder, const game::ItemRegistry& registry,
                     std::vector<std::string>& problems, ModelUse use)
{
    // Set before the first model request, since the library's requests all come after this point.
    assets.library.neverDrawn = use == ModelUse::kNeverDrawn;
    if (!dataFolder.empty()) {
        // The definitions load models through the library, so its folder has to be known first.
        assets.library.modelsFolder = ModelsFolderOf(dataFolder);
        LoadDefinitions(assets, dataFolder, registry, problems);
    }
    // Still 0 when no data folder was given or the races folder yielded nothing; the count then
    // covers whatever the list holds.
    if (assets.baseRaceCount == 0)
        assets.baseRaceCount = static_cast<std::int32_t>(assets.raceDefinitions.size());
    if (assets.raceDefinitions.empty())
        problems.emplace_back(kNoRacesProblem);

    // Has to come before the held models, which may borrow a block's model.
    LoadBlockAndPropModels(assets, problems);
    // Sized once to one entry per item id, so the references handed out in the loop below stay
    // valid.
    assets.heldModels.resize(registry.Count());
    assets.waterBucketItem = registry.FindByName("water_bucket");
    assets.bucketItem = registry.FindByName("bucket");
    // Problem lines of the slosh models land in this list and are dropped, so a missing one goes
    // unreported.
    std::vector<std::string> scratch;
    for (std::size_t n = 0; n < assets.waterBucketSloshModels.size(); ++n)
        assets.waterBucketSloshModels[n] = assets.library.GetOrLoad("items/water_bucket_slosh_" + std::to_string(n), 0,
                                                                    scratch);
    for (std::size_t index = 0; index < registry.Count(); ++index) {
        const game::ItemDefinition& item = *registry.Get(static_cast<std::uint16_t>(index));
        ResolveHeldModel(assets, dataFolder, item, assets.heldModels[index], problems);
    }
    // Last, because the icons read the held and block models; skipped when nothing will be drawn.
    if (use == ModelUse::kDrawn)
        BuildItemIcons(assets, dataFolder, registry);
}
