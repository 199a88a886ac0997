// Input: one byte that picks a kind of data file of the mods folder, then that file's bytes.
// The file is put where the game looks for it in an otherwise empty data folder and read by
// the loader the game reads it with (folders of definitions by their folder loader), against
// the game's own items, races and models where the loader looks names up. No file a modder
// may write must crash a loader, hang it or make it allocate without bound; the loaders
// report what they refuse in their problem lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/climate_rules.h"
#include "content/combat_juice.h"
#include "content/content_ids.h"
#include "content/day_length.h"
#include "content/farming.h"
#include "content/fishing_set.h"
#include "content/furniture_catalog.h"
#include "content/furniture_items.h"
#include "content/incursion_groups.h"
#include "content/inventory.h"
#include "content/item_registry.h"
#include "content/light_emitters_file.h"
#include "content/loot_tables.h"
#include "content/meteor_rules.h"
#include "content/ore_veins.h"
#include "content/pouch_rules.h"
#include "content/recipe_book.h"
#include "content/sculpt_rules.h"
#include "content/starting_kit.h"
#include "content/transport_fares.h"
#include "content/travel_values.h"
#include "content/vehicle_fit.h"
#include "content/world_gen_settings.h"
#include "core/file_read.h"
#include "core/translation.h"
#include "dungeons/danger_file.h"
#include "dungeons/dungeon_definitions.h"
#include "dungeons/prefab_structures.h"
#include "models/assets/model_assets.h"
#include "models/definitions/creature_folder.h"
#include "models/definitions/pet_rules.h"
#include "models/model_library.h"
#include "models/races/race_forms.h"
#include "rules/combat_rules.h"
#include "rules/difficulty.h"
#include "rules/equipment_sets.h"
#include "rules/guide_steps.h"
#include "rules/market_stall.h"
#include "rules/merchant_rules.h"
#include "rules/mining_rules.h"
#include "rules/price_rules.h"
#include "rules/quests.h"
#include "rules/race_traits.h"
#include "rules/rarity_rules.h"
#include "rules/skill_trees.h"
#include "rules/stats_loot.h"
#include "rules/thermals.h"
#include "rules/vitals.h"
#include "rules/xp_rules.h"
#include "saves/gpu_tiers.h"
#include "screens/loading_tips.h"
#include "session/gameplay/uniques/unique_rules.h"
#include "session/gameplay/vehicles/vehicle_definition.h"
#include "session/gameplay/vehicles/vehicle_system.h"
#include "session/hud/block_display_names.h"
#include "world/block_light.h"
#include "world/danger_bands.h"
#include "world/movement_rules.h"
#include "scratch_folder.h"
#include "shipped_content.h"

namespace {

using fuzzing::Shipped;
using Problems = std::vector<std::string>;

// The shipped data file whose English overlay the overlay kind gives.
constexpr char kOverlaidFile[] = "items/tools.json";
// The shipped folders of structure models the structure list names.
constexpr const char* kStructureModelFolders[] = {"city", "lone", "village"};

fuzzing::ScratchFolder& Folder()
{
    static fuzzing::ScratchFolder folder;
    return folder;
}

std::string ShippedPath(std::string_view relative)
{
    return JoinPath(Shipped().dataFolder, relative);
}

// A library that finds the shipped models, as the game's does.
ModelLibrary ShippedModelLibrary()
{
    ModelLibrary library;
    library.modelsFolder = ModelsFolderOf(Shipped().dataFolder);
    return library;
}

// The shipped races as the model loader reads them, with the library that holds their
// models; each input works on copies, so nothing one input loads reaches the next.
struct ShippedRaces {
    ModelLibrary library = ShippedModelLibrary();
    std::vector<game::CreatureSpecies> races;

