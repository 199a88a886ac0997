// The game's own data folder, loaded through start-up's loaders: it must load without a
// problem line, hold every id the program names, let every block be gathered and placed,
// climb through its tiers, and leave nothing out of reach.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/content_loading.h"
#include "app/loading_progress.h"
#include "colossal/colossal_definitions.h"
#include "content/inventory.h"
#include "content/loot_tables.h"
#include "content/pouch_rules.h"
#include "content/starting_kit.h"
#include "core/file_read.h"
#include "core/translation.h"
#include "models/draw/model_device_resources.h"
#include "models/assets/model_assets.h"
#include "render/null_render_device.h"
#include "support/joined_lines.h"
#include "support/model_loading.h"
#include "support/temp_folder.h"
#include "world/block_ids.h"

namespace {

using testing_support::JoinedLines;

// What the item lookups return when an id names no item or a block drops none; the tests compare
// against it.
constexpr std::uint16_t kNone = 0xFFFF;

// Points into the source tree, so the tests read the authored files where they are edited, not a
// copy.
std::string DataFolder() { return (testing_support::SourceFolder() / "mods").string(); }

// Everything the authored data fills: start-up's records, the loot tables, a new hero's kit
// and the pouch set, with the problem lines of all of them.
struct AuthoredContent {
    ContentRecords records;
    game::LootTables loot;
    game::Inventory kit;
    std::vector<ColossalDefinition> colossals;  // read again into a list of its own, as the pack checks do
    std::vector<std::string> problems;

    // The order matters: LoadGameData fills the item registry first, because the loot, kit and
    // pouch loaders are handed that registry to resolve the ids in their files. Every loader
    // appends to the one problem list, so a single check on it covers them all.
    AuthoredContent()
    {
        const std::string data = DataFolder();
        StartupProgress progress;
        LoadGameData(records, data, progress, problems);
        game::LoadDungeonLoot(loot.dungeonTiers, JoinPath(data, "world/dungeon_loot.json"), records.items, problems);
        game::LoadChestLoot(loot.chest, JoinPath(data, "world/chest_loot.json"), records.items, problems);
        game::LoadStartingKit(JoinPath(data, "player/starting_kit.json"), records.items, kit, problems);
        game::LoadPouchRules(JoinPath(data, "equipment/pouch.json"), records.items, nullptr, problems);
        LoadColossalDefinitions(data, problems, colossals);
    }

