// The problem lines of the content files, read from faulty files by the loaders
// themselves: each one has English in the game's own language files.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/climate_rules.h"
#include "content/combat_juice.h"
#include "content/content_ids.h"
#include "content/day_length.h"
#include "content/farming.h"
#include "content/fishing_set.h"
#include "content/furniture_catalog.h"
#include "content/incursion_groups.h"
#include "content/inventory.h"
#include "content/item_registry.h"
#include "content/loot_tables.h"
#include "content/meteor_rules.h"
#include "content/ore_veins.h"
#include "content/pouch_rules.h"
#include "content/recipe_book.h"
#include "content/sculpt_rules.h"
#include "content/starting_kit.h"
#include "content/transport_fares.h"
#include "content/vehicle_fit.h"
#include "inventory_test_items.h"
#include "support/english_expectation.h"

namespace {

using namespace game;
using Lines = std::vector<std::string>;

// Feeds faulty files to the real loaders and checks that the problem lines they give have English.
// A test hands ExpectLinesInEnglish the file texts, a least number of lines and a lambda that
// calls the loaders. The messages are not copied here, so a reworded one without a translation
// fails, but a fault that none of the texts provokes goes unchecked.
class ContentProblemsInEnglish : public testing_support::ShippedEnglishTest {
protected:
    // gtest builds a new fixture for each test, so files do not carry over between tests; the
    // calls within one test share this folder.
    testing_support::TempFolder folder;
    // Handed to the loaders that check item names; the texts use nope as a name it is not meant to
    // hold.
    ItemRegistry items;

    void SetUp() override
    {
        // gtest calls only this override, so the base's SetUp has to be called by hand.
        ShippedEnglishTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no loader runs against a
        // half-filled registry.
        ASSERT_TRUE(inventory_test::FillTestRegistry(items));
    }

