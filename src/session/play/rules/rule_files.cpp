/*
 * Fills SessionRuleState from the rule and tuning files, settles what the saved world brought, and
 * builds the codex catalogue. The order matters because later steps read earlier results: the
 * pouch rules use the mining grades, the saved vehicles are restored into the loaded vehicle
 * state, and the codex takes the mining rules. LoadSessionRuleFiles therefore runs before the
 * other two functions. Problems found on the way are gathered in `rules.problems`, which is not
 * cleared here.
 */
#include "session/play/rules/rule_files.h"

#include <array>
#include <string>

#include "content/content_ids.h"
#include "content/farming.h"
#include "content/fishing_set.h"
#include "content/item_registry.h"
#include "content/pouch_rules.h"
#include "content/recipe_book.h"
#include "core/file_read.h"
#include "models/assets/model_assets.h"
#include "rules/guide_book.h"
#include "session/play/network/vehicle_network_records.h"
#include "session/play/vehicles/vehicle_storage.h"
#include "session/state/app_context.h"
#include "session/state/rules/loot_species.h"
#include "session/state/rules/session_number.h"
#include "session/state/rules/session_rule_state.h"

namespace {

// The loaders take the registry by reference, so an empty one that lives as long as the program
// stands in when no items are loaded.
const game::ItemRegistry& ItemsOf(const AppContext& app)
{
    static const game::ItemRegistry kNoItems;
    return app.items != nullptr ? *app.items : kNoItems;
}

IRenderDevice* DeviceOf(const AppContext& app)
{
    return app.device != nullptr ? app.device->get() : nullptr;
}

// The position counts: name i fills slot i of `rules.menhirModels`, and slot 0 is the model handed
// to the item's hook. Reordering the names changes which model the item draws with.
constexpr std::array<const char*, 3> kMenhirModelNames = {
    "furniture/travel_menhir_active", "furniture/travel_menhir_crystal", "furniture/travel_menhir_ring"};

// The menhir's three models; the travel menhir item draws with the first, glowing where the
// session's test says the menhir is open to the hero.
void ResolveMenhirModels(SessionRuleState& rules, ModelAssets& assets, const game::ItemRegistry& items,
                         IRenderDevice* device, const MenhirActiveTest& activeMenhirs,
                         std::vector<std::string>& problems)
{
    for (std::size_t i = 0; i < kMenhirModelNames.size(); ++i) {
        rules.menhirModels[i] = assets.library.GetOrLoad(kMenhirModelNames[i], 0, problems);
    }
    // Loaded after the vehicles' upload: without their own the glowing menhir and the ring draw nothing.
    assets.library.UploadPending(device);
    // The hook takes the model index from slot 0, so it is set only after the loop has filled the
    // slots.
    SetMenhirHook(assets, items.FindByName("travel_menhir"), rules.menhirModels[0], activeMenhirs);
}

}  // namespace