    std::uint16_t Item(std::string_view id) const { return records.items.FindByName(id); }
    const game::ItemDefinition* Definition(std::string_view id) const { return records.items.Get(Item(id)); }
};

// Loaded on the first call and then shared, read-only, by the tests that run in the same process.
// The names in it are those of the language set at that first call, so a test that switches the
// language must switch back to Spanish before it ends or before it calls this.
const AuthoredContent& Content()
{
    static const AuthoredContent content;
    return content;
}

TEST(AuthoredContent, LoadsWithoutAProblemLine)
{
    const AuthoredContent& content = Content();
    EXPECT_TRUE(content.problems.empty()) << JoinedLines(content.problems);
    // The item and recipe counts are floors that leave room for new content, while the colossal
    // count below is exact and has to be changed along with the definitions.
    EXPECT_GT(content.records.items.Count(), 600u);
    EXPECT_GT(content.records.recipes.Count(), 400u);
    EXPECT_EQ(content.colossals.size(), 22u);  // the first eight and the fourteen of the second half
}

// The model step of start-up over the same data: every model the items, furniture and crops
// name is found, read and uploaded without a problem line.
TEST(AuthoredContent, ModelsLoadWithoutAProblemLine)
{
    const AuthoredContent& content = Content();
    ModelAssets models;
    NullRenderDevice device;
    StartupProgress progress;
    std::vector<std::string> problems;
    LoadAndUploadModels(models, content.records, DataFolder(), device, ModelUse::kDrawn, progress, problems);
    EXPECT_TRUE(problems.empty()) << JoinedLines(problems);
    // The device is declared after the models and so is destroyed before them; releasing here
    // hands the resources back while the device still exists.
    ReleaseModelGpuResources(models, &device);
}

// Item ids the program looks up by name: coins, forge materials, tools the companion and the
// session use, the dungeon key, the developer's equipment, the warm clothes of the climate.
constexpr std::array kNamedItems = {
    "copper_coin", "silver_coin", "gold_coin",
    "iron_velk", "wood_velk", "steel_velk", "gold_velk", "fire_spirit", "ice_spirit", "wind_spirit", "poison_spirit",
    "bucket", "water_bucket", "planks", "stick", "wood_log", "birch_log", "pine_log", "acacia_log", "jungle_log",
    "wooden_pickaxe", "stone", "flask_sap", "flask_empty", "raw_meat", "dungeon_key", "pet_whistle", "dv_map",
    "gem_blessing", "gem_soul", "gem_chaos", "dragon_helmet", "dragon_chest", "dragon_boots", "dragon_shield",
    "archangel_wings", "winter_vigor_pendant", "leather_chest", "leather_helmet", "leather_legs", "leather_boots",
    "copper_ingot", "steel_ingot", "titanium_ingot", "mithril_ingot", "adamantite_ingot", "cosmic_ether",
};

TEST(AuthoredContent, HoldsEveryItemTheProgramNames)
{
    // Uses EXPECT and not ASSERT, so one run lists every missing id.
    for (const char* id : kNamedItems)
        EXPECT_NE(Content().Item(id), kNone) << id;
}

TEST(AuthoredContent, HasEveryKindOfGear)
{
    const game::ItemRegistry& items = Content().records.items;
    // Each flag asks whether at least one item of that kind exists, judged by the item's fields
    // and not by its id. One item may set several flags: a rod that works in lava sets both rod
    // and lavaRod.
    bool backpack = false, pouch = false, wings = false, glider = false, seed = false, food = false, bait = false,
         rod = false, lavaRod = false, shield = false;
    for (std::uint16_t i = 0; i < items.Count(); ++i) {
        const game::ItemDefinition& d = *items.Get(i);
        backpack |= d.backpack > 0;
        pouch |= d.pouch > 0;
        // A hang glider worn in the wings slot counts as a glider only, so it can't stand in for
        // real wings.
        wings |= d.slot == game::EquipSlot::kWings && !d.hasHangGlider;
        glider |= d.hasHangGlider;
        seed |= !d.plants.empty();
        food |= d.isFood;
        // Zero is a valid bite value, and only a negative one marks an item that is no bait.
        bait |= d.baitBite >= 0;
        rod |= d.tension > 0;
        lavaRod |= d.tension > 0 && d.lava;
        // Being worn in the off hand is not enough: the item must also have a positive value in
        // equipment stat 8.
        shield |= d.slot == game::EquipSlot::kOffhand && d.equipStats.values[8] > 0;
    }
    EXPECT_TRUE(backpack && pouch && wings && glider && seed && food && bait && rod && lavaRod && shield);
}

// Every block but air, water, magma, fire, the two furniture placeholders and the crop drops
// an item; each one is placed by an item, a natural block whose player-placed variant exists
// through the item that places the variant.
TEST(AuthoredContent, EveryBlockDropsAndIsPlacedByAnItem)
{
    const game::ItemRegistry& items = Content().records.items;
    std::set<BlockId> placed;
    for (std::uint16_t i = 0; i < items.Count(); ++i)
        placed.insert(items.Get(i)->placesBlock);
    // The natural blocks that have a player-placed variant. A row whose base is another block is a
    // variant, and its base goes into the set. If block 40 had base 12, row 12 would need only a
    // drop, while row 40, being a row of its own, would need both a drop and an item that places
    // it.
    std::set<BlockId> variantBases;
    for (const BlockNameRow& row : BlockNameTable()) {
        if (BaseBlockOf(row.id) != row.id)
            variantBases.insert(BaseBlockOf(row.id));
    }
    // These blocks are not merely skipped: the loop below demands that no item be registered for
    // them, so giving one of them a drop means taking it out of this set, after which it must also
    // be placeable.
    const std::set<BlockId> none = {blocks::kAir,       blocks::kWater,          blocks::kMagma, blocks::kFire,
                                    blocks::kFurniture, blocks::kFurnitureLight, blocks::kCrop};
    for (const BlockNameRow& row : BlockNameTable()) {
        if (none.contains(row.id)) {
            EXPECT_EQ(items.ItemForBlock(row.id), kNone) << row.name;
            continue;
        }
        EXPECT_NE(items.ItemForBlock(row.id), kNone) << row.name << " drops nothing";
        // A base block is let off only this second check. That loses nothing, since its variant
        // stands in the same table and is checked for an item that places it.
        if (!variantBases.contains(row.id)) {
            EXPECT_TRUE(placed.contains(row.id)) << row.name << " is placed by no item";
        }
    }
}

// A station's list shows each recipe under a name of its own: recipes that make the same item
// say what they are made from, as "Tablones (tronco de pino)", in Spanish and in English.
TEST(AuthoredContent, NoStationListsTwoRecipesUnderOneName)
{
    // Both languages are loaded in full, because two recipes can have distinct names in one
    // language and the same name in the other.
    for (const bool english : {false, true}) {
        std::vector<std::string> languageProblems;
        SetLanguage(english, english ? DataFolder() : std::string(), languageProblems);
        // A fresh load, not the shared Content(), whose names were fixed by the language in force
        // when it was built.
        const AuthoredContent content;
        EXPECT_TRUE(content.problems.empty()) << JoinedLines(content.problems);
        // Keyed by station and name together: the same name at two different stations is allowed,
        // and only a repeat within one station makes the insertion fail.
        std::set<std::pair<int, std::string>> shown;
        for (const game::Recipe& recipe : content.records.recipes.recipes)
            EXPECT_TRUE(shown.emplace(static_cast<int>(recipe.station), recipe.name).second)
                << "«" << recipe.name << "» twice at station " << static_cast<int>(recipe.station) << " ("
                << recipe.id << (english ? ", English)" : ")");
        const game::RecipeBook& book = content.records.recipes;
        EXPECT_EQ(book.recipes[static_cast<std::size_t>(book.FindById("planks_from_pine_log"))].name,
                  english ? "Planks (pine log)" : "Tablones (tronco de pino)");
    }
    // The language outlives this test. Without going back to Spanish, a Content() first built by a
    // later test would hold English names, and the comparison with the Spanish ones in
    // EnglishNamesComeFromTheOverlays would fail.
    std::vector<std::string> languageProblems;
    SetLanguage(false, std::string(), languageProblems);
}

// The thirteen station blocks, each made by a recipe marked as making a station.
TEST(AuthoredContent, EveryStationBlockHasARecipe)
{
    const AuthoredContent& content = Content();
    constexpr std::array kStations = {blocks::kWorkbench,   blocks::kForge,         blocks::kAnvil,
                                      blocks::kAlchemyCauldron, blocks::kLoom,      blocks::kRunicForge,
                                      blocks::kElvenForge,  blocks::kTitanAnvil,    blocks::kCreationAltar,
                                      blocks::kCampfire,    blocks::kCookingPot,    blocks::kOven,
                                      blocks::kBarrel};
    for (BlockId station : kStations) {
        // The link from station to recipe goes through the block that the recipe's result places,
        // not through ids. Both conditions must hold for the same recipe: one that yields the
        // right item without the station mark does not count.
        const bool made = std::any_of(content.records.recipes.recipes.begin(), content.records.recipes.recipes.end(),
                                      [&](const game::Recipe& r) {
                                          return r.makesStation && content.records.items.Get(r.result)->placesBlock ==
                                                                       station;
                                      });
        EXPECT_TRUE(made) << int(station);
    }
}

// Gives the first recipe in book order that makes the item, or null when none does. Where an item
// has several recipes the callers see just that first one, so the order in the data decides which
// station the tier test compares.
const game::Recipe* RecipeOf(const game::RecipeBook& book, std::uint16_t item)
{
    for (const game::Recipe& recipe : book.recipes) {
        if (recipe.result == item)
            return &recipe;
    }
    return nullptr;
}

// One row of the tier table. The two prefixes are separate because the first tier pairs wooden
// tools with leather armour; in the other rows they are the same.
struct TierCase {
    const char* tools;   // id prefix of pick, axe, hoe, sword, bow and staff
    const char* armour;  // id prefix of the four armour pieces
    // Compared with the grade of the tier's pickaxe; the other pieces are not checked for it.
    int grade;
    game::CraftStation station;  // the station whose merchant zone is the tier's
};

// Ordered from weakest to strongest, and the test depends on that order, since each sword must
// beat the one in the row before. Two rows may share a grade or a station: adamantite and cosmic
// are both grade 6, yet the cosmic sword still has to do more damage and have a higher level.
constexpr std::array kTiers = {
    TierCase{"wooden", "leather", 0, game::CraftStation::kWorkbench},
    TierCase{"stone", "stone", 1, game::CraftStation::kWorkbench},
    TierCase{"copper", "copper", 2, game::CraftStation::kWorkbench},
    TierCase{"steel", "steel", 3, game::CraftStation::kAnvil},
    TierCase{"titanium", "titanium", 4, game::CraftStation::kRunicForge},
    TierCase{"mithril", "mithril", 5, game::CraftStation::kElvenForge},
    TierCase{"adamantite", "adamantite", 6, game::CraftStation::kTitanAnvil},
    TierCase{"cosmic", "cosmic", 6, game::CraftStation::kCreationAltar},
};

TEST(AuthoredContent, TiersClimbWithTheirToolsWeaponsAndArmour)
{
    const AuthoredContent& content = Content();
    // Starting values that the first row must exceed: the wooden sword needs damage above 0 but
    // may have level 0, since the level starts from -1.
    float lastDamage = 0.0f;
    int lastLevel = -1;
    for (const TierCase& tier : kTiers) {
        const std::string t = tier.tools;
        const std::string a = tier.armour;
        // Ten ids for each tier, built from the prefixes: the first row gives "wooden_pickaxe" to
        // "wooden_staff" and "leather_helmet" to "leather_boots". They are asserted, not just
        // expected, because the checks after this loop read the definitions of some of them
        // through pointers.
        for (const std::string& id : {t + "_pickaxe", t + "_axe", t + "_hoe", t + "_sword", t + "_bow", t + "_staff",
                                      a + "_helmet", a + "_chest", a + "_legs", a + "_boots"}) {
            const std::uint16_t item = content.Item(id);
            ASSERT_NE(item, kNone) << id;
            const game::Recipe* recipe = RecipeOf(content.records.recipes, item);
            ASSERT_NE(recipe, nullptr) << id;
            EXPECT_EQ(recipe->station, tier.station) << id;
        }
        const game::ItemDefinition* pick = content.Definition(t + "_pickaxe");
        EXPECT_EQ(pick->grade, tier.grade) << t;
        EXPECT_GT(pick->mineInterval, 0.0f);
        EXPECT_GT(content.Definition(t + "_hoe")->till, 0);
        EXPECT_EQ(content.Definition(t + "_bow")->weaponKind, game::WeaponKind::kBow);
        EXPECT_EQ(content.Definition(t + "_staff")->weaponKind, game::WeaponKind::kStaff);
        const game::ItemDefinition* sword = content.Definition(t + "_sword");
        // Strictly greater, so two tiers with equal sword damage fail. The values are carried over
        // to the next row just below.
        EXPECT_GT(sword->damage, lastDamage) << t;
        EXPECT_GT(sword->level, lastLevel) << t;
        lastDamage = sword->damage;
        lastLevel = sword->level;
        EXPECT_EQ(content.Definition(a + "_chest")->slot, game::EquipSlot::kChest);
    }
}

bool StationIs(const game::Recipe& recipe, std::initializer_list<game::CraftStation> stations)
{
    return std::find(stations.begin(), stations.end(), recipe.station) != stations.end();
}

TEST(AuthoredContent, FoodIsCookedInTheKitchenAndPotionsBrewedInTheCauldron)
{
    const AuthoredContent& content = Content();
    using S = game::CraftStation;
    for (const game::Recipe& recipe : content.records.recipes.recipes) {
        const game::ItemDefinition* result = content.records.items.Get(recipe.result);
        // Recipes for anything but food are passed over, so a drink that is not flagged as food is
        // not held to either rule.
        if (result == nullptr || !result->isFood)
            continue;
        const std::string& id = result->id;
        // What counts as a potion is decided by the item's id: "healing_potion" contains "potion"
        // and so belongs in the cauldron. "flask_sap" has none of the three words and is named
        // outright. A new drink whose id lacks them would be held to the kitchen stations instead.
        const bool potion = id.find("potion") != std::string::npos || id.find("elixir") != std::string::npos ||
                            id.find("tonic") != std::string::npos || id == "flask_sap";
        if (potion)
            EXPECT_EQ(recipe.station, S::kCauldron) << recipe.id;
        else
            EXPECT_TRUE(StationIs(recipe, {S::kCampfire, S::kCookingPot, S::kOven, S::kBarrel})) << recipe.id;
    }
}

// Furniture the settlements, dungeons and the session ask for by id.
constexpr std::array kNamedFurniture = {
    "oak_bed", "birch_wardrobe", "cobblestone_desk", "pine_chair", "marble_display_cabinet", "fungal_bookcase",
    "bamboo_garden_bench", "basalt_sideboard", "oak_chest", "oak_door",
    "merchant_counter", "merchant_counter_weapons", "merchant_counter_armor", "merchant_counter_food",
    "merchant_counter_materials", "tavern_bar", "bounty_board", "spear_halberd_rack", "straw_target_dummy", "altar",
    "war_banner", "war_banner_azur", "war_banner_esmeralda", "alchemy_distillery_stand", "table_rolled_map",
    "brass_spyglass_tripod", "persian_carpet_red", "stone_indoor_fountain", "cast_iron_stove",
    "museum_painting_campanas", "museum_painting_sueno", "museum_painting_pueblo", "museum_painting_posadera",
    "grandfather_pendulum_clock", "antique_world_globe", "stacked_ancient_books", "bread_wicker_basket",
    "fruit_crate", "terracotta_fern_pot", "porcelain_vase_roses", "spherical_topiary_shrub", "creeping_wall_vine",
    "wall_mercury_barometer", "carved_hunting_horn", "mounted_boar_head", "beer_barrel_tap", "cooking_cauldron",
    "milk_pail_ladle", "clay_pitcher_tray", "reeds_clay_jar", "wall_wine_rack", "mounted_bear_head",
    "armor_mannequin_stand", "knights_helm_display", "iron_strongbox_safe", "bow_quiver_wall_mount",
    "incense_burner", "wooden_lectern_tome", "brass_table_candlestick", "relic_pedestal_velvet",
    "bronze_wall_sconce", "pine_bonsai_tree", "lucky_bamboo_stones", "tall_cactus_pot",
    "hanging_cage", "red_runner_carpet", "link_stone", "cobweb", "bone_pile", "hanging_chain_lantern",
    "wall_torch", "wall_chains", "crystal_skull_pedestal", "stone_fire_brazier", "high_chair", "rubble",
    "nautical_copper_lantern", "broken_pillar", "sarcophagus", "sarcophagus_arenisca", "sarcophagus_marmol",
    "fence_gate", "travel_menhir", "stone_tomb",
};

TEST(AuthoredContent, HoldsEveryFurniturePieceThePlansName)
{
    const AuthoredContent& content = Content();
    // Each piece needs three records that agree: an item with this id, a furniture piece tied to
    // that item, and a recipe whose own id is the same word. Renaming one of them alone breaks the
    // check.
    for (const char* id : kNamedFurniture) {
        const std::uint16_t item = content.Item(id);
        // Stops at the first missing item, because the piece is looked up by the item number found
        // here.
        ASSERT_NE(item, kNone) << id;
        EXPECT_NE(content.records.furniture.FindByItem(item), nullptr) << id;
        EXPECT_NE(content.records.recipes.FindById(id), -1) << id;
    }
    constexpr std::array kMaterials = {"oak", "birch", "cobblestone", "pine", "marble", "fungal", "bamboo", "basalt"};
    constexpr std::array kPieces = {"bed",     "square_table", "chair",           "hall_bench", "wall_shelf",
                                    "wardrobe", "armchair",    "desk",            "display_cabinet", "bookcase",
                                    "dresser", "nightstand",   "garden_bench",    "sideboard"};
    // Eight materials by fourteen pieces make 112 ids, such as "oak_bed" or "basalt_sideboard".
    // For these combinations only the item is required; the piece and the recipe are checked above
    // for the ids in the named list.
    for (const char* material : kMaterials) {
        for (const char* piece : kPieces)
            EXPECT_NE(content.Item(std::string(material) + "_" + piece), kNone) << material << "_" << piece;
    }
}

// Every link of the use key has an item to play it with: a bed, a seat, a chest, flint,
// a hoe that tills and seeds whose crop has a model for every phase.
TEST(AuthoredContent, EveryUseLinkHasAnItemToPlayItWith)
{
    const AuthoredContent& content = Content();
    // An item with no furniture piece reads as kNone, so a missing piece shows up as a failed
    // comparison instead of a null pointer being read.
    const auto useOf = [&](std::string_view id) {
        const game::FurniturePiece* piece = game::FindPieceByItem(content.records.furniture, content.Item(id));
        return piece != nullptr ? piece->use : game::FurnitureUse::kNone;
    };
    EXPECT_EQ(useOf("oak_bed"), game::FurnitureUse::kBed);
    EXPECT_EQ(useOf("oak_chair"), game::FurnitureUse::kSeat);
    EXPECT_EQ(useOf("oak_wardrobe"), game::FurnitureUse::kStorage);
    ASSERT_NE(content.Definition("chest"), nullptr);
    // The chest is checked through the block it places, unlike the bed, chair and wardrobe above,
    // which are furniture pieces with a use of their own.
    EXPECT_EQ(content.Definition("chest")->placesBlock, blocks::kChest);
    EXPECT_NE(content.Item("flint"), kNone);
    ASSERT_NE(content.Definition("wooden_hoe"), nullptr);
    EXPECT_GT(content.Definition("wooden_hoe")->till, 0);
    const game::ItemDefinition* seeds = content.Definition("wheat_seeds");
    ASSERT_NE(seeds, nullptr);
    // The seed names its crop by id and the crop's index is looked up from that; a negative index
    // means no such crop, so it is asserted before it is used to read the list.
    const std::int32_t crop = game::FindCrop(content.records.farming, seeds->plants);
    ASSERT_GE(crop, 0);
    const game::CropDefinition& wheat = content.records.farming.crops[static_cast<std::size_t>(crop)];
    // Phases count from 0, so a crop of four phases needs the models of phases 0 to 3. This checks
    // only that the files exist; ModelsLoadWithoutAProblemLine is the test that reads models.
    for (std::uint8_t phase = 0; phase < wheat.phases; ++phase) {
        const std::string model = game::CropPhaseModel(wheat, phase);
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(DataFolder()) / "models" / (model + ".vox")))
            << model;
    }
}

