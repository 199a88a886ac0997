/*
 * Checks the per-column lists that remember edited blocks as packed numbers. RecordBlockEdit files
 * an edit under its column, FindEditedBlock and FindEditInLists read it back, and
 * ApplyEditsToColumn writes a column's edits over freshly generated sections. The lists stay
 * sorted by cell with one entry per cell, whatever the order of the edits.
 */
#include "world/edit_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "world/world.h"
#include "world_fixture.h"

using world_testing::NewSections;
using world_testing::Pointers;

namespace {

// An entry is the height above y -448, then local z, local x and the block id, from the high bits
// down. For (33, 319, 64) that is height 767, z 0 and x 1 in column (1, 2).
TEST(EditLists, EntryPacksHeightLocalZLocalXAndId)
{
    EditLists lists;
    RecordBlockEdit(lists, -1, -448, -1, 41);
    RecordBlockEdit(lists, 33, 319, 64, 7);
    ASSERT_EQ(lists.size(), 2u);
    const EditList& a = lists.at(ColumnKey(-1, -1));
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0], (0u << 18) | (31u << 13) | (31u << 8) | 41u);
    const EditList& b = lists.at(ColumnKey(1, 2));
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0], (767u << 18) | (0u << 13) | (1u << 8) | 7u);
    // The position code is the entry without its low eight id bits, so two edits of one cell share
    // a code.
    EXPECT_EQ(EditPositionCode(b[0]), 767u * 1024u + 0u * 32u + 1u);
}

TEST(EditLists, OneEntryPerCellAndAirIsAnEdit)
{
    World world;
    RecordBlockEdit(world.blocks.editLists, 5, 70, 5, 3);
    RecordBlockEdit(world.blocks.editLists, 5, 70, 5, 9);
    RecordBlockEdit(world.blocks.editLists, 6, 70, 5, 0);
    // A value no edit here uses, so a lookup that fails can be seen to leave it alone.
    BlockId id = 99;
    ASSERT_TRUE(world.FindEditedBlock(5, 70, 5, id));
    EXPECT_EQ(id, 9);
    ASSERT_TRUE(world.FindEditedBlock(6, 70, 5, id));
    EXPECT_EQ(id, 0);
    EXPECT_EQ(world.blocks.editLists.at(ColumnKey(0, 0)).size(), 2u);
    id = 99;
    EXPECT_FALSE(world.FindEditedBlock(5, 71, 5, id));   // same column, other cell
    EXPECT_FALSE(world.FindEditedBlock(37, 70, 5, id));  // same local cell, other column
    // The world is 768 blocks high, so a height that wrapped round would land on the edited cell.
    EXPECT_FALSE(world.FindEditedBlock(5, 70 + 768, 5, id));
    EXPECT_EQ(id, 99);
}

TEST(EditLists, OutOfRangeHeightsAreIgnored)
{
    EditLists lists;
    // 320 and -449 lie one block past either end of the world. Not even an empty list may be left
    // behind for the column.
    for (std::int32_t y : {320, -449, 100000, -100000}) RecordBlockEdit(lists, 0, y, 0, 5);
    EXPECT_TRUE(lists.empty());
    World world;
    BlockId id = 0;
    EXPECT_FALSE(world.FindEditedBlock(0, 320, 0, id));
}

TEST(EditLists, EntriesStaySortedWhateverTheEditOrder)
{
    std::vector<std::array<std::int32_t, 3>> cells;
    for (std::int32_t y : {-448, -1, 0, 31, 32, 319})
        for (std::int32_t z : {-32, -31, -1})
            for (std::int32_t x : {0, 1, 30, 31}) cells.push_back({x, y, z});
    std::mt19937 random(12345);
    std::shuffle(cells.begin(), cells.end(), random);
    EditLists lists;
    // The id follows from x, so an entry that took the id of a neighbour in x shows up in the
    // lookup below.
    for (const auto& c : cells) RecordBlockEdit(lists, c[0], c[1], c[2], static_cast<BlockId>(1 + (c[0] & 7)));
    ASSERT_EQ(lists.size(), 1u);  // all in column (0, -1)
    const EditList& list = lists.at(ColumnKey(0, -1));
    EXPECT_EQ(list.size(), cells.size());
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
    // Equal codes would stand side by side in a sorted list, so comparing neighbours is enough to
    // find a cell with two entries.
    EXPECT_EQ(std::adjacent_find(list.begin(), list.end(),
                                 [](std::uint32_t a, std::uint32_t b) { return EditPositionCode(a) == EditPositionCode(b); }),
              list.end());
    for (const auto& c : cells) {
        BlockId id = 0;
        ASSERT_TRUE(FindEditInLists(lists, c[0], c[1], c[2], id));
        EXPECT_EQ(id, 1 + (c[0] & 7));
    }
}

