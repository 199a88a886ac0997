/*
 * Checks how loot lists are parsed from JSON and how they are rolled into container slots. The
 * parsing tests compare both what was kept and the exact problem lines, since a faulty entry is
 * dropped and reported while its neighbours load. The rolling tests build entries in memory and
 * pass a 32-bit random state by reference, so the state left at the end shows how many draws were
 * taken. Entries name items by registry index, which ties the constants to the order of the
 * registry helper.
 */
#include "content/loot_tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "catch_items_fixture.h"
#include "core/file_read.h"
#include "support/json_text.h"
#include "support/temp_folder.h"

namespace {

using testing_support::ParseJsonText;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Registry indices of the fixture's items.
constexpr std::uint16_t kCoin = 0;
constexpr std::uint16_t kSword = 1;
constexpr std::uint16_t kGem = 2;

game::ItemRegistry LootItems()
{
    // The list order gives the indices above, so reordering it would break the comparisons by
    // index. The numbers are the largest stacks and bound the counts: 2 swords are refused, while
    // 19.9 gems pass under 20.
    return catch_items::MakeRegistry({{"coin", 99}, {"sword", 1}, {"gem", 20}});
}

game::ItemStack Stack(std::uint16_t item, std::uint16_t count)
{
    game::ItemStack stack;
    stack.item = item;
    stack.count = count;
    return stack;
}

// Each text breaks a rule and must give no entry and one problem line. Unknown items, bad counts
// and bad chances share one message. Names match by case, so "Gem" is unknown. A count runs from 1
// to the largest stack with its ends in order, and a chance is above 0 and at most 1.
TEST(LootEntries, BadEntriesAreLeftOutWithTheirItemAsWritten)
{
    const game::ItemRegistry registry = LootItems();
    const char* bad[] = {
        R"({"item": "gem", "count": [3, 2]})",
        R"({"item": "gem", "count": 0})",
        R"({"item": "gem", "count": [1, 2, 3]})",
        R"({"item": "gem", "count": "2"})",
        R"({"item": "gem", "count": [1.5, 1.2]})",   // bounds are checked before truncation
        R"({"item": "gem", "count": [1, 20.5]})",    // above the largest stack of 20
        R"({"item": "gem", "count": ["x", 2]})",     // a non-number counts as 0
        R"({"item": "gem", "count": 1e300})",
        R"({"item": "gem", "chance": 0})",
        R"({"item": "gem", "chance": 1.5})",
        R"({"item": "sword", "count": 2})",
        R"({"item": "Gem"})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        std::vector<std::string> problems;
        const std::vector<game::LootEntry> entries =
            game::ParseLootEntries(ParseJsonText(std::string("[") + text + "]"), "x.json", registry, problems);
        EXPECT_TRUE(entries.empty());
        const std::string written(ParseJsonText(text).GetString("item", ""));
        EXPECT_EQ(problems, std::vector<std::string>{"x.json: objeto '" + written +
                                                      "' desconocido, o probabilidad/cantidad fuera de rango"});
    }

    // Not an object, or an item that is not a text: the id counts as empty.
    std::vector<std::string> problems;
    EXPECT_TRUE(game::ParseLootEntries(ParseJsonText(R"(["gem", {"item": 2}])"), "x.json", registry, problems).empty());
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "x.json: objeto '' desconocido, o probabilidad/cantidad fuera de rango",
                            "x.json: objeto '' desconocido, o probabilidad/cantidad fuera de rango"}));
}