TEST(AuthoredContent, CropsFishAndLootTablesAreThere)
{
    const AuthoredContent& content = Content();
    ASSERT_FALSE(content.records.farming.crops.empty());
    // Checks the link in both directions: the crop names its seed item, and that item must name
    // the same crop as the one it plants.
    for (const game::CropDefinition& crop : content.records.farming.crops)
        EXPECT_EQ(content.records.items.Get(crop.seedItem)->plants, crop.id);
    const game::FishingSet& fishing = content.records.fishing;
    // Each of zones 1 to 6 needs a fish of its own that does not live in lava. Lava fish are left
    // out here and asked for once below, whatever their zone.
    for (int zone = 1; zone <= 6; ++zone) {
        const bool inWater = std::any_of(fishing.fish.begin(), fishing.fish.end(),
                                         [&](const game::FishDefinition& f) { return f.zone == zone && !f.lava; });
        EXPECT_TRUE(inWater) << "zone " << zone;
    }
    EXPECT_TRUE(std::any_of(fishing.fish.begin(), fishing.fish.end(), [](const auto& f) { return f.lava; }));
    EXPECT_FALSE(fishing.treasure.empty());
    EXPECT_FALSE(fishing.junk.empty());
    EXPECT_FALSE(fishing.baitDrops.empty());
    EXPECT_FALSE(content.loot.dungeonTiers.empty());
    for (const char* table : {"ruin", "shipwreck", "dungeon_room", "dungeon_secret"})
        EXPECT_TRUE(content.loot.chest.tables.contains(table)) << table;
    EXPECT_EQ(content.loot.chest.defaultTable, "ruin");
    EXPECT_EQ(content.loot.chest.underwaterTable, "shipwreck");
    EXPECT_TRUE(content.loot.chest.structureTables.contains("house_plains_small"));
    EXPECT_TRUE(content.loot.chest.factionTables.contains("goblins"));
    EXPECT_GT(content.kit.CountPlain(content.Item("wooden_pickaxe")), 0u);
}