void LoadSessionRuleFiles(SessionRuleState& rules, const AppContext& app, const MenhirActiveTest& activeMenhirs)
{
    // These records go back to their defaults before the folder is looked at, so an early return
    // leaves defaults and not the values of a previous load. Only the parts of `rules.files` that
    // this function loads are reset; stats, challenge, death and economy rules are filled by other
    // phases and must survive.
    rules.pets = game::PetRules{};
    rules.pouchItems = game::PouchItemSet{};
    rules.tuning = game::SessionTuning{};
    rules.files.player.thermals = game::ThermalRules{};
    rules.files.player.vitals = game::VitalsRules{};
    rules.files.world.mining = game::MiningRules{};
    rules.files.equipmentSets.clear();
    rules.files.goals = game::SessionGoalRules{};
    rules.guideBooks = screens::GuideBooks{};
    rules.travel = game::TravelRules{};
    rules.menhirModels = {kNoModel, kNoModel, kNoModel};
    if (app.dataFolder == nullptr || app.dataFolder->empty()) {
        return;
    }
    const std::string& folder = *app.dataFolder;
    const auto file = [&folder](const char* name) { return JoinPath(folder, name); };
    const game::ItemRegistry& items = ItemsOf(app);
    std::vector<std::string>& problems = rules.problems;

    game::LoadPetRules(file("player/pets.json"), rules.pets, problems);
    game::LoadThermals(file("player/thermals.json"), FindBlockByName, rules.files.player.thermals, problems);
    game::LoadSculptRules(file("equipment/sculpt.json"), rules.tuning.sculpt, problems);
    game::LoadCombatJuice(file("combat/juice.json"), rules.tuning.juice, problems);
    InitClimateRules(rules.tuning.climate);
    game::LoadClimateRules(file("world/climate.json"), rules.tuning.climate, problems);
    game::LoadMiningRules(file("world/mining.json"), rules.files.world.mining, problems);
    // Takes the mining grades by pointer, so the mining file has to be read first; otherwise the
    // pouch rules would be read against the default grades.
    rules.pouchItems =
        game::LoadPouchRules(file("equipment/pouch.json"), items, &rules.files.world.mining.grade, problems);
    game::LoadEquipmentSets(file("equipment/sets.json"), rules.files.equipmentSets, problems);
    game::LoadGuideSteps(file("guide/guide.json"), rules.files.goals.guide, problems);
    screens::LoadGuideBooks(folder, rules.guideBooks, problems);
    game::LoadAchievements(file("guide/achievements.json"), rules.files.goals.achievements, problems);
    game::LoadQuestRules(file("guide/quests.json"), items, rules.files.goals.quests, problems);
    game::LoadVitalsRules(file("player/vitals.json"), rules.files.player.vitals, problems);
    // Vehicles and menhirs need the model library, so both are passed over without models while
    // the other rules still load. The device may be null even when the models are there.
    if (app.models != nullptr) {
        LoadVehicles(rules.vehicles, folder, app.models->library, DeviceOf(app), problems);
        // The falling-block and fire meshes are made by the rule phase beside this; those of
        // the debris and ring effects come with those effects, and the dungeon traps' models
        // and gas mesh with the world's dungeons, which the rule phase hands them.
        ResolveMenhirModels(rules, *app.models, items, DeviceOf(app), activeMenhirs, problems);
    }
    game::LoadVehicleFit(folder, rules.tuning.vehicleFit, problems);
    game::LoadTransportFares(folder, rules.tuning.transportFares, problems);
    game::LoadIncursionGroups(folder, items, rules.tuning.incursionGroups, problems);
    game::LoadMeteorRules(folder, rules.tuning.meteors, problems);
    game::LoadSessionTravelRules(folder, rules.travel);
}

void SettleSavedWorldRecords(SessionRuleState& rules, const SavedWorldRecords& records,
                             SessionNumbering& numbering, std::uint64_t steadyTicks)
{
    // The containers are settled first, because the saved vehicles are restored against this same
    // list further down.
    if (records.containers != nullptr) {
        game::RemoveContainersOutsideHeight(*records.containers, records.joinedAsClient);
    }
    // The number is taken whatever the world brought, even when it has no containers or vehicles.
    rules.sessionNumber = TakeSessionNumber(numbering, steadyTicks);
    // Cleared before the test below, so a joined client or a world without saved vehicles ends up
    // with an empty record instead of one from an earlier session.
    rules.savedVehicles = {};
    // A joined client sees the host's vehicles as the host shares them.
    if (records.vehicles != nullptr && records.shared != nullptr && records.lan != nullptr &&
        records.containers != nullptr && !records.joinedAsClient) {
        // Bundles the live vehicles with the shared records, the network session and its tag. It
        // refers to these objects, which is why null pointers are ruled out first.
        const VehicleNetwork network{rules.vehicles, *records.shared, *records.lan, records.tag};
        rules.savedVehicles =
            RestoreSavedVehicles(network, *records.containers, *records.vehicles, records.world, rules.problems);
    }
}

void BuildSessionCodex(SessionRuleState& rules, const AppContext& app)
{
    rules.codex = {};
    // The catalogue takes all four content tables by reference, so a single absent one leaves the
    // codex empty.
    if (app.items == nullptr || app.recipes == nullptr || app.farming == nullptr || app.fishing == nullptr) {
        return;
    }
    std::vector<game::CodexSpecies> species;
    // Models are optional, unlike the content tables: without them the species list is empty and
    // the catalogue is still built from the rest.
    if (app.models != nullptr) {
        species = game::CodexSpeciesOf(app.models->creatureDefinitions);
    }
    rules.codex = game::BuildCodexCatalogue(species, *app.items, rules.files.world.mining, *app.farming,
                                            *app.fishing, *app.recipes);
}