TEST(LootEntries, GoodEntriesKeepFileOrderAndTruncatedCounts)
{
    const game::ItemRegistry registry = LootItems();
    std::vector<std::string> problems;
    // Five entries are written and the unknown one goes, leaving four in file order. A single
    // number serves as both ends of the count, a missing count means 1 to 1, and a missing chance
    // means 1. The pair [99, 99] passes because the largest stack itself is allowed.
    const std::vector<game::LootEntry> entries = game::ParseLootEntries(
        ParseJsonText(R"([{"item": "coin", "count": 5}, {"item": "gem", "count": [2.7, 19.9], "chance": 0.25},
                  {"item": "sword"}, {"item": "nope"}, {"item": "coin", "count": [99, 99], "chance": 1}])"),
        "x.json", registry, problems);
    EXPECT_EQ(problems.size(), 1u);
    ASSERT_EQ(entries.size(), 4u);
    struct Expected {
        std::uint16_t item, countMin, countMax;
        float chance;
    };
    const Expected expected[] = {{kCoin, 5, 5, 1.0f}, {kGem, 2, 19, 0.25f}, {kSword, 1, 1, 1.0f}, {kCoin, 99, 99, 1.0f}};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].item, expected[i].item) << i;
        EXPECT_EQ(entries[i].countMin, expected[i].countMin) << i;
        EXPECT_EQ(entries[i].countMax, expected[i].countMax) << i;
        EXPECT_EQ(entries[i].chance, expected[i].chance) << i;
    }
}

TEST(LootTiers, BadTiersAreLeftOutAndTheRestSortByLevel)
{
    const game::ItemRegistry registry = LootItems();
    std::vector<std::string> problems;
    const std::vector<game::LootTier> tiers = game::ParseLootTiers(
        ParseJsonText(R"([{"maxLevel": 100, "items": [{"item": "gem"}]}, {"maxLevel": 10, "items": []},
                  {"maxLevel": 0, "items": []}, {"maxLevel": 501, "items": []}, {"maxLevel": "5", "items": []},
                  {"items": []}, 7, {"maxLevel": 1e300, "items": []}, {"maxLevel": 20},
                  {"maxLevel": 20, "items": {}}, {"maxLevel": 50.9, "items": [{"item": "nope"}]}])"),
        "t", registry, problems);
    const std::string level = "t: 'maxLevel' de 1 a 500";
    const std::string items = "t: un tramo sin 'items'";
    // The six level lines come from 0, 501, "5", the missing key, the bare 7 and 1e300. The 7 has
    // no items either yet gives just the level line, so the level is tested first. Both tiers at
    // 20 lack a list, and 'nope' costs its tier that entry alone.
    EXPECT_EQ(problems, (std::vector<std::string>{level, level, level, level, level, level, items, items,
                                                  "t: objeto 'nope' desconocido, o probabilidad/cantidad fuera de rango"}));
    ASSERT_EQ(tiers.size(), 3u);
    EXPECT_EQ(tiers[0].maxLevel, 10);
    EXPECT_TRUE(tiers[0].entries.empty());
    EXPECT_EQ(tiers[1].maxLevel, 50);  // truncated; kept with no entries
    EXPECT_TRUE(tiers[1].entries.empty());
    EXPECT_EQ(tiers[2].maxLevel, 100);
    ASSERT_EQ(tiers[2].entries.size(), 1u);

    struct Case {
        std::int32_t level;
        std::int32_t tier;
    };
    // The pick is the first tier whose maxLevel is not below the level: 10 still takes tier 10,
    // and 11 moves on to 50. A level above the last tier takes the last, so 400 gets 100.
    const Case cases[] = {{10, 10}, {11, 50}, {50, 50}, {51, 100}, {400, 100}, {1, 10}, {-5, 10}};
    for (const Case& c : cases) {
        const game::LootTier* tier = game::PickLootTier(tiers, c.level);
        ASSERT_NE(tier, nullptr);
        EXPECT_EQ(tier->maxLevel, c.tier) << c.level;
    }
    EXPECT_EQ(game::PickLootTier({}, 5), nullptr);
}

