/*
 * Checks how one item stack is turned into JSON and back: a single object, an array of slots, and
 * the extras such as sculpt, wear, rarity and affixes. The fixture offers four known items and a
 * set of rarity rules that a test can detach from the registry. Reading is forgiving, so a bad
 * value gets a default, is skipped or is counted as dropped, depending on which function reads it.
 * The writing tests compare exact text, which fixes the order of the members and which of them are
 * left out.
 */
#include "saves/item_stack_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json_value.h"
#include "core/json_writer.h"
#include "saves/hero_test_items.h"

namespace {

using namespace hero_test;

data::JsonValue Parse(const std::string& text)
{
    data::JsonValue value;
    data::JsonError error;
    EXPECT_TRUE(data::ParseJson(text, value, error)) << text << ": " << error.message;
    return value;
}

// The registry only points at the rules, so both belong to the fixture. The rules are declared
// first and therefore destroyed last, which keeps the pointer good for the registry's whole life.
class ItemStackFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FillRegistry(registry));
        registry.rarity = &rules;
    }
    game::RarityRules rules = MakeRarityRules();
    game::ItemRegistry registry;
};

TEST_F(ItemStackFile, OneObjectTakesEachNumberOnlyWholeAndInRange)
{
    struct Case {
        const char* json;
        std::uint16_t count;
        std::uint8_t level;
        std::uint8_t wear;
    };
    // A count that is zero, not whole or too big for 16 bits becomes 1, while 150 is a usable
    // number and is cut to the 99 that a stone stack holds. 2.0 counts as whole. Levels are taken
    // from 0 to 20 and wear from 0 to 7; anything else gives 0, not the nearest limit.
    const Case cases[] = {
        {R"({"item": "stone", "count": 0})", 1, 0, 0},
        {R"({"item": "stone", "count": 70000})", 1, 0, 0},
        {R"({"item": "stone", "count": 2.5})", 1, 0, 0},
        {R"({"item": "stone", "count": 2.0, "level": 20})", 2, 20, 0},
        {R"({"item": "stone", "count": 150})", 99, 0, 0},
        {R"({"item": "stone", "level": 21})", 1, 0, 0},
        {R"({"item": "stone", "level": -1})", 1, 0, 0},
        {R"({"item": "stone", "level": 3.5})", 1, 0, 0},
        {R"({"item": "stone", "wear": 7})", 1, 0, 7},
        {R"({"item": "stone", "wear": 8})", 1, 0, 0},
    };
    for (const Case& c : cases) {
        game::ItemStack stack;
        // Left over from an earlier use, as it were: cases without "wear" expect 0, so reading
        // must reset the field and not just skip it.
        stack.wear = 5;
        ASSERT_TRUE(ReadItemStack(Parse(c.json), registry, stack)) << c.json;
        EXPECT_EQ(stack.item, kStone) << c.json;
        EXPECT_EQ(stack.count, c.count) << c.json;
        EXPECT_EQ(stack.level, c.level) << c.json;
        EXPECT_EQ(stack.wear, c.wear) << c.json;
    }
}

TEST_F(ItemStackFile, AnUnregisteredItemLeavesTheStackAsItWas)
{
    game::ItemStack stack;
    stack.item = kRing;
    stack.count = 1;
    stack.level = 4;
    // Item names are compared with case, so "Stone" does not find "stone". The call must decide
    // this before it touches the stack, since the old level is still expected afterwards.
    EXPECT_FALSE(ReadItemStack(Parse(R"({"item": "Stone", "count": 3})"), registry, stack));
    EXPECT_FALSE(ReadItemStack(Parse(R"({"item": 5, "count": 3})"), registry, stack));
    EXPECT_EQ(stack.item, kRing);
    EXPECT_EQ(stack.level, 4);
}

TEST_F(ItemStackFile, SculptTextsAreCheckedBeforeTheyAreTaken)
{
    const std::string longest(2048, 'A');
    struct Case {
        std::string sculpt;
        bool taken;
    };
    // Texts of 8 and 2048 characters are taken, those of 7 and 2056 are not, and "g" is no
    // hexadecimal digit. A refused text does not fail the read: the stack is accepted with its old
    // sculpt cleared.
    const Case cases[] = {
        {"0123abcd", true}, {longest, true},      {std::string(7, 'a'), false},
        {std::string(2056, 'a'), false}, {"", false}, {"0123abcg", false},
    };
    for (const Case& c : cases) {
        game::ItemStack stack;
        stack.sculpt = "keep";
        ASSERT_TRUE(ReadItemStack(Parse(R"({"item": "stone", "sculpt": ")" + c.sculpt + "\"}"), registry, stack));
        EXPECT_EQ(stack.sculpt, c.taken ? c.sculpt : std::string()) << c.sculpt.size();
    }
}

