/*
 * Checks the block reads and writes that generation code makes through a column view. What they
 * accept depends on per-thread state: deepRange selects the heights below or above y 0,
 * heightLimit caps the upper part, and a leaf tint can replace the leaves a tree writes. Refused
 * reads give air and refused writes change nothing. Each test that touches this state creates a
 * guard first, then sets the mode it needs before using the view.
 */
#include "worldgen/generation_access.h"

#include <gtest/gtest.h>

#include <thread>

#include "column_fixture.h"

namespace {

TEST(GenerationAccess, RangeFollowsTheThreadsMode)
{
    GenerationStateGuard guard;
    // The test writes as deep as y -448, so it asks for the slots from 0 to the last one.
    TestColumn column(0, 0, 0, kColumnSlotCount - 1);
    // Both blocks go straight into the section arrays, past the range check, so each is stored
    // whichever mode is on. y -1 is the top layer, local 31, of the section below y 0.
    column.slots[kSlotOfYZero - 1]->blocks[SectionIndex(3, 31, 4)] = blocks::kStone;  // y -1
    column.slots[kSlotOfYZero]->blocks[SectionIndex(3, 0, 4)] = blocks::kDirt;         // y 0

    threadGeneration.deepRange = false;
    threadGeneration.heightLimit = 320;
    EXPECT_EQ(GetColumnBlock(column.Origin(), 3, -1, 4), blocks::kAir);
    EXPECT_EQ(GetColumnBlock(column.Origin(), 3, 0, 4), blocks::kDirt);

    // The two ranges exclude each other: in deep mode the dirt at y 0 is still stored but reads as
    // air, and the write at y 5 is dropped.
    threadGeneration.deepRange = true;
    EXPECT_EQ(GetColumnBlock(column.Origin(), 3, -1, 4), blocks::kStone);
    EXPECT_EQ(GetColumnBlock(column.Origin(), 3, 0, 4), blocks::kAir);
    SetColumnBlock(column.Origin(), 3, 5, 4, blocks::kSand);
    EXPECT_EQ(column.At(3, 5, 4), blocks::kAir);
    SetColumnBlock(column.Origin(), 3, -448, 4, blocks::kSand);
    EXPECT_EQ(column.At(3, -448, 4), blocks::kSand);
}

TEST(GenerationAccess, WritesStopAtTheHeightLimitAndTheColumnEdge)
{
    GenerationStateGuard guard;
    TestColumn column;
    threadGeneration.deepRange = false;
    threadGeneration.heightLimit = 192;
    ColumnView origin = column.Origin();

    // The limit is exclusive: with 192 the highest block that can be written is at y 191.
    SetColumnBlock(origin, 0, 192, 0, blocks::kStone);
    SetColumnBlock(origin, 0, 191, 0, blocks::kStone);
    SetColumnBlock(origin, -1, 10, 0, blocks::kStone);
    SetColumnBlock(origin, 32, 10, 0, blocks::kStone);
    SetColumnBlock(origin, 0, 10, 32, blocks::kStone);
    EXPECT_EQ(column.At(0, 192, 0), blocks::kAir);
    EXPECT_EQ(column.At(0, 191, 0), blocks::kStone);
    EXPECT_EQ(GetColumnBlock(origin, 0, 192, 0), blocks::kAir);
    EXPECT_EQ(GetColumnBlock(origin, -1, 10, 0), blocks::kAir);
    // Counting over all sections also catches a write outside the column that wrapped into some
    // other cell, which the single reads above would miss.
    int placed = 0;
    for (const ChunkSection* section : column.slots) {
        placed += section != nullptr ? section->nonAirCount : 0;
    }
    EXPECT_EQ(placed, 1);
}

TEST(GenerationAccess, NonAirCountAndDirtyFlagFollowEveryWrite)
{
    GenerationStateGuard guard;
    threadGeneration.deepRange = false;
    threadGeneration.heightLimit = 320;
    TestColumn column;
    ChunkSection& section = *column.slots[kSlotOfYZero];
    ColumnView origin = column.Origin();

    section.dirty = 0;
    // A write marks the section dirty even when the block stays the same, while the count follows
    // only changes between air and non-air: stone replaced by dirt leaves it at 1.
    SetColumnBlock(origin, 1, 1, 1, blocks::kAir);  // air over air
    EXPECT_EQ(section.nonAirCount, 0);
    EXPECT_EQ(section.dirty, 1);

    SetColumnBlock(origin, 1, 1, 1, blocks::kStone);
    SetColumnBlock(origin, 1, 1, 1, blocks::kDirt);
    EXPECT_EQ(section.nonAirCount, 1);
    SetColumnBlock(origin, 1, 1, 1, blocks::kAir);
    EXPECT_EQ(section.nonAirCount, 0);

    // A null section reads as air and is never written through.
    column.slots[kSlotOfYZero + 1] = nullptr;
    // y 40 falls into the slot just emptied, which covers y 32 to 63.
    SetColumnBlock(origin, 1, 40, 1, blocks::kStone);
    EXPECT_EQ(GetColumnBlock(origin, 1, 40, 1), blocks::kAir);

    section.dirty = 0;
    // The section is already empty here, and clearing still has to mark it dirty.
    ClearSection(section);
    EXPECT_EQ(section.dirty, 1);
}

TEST(GenerationAccess, TreeBlocksGrowOnlyIntoReplaceableCells)
{
    GenerationStateGuard guard;
    TestColumn column;
    ColumnView origin = column.Origin();
    // A new thread starts with its own initial generation state, so this also checks the defaults:
    // only heightLimit is set, and the upper range and untinted leaves have to be in force
    // already.
    std::thread fresh([&] {
        threadGeneration.heightLimit = 320;
        SetColumnBlock(origin, 0, 10, 0, blocks::kStone);
        SetColumnBlock(origin, 1, 10, 0, blocks::kTallGrass);
        SetColumnBlock(origin, 2, 10, 0, blocks::kWater);
        SetTreeBlock(origin, 0, 10, 0, blocks::kLeaves);
        SetTreeBlock(origin, 1, 10, 0, blocks::kLeaves);
        SetTreeBlock(origin, 2, 10, 0, blocks::kLeaves);
        SetTreeBlock(origin, 3, 10, 0, blocks::kLeaves);
        // The tint maps by leaf kind instead of writing one block for all: under the maple tint
        // plain leaves become maple and birch leaves become golden. It stays on for later writes
        // until it is reset.
        SetLeafTint(blocks::kMapleLeaves);
        SetTreeBlock(origin, 4, 10, 0, blocks::kLeaves);
        SetTreeBlock(origin, 5, 10, 0, blocks::kBirchLeaves);
        ResetLeafTint();
        SetTreeBlock(origin, 6, 10, 0, blocks::kBirchLeaves);
    });
    // The join has to come before the reads, since the worker writes into the same column.
    fresh.join();
    EXPECT_EQ(column.At(0, 10, 0), blocks::kStone);
    EXPECT_EQ(column.At(1, 10, 0), blocks::kLeaves);
    EXPECT_EQ(column.At(2, 10, 0), blocks::kWater);
    EXPECT_EQ(column.At(3, 10, 0), blocks::kLeaves);
    EXPECT_EQ(column.At(4, 10, 0), blocks::kMapleLeaves);
    EXPECT_EQ(column.At(5, 10, 0), blocks::kGoldenLeaves);
    EXPECT_EQ(column.At(6, 10, 0), blocks::kBirchLeaves);
}

TEST(GenerationAccess, BlockClasses)
{
    struct Case {
        BlockId id;
        bool groupA;
        bool groupB;
        bool glowing;
        bool replaceable;
    };
    // The classes are independent of each other. kAlphaStone is both in group B and glowing, air
    // is replaceable without being in group A, and water is not replaceable, which is why the tree
    // test above keeps it.
    const Case cases[] = {
        {blocks::kAir, false, false, false, true},          {blocks::kFlowerRed, true, false, false, true},
        {blocks::kKelp, true, false, false, true},          {blocks::kFlowerPink, true, false, false, true},
        {blocks::kWater, false, false, false, false},       {blocks::kLeaves, false, false, false, false},
        {blocks::kCoalOre, false, true, false, false},      {blocks::kPyrite, false, true, false, false},
        {blocks::kFlowerBlue, true, false, false, true},    {blocks::kMirageCrystal, false, true, false, false},
        {blocks::kRunicForge, false, false, false, false},  {blocks::kAlphaStone, false, true, true, false},
        {blocks::kTitanAnvil, false, false, false, false},  {blocks::kMagma, false, false, true, false},
        {blocks::kGlowLichenPlaced, false, false, true, false}, {blocks::kFire, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        EXPECT_EQ(IsBlockInGroupA(c.id), c.groupA);
        EXPECT_EQ(IsBlockInGroupB(c.id), c.groupB);
        EXPECT_EQ(IsGlowingBlock(c.id), c.glowing);
        EXPECT_EQ(IsTreeReplaceableBlock(c.id), c.replaceable);
    }
}

}  // namespace