    // Writes the files into a folder of their own, runs the loader on it and checks
    // that it gave at least `least` lines, each showing in English.
    void ExpectLinesInEnglish(const char* folderName, const std::vector<std::pair<const char*, std::string>>& files,
                              std::size_t least, const std::function<void(const std::string& folderPath, Lines&)>& load)
    {
        // A folder for each call keeps its files apart from those of the other calls in the same
        // test, so a loader that is given a folder does not meet another kind's files.
        const std::filesystem::path sub = folder.Path() / folderName;
        std::filesystem::create_directories(sub);
        // Failing here ends this helper before the loader runs, but the calling test goes on to
        // its next call.
        for (const auto& [name, text] : files)
            ASSERT_TRUE(testing_support::WriteBytes((sub / name).string(), text));
        Lines problems;
        // The lambda may load several times and rewrite files in between; all lines gather in this
        // one list.
        load(sub.string(), problems);
        // Without this floor a loader that reported nothing would pass, as the loop below would
        // have no line to check. It is only a minimum, so it does not show which fault went
        // unreported.
        EXPECT_GE(problems.size(), least) << folderName;
        for (const std::string& problem : problems)
            ExpectEnglish(problem);
    }
};

TEST_F(ContentProblemsInEnglish, ItemsTheirEffectListsAndStatKeys)
{
    // Each text becomes one entry of a single list, built around a fault of its own; the first is
    // a bare number where an object belongs.
    const std::vector<std::string> faulty = {
        R"(1)", R"({"id": "Bad Id"})", R"({"id": "a", "category": "x"})", R"({"id": "a", "maxStack": 0})",
        R"({"id": "a", "jewel": 9})", R"({"id": "a", "affinity": 1})", R"({"id": "a", "affinity": {"stats": {"luck": 1}}})",
        R"({"id": "a", "affinity": {"effects": [{"type": "x"}]}})", R"({"id": "a", "affinity": {"shots": 9}})",
        R"({"id": "a", "info": "x"})", R"({"id": "a", "model": "Bad Name"})",
        R"({"id": "a", "tool": {"grade": 9}})", R"({"id": "a", "tool": {"area": 2}})", R"({"id": "a", "tool": {"area": 3}})",
        R"({"id": "a", "tool": {"chain": 999}})", R"({"id": "a", "weapon": {"type": "x"}})",
        R"({"id": "a", "weapon": {"type": "melee", "style": "x"}})", R"({"id": "a", "weapon": {"type": "melee", "manaCost": 5}})",
        R"({"id": "a", "food": 1})", R"({"id": "a", "food": {"heal": -1}})", R"({"id": "a", "food": {"stats": {"armor": 1}}})",
        R"({"id": "a", "food": {"permanent": {}}})", R"({"id": "a", "food": {"effects": 1}})", R"({"id": "a", "rod": {}})",
        R"({"id": "a", "plants": "x"})", R"({"id": "a", "till": 2})", R"({"id": "a", "category": "equipment"})",
        R"({"id": "a", "category": "equipment", "equip": {"slot": "hat"}})",
        R"({"id": "a", "category": "equipment", "equip": {"slot": "wings", "hangGlider": {"lift": 1}}})",
        R"({"id": "a", "category": "equipment", "equip": {"slot": "wings", "glideFall": 1}})",
        R"({"id": "a", "category": "equipment", "equip": {"slot": "ring", "armor": -1}})",
        R"({"id": "a", "category": "equipment", "equip": {"slot": "belt"}, "backpack": 5})",
        R"({"id": "a", "food": {"seconds": 5}, "effects": []})",
    };
    // Effects on a weapon, one fault each.
    const std::vector<std::string> effects = {
        R"(1)", R"([1])", R"([{"type": "bleed", "luck": 1}])", R"([{"type": "burn", "on": "x"}])",
        R"([{"type": "thorns", "on": "hit", "value": 1}])", R"([{"type": "bleed", "chance": 2}])",
        R"([{"type": "bleed", "value": 9, "seconds": 1}])", R"([{"type": "bleed", "value": 0.1}])",
        R"([{"type": "bonusVs", "value": 0.1}])", R"([{"type": "spell", "value": 1}])",
        R"([{"type": "knockback", "on": "crit"}])",
        R"([{}, {}, {}, {}, {}, {}, {}, {}, {}])",
    };
    // The texts are joined by hand into one JSON list. What the loops append ends in a comma, so
    // the last piece has to supply final entries without one and close the bracket; a trailing
    // comma would make the file unreadable, and the faults of its entries would not be reached.
    std::string list = "[";
    for (const std::string& item : faulty)
        list += item + ",";
    // Each effect text is wrapped in a melee weapon with an id of its own, w0 to w11. For i = 1
    // the entry is {"id": "w1", "weapon": {"type": "melee"}, "effects": [1]}.
    for (std::size_t i = 0; i < effects.size(); ++i)
        list += R"({"id": "w)" + std::to_string(i) + R"(", "weapon": {"type": "melee"}, "effects": )" + effects[i] + "},";
    list += R"({"id": "stone"}, {"id": "b", "droppedBy": ["nope"]}])";
    // The floor is one line for each text of the two lists, 33 + 12 = 45. The closing entries and
    // roto.json, which is not valid JSON, are not counted in it.
    ExpectLinesInEnglish("items", {{"armas.json", list}, {"roto.json", "{,}"}}, faulty.size() + effects.size(),
                         [](const std::string& path, Lines& lines) {
                             // A registry of its own, so the items read here do not mix with the
                             // fixture's.
                             ItemRegistry registry;
                             LoadItemDefinitions(registry, path, lines);
                         });
}

TEST_F(ContentProblemsInEnglish, RecipesFurnitureFarmingAndFishing)
{
    // The two i entries are alike, so the second repeats an id. The broken syntax sits in
    // roto.json, because in the first file it would hide the faults of the entries.
    ExpectLinesInEnglish("recipes", {{"recetas.json", R"([1, {"id": "Bad"}, {"id": "a", "result": "nope"},
        {"id": "b", "result": "stick", "ingredients": 1}, {"id": "c", "result": "stick", "ingredients": [1]},
        {"id": "d", "result": "stick", "ingredients": [{"item": "nope"}]},
        {"id": "e", "result": "stick", "ingredients": [{"item": "stone", "count": 0}]},
        {"id": "f", "result": "stick", "ingredients": [{"item": "stone"}, {"item": "stone"}]},
        {"id": "g", "result": "stick", "count": 9999, "ingredients": [{"item": "stone"}]},
        {"id": "h", "result": "stick", "station": "x", "ingredients": [{"item": "stone"}]},
        {"id": "i", "result": "stick", "ingredients": [{"item": "stone"}]},
        {"id": "i", "result": "stick", "ingredients": [{"item": "stone"}]}])"},
                                     {"roto.json", "{,}"}},
                         10, [this](const std::string& path, Lines& lines) {
                             RecipeBook book;
                             LoadRecipes(book, path, items, lines);
                         });
    // muebles.json carries the faults of single pieces, collection entries and materials. A wrong
    // format number, a list at the root and materials that are no list concern a whole file, so
    // each has a file of its own.
    ExpectLinesInEnglish("furniture", {{"muebles.json", R"({"pieces": [1, {"id": "Bad"}, {"id": "a"},
        {"id": "b", "name": "B", "size": 1}, {"id": "c", "name": "C", "size": [9, 1, 1]},
        {"id": "d", "name": "D", "cost": 0}, {"id": "e", "name": "E", "use": "x"},
        {"id": "f", "name": "F", "use": "storage", "slots": 99}, {"id": "g", "name": "G", "count": 0}],
        "collection": [{"id": "h", "name": "H"}, {"id": "i", "name": "I", "station": "x"}],
        "materials": [1, {"id": "m"}, {"id": "n", "name": "N"}, {"id": "o", "name": "O", "item": "stone"},
        {"id": "p", "name": "P", "item": "stone", "colors": {"x": "FFFFFF"}},
        {"id": "q", "name": "Q", "item": "stone", "colors": {"main": "zz"}},
        {"id": "r", "name": "R", "item": "stone", "colors": {}}]})"},
                                       {"nuevo.json", R"({"format": 9})"}, {"lista.json", "[1]"},
                                       {"materiales.json", R"({"materials": 1})"}},
                         15, [](const std::string& path, Lines& lines) {
                             FurnitureCatalog catalog;
                             LoadFurniture(catalog, path, lines);
                         });
    // The same split as for furniture: entry faults and a rule out of range in one file, faults of
    // a whole file in three more.
    ExpectLinesInEnglish("farming", {{"cultivos.json", R"({"crops": [1, {"id": "Bad"}, {"id": "a"},
        {"id": "b", "name": "B"}, {"id": "c", "name": "C", "seed": "stick", "produce": "stone"}],
        "rules": {"minLight": 99}})"},
                                     {"nuevo.json", R"({"format": 9})"}, {"lista.json", "[1]"},
                                     {"mal.json", R"({"crops": 1})"}},
                         7, [this](const std::string& path, Lines& lines) {
                             CropBook book;
                             LoadFarming(book, path, items, lines);
                         });
    // The entries a to j name stone as their item, so that what is at fault is the zone, depth,
    // weight, biomes, hours, weather or bait. The last two share the id j.
    ExpectLinesInEnglish("fishing", {{"peces.json", R"({"fish": [1, {"id": "Bad"}, {"id": "nope"},
        {"id": "a", "item": "stone", "zone": 9}, {"id": "b", "item": "stone", "minDepth": 0},
        {"id": "c", "item": "stone", "weight": 0}, {"id": "d", "item": "stone", "biomes": 1},
        {"id": "e", "item": "stone", "biomes": ["nope"]}, {"id": "f", "item": "stone", "hours": 1},
        {"id": "g", "item": "stone", "hours": [0, 99]}, {"id": "h", "item": "stone", "weather": "x"},
        {"id": "i", "item": "stone", "bait": "stick"}, {"id": "j", "item": "stone"}, {"id": "j", "item": "stone"}],
        "treasure": 1, "rules": {"biteMin": -5}})"},
                                     {"nuevo.json", R"({"format": 9})"}, {"lista.json", "[1]"},
                                     {"mal.json", R"({"fish": 1})"}},
                         12, [this](const std::string& path, Lines& lines) {
                             FishingSet set;
                             LoadFishing(set, path, items, lines);
                         });
}

