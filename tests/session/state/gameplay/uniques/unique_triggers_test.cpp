// Trigger names become block or item ids once per load; names that resolve to nothing are
// reported and left out, and a trigger left with no id at all matches no event.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/definitions/creature_species.h"
#include "session/state/gameplay/uniques/unique_triggers.h"
#include "support/shipped_item_registry.h"
#include "support/joined_lines.h"
#include "world/block_ids.h"

namespace {

using testing_support::JoinedLines;

// Builds a species with a valid unique section. The three tests vary only the id, trigger kind,
// names and level; the count of 3 and the window of 2.5 minutes are the same throughout.
game::CreatureSpecies Unique(const char* id, std::uint8_t trigger, std::vector<std::string> what, int level = 1)
{
    game::CreatureSpecies species;
    // Must come before the assignments below, since it sets up the whole species and they override
    // parts of it.
    game::InitCreatureSpecies(species);
    species.id = id;
    species.stats.level = level;
    species.unique.valid = true;
    species.unique.biomes = {"desert"};
    species.unique.trigger = trigger;
    species.unique.triggerWhat = std::move(what);
    species.unique.triggerCount = 3;
    species.unique.triggerMinutes = 2.5f;
    return species;
}

// Dereferences the lookup unchecked, so it may be used only with names that are known blocks.
std::uint16_t Block(const char* name) { return *LookupBlockName(name); }

TEST(UniqueTriggers, OneTriggerPerValidUniqueWithATrigger)
{
    std::vector<game::CreatureSpecies> species;
    species.push_back(Unique("sand_king", game::kUniqueTriggerBreak, {"sand", "stone"}, 40));
    species.push_back(Unique("quiet_one", 0, {}));  // unique, but wakes on its own
    species.push_back(Unique("broken_one", game::kUniqueTriggerThrow, {"gem_soul"}));
    species.back().unique.valid = false;  // its section failed: it takes part nowhere
    species.push_back(Unique("offered", game::kUniqueTriggerAltar, {"gem_soul"}));
    species.push_back(Unique("boomer", game::kUniqueTriggerExplode, {}));

    game::UniqueTable table;
    // More entries than the three expected, so any left over from the old list would show in the
    // size.
    table.triggers.resize(5);  // an earlier load's list is replaced
    std::vector<std::string> problems;
    game::ResolveUniqueTriggers(table, species, ShippedItemRegistry(), problems);
    EXPECT_TRUE(problems.empty()) << JoinedLines(problems);
    // Five species give three triggers: "quiet_one" has trigger kind 0 and "broken_one" is marked
    // invalid.
    ASSERT_EQ(table.triggers.size(), 3u);

    const game::UniqueTrigger& sand = table.triggers[0];
    // The index points into the species list, not the trigger list. The two part ways after
    // skipped species: the second trigger below has species index 3.
    EXPECT_EQ(sand.speciesIndex, 0);
    EXPECT_EQ(sand.speciesId, "sand_king");
    EXPECT_EQ(sand.biomes, std::vector<std::string>{"desert"});
    EXPECT_EQ(sand.kind, game::kUniqueTriggerBreak);
    // Resolved ids follow the order of the names in the species.
    EXPECT_EQ(sand.ids, (std::vector<std::uint16_t>{Block("sand"), Block("stone")}));
    EXPECT_EQ(sand.triggerCount, 3);
    EXPECT_EQ(sand.baseLevel, 40);
    // The window is converted from minutes to seconds: 2.5 x 60 = 150.
    EXPECT_DOUBLE_EQ(sand.windowSeconds, 150.0);
    // No event has been counted yet right after a load.
    EXPECT_TRUE(sand.eventTimes.empty());

    EXPECT_EQ(table.triggers[1].speciesIndex, 3);
    EXPECT_EQ(table.triggers[1].ids, std::vector<std::uint16_t>{ShippedItemId("gem_soul")});
    EXPECT_EQ(table.triggers[2].speciesIndex, 4);
    // An explosion has no names to resolve, so an empty list is its normal state and brings no
    // problem line.
    EXPECT_TRUE(table.triggers[2].ids.empty());
}

TEST(UniqueTriggers, UnknownNamesAreReportedAndLeftOut)
{
    std::vector<game::CreatureSpecies> species;
    // "raw_meat" is an item, not a block; "stone" is both, and a break trigger wants blocks.
    species.push_back(Unique("digger", game::kUniqueTriggerBreak, {"raw_meat", "stone"}));
    // "raw_meat" is refused for the break trigger but accepted here: the trigger kind decides
    // whether a name is looked up among blocks or items.
    species.push_back(Unique("thrown", game::kUniqueTriggerThrow, {"no_such_item", "raw_meat"}));
    game::UniqueTable table;
    std::vector<std::string> problems;
    game::ResolveUniqueTriggers(table, species, ShippedItemRegistry(), problems);
    // Each line names the species' file by its id, and says "bloque" or "objeto" according to the
    // table that was searched.
    EXPECT_EQ(JoinedLines(problems), "mobs/digger.json: 'unique.trigger.what': no hay bloque 'raw_meat'\n"
                                     "mobs/thrown.json: 'unique.trigger.what': no hay objeto 'no_such_item'\n");
    // One bad name costs only that name; both triggers stay with the ids that did resolve.
    ASSERT_EQ(table.triggers.size(), 2u);
    EXPECT_EQ(table.triggers[0].ids, std::vector<std::uint16_t>{Block("stone")});
    EXPECT_EQ(table.triggers[1].ids, std::vector<std::uint16_t>{ShippedItemId("raw_meat")});
}

// An empty id list has two meanings: an explosion that counts every event, and a trigger whose
// names all failed. The matchesNothing flag tells them apart; without it a misspelt name would let
// any block or item wake the unique.
TEST(UniqueTriggers, ATriggerWithNoResolvedNameMatchesNothing)
{
    std::vector<game::CreatureSpecies> species;
    species.push_back(Unique("lost", game::kUniqueTriggerBreak, {"no_such_block"}));
    species.push_back(Unique("boomer", game::kUniqueTriggerExplode, {}));
    species.push_back(Unique("miner", game::kUniqueTriggerBreak, {"stone"}));
    species.push_back(Unique("burnt", game::kUniqueTriggerThrow, {"no_such_item"}));
    species.push_back(Unique("unoffered", game::kUniqueTriggerAltar, {"no_such_gift"}));
    game::UniqueTable table;
    std::vector<std::string> problems;
    game::ResolveUniqueTriggers(table, species, ShippedItemRegistry(), problems);
    EXPECT_EQ(JoinedLines(problems), "mobs/lost.json: 'unique.trigger.what': no hay bloque 'no_such_block'\n"
                                     "mobs/burnt.json: 'unique.trigger.what': no hay objeto 'no_such_item'\n"
                                     "mobs/unoffered.json: 'unique.trigger.what': no hay objeto 'no_such_gift'\n");
    // Triggers without a single resolved id stay in the list, so here the positions still agree
    // with the species.
    ASSERT_EQ(table.triggers.size(), 5u);
    // Thrown or offered, no item wakes a unique whose every item name is unknown.
    for (const std::size_t index : {std::size_t{3}, std::size_t{4}}) {
        EXPECT_TRUE(table.triggers[index].matchesNothing) << index;
        for (const char* item : {"raw_meat", "gem_soul"})
            EXPECT_FALSE(game::UniqueTriggerAccepts(table.triggers[index], ShippedItemId(item))) << item;
    }

    const game::UniqueTrigger& lost = table.triggers[0];
    EXPECT_TRUE(lost.ids.empty());
    EXPECT_TRUE(lost.matchesNothing);
    // Common blocks are tried because a plain test for an empty list would let all of them
    // through.
    for (const char* block : {"stone", "dirt", "sand"})
        EXPECT_FALSE(game::UniqueTriggerAccepts(lost, Block(block))) << block;

    // An explosion names nothing and counts every event; a listed block counts only itself.
    EXPECT_FALSE(table.triggers[1].matchesNothing);
    // With no list to compare against, even id 0 is accepted.
    EXPECT_TRUE(game::UniqueTriggerAccepts(table.triggers[1], 0));
    EXPECT_TRUE(game::UniqueTriggerAccepts(table.triggers[2], Block("stone")));
    EXPECT_FALSE(game::UniqueTriggerAccepts(table.triggers[2], Block("dirt")));
}

}  // namespace
