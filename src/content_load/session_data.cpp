// The second half of the content load: the rule and tuning files a session reads, each into a
// record of this call's own in its defaults, released on return.
#include <array>

#include "content/climate_rules.h"
#include "content/combat_juice.h"
#include "content/content_ids.h"
#include "content/day_length.h"
#include "content/incursion_groups.h"
#include "content/light_emitters_file.h"
#include "content/loot_tables.h"
#include "content/meteor_rules.h"
#include "content/ore_veins.h"
#include "content/pouch_rules.h"
#include "content/sculpt_rules.h"
#include "content/starting_kit.h"
#include "content/sticker_files.h"
#include "content/transport_fares.h"
#include "content/vehicle_fit.h"
#include "content_load/load_content_data.h"
#include "core/file_read.h"
#include "dungeons/danger_file.h"
#include "models/definitions/pet_rules.h"
#include "rules/bounty_rules.h"
#include "rules/difficulty.h"
#include "rules/equipment_sets.h"
#include "rules/guide_book.h"
#include "rules/guide_steps.h"
#include "rules/market_stall.h"
#include "rules/merchant_rules.h"
#include "rules/mining_rules.h"
#include "rules/price_rules.h"
#include "rules/quests.h"
#include "rules/stats_loot.h"
#include "rules/thermals.h"
#include "rules/vitals.h"
#include "screens/loading_tips.h"
#include "session/state/gameplay/events/incursion_rules.h"
#include "session/state/gameplay/uniques/unique_rules.h"
#include "session/state/gameplay/uniques/unique_triggers.h"
#include "world/movement_rules.h"

namespace {

// What the steps of one LoadSessionData call share. The references point at the caller's objects,
// which have to outlive the call; the mining rules are held by value and go away with the state.
struct SessionLoadState {
    const std::string& dataFolder;
    const game::ItemRegistry& items;
    const std::vector<game::CreatureSpecies>& creatures;
    std::vector<std::string>& problems;
    // The one record kept from one step to another; the other steps load into locals that end with
    // them.
    game::MiningRules mining;  // read by the pouch step after it