TEST(DungeonLoot, TheFileIsCheckedAsAWholeAndItsTiersReplaceTheOldOnes)
{
    const game::ItemRegistry registry = LootItems();
    struct Case {
        std::string text;
        const char* problem;  // null for none
        std::size_t tiers;
    };
    // The text "2" is not a number, so that format is ignored, whereas the number 2 is too new and
    // refuses the file. The last text is one byte over the size cap and is reported as unreadable,
    // not as bad JSON.
    const Case cases[] = {
        {R"({"format": 1, "tiers": [{"maxLevel": 5, "items": [{"item": "coin"}]}]})", nullptr, 1},
        {R"({"format": "2", "tiers": [{"maxLevel": 5, "items": []}]})", nullptr, 1},
        {R"({"format": 2, "tiers": [{"maxLevel": 5, "items": []}]})",
         "dungeon_loot.json: formato más nuevo que el del juego", 0},
        {R"({"tiers": {}})", "dungeon_loot.json: falta 'tiers'", 0},
        {R"([1])", "dungeon_loot.json: debe ser un {...}", 0},
        {std::string(kJsonFileCapBytes + 1, ' '), "dungeon_loot.json: no se pudo leer", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        TempFolder folder;
        const std::string path = folder.File("world/dungeon_loot.json");
        ASSERT_TRUE(WriteBytes(path, c.text));
        std::vector<game::LootTier> tiers(3);  // emptied first
        std::vector<std::string> problems;
        // A refused file returns false and leaves the vector empty, so the three old tiers do not
        // outlive a failed load.
        EXPECT_EQ(game::LoadDungeonLoot(tiers, path, registry, problems), c.tiers > 0);
        EXPECT_EQ(tiers.size(), c.tiers);
        EXPECT_EQ(problems, c.problem ? std::vector<std::string>{c.problem} : std::vector<std::string>{});
    }

    // A parse error names the parser's message without a position; a missing file cannot be read.
    TempFolder folder;
    ASSERT_TRUE(WriteBytes(folder.File("bad.json"), "{\"tiers\": [}"));
    std::vector<game::LootTier> tiers;
    std::vector<std::string> problems;
    EXPECT_FALSE(game::LoadDungeonLoot(tiers, folder.File("bad.json"), registry, problems));
    EXPECT_FALSE(game::LoadDungeonLoot(tiers, folder.File("none.json"), registry, problems));
    data::JsonValue ignored;
    data::JsonError error;
    // The parser is asked for its own message on the same broken text, so the expected line
    // follows the parser's wording.
    ASSERT_FALSE(data::ParseJson("{\"tiers\": [}", ignored, error));
    EXPECT_EQ(problems, (std::vector<std::string>{"dungeon_loot.json: " + error.message,
                                                  "dungeon_loot.json: no se pudo leer"}));
}

struct ChestLoad {
    game::ChestLoot chest;
    std::vector<std::string> problems;
    bool ok = false;
};

ChestLoad LoadChestText(const std::string& text)
{
    const game::ItemRegistry registry = LootItems();
    TempFolder folder;
    const std::string path = folder.File("world/chest_loot.json");
    // EXPECT and not ASSERT: the fatal macros return without a value, which does not compile in a
    // function that returns ChestLoad.
    EXPECT_TRUE(WriteBytes(path, text));
    ChestLoad load;
    load.ok = game::LoadChestLoot(load.chest, path, registry, load.problems);
    return load;
}

// One file mixes good parts with faults to show that faults are dropped singly and the load still
// succeeds. References are checked against the tables that survived: 'orcs' names 'empty', whose
// one tier was refused, and gets the same line as a reference to a table that does not exist.
TEST(ChestLoot, TablesReferencesAndExclusiveLootLoadWithTheirFaults)
{
    const ChestLoad load = LoadChestText(R"({
        "tables": {
            "ruin": [{"maxLevel": 10, "items": [{"item": "coin"}]}],
            "shipwreck": [{"maxLevel": 10, "items": [{"item": "gem"}]}],
            "dungeon_room": [{"maxLevel": 500, "items": [{"item": "coin", "count": [1, 3]}]}],
            "dungeon_secret": [{"maxLevel": 500, "items": [{"item": "gem"}]}],
            "camp": "coin",
            "empty": [{"maxLevel": 0, "items": []}],
            "twice": [{"maxLevel": 1, "items": []}],
            "twice": [{"maxLevel": 2, "items": []}, {"maxLevel": 3, "items": []}]
        },
        "structures": {"tower": "ruin", "hut": "camp", "well": 5, "tower": "shipwreck"},
        "factions": {"elves": "dungeon_room", "orcs": "empty"},
        "default": "dungeon_secret",
        "underwater": 7,
        "exclusive": {"crypt": [{"item": "sword"}, {"item": "nope"}], "cave": [{"item": "nope"}], "mine": 3}
    })");
    EXPECT_TRUE(load.ok);
    // Lines come in reading order: tables, structures, factions, exclusive loot. 'well' holds a
    // number, so its table name counts as empty. 'mine' holds a number too, but an exclusive list
    // of the wrong kind is left out without a line.
    EXPECT_EQ(load.problems, (std::vector<std::string>{
                                 "chest_loot.json: la tabla 'camp' debe ser una lista de tramos",
                                 "chest_loot.json (empty): 'maxLevel' de 1 a 500",
                                 "chest_loot.json: 'hut' usa la tabla 'camp', que no existe",
                                 "chest_loot.json: 'well' usa la tabla '', que no existe",
                                 "chest_loot.json: 'orcs' usa la tabla 'empty', que no existe",
                                 "chest_loot.json (exclusive crypt): objeto 'nope' desconocido, o "
                                 "probabilidad/cantidad fuera de rango",
                                 "chest_loot.json (exclusive cave): objeto 'nope' desconocido, o "
                                 "probabilidad/cantidad fuera de rango",
                             }));
    const game::ChestLoot& chest = load.chest;
    EXPECT_EQ(chest.tables.size(), 5u);
    for (const char* name : {"ruin", "shipwreck", "dungeon_room", "dungeon_secret", "twice"}) {
        EXPECT_EQ(chest.tables.count(name), 1u) << name;
    }
    EXPECT_EQ(chest.tables.at("twice").size(), 2u);  // the later list replaces the earlier
    EXPECT_EQ(chest.structureTables, (game::LootNameMap<std::string>{{"tower", "shipwreck"}}));
    EXPECT_EQ(chest.factionTables, (game::LootNameMap<std::string>{{"elves", "dungeon_room"}}));
    EXPECT_EQ(chest.defaultTable, "dungeon_secret");
    EXPECT_EQ(chest.underwaterTable, "shipwreck");  // not a text: the usual name, which exists
    // 'cave' lost its one entry and so gets no key, while 'crypt' keeps the sword that stood
    // beside a refused neighbour.
    ASSERT_EQ(chest.exclusive.size(), 1u);
    ASSERT_EQ(chest.exclusive.at("crypt").size(), 1u);
    EXPECT_EQ(chest.exclusive.at("crypt")[0].item, kSword);
}