TEST_F(ContentProblemsInEnglish, LootKitPouchAndVeins)
{
    // The two loot loaders are each given the path of one file, not a folder, so these names must
    // match those in the lambda.
    ExpectLinesInEnglish("loot", {{"dungeon_loot.json", R"({"tiers": [{"maxLevel": 0, "items": []}, {"maxLevel": 5},
        {"maxLevel": 9, "items": [{"item": "nope"}]}]})"}, {"chest_loot.json", R"({"tables": {"ruin": 1},
        "default": "nope", "structures": {"well": "nope"}})"}},
                         4, [this](const std::string& path, Lines& lines) {
                             std::vector<LootTier> tiers;
                             LoadDungeonLoot(tiers, path + "/dungeon_loot.json", items, lines);
                             ChestLoot chest;
                             LoadChestLoot(chest, path + "/chest_loot.json", items, lines);
                             // Faults of a whole file cannot stand beside the entry faults in the
                             // same file, so each text in turn replaces both files and both
                             // loaders run again. With the first pass that makes 2 + 4 × 2 = 10
                             // loads into one list of lines.
                             for (const char* text : {"{,}", "[1]", R"({"format": 9})", "{}"}) {
                                 testing_support::WriteBytes(path + "/dungeon_loot.json", text);
                                 testing_support::WriteBytes(path + "/chest_loot.json", text);
                                 LoadDungeonLoot(tiers, path + "/dungeon_loot.json", items, lines);
                                 LoadChestLoot(chest, path + "/chest_loot.json", items, lines);
                             }
                         });
    // The floor of 3 matches the three faulty entries: an item named nope, a count of 0, and nope
    // among the pouch extras.
    ExpectLinesInEnglish("player", {{"kit.json", R"({"items": [{"id": "nope"}, {"id": "stone", "count": 0}]})"},
                                    {"pouch.json", R"({"extra": ["nope"]})"}},
                         3, [this](const std::string& path, Lines& lines) {
                             Inventory inventory;
                             LoadStartingKit(path + "/kit.json", items, inventory, lines);
                             LoadPouchRules(path + "/pouch.json", items, nullptr, lines);
                             // kit.json is written anew twice, as an object without items and then
                             // as broken syntax. The same inventory takes all three loads, as only
                             // the lines are checked.
                             testing_support::WriteBytes(path + "/kit.json", "{}");
                             LoadStartingKit(path + "/kit.json", items, inventory, lines);
                             testing_support::WriteBytes(path + "/kit.json", "{,}");
                             LoadStartingKit(path + "/kit.json", items, inventory, lines);
                         });
    ExpectLinesInEnglish("world", {{"ores.json", R"({"emptyWeight": -1, "top": 0, "ores": [{"block": "nope"},
        {"block": "stone", "fromKm": 5, "toKm": 1}, {"block": "stone", "yMin": 9, "yMax": 1},
        {"block": "stone", "weight": 0}, {"block": "stone", "biomes": 1}, {"block": "stone", "biomes": ["nope"]}]})"},
},
                         6, [](const std::string& path, Lines& lines) {
                             OreVeinSet veins;
                             LoadOreVeins(veins, path + "/ores.json", lines);
                             // After the entry faults come broken syntax, an object without ores,
                             // and a list whose one entry names an unknown block.
                             for (const char* text : {"{,}", "{}", R"({"ores": [{"block": "nope"}]})"}) {
                                 testing_support::WriteBytes(path + "/ores.json", text);
                                 LoadOreVeins(veins, path + "/ores.json", lines);
                             }
                         });
}

