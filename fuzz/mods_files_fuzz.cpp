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
#include "session/state/gameplay/uniques/unique_rules.h"
#include "session/state/gameplay/vehicles/vehicle_definition.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "session/state/hud/block_display_names.h"
#include "world/block_light.h"
#include "world/danger_bands.h"
#include "world/movement_rules.h"
#include "scratch_folder.h"
#include "shipped_content.h"

namespace {

using fuzzing::Scratch;
using fuzzing::Shipped;
using Problems = std::vector<std::string>;

// The shipped data file whose English overlay the overlay kind gives.
constexpr char kOverlaidFile[] = "items/tools.json";
// The shipped folders of structure models the structure list names.
constexpr const char* kStructureModelFolders[] = {"city", "lone", "village"};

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

// Where the input went: the data folder, and the file's path in it.
struct DataFile {
    std::string folder;
    std::string path;
};

struct DataFileKind {
    const char* file;  // where the game reads it, relative to the data folder
    void (*read)(const DataFile& at);
};

// The loader shapes most data files share, each reading into a fresh record.

// Load(path, record, problems)
template <class Record, auto Load>
void RuleFile(const DataFile& at)
{
    Record record{};
    Problems problems;
    Load(at.path, record, problems);
}

// Load(path, items, record, problems)
template <class Record, auto Load>
void RuleFileWithItems(const DataFile& at)
{
    Record record{};
    Problems problems;
    Load(at.path, Shipped().items, record, problems);
}

// Load(record, path, problems)
template <class Record, auto Load>
void TableFile(const DataFile& at)
{
    Record record{};
    Problems problems;
    Load(record, at.path, problems);
}

// Load(record, path, items, problems)
template <class Record, auto Load>
void TableFileWithItems(const DataFile& at)
{
    Record record{};
    Problems problems;
    Load(record, at.path, Shipped().items, problems);
}

// Load(record, folder of definition files, problems)
template <class Record, auto Load>
void DefinitionFolder(const DataFile& at)
{
    Record record{};
    Problems problems;
    Load(record, ParentPath(at.path), problems);
}

// Load(record, folder of definition files, items, problems)
template <class Record, auto Load>
void DefinitionFolderWithItems(const DataFile& at)
{
    Record record{};
    Problems problems;
    Load(record, ParentPath(at.path), Shipped().items, problems);
}

// Load(data folder, record, problems), the loader finding its file itself.
template <class Record, auto Load>
void DataFolderFile(const DataFile& at)
{
    Record record{};
    Problems problems;
    Load(at.folder, record, problems);
}

// The overlay's strings take the places of the shipped file's when the game reads it in English.
void ReadItemsWithOverlay(const DataFile& at)
{
    std::string shipped;
    fuzzing::Check(ReadTextFile(ShippedPath(kOverlaidFile), shipped, kJsonFileCapBytes));
    Scratch().Write(kOverlaidFile, shipped);
    LanguageTable& table = GetLanguageTable();
    table.dataFolder = at.folder;
    table.dataFileLanguage = 1;
    DefinitionFolder<game::ItemRegistry, game::LoadItemDefinitions>({at.folder, JoinPath(at.folder, kOverlaidFile)});
    table.dataFileLanguage = 0;
    table.dataFolder.clear();
}

// The pieces become items and recipes of their own, as at start-up.
void ReadFurniture(const DataFile& at)
{
    game::FurnitureCatalog catalog;
    Problems problems;
    game::LoadFurniture(catalog, ParentPath(at.path), problems);
    game::ItemRegistry items = Shipped().itemsBeforeFurniture;
    game::RecipeBook recipes = Shipped().recipesBeforeFurniture;
    game::RegisterFurnitureItems(catalog, items, recipes, problems);
}

void ReadXp(const DataFile& at)
{
    RuleFile<game::XpRules, game::LoadXpRules>(at);
    game::TravelRules travel;
    game::LoadTravelValues(at.path, travel);
}

// A race file is read for its traits and, by the model loader, as a creature definition.
void ReadRaces(const DataFile& at)
{
    DefinitionFolder<game::RaceTable, game::LoadRaces>(at);
    ModelLibrary library = ShippedModelLibrary();
    std::vector<game::CreatureSpecies> races;
    Problems problems;
    game::LoadCreatureFolder(races, ParentPath(at.path), library, problems, nullptr);
}

void ReadMovement(const DataFile& at)
{
    SwimmingRules swimming;
    ClimbingRules climbing;
    Problems problems;
    LoadSwimmingRules(MovementRulesPath(at.folder), swimming, problems);
    LoadClimbingRules(MovementRulesPath(at.folder), climbing, problems);
}

void ReadThermals(const DataFile& at)
{
    game::ThermalRules rules;
    Problems problems;
    game::LoadThermals(at.path, FindBlockByName, rules, problems);
}

void ReadStats(const DataFile& at)
{
    game::BaseStats stats = game::kPlayerBaseStats;
    Problems problems;
    game::LoadPlayerStats(at.path, stats, problems);
}

void ReadWorldGeneration(const DataFile& at)
{
    WorldGenSettings settings;
    LoadWorldGenSettings(settings, at.folder);
}

void ReadClimate(const DataFile& at)
{
    game::ClimateRules rules;
    InitClimateRules(rules);
    Problems problems;
    game::LoadClimateRules(at.path, rules, problems);
}

void ReadWorldTime(const DataFile& at)
{
    float daySeconds = 0.0f;
    game::SleepRules sleep;
    Problems problems;
    game::LoadWorldTime(at.folder, daySeconds, sleep, problems);
}

void ReadIncursions(const DataFile& at)
{
    game::IncursionGroupTuning tuning;
    Problems problems;
    game::LoadIncursionGroups(at.folder, Shipped().items, tuning, problems);
}

void ReadUniques(const DataFile& at)
{
    game::UniqueRules rules;
    Problems problems;
    game::LoadUniqueRules(game::UniqueRulesPath(at.folder), Shipped().items, rules, problems);
}

void ReadBlockNames(const DataFile& at)
{
    BlockDisplayNames names;
    LoadBlockDisplayNames(at.folder, names);
}

void ReadDanger(const DataFile& at)
{
    Problems problems;
    LoadDangerSettings(at.folder, problems);
}

void ReadLight(const DataFile& at)
{
    BlockLightTable table;
    Problems problems;
    LoadLightEmitters(at.path, FindBlockByName, table, problems);
}

void ReadGpuTiers(const DataFile& at)
{
    bool matched = false;
    Problems problems;
    LoadGpuTiers(at.path, "AMD Radeon RX 6600 (radeonsi, navi23)", matched, problems);
    ChooseGpuBackend(at.path, "Mesa Intel(R) UHD Graphics 620");
}

void ReadPouch(const DataFile& at)
{
    const game::MiningRules mining;
    Problems problems;
    game::LoadPouchRules(at.path, Shipped().items, &mining.grade, problems);
}

// Mobs, faction members and villagers, whose definitions name items.
void ReadCreatures(const DataFile& at)
{
    ModelLibrary library = ShippedModelLibrary();
    std::vector<game::CreatureSpecies> species;
    Problems problems;
    game::LoadCreatureFolder(species, ParentPath(at.path), library, problems, &Shipped().items);
}

// The evolution forms of the shipped races, read from their race files with the forms' parts.
void ReadEvolutions(const DataFile& at)
{
    ModelLibrary library = Races().library;
    std::vector<game::CreatureSpecies> races = Races().races;
    std::vector<game::EvolutionTable> tables;
    Problems problems;
    game::LoadEvolutions(races, ShippedPath("races"), ParentPath(at.path), library, problems, tables);
}

// The "races" member of the list is what the model loader hands on, once the file parsed to
// an object.
void ReadFemaleRaces(const DataFile& at)
{
    std::string text;
    if (!ReadTextFile(at.path, text, kJsonFileCapBytes)) return;
    data::JsonValue root;
    data::JsonError error;
    if (!data::ParseJson(text, root, error) || root.kind != data::kJsonObject) return;
    ModelLibrary library = Races().library;
    std::vector<game::CreatureSpecies> races = Races().races;
    std::vector<std::int32_t> femaleIndex;
    Problems problems;
    game::LoadFemaleRaces(races, ShippedPath("races"), root.Find("races"), library, problems, femaleIndex);
}

void ReadDungeons(const DataFile& at)
{
    std::vector<DungeonDefinition> dungeons;
    Problems problems;
    LoadDungeonDefinitions(dungeons, at.folder, problems);
}

// The list names models in the shipped structure folders, which are linked beside it.
void ReadStructures(const DataFile& at)
{
    for (const char* name : kStructureModelFolders) {
        const std::string models = JoinPath("structures", name);
        Scratch().Link(models, ShippedPath(models));
    }
    std::vector<PrefabStructure> structures;
    Problems problems;
    LoadStructures(structures, at.folder, problems);
}

void ReadVehicles(const DataFile& at)
{
    VehicleSystem vehicles;
    ModelLibrary library = ShippedModelLibrary();
    Problems problems;
    LoadVehicles(vehicles, at.folder, library, nullptr, problems);
}

void ReadTips(const DataFile& at)
{
    Problems problems;
    screens::LoadTips(at.folder, problems);
}

void ReadLanguageFile(const DataFile& at)
{
    LanguageTable table;
    table.language = 1;
    table.dataFolder = at.folder;
    Problems problems;
    LoadLanguageFiles(table, problems);
}

// In a fixed order: the first byte of a corpus file names its row.
constexpr DataFileKind kKinds[] = {
    {"items/fuzz.json", DefinitionFolder<game::ItemRegistry, game::LoadItemDefinitions>},
    {"lang/en/items/tools.json", ReadItemsWithOverlay},
    {"equipment/rarity.json", RuleFile<game::RarityRules, game::LoadRarityRules>},
    {"recipes/fuzz.json", DefinitionFolderWithItems<game::RecipeBook, game::LoadRecipes>},
    {"furniture/fuzz.json", ReadFurniture},
    {"farming/fuzz.json", DefinitionFolderWithItems<game::CropBook, game::LoadFarming>},
    {"fishing/fuzz.json", DefinitionFolderWithItems<game::FishingSet, game::LoadFishing>},
    {"combat/rules.json", RuleFile<game::CombatRules, game::LoadCombatRules>},
    {"combat/juice.json", RuleFile<game::CombatJuice, game::LoadCombatJuice>},
    {"progression/xp.json", ReadXp},
    {"races/fuzz.json", ReadRaces},
    {"skills/fuzz.json", DefinitionFolder<std::vector<game::SkillTree>, game::LoadSkillTrees>},
    {"player/movement.json", ReadMovement},
    {"player/pets.json", RuleFile<game::PetRules, game::LoadPetRules>},
    {"player/thermals.json", ReadThermals},
    {"player/vitals.json", RuleFile<game::VitalsRules, game::LoadVitalsRules>},
    {"player/stats.json", ReadStats},
    {"player/difficulty.json", RuleFileWithItems<game::DeathRules, game::LoadDeathRules>},
    {"player/starting_kit.json", RuleFileWithItems<game::Inventory, game::LoadStartingKit>},
    {"world/generation.json", ReadWorldGeneration},
    {"world/climate.json", ReadClimate},
    {"world/mining.json", RuleFile<game::MiningRules, game::LoadMiningRules>},
    {"world/time.json", ReadWorldTime},
    {"world/meteors.json", DataFolderFile<game::MeteorRules, game::LoadMeteorRules>},
    {"world/incursions.json", ReadIncursions},
    {"world/vehicle_fit.json", DataFolderFile<game::VehicleFitMap, game::LoadVehicleFit>},
    {"world/zone_loot.json", RuleFileWithItems<game::ZoneLoot, game::LoadZoneLoot>},
    {"world/dungeon_loot.json", TableFileWithItems<std::vector<game::LootTier>, game::LoadDungeonLoot>},
    {"world/chest_loot.json", TableFileWithItems<game::ChestLoot, game::LoadChestLoot>},
    {"world/uniques.json", ReadUniques},
    {"world/block_names.json", ReadBlockNames},
    {"world/challenge.json", RuleFile<game::ChallengeRules, game::LoadChallengeRules>},
    {"world/danger.json", ReadDanger},
    {"world/ores.json", TableFile<OreVeinSet, LoadOreVeins>},
    {"world/light.json", ReadLight},
    {"world/gpu_tiers.json", ReadGpuTiers},
    {"economy/prices.json", RuleFileWithItems<game::PriceRules, game::LoadPriceRules>},
    {"economy/merchants.json", RuleFileWithItems<game::MerchantRules, game::LoadMerchantRules>},
    {"economy/stall.json", RuleFile<game::StallRules, game::LoadStallRules>},
    {"economy/transport.json", DataFolderFile<game::TransportFares, game::LoadTransportFares>},
    {"equipment/pouch.json", ReadPouch},
    {"equipment/sets.json", RuleFile<std::vector<game::EquipmentSet>, game::LoadEquipmentSets>},
    {"equipment/sculpt.json", RuleFile<game::SculptRules, game::LoadSculptRules>},
    {"guide/guide.json", RuleFile<game::GuideSteps, game::LoadGuideSteps>},
    {"guide/achievements.json", RuleFile<std::vector<game::Achievement>, game::LoadAchievements>},
    {"guide/quests.json", RuleFileWithItems<game::QuestRules, game::LoadQuestRules>},
    {"mobs/fuzz.json", ReadCreatures},
    {"factions/fuzz.json", ReadCreatures},
    {"villagers/fuzz.json", ReadCreatures},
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
    const DataFileKind& kind = fuzzing::PickedKind(kKinds, data);
    const std::string folder = Scratch().Reset();
    Scratch().Write(kind.file, fuzzing::FileBytes(data, size));
    kind.read({folder, Scratch().File(kind.file)});
    return 0;
}