TEST_F(ItemStackFile, SlotArraysSkipBadEntriesKeepMissingItemsAndEmptyARepeatedSlot)
{
    // Counts of 0 and 2.5 lose the whole entry here, where a single object would get count 1. The
    // second entry for slot 10 replaces the first completely, so the helmet's level, wear and
    // sculpt must not show on the stone.
    const data::JsonValue array = Parse(R"([
        {"slot": 64, "item": "stone", "count": 1},
        {"slot": -1, "item": "stone", "count": 1},
        {"slot": 1, "item": "stone", "count": 0},
        {"slot": 2, "item": "stone", "count": 2.5},
        {"slot": 10, "item": "helmet", "count": 1, "level": 3, "wear": 2, "sculpt": "00112233"},
        {"slot": 10, "item": "stone", "count": 4},
        {"slot": 3, "item": "gone", "count": 3.0, "x": 2.5},
        7
    ])");
    std::vector<game::ItemStack> stacks(5);
    int missing = 0;
    std::vector<data::JsonValue> kept;
    ReadItemStackSlots(array, registry, stacks, missing, &kept);
    // The list grew from 5 to 11 to hold slot 10. The refused slot 64 did not make it grow.
    ASSERT_EQ(stacks.size(), 11u);
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_TRUE(stacks[i].IsEmpty()) << i;
    EXPECT_EQ(stacks[10].item, kStone);
    EXPECT_EQ(stacks[10].count, 4);
    EXPECT_EQ(stacks[10].level, 0);
    EXPECT_EQ(stacks[10].wear, 0);
    EXPECT_TRUE(stacks[10].sculpt.empty());
    EXPECT_EQ(missing, 1);
    ASSERT_EQ(kept.size(), 1u);
    data::JsonTextWriter writer;
    WriteJsonValue(writer, kept[0]);
    // The entry of the unknown item is kept whole, with the member "x" that means nothing here, so
    // it can be written again later. Only the number's form changes, from 3.0 to 3.
    EXPECT_EQ(writer.output, "{ \"slot\": 3, \"item\": \"gone\", \"count\": 3, \"x\": 2.5 }\n");
}

TEST_F(ItemStackFile, RarityAndAffixesAreCountedWhenTheyCannotBePlaced)
{
    struct Case {
        const char* json;
        int dropped;
        std::uint8_t rarity;
        std::uint8_t firstAffix;
    };
    // Rarities count from 0, so "rare" is 1. Affixes are stored one higher than their place in the
    // rules, with 0 for none: "armor" is 1 and "health" is 2. The unknown "luck" is dropped and
    // leaves no gap, so "armor" takes the first place. Of six affixes five fit and one is counted.
    // For stone nothing is counted, not even an unknown rarity.
    const Case cases[] = {
        {R"({"item": "ring", "rarity": "rare", "affixes": [{"stat": "health", "roll": 0.5}]})", 0, 1, 2},
        {R"({"item": "ring", "rarity": "mythic"})", 1, 0, 0},
        {R"({"item": "ring", "affixes": [{"stat": "luck", "roll": 1}, {"stat": "armor", "roll": 1}]})", 1, 0, 1},
        {R"({"item": "ring", "affixes": [{"stat": "armor"}, {"stat": "armor"}, {"stat": "armor"},
             {"stat": "armor"}, {"stat": "armor"}, {"stat": "armor"}]})", 1, 0, 1},
        {R"({"item": "stone", "rarity": "mythic", "affixes": [{"stat": "armor"}]})", 0, 0, 0},
    };
    for (const Case& c : cases) {
        const data::JsonValue object = Parse(c.json);
        game::ItemStack stack;
        stack.item = registry.FindByName(object.GetString("item", ""));
        stack.count = 1;
        EXPECT_EQ(ReadItemStackExtras(object, registry, stack), c.dropped) << c.json;
        EXPECT_EQ(stack.rarity, c.rarity) << c.json;
        EXPECT_EQ(stack.affixes[0], c.firstAffix) << c.json;
    }
    registry.rarity = nullptr;
    game::ItemStack stack;
    stack.item = kRing;
    EXPECT_EQ(ReadItemStackExtras(Parse(R"({"rarity": "rare", "affixes": [{"stat": "armor"}, {"stat": "x"}]})"),
                                  registry, stack),
              3);
}