// Starting from what the world gives (every block's drop, fish, catches, bait and the chests'
// loot), crafting at stations one can build reaches every item but the few that come on
// purpose another way: money, the filled bucket, the jailer's key, raw meat from hunting, and
// the branch weapons that evolving gives with their awakened forms.
TEST(AuthoredContent, NothingIsOutOfReach)
{
    const AuthoredContent& content = Content();
    const game::ItemRegistry& items = content.records.items;
    // One flag for each item number, set once the item can be had and never cleared. The first
    // part of the test sets the flags of what needs no crafting, and the loop near the end adds
    // what can be grown or made from it.
    std::vector<bool> have(items.Count(), false);
    // The bound check lets callers pass a lookup's result directly: a block without a drop gives
    // 0xFFFF, which lies beyond the registry and is dropped without a word.
    auto give = [&](std::uint16_t item) {
        if (item < have.size())
            have[item] = true;
    };
    // Goes through all 256 block numbers. A drop counts as reachable whatever tool its block
    // needs; tool grades play no part in this test.
    for (std::uint32_t block = 0; block < 256; ++block)
        give(items.ItemForBlock(block));
    for (const char* id : {"copper_coin", "silver_coin", "gold_coin", "water_bucket", "dungeon_key", "raw_meat"})
        give(content.Item(id));
    for (std::uint16_t i = 0; i < items.Count(); ++i) {
        const game::ItemDefinition* weapon = items.Get(i);
        // Only a weapon with both a branch and an awakened form is granted, along with that form.
        // One that lacks either has to be reached like any other item.
        if (weapon->branch.empty() || weapon->awake.empty())
            continue;
        give(i);
        give(items.FindByName(weapon->awake));
    }
    for (const game::FishDefinition& fish : content.records.fishing.fish)
        give(fish.item);
    for (const auto& entry : content.records.fishing.treasure)
        give(entry.item);
    for (const auto& entry : content.records.fishing.junk)
        give(entry.item);
    for (const auto& drop : content.records.fishing.baitDrops)
        give(drop.item);
    for (const game::LootTier& tier : content.loot.dungeonTiers) {
        for (const game::LootEntry& entry : tier.entries)
            give(entry.item);
    }
    // An item in any table and any tier counts; how likely it is to turn up is not considered.
    for (const auto& [name, tiers] : content.loot.chest.tables) {
        for (const game::LootTier& tier : tiers) {
            for (const game::LootEntry& entry : tier.entries)
                give(entry.item);
        }
    }
    // Hunted creatures leave their loot; only their species are read here, never an icon.
    ModelAssets models;
    NullRenderDevice device;
    StartupProgress progress;
    std::vector<std::string> problems;
    LoadAndUploadModels(models, content.records, DataFolder(), device, ModelUse::kNeverDrawn, progress, problems);
    // Creature species come with the loaded models, which is why this test needs a model load and
    // a render device at all.
    for (const game::CreatureSpecies& species : Species(models)) {
        for (const game::CreatureLootEntry& entry : species.loot)
            give(entry.item);
    }
    ReleaseModelGpuResources(models, &device);
    // The block each station needs, by station number.
    constexpr std::array<BlockId, 14> kStationBlock = {
        0,  blocks::kWorkbench, blocks::kForge, blocks::kAnvil, blocks::kAlchemyCauldron, blocks::kLoom,
        blocks::kRunicForge, blocks::kElvenForge, blocks::kTitanAnvil, blocks::kCreationAltar, blocks::kCampfire,
        blocks::kCookingPot, blocks::kOven, blocks::kBarrel};
    // Repeats until a whole pass adds nothing, so the order of recipes in the book does not
    // matter. If A needs B but is listed first, the first pass makes B, the second A, and the
    // third finds nothing new and ends the loop. It must end, because every further pass requires
    // at least one flag to have gone from false to true.
    bool grown = true;
    while (grown) {
        grown = false;
        for (const game::CropDefinition& crop : content.records.farming.crops) {
            // The test for produce not yet had is what lets the loop finish: without it, a crop
            // whose seed is at hand would report progress on every pass.
            if (have[crop.seedItem] && !have[crop.produceItem]) {
                have[crop.produceItem] = true;
                grown = true;
            }
        }
        for (const game::Recipe& recipe : content.records.recipes.recipes) {
            if (have[recipe.result])
                continue;
            const auto station = static_cast<std::size_t>(recipe.station);
            // The station's number indexes the table above, so the table must keep the order of
            // CraftStation and gain an entry with each new station. Station 3, for example, asks
            // for the anvil's item. Station 0 needs no block, and its entry is only a filler that
            // this test never reads.
            const bool atStation = station == 0 || have[items.ItemForBlock(kStationBlock[station])];
            // Only the kinds of ingredient matter, not the amounts, and crafting uses nothing up.
            // A recipe with no ingredients passes as soon as its station does.
            const bool materials = std::all_of(recipe.ingredients.begin(), recipe.ingredients.end(),
                                               [&](const game::RecipeIngredient& i) { return have[i.item]; });
            if (atStation && materials) {
                have[recipe.result] = true;
                grown = true;
            }
        }
    }
    // Reports every unreachable item in one run. A single missing source can bring up a whole
    // chain of them, so look first for the one whose ingredients are not in the list themselves.
    for (std::uint16_t i = 0; i < items.Count(); ++i)
        EXPECT_TRUE(have[i]) << items.Get(i)->id << " can be neither gathered nor made";
}