TEST(ChestLoot, WithoutAValidTableNothingElseIsRead)
{
    const ChestLoad load = LoadChestText(R"({
        "tables": {"ruin": [{"maxLevel": 0, "items": []}], "shipwreck": {}},
        "structures": {"tower": "ruin"}, "default": "nothing"})");
    EXPECT_FALSE(load.ok);
    // The last line appears although the file has a 'tables' object, because neither table in it
    // survived. Reading stops there: the default 'nothing' brings no line of its own, and the name
    // stays at 'ruin'.
    EXPECT_EQ(load.problems, (std::vector<std::string>{
                                 "chest_loot.json (ruin): 'maxLevel' de 1 a 500",
                                 "chest_loot.json: la tabla 'shipwreck' debe ser una lista de tramos",
                                 "chest_loot.json: falta 'tables'",
                             }));
    EXPECT_TRUE(load.chest.tables.empty());
    EXPECT_TRUE(load.chest.structureTables.empty());
    EXPECT_EQ(load.chest.defaultTable, "ruin");

    EXPECT_EQ(LoadChestText(R"({"format": 3})").problems,
              std::vector<std::string>{"chest_loot.json: formato más nuevo que el del juego"});
    EXPECT_EQ(LoadChestText(R"({"tables": []})").problems, std::vector<std::string>{"chest_loot.json: falta 'tables'"});
}