TEST_F(ContentProblemsInEnglish, TheSessionTuningFiles)
{
    // The names keep their subfolders because some loaders below are given the exact file and
    // others only the folder, from which they find world/time.json and the like themselves.
    ExpectLinesInEnglish("tuning", {{"world/climate.json", R"({"boltRadius": 1, "mushrooms": "x"})"},
                                    {"combat/juice.json", R"({"enabled": 1, "shakeHit": 2})"},
                                    {"equipment/sculpt.json", R"({"materials": {"Hierro": {},
        "iron_velk": {"stats": {"luck": 1}, "effects": [{"type": "x"}]}}})"},
                                    {"world/time.json", R"({"dayMinutes": 0, "wakeAt": 25})"},
                                    {"world/vehicle_fit.json", R"({})"},
                                    {"economy/transport.json", R"({"airshipFare": 2000000})"},
                                    {"world/incursions.json", R"({"relicSlots": 99, "rewards": {"boss": ["nope"]}})"},
                                    {"world/meteors.json", R"({"chance": 2, "cores": ["nope"]})"}},
                         13, [this](const std::string& path, Lines& lines) {
                             ClimateRules climate;
                             LoadClimateRules(path + "/world/climate.json", climate, lines);
                             CombatJuice juice;
                             LoadCombatJuice(path + "/combat/juice.json", juice, lines);
                             SculptRules sculpt;
                             LoadSculptRules(path + "/equipment/sculpt.json", sculpt, lines);
                             // The first load reached the faults of single keys; a list at the
                             // root needs a second load of the same file.
                             testing_support::WriteBytes(path + "/combat/juice.json", "[]");
                             LoadCombatJuice(path + "/combat/juice.json", juice, lines);
                             // Likewise a second load, now for an object that has no materials at
                             // all.
                             testing_support::WriteBytes(path + "/equipment/sculpt.json", "{}");
                             LoadSculptRules(path + "/equipment/sculpt.json", sculpt, lines);
                             float daySeconds = kDefaultDaySeconds;
                             SleepRules sleep;
                             LoadWorldTime(path, daySeconds, sleep, lines);
                             VehicleFitMap fits;
                             LoadVehicleFit(path, fits, lines);
                             TransportFares fares;
                             LoadTransportFares(path, fares, lines);
                             // The only loader here that also takes the items, as the rewards in
                             // its file name them.
                             IncursionGroupTuning groups;
                             LoadIncursionGroups(path, items, groups, lines);
                             MeteorRules meteors;
                             LoadMeteorRules(path, meteors, lines);
                         });
}

}  // namespace