    // For loaders that take a file path. Loaders that are given dataFolder itself work out their
    // file on their own.
    std::string Path(std::string_view relative) const { return JoinPath(dataFolder, relative); }
};

// A step gets everything through the state and returns nothing, so it cannot stop the steps after
// it; faults travel through the problem list.
struct SessionStep {
    std::string_view area;  // empty: the next mark covers the step's problems
    void (*run)(SessionLoadState& state);
};

// The inventory is only a target for the loader. What remains of the step is the lines it adds to
// problems, and the same holds for the other steps that fill a local record.
void LoadKit(SessionLoadState& s)
{
    game::Inventory inventory;
    game::LoadStartingKit(s.Path("player/starting_kit.json"), s.items, inventory, s.problems);
}

void LoadStickerFiles(SessionLoadState& s)
{
    screens::StickerList stickers;
    screens::LoadStickers(stickers, s.dataFolder, s.problems);
}

// The light file is optional here: without it the step ends before the loader runs and adds no
// problem.
void LoadLight(SessionLoadState& s)
{
    const std::string path = s.Path("world/light.json");
    if (!FileExists(path))
        return;
    BlockLightTable table;
    // Every entry is set before loading, so an entry the loader does not write stays at
    // kNoLightWord.
    table.entries.fill(kNoLightWord);
    LoadLightEmitters(path, FindBlockByName, table, s.problems);
}

// Two readers take their own part from the same path, one after the other, so the problems of both
// fall under the same mark.
void LoadMovement(SessionLoadState& s)
{
    const std::string path = MovementRulesPath(s.dataFolder);
    SwimmingRules swimming;
    ClimbingRules climbing;
    LoadSwimmingRules(path, swimming, s.problems);
    LoadClimbingRules(path, climbing, s.problems);
}

// The day length starts at its default before the loader sees it, since a plain float would
// otherwise hold no defined value.
void LoadTime(SessionLoadState& s)
{
    float daySeconds = game::kDefaultDaySeconds;
    game::SleepRules sleep;
    game::LoadWorldTime(s.dataFolder, daySeconds, sleep, s.problems);
}

void LoadUniques(SessionLoadState& s)
{
    game::UniqueRules rules;
    game::LoadUniqueRules(s.Path("world/uniques.json"), s.items, rules, s.problems);
}

// Reads no path of its own: it works from the creatures and items loaded earlier, so both have to
// be filled before the session steps start. The table is new and takes nothing from the rules
// LoadUniques read.
void ResolveUniques(SessionLoadState& s)
{
    game::UniqueTable table;
    game::ResolveUniqueTriggers(table, s.creatures, s.items, s.problems);
}

void LoadBounties(SessionLoadState& s)
{
    game::BountyRules rules;
    game::LoadBountyRules(s.Path("world/bounties.json"), s.items, rules, s.problems);
}

// Its mark closes a run of four steps: uniques, unique triggers, bounties and zone loot all end up
// under "world".
void LoadZoneLootFile(SessionLoadState& s)
{
    game::ZoneLoot zones;
    game::LoadZoneLoot(s.Path("world/zone_loot.json"), s.items, zones, s.problems);
}

void LoadDeath(SessionLoadState& s)
{
    game::DeathRules rules;
    game::LoadDeathRules(s.Path("player/difficulty.json"), s.items, rules, s.problems);
}

// The defaults are put in by a call of their own before the file is read, so the loader works on
// filled rules. Swapping the two calls would let the defaults overwrite what the file set.
void LoadChallenge(SessionLoadState& s)
{
    game::ChallengeRules rules;
    game::DefaultChallengeRules(rules);
    game::LoadChallengeRules(s.Path("world/challenge.json"), rules, s.problems);
}

// Has no mark of its own; its problems are labelled together with those of the chest loot step
// that follows.
void LoadDungeonLootFile(SessionLoadState& s)
{
    std::vector<game::LootTier> tiers;
    game::LoadDungeonLoot(tiers, s.Path("world/dungeon_loot.json"), s.items, s.problems);
}

void LoadChestLootFile(SessionLoadState& s)
{
    game::ChestLoot chest;
    game::LoadChestLoot(chest, s.Path("world/chest_loot.json"), s.items, s.problems);
}

// The pet problems wait for the mark of the thermal step, which has the same "player" area.
void LoadPets(SessionLoadState& s)
{
    game::PetRules rules;
    game::LoadPetRules(s.Path("player/pets.json"), rules, s.problems);
}

// Block names are looked up through the function passed in, the same one LoadLight uses.
void LoadThermalFile(SessionLoadState& s)
{
    game::ThermalRules rules;
    game::LoadThermals(s.Path("player/thermals.json"), FindBlockByName, rules, s.problems);
}

void LoadSculpt(SessionLoadState& s)
{
    game::SculptRules rules;
    game::LoadSculptRules(s.Path("equipment/sculpt.json"), rules, s.problems);
}

void LoadJuice(SessionLoadState& s)
{
    game::CombatJuice juice;
    game::LoadCombatJuice(s.Path("combat/juice.json"), juice, s.problems);
}

// As with the challenge rules, the starting values go in first and the file is applied over them.
void LoadClimate(SessionLoadState& s)
{
    game::ClimateRules rules;
    InitClimateRules(rules);
    game::LoadClimateRules(s.Path("world/climate.json"), rules, s.problems);
}

// Loads into the shared state instead of a local, because LoadPouch needs the result.
void LoadMining(SessionLoadState& s)
{
    game::LoadMiningRules(s.Path("world/mining.json"), s.mining, s.problems);
}

// Passes the address of the grade data inside the shared mining rules, so it has to run after
// LoadMining; run earlier, it would see the grades as they were before the mining file was read.
void LoadPouch(SessionLoadState& s)
{
    game::LoadPouchRules(s.Path("equipment/pouch.json"), s.items, &s.mining.grade, s.problems);
}

void LoadSets(SessionLoadState& s)
{
    std::vector<game::EquipmentSet> sets;
    game::LoadEquipmentSets(s.Path("equipment/sets.json"), sets, s.problems);
}

// First of four steps under one "guide" mark: guide steps, books, achievements and quests, the
// last of which sets the mark.
void LoadGuide(SessionLoadState& s)
{
    game::GuideSteps guide;
    game::LoadGuideSteps(s.Path("guide/guide.json"), guide, s.problems);
}

// The main guide, then the innkeeper's and the stable master's books.
void LoadBooks(SessionLoadState& s)
{
    screens::GuideBooks books;
    screens::LoadGuideBooks(s.dataFolder, books, s.problems);
}

void LoadAchievementList(SessionLoadState& s)
{
    std::vector<game::Achievement> achievements;
    game::LoadAchievements(s.Path("guide/achievements.json"), achievements, s.problems);
}

void LoadQuests(SessionLoadState& s)
{
    game::QuestRules rules;
    game::LoadQuestRules(s.Path("guide/quests.json"), s.items, rules, s.problems);
}

void LoadVitals(SessionLoadState& s)
{
    game::VitalsRules rules;
    game::LoadVitalsRules(s.Path("player/vitals.json"), rules, s.problems);
}

void LoadFit(SessionLoadState& s)
{
    game::VehicleFitMap fits;
    game::LoadVehicleFit(s.dataFolder, fits, s.problems);
}

void LoadFares(SessionLoadState& s)
{
    game::TransportFares fares;
    game::LoadTransportFares(s.dataFolder, fares, s.problems);
}

// The event reader, then the group keys and reward lists of the same file.
void LoadIncursionFile(SessionLoadState& s)
{
    game::IncursionRules rules;
    game::LoadIncursions(s.Path(game::kIncursionRulesFile), rules, s.problems);
    game::IncursionGroupTuning tuning;
    game::LoadIncursionGroups(s.dataFolder, s.items, tuning, s.problems);
}

void LoadMeteors(SessionLoadState& s)
{
    game::MeteorRules rules;
    game::LoadMeteorRules(s.dataFolder, rules, s.problems);
}

// Prices and merchants leave their problems unmarked until the stall step sets "economy" for all
// three.
void LoadPrices(SessionLoadState& s)
{
    game::PriceRules rules;
    game::LoadPriceRules(s.Path("economy/prices.json"), s.items, rules, s.problems);
}

void LoadMerchants(SessionLoadState& s)
{
    game::MerchantRules rules;
    game::LoadMerchantRules(s.Path("economy/merchants.json"), s.items, rules, s.problems);
}

void LoadStall(SessionLoadState& s)
{
    game::StallRules rules;
    game::LoadStallRules(s.Path("economy/stall.json"), rules, s.problems);
}

void LoadStats(SessionLoadState& s)
{
    game::BaseStats stats;
    game::LoadPlayerStats(s.Path("player/stats.json"), stats, s.problems);
}

// No record is passed in or kept here; the step hands over just the folder and the problem list.
void LoadTipList(SessionLoadState& s)
{
    screens::LoadTips(s.dataFolder, s.problems);
}

// Fills the table with the default bands before the loader changes it. The problems are marked by
// the ore step, the last in the table.
void LoadDanger(SessionLoadState& s)
{
    DangerBandTable table;
    DefaultDangerBands(table);
    LoadDangerBands(table, s.dataFolder, s.problems);
}

// The default veins go in before the file is read, for the same reason as in LoadDanger.
void LoadOres(SessionLoadState& s)
{
    OreVeinSet veins;
    DefaultOreVeins(veins);
    LoadOreVeins(veins, s.Path("world/ores.json"), s.problems);
}

// The session's order of reading.
constexpr std::array<SessionStep, 37> kSessionSteps = {{
    {"player", LoadKit},
    {"stickers", LoadStickerFiles},
    {"world", LoadLight},
    {"player", LoadMovement},
    {"world", LoadTime},
    {"", LoadUniques},
    {"", ResolveUniques},
    {"", LoadBounties},
    {"world", LoadZoneLootFile},
    {"player", LoadDeath},
    {"world", LoadChallenge},
    {"", LoadDungeonLootFile},
    {"world", LoadChestLootFile},
    {"", LoadPets},
    {"player", LoadThermalFile},
    {"equipment", LoadSculpt},
    {"combat", LoadJuice},
    {"world", LoadClimate},
    {"world", LoadMining},
    {"", LoadPouch},
    {"equipment", LoadSets},
    {"", LoadGuide},
    {"", LoadBooks},
    {"", LoadAchievementList},
    {"guide", LoadQuests},
    {"player", LoadVitals},
    {"world", LoadFit},
    {"economy", LoadFares},
    {"", LoadIncursionFile},
    {"world", LoadMeteors},
    {"", LoadPrices},
    {"", LoadMerchants},
    {"economy", LoadStall},
    {"player", LoadStats},
    {"ui", LoadTipList},
    {"", LoadDanger},
    {"world", LoadOres},
}};

}  // namespace

void LoadSessionData(const std::string& dataFolder, const game::ItemRegistry& items,
                     const std::vector<game::CreatureSpecies>& creatures, std::vector<std::string>& problems,
                     const ProblemAreaMarker& markArea)
{
    // The empty braces give the mining rules their default state, so each call starts without
    // values from an earlier one.
    SessionLoadState state{dataFolder, items, creatures, problems, {}};
    // The table order is the run order. It matters both for data, as mining has to precede the
    // pouch, and for labels, as a mark covers whatever was added since the one before.
    for (const SessionStep& step : kSessionSteps) {
        step.run(state);
        // Steps with an empty area add up until a named one: problems from prices and merchants
        // get their label after the stall step. The last entry has to name an area, or its
        // problems would stay unmarked. The marker has to hold a function, since calling an empty
        // std::function throws.
        if (!step.area.empty())
            markArea(step.area);
    }
}