// An unknown default is reported but not stored, so 'castle' leaves the built-in 'ruin' in place.
// An absent 'underwater' key is tested by its built-in name, which is why the line says
// 'shipwreck' though the file does not. Neither fault fails the load.
TEST(ChestLoot, MissingDefaultAndUnderwaterTablesKeepTheEarlierNames)
{
    const ChestLoad load = LoadChestText(
        R"({"tables": {"camp": [{"maxLevel": 5, "items": [{"item": "coin"}]}]}, "default": "castle"})");
    EXPECT_TRUE(load.ok);
    EXPECT_EQ(load.problems, (std::vector<std::string>{
                                 "chest_loot.json: la tabla de 'default' (castle) no existe",
                                 "chest_loot.json: la tabla de 'underwater' (shipwreck) no existe",
                             }));
    EXPECT_EQ(load.chest.defaultTable, "ruin");
    EXPECT_EQ(load.chest.underwaterTable, "shipwreck");
    // "ruin" is no table here, so a chest that falls back to it receives nothing.
    std::vector<game::ItemStack> slots(27);
    std::uint32_t random = 1;
    EXPECT_EQ(game::RollChestTable(load.chest, load.chest.defaultTable, 5, "", slots, random), 0);
    EXPECT_EQ(random, 1u);
}

// The fractions below are the state after each step divided by 2^32. The first step from 1 goes 1
// ^ 1<<13 = 8193, then 8193 ^ 8193<<5 = 270369. Multiplying and truncating turns a fraction into a
// choice: 0.616 x 27 is 16.6, so slot 16, and 0.467 x 8 is 3.7, so 2 + 3 coins.
TEST(LootRolls, EachEntryDrawsChanceCountAndSlotsInOrderFromTheSessionState)
{
    const std::vector<game::LootEntry> entries = {
        {kCoin, 1, 5, 1.0f},   // draws 270369 (given), 0.0157 (count 1), 0.616 (slot 16)
        {kGem, 1, 1, 0.05f},   // draws 0.0716: not below its chance, nothing
        {kGem, 3, 3, 1.0f},    // draws 0.558 (given), count 3, 0.147 (slot 3)
        {kCoin, 2, 9, 1.0f},   // draws 0.101 (given), 0.467 (count 2 + 3), 0.679 (slot 18, taken),
                               // 0.619 (slot 16, taken), 0.348 (slot 9)
    };
    std::vector<game::ItemStack> slots(27);
    // Takes the first slot that the last entry tries, which forces a new draw. Its second try
    // meets the coin placed in slot 16 and moves on as well: a taken slot is passed over even when
    // it holds the same item.
    slots[18] = Stack(kSword, 1);
    std::uint32_t random = 1;
    EXPECT_EQ(game::RollLootEntries(entries, slots, random), 3);
    // The entries use 3, 1, 3 and 5 draws. A failed chance ends its entry, but the third entry
    // draws a count although its range is 3 to 3; skipping that draw would shift the rolls after
    // it.
    EXPECT_EQ(random, 1495045943u);  // the twelfth step from state 1
    for (std::size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(i);
        switch (i) {
        case 3: EXPECT_EQ(slots[i].item, kGem); EXPECT_EQ(slots[i].count, 3); break;
        case 9: EXPECT_EQ(slots[i].item, kCoin); EXPECT_EQ(slots[i].count, 5); break;
        case 16: EXPECT_EQ(slots[i].item, kCoin); EXPECT_EQ(slots[i].count, 1); break;
        case 18: EXPECT_EQ(slots[i].item, kSword); EXPECT_EQ(slots[i].count, 1); break;
        default: EXPECT_TRUE(slots[i].IsEmpty());
        }
    }
}

