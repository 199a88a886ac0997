/*
 * Turns the furniture catalog and the crop book into model ids stored in the shared assets.
 * Furniture goes first: each usable entry loads its piece's model, may be recoloured by material,
 * and queues an icon job; the icons are drawn together at the end. The second pass fills crop
 * phases and single props by fixed names, so drawing can use ids without looking up names.
 */
#include "models/assets/prop_model_loading.h"

#include <string_view>

#include "content/farming.h"
#include "content/furniture_catalog.h"
#include "models/assets/item_icon_building.h"
#include "models/assets/model_assets.h"

namespace {

constexpr std::string_view kFenceGatePiece = "fence_gate";
constexpr std::string_view kFenceGateOpenModel = "furniture/fence_gate_open";
constexpr std::array<std::string_view, 4> kRailTrackNames = {
    "vehicles/rail_straight_track", "vehicles/rail_curve_track", "vehicles/rail_slope_track",
    "vehicles/rail_switch_track"};

std::vector<PaletteOverride> MaterialOverrides(const game::FurnitureMaterial& material)
{
    std::vector<PaletteOverride> overrides;
    overrides.reserve(material.colors.size());
    for (const game::FurnitureColor& colour : material.colors)
        overrides.push_back({colour.index, PackRgba(colour.r, colour.g, colour.b, colour.a)});
    return overrides;
}

}  // namespace

void BuildFurnitureModels(ModelAssets& assets, const game::FurnitureCatalog& furniture,
                          std::vector<std::string>& problems, ModelUse use)
{
    ModelLibrary& library = assets.library;
    assets.furnitureModels.clear();
    std::vector<IconJob> iconJobs;
    for (const game::FurnitureItem& entry : furniture.items) {
        if (entry.piece >= furniture.pieces.size())
            continue;
        const game::FurniturePiece& piece = furniture.pieces[entry.piece];
        std::uint16_t model = library.GetOrLoad(piece.model, 0, problems);
        // An entry whose model is absent from the library gets neither a map entry nor an icon, so
        // a lookup in furnitureModels has to allow for a missing item.
        if (library.GetModel(model) == nullptr)
            continue;
        // A material index past the list leaves the piece in its own colours.
        if (entry.material < furniture.materials.size())
            model = library.DeriveRecoloured(model, 0, MaterialOverrides(furniture.materials[entry.material]));
        assets.furnitureModels[entry.item] = model;
        if (piece.id == kFenceGatePiece) {
            assets.fenceGateItem = entry.item;
            assets.fenceGateOpenModel = library.GetOrLoad(kFenceGateOpenModel, 0, problems);
        }
        // The check is repeated because recolouring may have replaced the id tested above.
        if (use == ModelUse::kDrawn && library.GetModel(model) != nullptr)
            iconJobs.push_back(IconJob::Shown(entry.item, model, kIconViewThreeQuarter, true));
    }
    RasterizeIconJobs(iconJobs, library, assets.itemIcons);
}

void RegisterBuiltinItemModels(ModelAssets& assets, const game::CropBook& farming, std::vector<std::string>& problems)
{
    ModelLibrary& library = assets.library;
    const auto load = [&](std::string_view name) { return library.GetOrLoad(name, 0, problems); };
    // Only the address is kept, so the crop book must outlive every use of farmingCrops.
    assets.farmingCrops = &farming;
    assets.cropPhaseModels.assign(farming.crops.size(), {});
    for (std::size_t crop = 0; crop < farming.crops.size(); ++crop) {
        const game::CropDefinition& definition = farming.crops[crop];
        std::vector<std::uint16_t>& phases = assets.cropPhaseModels[crop];
        // Every phase pushes an id, whatever the load returns, so the position in the list stays
        // equal to the phase: a crop with 4 phases fills indexes 0 to 3.
        for (std::uint32_t phase = 0; phase < definition.phases; ++phase)
            phases.push_back(load(game::CropPhaseModel(definition, static_cast<std::uint8_t>(phase))));
    }
    assets.bobberModel = load("items/bobber");
    assets.fishingLineModel = load("items/fishing_line");
    assets.gliderFrameModel = load("vehicles/wooden_glider_frame");
    // The name table and railTrackModels share one order (straight, curve, slope, switch);
    // reordering either alone would draw the wrong track.
    for (std::size_t n = 0; n < kRailTrackNames.size(); ++n)
        assets.railTrackModels[n] = load(kRailTrackNames[n]);
    assets.railSwitchLeverModel = load("vehicles/rail_switch_lever");
    // The array's size sets the names asked for: four entries load merchant_stall_0 to
    // merchant_stall_3.
    for (std::size_t n = 0; n < assets.merchantStallModels.size(); ++n)
        assets.merchantStallModels[n] = load("furniture/merchant_stall_" + std::to_string(n));
    assets.persianCarpetModel = load("furniture/persian_carpet_red");
    assets.merchantBagModel = load("furniture/merchant_bag");
}
