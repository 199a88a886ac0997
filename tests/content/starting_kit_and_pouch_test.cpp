/*
 * Checks the two readers that prepare what a player carries: LoadStartingKit, which puts the
 * listed items into an inventory, and LoadPouchRules, which returns the set of items that belong
 * in the pouch. Both are driven by tables of cases, each with its own temporary folder and, where
 * the case has a text, a file written there. The registry has to be filled before either reader
 * runs, since item names are looked up in it. The last test joins the parts by handing a loaded
 * pouch set to an inventory and watching where added items land.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "content/pouch_rules.h"
#include "content/starting_kit.h"
#include "inventory_test_items.h"
#include "support/temp_folder.h"

namespace {

using namespace inventory_test;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// One expected total over the whole inventory. A count of 0 states that a refused entry must leave
// nothing.
struct HeldCount {
    std::uint16_t item;
    std::uint32_t count;
};

TEST(StartingKit, ReaderCases)
{
    struct Case {
        const char* name;
        std::optional<std::string> file;  // none: no file
        // Compared as a whole vector, so the order of the lines counts too: they follow the order
        // of the entries in the file.
        std::vector<std::string> problems;
        std::vector<HeldCount> held;
    };
    // Column 12 in the broken JSON case counts from 1: the bracket that opens the list is
    // character 11 and the stray brace is the next. In the long case 2.9 is cut to 2 and the text
    // "3" falls back to 1 without a line, while 0, 10000 and 1e300 are refused and 9999 is
    // accepted. The bare 5 is reported as an unknown item with an empty name. Stick and gem take a
    // slot each, so planks get 34 * 99 = 3366 and 6633 are lost.
    const Case cases[] = {
        {"missing file", std::nullopt, {"player/starting_kit.json: no se pudo leer"}, {}},
        {"broken JSON", std::string("{\"items\": [}"),
         {"player/starting_kit.json:1:12: valor no reconocido"}, {}},
        {"items is an object", std::string("{\"items\": {\"id\": \"stick\"}}"),
         {"player/starting_kit.json: falta la lista 'items'"}, {}},
        {"a list at the top", std::string("[{\"id\": \"stick\"}]"),
         {"player/starting_kit.json: falta la lista 'items'"}, {}},
        {"an empty list", std::string("{\"items\": []}"), {}, {}},
        {"entries: truncated, out of range, unknown, no object, huge, a count that is no number",
         std::string("{\"items\": [{\"id\": \"stick\", \"count\": 2.9}, {\"id\": \"stone\", \"count\": 0},"
                     " {\"id\": \"planks\", \"count\": 10000}, {\"id\": \"nope\"}, 5,"
                     " {\"id\": \"iron_ore\", \"count\": 1e300}, {\"id\": \"gem\", \"count\": \"3\"},"
                     " {\"id\": \"planks\", \"count\": 9999}]}"),
         {"player/starting_kit.json: cantidad fuera de rango para 'stone'",
          "player/starting_kit.json: cantidad fuera de rango para 'planks'",
          "player/starting_kit.json: objeto desconocido 'nope'", "player/starting_kit.json: objeto desconocido ''",
          "player/starting_kit.json: cantidad fuera de rango para 'iron_ore'"},
         // 9999 planks fill the 34 slots left and the rest is dropped silently.
         {{kStick, 2}, {kGem, 1}, {kStone, 0}, {kIronOre, 0}, {kPlanks, 34 * 99}}},
        {"coins land in slots while the coin items are unset", std::string("{\"items\": [{\"id\": \"copper_coin\", "
                                                                          "\"count\": 50}]}"),
         {}, {{kCopper, 50}}},
    };
    game::ItemRegistry registry;
    // ASSERT, because without the test items each name would be unknown and all the cases would
    // fail for the wrong reason.
    ASSERT_TRUE(FillTestRegistry(registry));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.File("player/starting_kit.json");
        if (c.file) {
            ASSERT_TRUE(WriteBytes(path, *c.file));
        }
        game::Inventory inventory;
        std::vector<std::string> problems;
        game::LoadStartingKit(path, registry, inventory, problems);
        EXPECT_EQ(problems, c.problems);
        std::uint32_t total = 0;
        for (const HeldCount& held : c.held) {
            EXPECT_EQ(inventory.CountPlain(held.item), held.count) << held.item;
            total += held.count;
        }
        // Adding up the slots themselves catches items that no row of `held` names, which the
        // checks by item would miss.
        std::uint32_t inSlots = 0;
        for (const game::ItemStack& slot : inventory.slots) {
            inSlots += slot.count;
        }
        EXPECT_EQ(inSlots, total);
        // Holds for the coin case too: its 50 coins are found in the slots, and none are turned
        // into purse money.
        EXPECT_EQ(inventory.purse, 0u);
    }
}

TEST(PouchRules, ReaderCases)
{
    struct Case {
        const char* name;
        std::optional<std::string> file;
        // False passes a null grade table, which leaves the reader without any block to take
        // default ores from.
        bool withGrades;
        std::vector<std::string> problems;
        // Written in any order, since the expected list is sorted before it is compared.
        std::vector<std::uint16_t> items;  // the set bits
    };
    // The default ores and the extras add up: with "ores" given as 1 the iron ore stays beside
    // stick and planks, and only a real false removes it. A broken file or a list at the top
    // counts as no file for the result, but just the broken one gives a line.
    const Case cases[] = {
        {"no file: the drops of the blocks that need a grade", std::nullopt, true, {}, {kIronOre}},
        {"no file and no grades: empty", std::nullopt, false, {}, {}},
        {"ores as a number stays on; an unknown extra is reported, the others apply",
         std::string("{\"ores\": 1, \"extra\": [\"stick\", \"nope\", \"planks\"]}"), true,
         {"equipment/pouch.json: objeto desconocido 'nope'"}, {kIronOre, kStick, kPlanks}},
        {"ores off and extra as a string", std::string("{\"ores\": false, \"extra\": \"stick\"}"), true, {}, {}},
        {"an extra that is no string", std::string("{\"ores\": false, \"extra\": [\"gem\", 5]}"), true,
         {"equipment/pouch.json: objeto desconocido ''"}, {kGem}},
        {"broken JSON keeps the default", std::string("{\"ores\": fals}"), true,
         {"equipment/pouch.json: literal no reconocido"}, {kIronOre}},
        {"a list at the top keeps the default", std::string("[\"stick\"]"), true, {}, {kIronOre}},
    };
    game::ItemRegistry registry;
    ASSERT_TRUE(FillTestRegistry(registry));
    // Iron ore drops its item; coal ore needs a grade too but no item names it.
    ASSERT_TRUE(registry.SetBlockDrop(blocks::kIronOre, kIronOre));
    // The braces set every grade to 0, so iron ore and coal ore are the only blocks here that need
    // one.
    game::MiningGradeTable grades{};
    grades[blocks::kIronOre] = 2;
    grades[blocks::kCoalOre] = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.File("equipment/pouch.json");
        if (c.file) {
            ASSERT_TRUE(WriteBytes(path, *c.file));
        }
        std::vector<std::string> problems;
        const game::PouchItemSet set = game::LoadPouchRules(path, registry, c.withGrades ? &grades : nullptr, problems);
        EXPECT_EQ(problems, c.problems);
        // The set has one bit per registered item even when the file is missing or broken.
        ASSERT_EQ(set.bits.size(), registry.Count());
        std::vector<std::uint16_t> items;
        // Walking the ids upwards gives a sorted list, which is why only the expected side needs
        // sorting.
        for (std::uint16_t i = 0; i < set.bits.size(); ++i) {
            if (set.Test(i)) {
                items.push_back(i);
            }
        }
        std::vector<std::uint16_t> expected = c.items;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(items, expected);
    }
}

TEST(PouchRules, ThePouchSetSendsItemsToThePouchFirst)
{
    game::ItemRegistry registry;
    ASSERT_TRUE(FillTestRegistry(registry));
    TempFolder folder;
    const std::string path = folder.File("equipment/pouch.json");
    // With the ores off, stick is the only item in the set, so the planks below serve as the
    // counterexample.
    ASSERT_TRUE(WriteBytes(path, "{\"ores\": false, \"extra\": [\"stick\"]}"));
    std::vector<std::string> problems;
    game::Inventory inventory;
    inventory.pouchItems = game::LoadPouchRules(path, registry, nullptr, problems);
    inventory.equipment[game::kPouchPosition].item = kPouch9;
    inventory.equipment[game::kPouchPosition].count = 1;
    // The pouch was written straight into the equipment array, so the capacity is brought up to
    // date by hand before anything is added.
    inventory.UpdateBagCapacity(registry);
    EXPECT_EQ(inventory.AddItems(kStick, 5, registry), 0u);
    // The sticks go to slot 90 although slot 0 is still free. The planks, which are not in the
    // set, then take slot 0.
    EXPECT_EQ(inventory.slots[90].count, 5);
    EXPECT_EQ(inventory.AddItems(kPlanks, 5, registry), 0u);
    EXPECT_EQ(inventory.slots[0].count, 5);
    // An id beyond the set's length counts as not set.
    EXPECT_FALSE(inventory.pouchItems.Test(kItemCount));
}

}  // namespace