TEST(LootRolls, FullContainersLoseTheEntryAndNoSlotsMeanNoDraw)
{
    const std::vector<game::LootEntry> entries = {{kCoin, 1, 1, 1.0f}};
    // Both slots taken (a count of 0 would count as empty): chance, count and two tries.
    std::vector<game::ItemStack> full = {Stack(kGem, 1), Stack(kSword, 1)};
    std::uint32_t random = 1;
    // The lost entry still moves the state by four steps, so later rolls from the same state
    // depend on it.
    EXPECT_EQ(game::RollLootEntries(entries, full, random), 0);
    EXPECT_EQ(random, 307599695u);  // the fourth step from state 1
    EXPECT_EQ(full[0].item, kGem);
    EXPECT_EQ(full[1].item, kSword);

    std::vector<game::ItemStack> none;
    random = 1;
    EXPECT_EQ(game::RollLootEntries(entries, none, random), 0);
    EXPECT_EQ(random, 1u);

    // A zero state starts from the fixed word, and an emptied slot (count 0) is free.
    std::vector<game::ItemStack> one = {Stack(kGem, 0)};
    random = 0;
    EXPECT_EQ(game::RollLootEntries(entries, one, random), 1);
    // Shifts and exclusive ors of zero give zero, so a state of 0 would stay there without the
    // replacement word.
    EXPECT_NE(random, 0u);
    EXPECT_EQ(one[0].item, kCoin);
    EXPECT_EQ(one[0].count, 1);
}

TEST(LootRolls, DungeonAndChestRollsPickTheTierAndAddTheExclusiveLoot)
{
    game::LootTables loot;
    // The first tier holds one entry and the second two, each with a chance of 1, so the number
    // placed tells which tier was rolled.
    loot.dungeonTiers = {{10, {{kCoin, 7, 7, 1.0f}}}, {50, {{kGem, 2, 2, 1.0f}, {kGem, 2, 2, 1.0f}}}};
    loot.chest.tables["dungeon_room"] = loot.dungeonTiers;
    loot.chest.exclusive["crypt"] = {{kSword, 1, 1, 1.0f}};

    struct Case {
        const char* table;  // null: the dungeon tiers
        std::int32_t level;
        const char* exclusive;
        int placed;
    };
    // 'crypt' adds its sword to the table's coin, 1 + 1 = 2. With the unknown table 'nowhere' the
    // sword still comes alone, and the unknown exclusive name 'tomb' adds nothing.
    const Case cases[] = {
        {nullptr, 5, "", 1},  {nullptr, 11, "", 2},          {nullptr, 900, "", 2},
        {"dungeon_room", 5, "crypt", 2}, {"dungeon_room", 20, "", 2}, {"nowhere", 5, "crypt", 1},
        {"dungeon_room", 5, "tomb", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.table ? c.table : "dungeon") << " " << c.level << " " << c.exclusive);
        std::vector<game::ItemStack> slots(27);
        std::uint32_t random = 1;
        const int placed = c.table ? game::RollChestTable(loot.chest, c.table, c.level, c.exclusive, slots, random)
                                   : game::RollDungeonLoot(loot.dungeonTiers, c.level, slots, random);
        EXPECT_EQ(placed, c.placed);
        // Counting filled slots shows that each placed entry has a slot of its own: the two gem
        // stacks of 2 are not merged into one of 4.
        int filled = 0;
        for (const game::ItemStack& slot : slots) {
            filled += slot.IsEmpty() ? 0 : 1;
        }
        EXPECT_EQ(filled, c.placed);
    }
    std::vector<game::ItemStack> slots(27);
    std::uint32_t random = 1;
    EXPECT_EQ(game::RollDungeonLoot({}, 5, slots, random), 0);
    EXPECT_EQ(game::RollExclusiveLoot(loot.chest, "", slots, random), 0);
    EXPECT_EQ(random, 1u);
}

}  // namespace