TEST(EditLists, ApplySkipsMissingSectionsAndKeepsCounts)
{
    EditLists lists;
    RecordBlockEdit(lists, 2, 10, 3, 5);    // slot 14
    RecordBlockEdit(lists, 2, 40, 3, 6);    // slot 15, left out below
    RecordBlockEdit(lists, 2, -448, 3, 0);  // slot 0: dig a stone out
    RecordBlockEdit(lists, 40, 10, 3, 8);   // another column
    auto sections = NewSections(0, 0, (1u << 0) | (1u << 14));
    // Gives the dig something to remove, so the count has to go from 1 to 0.
    sections[0]->Set(2, 0, 3, 3);
    // Cleared so that the 1 expected later can come from the applied edit alone.
    sections[0]->dirty = 0;
    sections[14]->dirty = 0;
    ApplyEditsToColumn(lists, 0, 0, Pointers(sections));
    EXPECT_EQ(sections[14]->blocks[SectionIndex(2, 10, 3)], 5);
    EXPECT_EQ(sections[14]->nonAirCount, 1);
    EXPECT_EQ(sections[14]->dirty, 1);
    EXPECT_EQ(sections[0]->blocks[SectionIndex(2, 0, 3)], 0);
    EXPECT_EQ(sections[0]->nonAirCount, 0);
    EXPECT_EQ(sections[0]->dirty, 1);
    ApplyEditsToColumn(lists, 7, 7, Pointers(sections));  // no list: nothing happens
    EXPECT_EQ(sections[14]->nonAirCount, 1);
}

// The slot is the height above -448 divided by 32: y -1 gives 447 / 32 = 13 and y 0 gives 14.
TEST(EditLists, EditedSlotsAreThoseHoldingAnEntryOfTheColumn)
{
    EditLists lists;
    RecordBlockEdit(lists, 2, -448, 3, 5);  // slot 0
    RecordBlockEdit(lists, 2, -1, 3, 0);    // slot 13: air is an edit too
    RecordBlockEdit(lists, 31, 0, 31, 6);   // slot 14
    RecordBlockEdit(lists, 2, 319, 3, 7);   // slot 23
    RecordBlockEdit(lists, 40, 100, 3, 8);  // another column
    EXPECT_EQ(EditedSlotMask(lists, 0, 0), (1u << 0) | (1u << 13) | (1u << 14) | (1u << 23));
    EXPECT_EQ(EditedSlotMask(lists, 1, 0), 1u << 17);
    EXPECT_EQ(EditedSlotMask(lists, 5, 5), 0u);
}

TEST(EditLists, SetColumnEditsTakesTheListAndEmptyErases)
{
    World world;
    // Height 200 with local z 0, local x 1 and id 4, which in column (-3, 4) is the block at (-95,
    // -248, 128).
    EditList list = {(200u << 18) | (1u << 8) | 4u};
    SetColumnEdits(world.blocks.editLists, -3, 4, list);
    EXPECT_TRUE(list.empty());
    BlockId id = 0;
    ASSERT_TRUE(world.FindEditedBlock(-96 + 1, 200 - 448, 128, id));
    EXPECT_EQ(id, 4);
    EditList none;
    SetColumnEdits(world.blocks.editLists, -3, 4, none);
    // An empty list removes the column's entry from the map instead of storing an empty one.
    EXPECT_TRUE(world.blocks.editLists.empty());
    EXPECT_FALSE(world.FindEditedBlock(-96 + 1, 200 - 448, 128, id));
}

// The player's changes must survive the column being generated again from the seed.
TEST(EditLists, EditsSurviveARegeneratedColumn)
{
    world_testing::FakeColumnSource source;
    source.fill = [](std::int32_t, std::int32_t y, std::int32_t) -> BlockId {
        if (y < 60) return blocks::kStone;
        return y == 60 ? blocks::kGrass : 0;
    };
    World world;
    struct Edit {
        std::int32_t x, y, z;
        BlockId id;
    };
    const Edit edits[] = {
        {-20, 60, -5, 0},                  // dug out the grass
        {-20, 59, -5, 0},
        {-21, 61, -5, blocks::kPlanks},    // built on top
        {-10, 300, -30, blocks::kGlass},   // high up, in an otherwise empty slot
        {-1, -448, -1, 0},                 // the very bottom
        {-20, 10, -5, blocks::kStone},     // same as generated: still an edit
    };
    for (const Edit& e : edits) RecordBlockEdit(world.blocks.editLists, e.x, e.y, e.z, e.id);

    for (int round = 0; round < 2; ++round) {  // generate, then regenerate from scratch
        // New sections each round, so the edits can come from the lists alone and not from the
        // round before.
        auto sections = NewSections(-1, -1);
        source.GenerateColumn(-1, -1, Pointers(sections));
        ApplyEditsToColumn(world.blocks.editLists, -1, -1, Pointers(sections));
        // Needs a section in the slot of y, as it dereferences the pointer without a test.
        auto blockAt = [&](std::int32_t x, std::int32_t y, std::int32_t z) {
            return sections[SlotOfY(y)]->blocks[SectionIndex(LocalOf(x), LocalOf(y), LocalOf(z))];
        };
        for (const Edit& e : edits) EXPECT_EQ(blockAt(e.x, e.y, e.z), e.id) << round << ": " << e.x << "," << e.y;
        EXPECT_EQ(blockAt(-19, 60, -5), blocks::kGrass);
        EXPECT_EQ(blockAt(-20, 58, -5), blocks::kStone);
        // Slot 15 starts at y 32, so stone and grass fill 29 layers of 1024 blocks. Two blocks dug
        // out and one plank added make 29695.
        EXPECT_EQ(sections[SlotOfY(60)]->nonAirCount, 32 * 32 * (60 - 32 + 1) - 2 + 1);
        EXPECT_EQ(sections[SlotOfY(300)]->nonAirCount, 1);
        EXPECT_EQ(sections[0]->nonAirCount, 32 * 32 * 32 - 1);
    }
}

}  // namespace