// With English chosen, the overlays of lang/en/ give the names; the Spanish texts stay the
// data files' own.
TEST(AuthoredContent, EnglishNamesComeFromTheOverlays)
{
    const std::string data = DataFolder();
    std::vector<std::string> problems;
    SetLanguage(true, data, problems);
    ContentRecords english;
    StartupProgress progress;
    LoadGameData(english, data, progress, problems);
    // Back to Spanish before the comparisons below: if this test runs first, Content() is not
    // built until then and would otherwise pick up the English names.
    SetLanguage(false, data, problems);
    EXPECT_TRUE(problems.empty()) << JoinedLines(problems);

    struct NameCase {
        const char* id;
        const char* spanish;
        const char* english;
    };
    // A sample across kinds of item: tools, a log, a potion, a fish, seeds and furniture. The id
    // is no guide to the name, as "wood_log" shows by being "Oak log".
    const NameCase cases[] = {
        {"wooden_pickaxe", "Pico de madera", "Wooden pickaxe"},
        {"cosmic_axe", "Hacha cósmica", "Cosmic axe"},
        {"wood_log", "Tronco de roble", "Oak log"},
        {"healing_potion", "Poción de curación", "Healing potion"},
        {"trout", "Trucha", "Trout"},
        {"wheat_seeds", "Semillas de trigo", "Wheat seeds"},
        {"oak_bed", "Cama de roble", "Oak bed"},
        {"merchant_counter", "Mostrador de mercader", "Merchant counter"},
    };
    for (const NameCase& c : cases) {
        // The Spanish name comes from the shared content and the English one from the records
        // loaded above, so the two languages are compared side by side without another load.
        EXPECT_EQ(Content().Definition(c.id)->name, c.spanish) << c.id;
        EXPECT_EQ(english.items.Get(english.items.FindByName(c.id))->name, c.english) << c.id;
    }
    // Crops carry a name of their own, apart from that of their seed item, so the overlay for them
    // is checked separately.
    const std::int32_t wheat = game::FindCrop(english.farming, "wheat");
    ASSERT_GE(wheat, 0);
    EXPECT_EQ(english.farming.crops[static_cast<std::size_t>(wheat)].name, "Wheat");
}

}  // namespace