    ShippedRaces()
    {
        Problems problems;
        game::LoadCreatureFolder(races, ShippedPath("races"), library, problems, nullptr);
    }
};

const ShippedRaces& Races()
{
    static const ShippedRaces races;
    return races;
}

struct DataFileKind {
    const char* file;  // where the game reads it, relative to the data folder
    void (*read)(const std::string& folder);
};

void ReadItems(const std::string& folder)
{
    game::ItemRegistry registry;
    Problems problems;
    game::LoadItemDefinitions(registry, JoinPath(folder, "items"), problems);
}

// The overlay's strings take the places of the shipped file's when the game reads it in English.
void ReadItemsWithOverlay(const std::string& folder)
{
    std::string shipped;
    fuzzing::Check(ReadTextFile(ShippedPath(kOverlaidFile), shipped, kJsonFileCapBytes));
    Folder().Write(kOverlaidFile, shipped);
    LanguageTable& table = GetLanguageTable();
    table.dataFolder = folder;
    table.dataFileLanguage = 1;
    ReadItems(folder);
    table.dataFileLanguage = 0;
    table.dataFolder.clear();
}

void ReadRarity(const std::string& folder)
{
    game::RarityRules rules;
    Problems problems;
    game::LoadRarityRules(JoinPath(folder, "equipment/rarity.json"), rules, problems);
}

void ReadRecipes(const std::string& folder)
{
    game::RecipeBook book;
    Problems problems;
    game::LoadRecipes(book, JoinPath(folder, "recipes"), Shipped().items, problems);
}

// The pieces become items and recipes of their own, as at start-up.
void ReadFurniture(const std::string& folder)
{
    game::FurnitureCatalog catalog;
    Problems problems;
    game::LoadFurniture(catalog, JoinPath(folder, "furniture"), problems);
    game::ItemRegistry items = Shipped().items;
    game::RecipeBook recipes = Shipped().recipes;
    game::RegisterFurnitureItems(catalog, items, recipes, problems);
}

void ReadFarming(const std::string& folder)
{
    game::CropBook book;
    Problems problems;
    game::LoadFarming(book, JoinPath(folder, "farming"), Shipped().items, problems);
}

void ReadFishing(const std::string& folder)
{
    game::FishingSet set;
    Problems problems;
    game::LoadFishing(set, JoinPath(folder, "fishing"), Shipped().items, problems);
}

void ReadCombatRules(const std::string& folder)
{
    game::CombatRules rules;
    Problems problems;
    game::LoadCombatRules(JoinPath(folder, "combat/rules.json"), rules, problems);
}

void ReadCombatJuice(const std::string& folder)
{
    game::CombatJuice juice;
    Problems problems;
    game::LoadCombatJuice(JoinPath(folder, "combat/juice.json"), juice, problems);
}

void ReadXp(const std::string& folder)
{
    game::XpRules rules;
    Problems problems;
    game::LoadXpRules(JoinPath(folder, "progression/xp.json"), rules, problems);
    game::TravelRules travel;
    game::LoadTravelValues(JoinPath(folder, "progression/xp.json"), travel);
}

// A race file is read for its traits and, by the model loader, as a creature definition.
void ReadRaces(const std::string& folder)
{
    game::RaceTable table;
    Problems problems;
    game::LoadRaces(table, JoinPath(folder, "races"), problems);
    ModelLibrary library = ShippedModelLibrary();
    std::vector<game::CreatureSpecies> races;
    game::LoadCreatureFolder(races, JoinPath(folder, "races"), library, problems, nullptr);
}

void ReadSkills(const std::string& folder)
{
    std::vector<game::SkillTree> trees;
    Problems problems;
    game::LoadSkillTrees(trees, JoinPath(folder, "skills"), problems);
}

void ReadMovement(const std::string& folder)
{
    SwimmingRules swimming;
    ClimbingRules climbing;
    Problems problems;
    LoadSwimmingRules(MovementRulesPath(folder), swimming, problems);
    LoadClimbingRules(MovementRulesPath(folder), climbing, problems);
}

void ReadPets(const std::string& folder)
{
    game::PetRules rules;
    Problems problems;
    game::LoadPetRules(JoinPath(folder, "player/pets.json"), rules, problems);
}

void ReadThermals(const std::string& folder)
{
    game::ThermalRules rules;
    Problems problems;
    game::LoadThermals(JoinPath(folder, "player/thermals.json"), FindBlockByName, rules, problems);
}

void ReadVitals(const std::string& folder)
{
    game::VitalsRules rules;
    Problems problems;
    game::LoadVitalsRules(JoinPath(folder, "player/vitals.json"), rules, problems);
}

void ReadStats(const std::string& folder)
{
    game::BaseStats stats = game::kPlayerBaseStats;
    Problems problems;
    game::LoadPlayerStats(JoinPath(folder, "player/stats.json"), stats, problems);
}

void ReadDeathRules(const std::string& folder)
{
    game::DeathRules rules;
    Problems problems;
    game::LoadDeathRules(JoinPath(folder, "player/difficulty.json"), Shipped().items, rules, problems);
}

void ReadStartingKit(const std::string& folder)
{
    game::Inventory inventory;
    Problems problems;
    game::LoadStartingKit(JoinPath(folder, "player/starting_kit.json"), Shipped().items, inventory, problems);
}

void ReadWorldGeneration(const std::string& folder)
{
    WorldGenSettings settings;
    LoadWorldGenSettings(settings, folder);
}

void ReadClimate(const std::string& folder)
{
    game::ClimateRules rules;
    InitClimateRules(rules);
    Problems problems;
    game::LoadClimateRules(JoinPath(folder, "world/climate.json"), rules, problems);
}

void ReadMining(const std::string& folder)
{
    game::MiningRules rules;
    Problems problems;
    game::LoadMiningRules(JoinPath(folder, "world/mining.json"), rules, problems);
}

void ReadWorldTime(const std::string& folder)
{
    float daySeconds = 0.0f;
    game::SleepRules sleep;
    Problems problems;
    game::LoadWorldTime(folder, daySeconds, sleep, problems);
}

void ReadMeteors(const std::string& folder)
{
    game::MeteorRules rules;
    Problems problems;
    game::LoadMeteorRules(folder, rules, problems);
}

void ReadIncursions(const std::string& folder)
{
    game::IncursionGroupTuning tuning;
    Problems problems;
    game::LoadIncursionGroups(folder, Shipped().items, tuning, problems);
}

void ReadVehicleFit(const std::string& folder)
{
    game::VehicleFitMap fits;
    Problems problems;
    game::LoadVehicleFit(folder, fits, problems);
}

void ReadZoneLoot(const std::string& folder)
{
    game::ZoneLoot zones;
    Problems problems;
    game::LoadZoneLoot(JoinPath(folder, "world/zone_loot.json"), Shipped().items, zones, problems);
}

void ReadDungeonLoot(const std::string& folder)
{
    std::vector<game::LootTier> tiers;
    Problems problems;
    game::LoadDungeonLoot(tiers, JoinPath(folder, "world/dungeon_loot.json"), Shipped().items, problems);
}

void ReadChestLoot(const std::string& folder)
{
    game::ChestLoot chest;
    Problems problems;
    game::LoadChestLoot(chest, JoinPath(folder, "world/chest_loot.json"), Shipped().items, problems);
}

void ReadUniques(const std::string& folder)
{
    game::UniqueRules rules;
    Problems problems;
    game::LoadUniqueRules(game::UniqueRulesPath(folder), Shipped().items, rules, problems);
}

void ReadBlockNames(const std::string& folder)
{
    BlockDisplayNames names;
    LoadBlockDisplayNames(folder, names);
}

void ReadChallenge(const std::string& folder)
{
    game::ChallengeRules rules;
    Problems problems;
    game::LoadChallengeRules(JoinPath(folder, "world/challenge.json"), rules, problems);
}

void ReadDanger(const std::string& folder)
{
    Problems problems;
    LoadDangerSettings(folder, problems);
}

void ReadOres(const std::string& folder)
{
    OreVeinSet set;
    Problems problems;
    LoadOreVeins(set, JoinPath(folder, "world/ores.json"), problems);
}

void ReadLight(const std::string& folder)
{
    BlockLightTable table;
    Problems problems;
    LoadLightEmitters(JoinPath(folder, "world/light.json"), FindBlockByName, table, problems);
}

void ReadGpuTiers(const std::string& folder)
{
    const std::string path = JoinPath(folder, kGpuTiersFileName);
    bool matched = false;
    Problems problems;
    LoadGpuTiers(path, "AMD Radeon RX 6600 (radeonsi, navi23)", matched, problems);
    ChooseGpuBackend(path, "Mesa Intel(R) UHD Graphics 620");
}

void ReadPrices(const std::string& folder)
{
    game::PriceRules rules;
    Problems problems;
    game::LoadPriceRules(JoinPath(folder, "economy/prices.json"), Shipped().items, rules, problems);
}

void ReadMerchants(const std::string& folder)
{
    game::MerchantRules rules;
    Problems problems;
    game::LoadMerchantRules(JoinPath(folder, "economy/merchants.json"), Shipped().items, rules, problems);
}

void ReadStall(const std::string& folder)
{
    game::StallRules rules;
    Problems problems;
    game::LoadStallRules(JoinPath(folder, "economy/stall.json"), rules, problems);
}

void ReadTransport(const std::string& folder)
{
    game::TransportFares fares;
    Problems problems;
    game::LoadTransportFares(folder, fares, problems);
}

void ReadPouch(const std::string& folder)
{
    const game::MiningRules mining;
    Problems problems;
    game::LoadPouchRules(JoinPath(folder, "equipment/pouch.json"), Shipped().items, &mining.grade, problems);
}

void ReadEquipmentSets(const std::string& folder)
{
    std::vector<game::EquipmentSet> sets;
    Problems problems;
    game::LoadEquipmentSets(JoinPath(folder, "equipment/sets.json"), sets, problems);
}

void ReadSculpt(const std::string& folder)
{
    game::SculptRules rules;
    Problems problems;
    game::LoadSculptRules(JoinPath(folder, "equipment/sculpt.json"), rules, problems);
}

void ReadGuide(const std::string& folder)
{
    game::GuideSteps guide;
    Problems problems;
    game::LoadGuideSteps(JoinPath(folder, "guide/guide.json"), guide, problems);
}

void ReadAchievements(const std::string& folder)
{
    std::vector<game::Achievement> achievements;
    Problems problems;
    game::LoadAchievements(JoinPath(folder, "guide/achievements.json"), achievements, problems);
}

void ReadQuests(const std::string& folder)
{
    game::QuestRules rules;
    Problems problems;
    game::LoadQuestRules(JoinPath(folder, "guide/quests.json"), Shipped().items, rules, problems);
}

void ReadCreatures(const std::string& folder, const char* kind)
{
    ModelLibrary library = ShippedModelLibrary();
    std::vector<game::CreatureSpecies> species;
    Problems problems;
    game::LoadCreatureFolder(species, JoinPath(folder, kind), library, problems, &Shipped().items);
}

void ReadMobs(const std::string& folder) { ReadCreatures(folder, "mobs"); }
void ReadFactions(const std::string& folder) { ReadCreatures(folder, "factions"); }
void ReadVillagers(const std::string& folder) { ReadCreatures(folder, "villagers"); }

// The evolution forms of the shipped races, read from their race files with the forms' parts.
void ReadEvolutions(const std::string& folder)
{
    ModelLibrary library = Races().library;
    std::vector<game::CreatureSpecies> races = Races().races;
    std::vector<game::EvolutionTable> tables;
    Problems problems;
    game::LoadEvolutions(races, ShippedPath("races"), JoinPath(folder, "evolutions"), library, problems, tables);
}

// The "races" member of the list is what the model loader hands on, once the file parsed to
// an object.
void ReadFemaleRaces(const std::string& folder)
{
    std::string text;
    if (!ReadTextFile(JoinPath(folder, "models/meta/female.json"), text, kJsonFileCapBytes)) return;
    data::JsonValue root;
    data::JsonError error;
    if (!data::ParseJson(text, root, error) || root.kind != data::kJsonObject) return;
    ModelLibrary library = Races().library;
    std::vector<game::CreatureSpecies> races = Races().races;
    std::vector<std::int32_t> femaleIndex;
    Problems problems;
    game::LoadFemaleRaces(races, ShippedPath("races"), root.Find("races"), library, problems, femaleIndex);
}

void ReadDungeons(const std::string& folder)
{
    std::vector<DungeonDefinition> dungeons;
    Problems problems;
    LoadDungeonDefinitions(dungeons, folder, problems);
}

// The list names models in the shipped structure folders, which are linked beside it.
void ReadStructures(const std::string& folder)
{
    for (const char* name : kStructureModelFolders) {
        const std::string models = JoinPath("structures", name);
        Folder().Link(models, ShippedPath(models));
    }
    std::vector<PrefabStructure> structures;
    Problems problems;
    LoadStructures(structures, folder, problems);
}

void ReadVehicles(const std::string& folder)
{
    VehicleSystem vehicles;
    ModelLibrary library = ShippedModelLibrary();
    Problems problems;
    LoadVehicles(vehicles, folder, library, nullptr, problems);
}

void ReadTips(const std::string& folder)
{
    Problems problems;
    screens::LoadTips(folder, problems);
}

void ReadLanguageFile(const std::string& folder)
{
    LanguageTable table;
    table.language = 1;
    table.dataFolder = folder;
    Problems problems;
    LoadLanguageFiles(table, problems);
}

constexpr DataFileKind kKinds[] = {
    {"items/fuzz.json", ReadItems},
    {"lang/en/items/tools.json", ReadItemsWithOverlay},
    {"equipment/rarity.json", ReadRarity},
    {"recipes/fuzz.json", ReadRecipes},
    {"furniture/fuzz.json", ReadFurniture},
    {"farming/fuzz.json", ReadFarming},
    {"fishing/fuzz.json", ReadFishing},
    {"combat/rules.json", ReadCombatRules},
    {"combat/juice.json", ReadCombatJuice},
    {"progression/xp.json", ReadXp},
    {"races/fuzz.json", ReadRaces},
    {"skills/fuzz.json", ReadSkills},
    {"player/movement.json", ReadMovement},
    {"player/pets.json", ReadPets},
    {"player/thermals.json", ReadThermals},
    {"player/vitals.json", ReadVitals},
    {"player/stats.json", ReadStats},
    {"player/difficulty.json", ReadDeathRules},
    {"player/starting_kit.json", ReadStartingKit},
    {"world/generation.json", ReadWorldGeneration},
    {"world/climate.json", ReadClimate},
    {"world/mining.json", ReadMining},
    {"world/time.json", ReadWorldTime},
    {"world/meteors.json", ReadMeteors},
    {"world/incursions.json", ReadIncursions},
    {"world/vehicle_fit.json", ReadVehicleFit},
    {"world/zone_loot.json", ReadZoneLoot},
    {"world/dungeon_loot.json", ReadDungeonLoot},
    {"world/chest_loot.json", ReadChestLoot},
    {"world/uniques.json", ReadUniques},
    {"world/block_names.json", ReadBlockNames},
    {"world/challenge.json", ReadChallenge},
    {"world/danger.json", ReadDanger},
    {"world/ores.json", ReadOres},
    {"world/light.json", ReadLight},
    {"world/gpu_tiers.json", ReadGpuTiers},
    {"economy/prices.json", ReadPrices},
    {"economy/merchants.json", ReadMerchants},
    {"economy/stall.json", ReadStall},
    {"economy/transport.json", ReadTransport},
    {"equipment/pouch.json", ReadPouch},
    {"equipment/sets.json", ReadEquipmentSets},
    {"equipment/sculpt.json", ReadSculpt},
    {"guide/guide.json", ReadGuide},
    {"guide/achievements.json", ReadAchievements},
    {"guide/quests.json", ReadQuests},
    {"mobs/fuzz.json", ReadMobs},
    {"factions/fuzz.json", ReadFactions},
    {"villagers/fuzz.json", ReadVillagers},
    {"evolutions/fuzz.json", ReadEvolutions},
    {"models/meta/female.json", ReadFemaleRaces},
    {"dungeons/fuzz.json", ReadDungeons},
    {"structures/meta/structures.json", ReadStructures},
    {"vehicles/fuzz.json", ReadVehicles},
    {"ui/tips.json", ReadTips},
    {"lang/en/fuzz.json", ReadLanguageFile},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const DataFileKind& kind = kKinds[data[0] % std::size(kKinds)];
    const std::string folder = Folder().Reset();
    Folder().Write(kind.file, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    kind.read(folder);
    return 0;
}