TEST_F(ItemStackFile, EveryRollByteSurvivesAWriteAndARead)
{
    // A roll is kept as a byte but written as a fraction of 255. Byte 128 is written as 0.5019608,
    // and that times 255 must come back as 128, so the digits written and the rounding on reading
    // have to fit together for all 256 values.
    for (int byte = 0; byte <= 255; ++byte) {
        game::ItemStack stack;
        stack.item = kRing;
        stack.count = 1;
        stack.rarity = 2;
        stack.affixes[0] = 2;
        stack.affixRolls[0] = static_cast<std::uint8_t>(byte);
        data::JsonTextWriter writer;
        data::BeginJsonObject(writer, true);
        WriteItemStackExtras(writer, stack, registry);
        data::EndJsonContainer(writer, '}');
        game::ItemStack read;
        read.item = kRing;
        EXPECT_EQ(ReadItemStackExtras(Parse(writer.output), registry, read), 0);
        EXPECT_EQ(read.affixRolls[0], byte) << writer.output;
        EXPECT_EQ(read.rarity, 2);
        if (byte == 128) {
            EXPECT_EQ(writer.output, "{ \"rarity\": \"epic\", \"affixes\": [{ \"stat\": \"health\", \"roll\": 0.5019608 }] }\n");
        }
    }
}

// Here the nearest limit is taken, unlike for level and wear: 1.7 is stored as 255 and -0.2 as 0.
TEST_F(ItemStackFile, RollsOutsideZeroToOneAreClamped)
{
    game::ItemStack stack;
    stack.item = kRing;
    ReadItemStackExtras(Parse(R"({"affixes": [{"stat": "armor", "roll": 1.7}, {"stat": "armor", "roll": -0.2}]})"),
                        registry, stack);
    EXPECT_EQ(stack.affixRolls[0], 255);
    EXPECT_EQ(stack.affixRolls[1], 0);
}

TEST_F(ItemStackFile, WithoutRarityRulesOnlySculptAndWearAreWritten)
{
    game::ItemStack stack;
    stack.item = kRing;
    stack.count = 1;
    stack.rarity = 1;
    stack.affixes[0] = 1;
    stack.wear = 3;
    stack.sculpt = "abcdef01";
    // Rarity and affix names come from the rules, so without them the numbers in the stack cannot
    // be turned into text and are left out. Sculpt and wear need no lookup.
    registry.rarity = nullptr;
    data::JsonTextWriter writer;
    data::BeginJsonObject(writer, true);
    WriteItemStackExtras(writer, stack, registry);
    data::EndJsonContainer(writer, '}');
    EXPECT_EQ(writer.output, "{ \"sculpt\": \"abcdef01\", \"wear\": 3 }\n");
}

// The slot objects of every container file (inventory, chests, boat cargo): "slot" first, then
// "item", "count", "level" and the extras, in this order, each only when it is set.
TEST_F(ItemStackFile, ASlotObjectKeepsItsMembersInTheirOrder)
{
    game::ItemStack plain;
    plain.item = kRing;
    plain.count = 1;
    game::ItemStack full = plain;
    full.level = 4;
    full.sculpt = "abcdef01";
    full.wear = 3;
    full.rarity = 2;
    full.affixes[0] = 2;
    full.affixRolls[0] = 255;
    struct Case {
        std::size_t slot;
        game::ItemStack stack;
        const char* text;
    };
    // Between them the two cases cover a stack with nothing optional set and one with every
    // member, in slot 63, the last before the refused 64. The full roll of 255 is written as 1,
    // without decimals.
    for (const Case& c : {Case{0, plain, "{ \"slot\": 0, \"item\": \"ring\", \"count\": 1 }\n"},
                          Case{63, full,
                               "{ \"slot\": 63, \"item\": \"ring\", \"count\": 1, \"level\": 4, \"sculpt\": "
                               "\"abcdef01\", \"wear\": 3, \"rarity\": \"epic\", \"affixes\": [{ \"stat\": "
                               "\"health\", \"roll\": 1 }] }\n"}}) {
        data::JsonTextWriter writer;
        WriteItemStackSlot(writer, c.slot, c.stack, registry);
        EXPECT_EQ(writer.output, c.text);
    }
}

}  // namespace
