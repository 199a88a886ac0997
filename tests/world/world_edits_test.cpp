#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "render/null_render_device.h"
#include "world/world.h"
#include "world_fixture.h"

using world_testing::AddColumn;
using world_testing::NewSections;
using world_testing::TakeWakingCellCount;
using world_testing::Pointers;
using world_testing::PutBlock;

namespace {

// Flat ground: stone up to y 63, grass at 64, air above.
BlockId FlatGround(std::int32_t, std::int32_t y, std::int32_t)
{
    if (y < 64) return blocks::kStone;
    return y == 64 ? blocks::kGrass : blocks::kAir;
}

// A world with the built-in light table and the given columns of flat ground.
void AddFlatColumns(World& world, std::initializer_list<std::pair<int, int>> columns)
{
    BlockLightTable table;
    DefaultLightEmitters(table);
    world.SetLightTable(table);
    for (auto [cx, cz] : columns) AddColumn(world, cx, cz, FlatGround);
}

std::int32_t HeightOf(const World& world, std::int32_t x, std::int32_t z)
{
    return world.blocks.columns.at(ColumnKey(ColumnOf(x), ColumnOf(z))).heights[LocalOf(x) + 32 * LocalOf(z)];
}

TEST(SetBlock, OutsideTheWorldChangesNothing)
{
    World world;
    AddFlatColumns(world, {{0, 0}});
    NullRenderDevice device;
    for (std::int32_t y : {320, -449}) {
        world.SetBlock(3, y, 3, blocks::kStone);
        world.SetBlockQuiet(3, y, 3, blocks::kStone, nullptr);
    }
    EXPECT_TRUE(world.SavedEdits().empty());
    EXPECT_EQ(TakeWakingCellCount(world), 0u);
}

TEST(SetBlock, WritesLoadedSectionsAndKeepsCountsAndHeights)
{
    World world;
    AddFlatColumns(world, {{0, 0}});
    NullRenderDevice device;
    SectionSlot& high = world.blocks.columns.at(ColumnKey(0, 0)).slots[SlotOfY(200)];
    ASSERT_TRUE(high.ready && !high.section);

    world.SetBlock(5, 200, 6, blocks::kAir);  // air into an empty slot makes no section
    EXPECT_FALSE(high.section);
    world.SetBlock(5, 200, 6, blocks::kStone);
    ASSERT_TRUE(high.section);
    EXPECT_EQ(high.section->nonAirCount, 1);
    EXPECT_EQ(world.GetBlock(5, 200, 6), blocks::kStone);
    EXPECT_EQ(HeightOf(world, 5, 6), 201);

    // Taking the top blocker away finds the ground again; a see-through block on top does not count.
    world.SetBlock(5, 200, 6, blocks::kAir);
    EXPECT_EQ(high.section->nonAirCount, 0);
    EXPECT_EQ(HeightOf(world, 5, 6), 65);
    world.SetBlock(5, 65, 6, blocks::kGlass);
    EXPECT_EQ(HeightOf(world, 5, 6), 65);
    world.SetBlock(5, 64, 6, blocks::kAir);
    EXPECT_EQ(HeightOf(world, 5, 6), 64);

    BlockId recorded = 0;
    ASSERT_TRUE(world.FindEditedBlock(5, 65, 6, recorded));
    EXPECT_EQ(recorded, blocks::kGlass);
    std::vector<Vector3i> changed;
    world.TakeChangedBlocks(changed);
    EXPECT_EQ(changed.size(), 5u);
}

TEST(SetBlock, WithoutADeviceTheLoadedBlockStillChanges)
{
    World world;
    AddFlatColumns(world, {{0, 0}});
    world.SetBlock(2, 64, 2, blocks::kPlanks);
    EXPECT_EQ(world.GetBlock(2, 64, 2), blocks::kPlanks);
    BlockId recorded = 0;
    EXPECT_TRUE(world.FindEditedBlock(2, 64, 2, recorded));
    EXPECT_EQ(recorded, blocks::kPlanks);
    EXPECT_EQ(world.blocks.columns.at(ColumnKey(0, 0)).slots[SlotOfY(64)].hasMesh, 0);  // nothing is re-meshed
}

// What regenerating a column from its seed and installing it looks like at the store
// level: the generator's blocks with the column's edit list laid over them.
void RegenerateColumn(World& world, std::int32_t cx, std::int32_t cz)
{
    auto sections = NewSections(cx, cz);
    world_testing::FakeColumnSource source;
    source.fill = FlatGround;
    source.GenerateColumn(cx, cz, Pointers(sections));
    ApplyEditsToColumn(world.SavedEdits(), cx, cz, Pointers(sections));
    ChunkColumn& column = world.blocks.columns[ColumnKey(cx, cz)];
    for (int s = 0; s < kColumnSlotCount; ++s) {
        column.slots[s].ready = 1;
        column.slots[s].section = std::move(sections[s]);
    }
    ComputeColumnHeights(column);
}

TEST(SetBlock, EditsSurviveUnloadingAndRegeneration)
{
    World world;
    AddFlatColumns(world, {{-1, 0}});
    NullRenderDevice device;
    world.SetBlock(-3, 64, 4, blocks::kAir);
    world.SetBlock(-3, 65, 4, blocks::kLantern);
    // An edit into a column that is not loaded waits in the edit list.
    world.SetBlock(40, 70, 8, blocks::kCobblestone);
    EXPECT_FALSE(world.HasColumn(40, 8));

    world.blocks.columns.clear();
    RegenerateColumn(world, -1, 0);
    RegenerateColumn(world, 1, 0);
    EXPECT_EQ(world.GetBlock(-3, 64, 4), blocks::kAir);
    EXPECT_EQ(world.GetBlock(-3, 65, 4), blocks::kLantern);
    EXPECT_EQ(world.GetBlock(-2, 64, 4), blocks::kGrass);
    EXPECT_EQ(world.GetBlock(40, 70, 8), blocks::kCobblestone);
}

// The save's lists of changed cells are fed from the edit list: whoever reads them before the
// frame's drain (the save, a column arriving, the question whether the player placed a block)
// sees every edit made so far, and after the drain they hold what each write used to record
// at once: the last block of every cell, quiet and blasted cells included.
TEST(SetBlock, TheSavedEditsHoldEveryEditBeforeAndAfterTheDrain)
{
    World world;
    AddFlatColumns(world, {{0, 0}});
    world.SetBlock(3, 65, 3, blocks::kPlanks, BlockEditCause::kHand);
    world.SetBlock(3, 65, 3, blocks::kStone, BlockEditCause::kHand);
    world.SetBlockQuiet(4, 65, 4, blocks::kSand, nullptr);
    world.BlastSphere({20.5f, 60.5f, 20.5f}, 1.0f, {});
    world.SetBlock(40, 70, 8, blocks::kCobblestone, BlockEditCause::kHand);  // a column not loaded yet
    BlockId found = blocks::kAir;
    ASSERT_TRUE(world.FindEditedBlock(3, 65, 3, found));
    EXPECT_EQ(found, blocks::kStone);

    // The column arrives before the drain and takes its edit.
    auto generated = NewSections(1, 0);
    world_testing::FakeColumnSource source;
    source.fill = FlatGround;
    source.GenerateColumn(1, 0, Pointers(generated));
    ColumnSections sections;
    for (int s = 0; s < kColumnSlotCount; ++s) sections[s] = std::move(generated[s]);
    world.InstallGeneratedColumn(1, 0, sections, ColumnMeshing::kQueued);
    EXPECT_EQ(world.GetBlock(40, 70, 8), blocks::kCobblestone);

    EditLists recordedAtOnce;
    RecordBlockEdit(recordedAtOnce, 3, 65, 3, blocks::kStone);
    RecordBlockEdit(recordedAtOnce, 4, 65, 4, blocks::kSand);
    for (const Vector3i& cell : {Vector3i{20, 60, 20}, {19, 60, 20}, {21, 60, 20}, {20, 59, 20}, {20, 61, 20},
                                 {20, 60, 19}, {20, 60, 21}})
        RecordBlockEdit(recordedAtOnce, cell.x, cell.y, cell.z, blocks::kAir);
    RecordBlockEdit(recordedAtOnce, 40, 70, 8, blocks::kCobblestone);
    EXPECT_EQ(world.SavedEdits(), recordedAtOnce);

    std::vector<BlockEdit> drained;
    RecordEditsForSaving(world.edits, world.blocks.editLists);
    TakeBlockEdits(world.edits, drained);
    EXPECT_EQ(world.SavedEdits(), recordedAtOnce);
    ASSERT_TRUE(world.FindEditedBlock(4, 65, 4, found));
    EXPECT_EQ(found, blocks::kSand);
}

TEST(SetBlock, BreakingEitherForgeHalfBreaksBoth)
{
    // First half at (0, 64, 0) facing 0; its partner one step along +x carries the second-half bit.
    for (const bool breakSecond : {false, true}) {
        World world;
        AddFlatColumns(world, {{0, 0}});
        NullRenderDevice device;
        PutBlock(world, 0, 65, 0, blocks::kForge);
        PutBlock(world, 1, 65, 0, blocks::kForge);
        world.StoreBlockState(0, 65, 0, 0);
        world.StoreBlockState(1, 65, 0, kStateSecondHalf | 1);
        world.blocks.changedStateKeys.clear();

        const Vector3i broken = breakSecond ? Vector3i{1, 65, 0} : Vector3i{0, 65, 0};
        const Vector3i partner = breakSecond ? Vector3i{0, 65, 0} : Vector3i{1, 65, 0};
        world.SetBlock(broken.x, broken.y, broken.z, blocks::kAir);
        SCOPED_TRACE(breakSecond ? "second half" : "first half");
        EXPECT_EQ(world.GetBlock(0, 65, 0), blocks::kAir);
        EXPECT_EQ(world.GetBlock(1, 65, 0), blocks::kAir);
        // The partner goes first, following the broken half.
        ASSERT_EQ(world.edits.edits.size(), 2u);
        EXPECT_EQ(world.edits.edits[0].cell, partner);
        EXPECT_EQ(world.edits.edits[0].old, blocks::kForge);
        EXPECT_EQ(world.edits.edits[0].cause, BlockEditCause::kFollowing);
        EXPECT_EQ(world.edits.edits[1].cell, broken);
        EXPECT_EQ(world.edits.edits[1].cause, BlockEditCause::kWorld);
        // The second half keeps only its facing.
        EXPECT_EQ(world.GetBlockState(1, 65, 0), 1);
        EXPECT_EQ(world.blocks.changedStateKeys, std::vector<BlockStateKey>{MakeBlockStateKey(1, 65, 0)});
    }
}

TEST(SetBlock, EveryRemovedForgeHalfIsListedAndEveryForgeBreaksWhole)
{
    World world;
    AddFlatColumns(world, {{0, 0}});
    // 272 forges in rows along +x: first half at even x, its second half beside it.
    std::vector<Vector3i> firstHalves;
    for (std::int32_t z = 0; z < 17; ++z) {
        for (std::int32_t x = 0; x < 32; x += 2) {
            PutBlock(world, x, 65, z, blocks::kForge);
            PutBlock(world, x + 1, 65, z, blocks::kForge);
            world.StoreBlockState(x, 65, z, 0);
            world.StoreBlockState(x + 1, 65, z, kStateSecondHalf);
            firstHalves.push_back({x, 65, z});
        }
    }
    for (const Vector3i& at : firstHalves) world.SetBlock(at.x, at.y, at.z, blocks::kAir, BlockEditCause::kHand);
    // Every partner is an edit of its own, following its first half just before it.
    ASSERT_EQ(world.edits.edits.size(), 2 * firstHalves.size());
    EXPECT_EQ(world.edits.edits.front().cell, (Vector3i{1, 65, 0}));
    EXPECT_EQ(world.edits.edits[world.edits.edits.size() - 2].cell, (Vector3i{31, 65, 16}));
    for (std::size_t i = 0; i < world.edits.edits.size(); ++i)
        EXPECT_EQ(world.edits.edits[i].cause, i % 2 == 0 ? BlockEditCause::kFollowing : BlockEditCause::kHand) << i;
    int forgesLeft = 0;
    for (std::int32_t z = 0; z < 17; ++z)
        for (std::int32_t x = 0; x < 32; ++x) forgesLeft += world.GetBlock(x, 65, z) == blocks::kForge ? 1 : 0;
    EXPECT_EQ(forgesLeft, 0);
}

TEST(SetBlock, CropsGoWithTheirBlockAndTheGroundUnderThem)
{
    World world;
    AddFlatColumns(world, {{0, 0}});
    NullRenderDevice device;
    ASSERT_TRUE(world.PlantCrop({4, 65, 4}, 7, 1234));
    EXPECT_EQ(world.GetBlock(4, 65, 4), blocks::kCrop);
    EXPECT_FALSE(world.PlantCrop({4, 65, 4}, 7, 1234));   // a crop is there already
    EXPECT_FALSE(world.PlantCrop({5, 64, 5}, 7, 1234));   // grass is not replaceable
    EXPECT_FALSE(world.PlantCrop({5, -448, 5}, 7, 1234));  // nothing below it
    PutBlock(world, 6, 65, 6, blocks::kTallGrass);
    EXPECT_TRUE(world.PlantCrop({6, 65, 6}, 9, 99));

    world.SetBlock(4, 64, 4, blocks::kAir);  // the ground under the crop
    EXPECT_EQ(world.GetBlock(4, 65, 4), blocks::kAir);
    world.SetBlock(6, 65, 6, blocks::kStone);  // the crop cell itself
    ASSERT_EQ(world.edits.removedCrops.size(), 2u);
    EXPECT_EQ(world.edits.removedCrops[0].position, (Vector3i{4, 65, 4}));
    EXPECT_EQ(world.edits.removedCrops[0].record.crop, 7u);
    EXPECT_EQ(world.edits.removedCrops[0].record.lastUpdate, 1234);
    EXPECT_EQ(world.edits.removedCrops[1].position, (Vector3i{6, 65, 6}));
    EXPECT_TRUE(world.marks.cropRecords.empty());
}

struct Chest : ContainerContents {
    int coins = 0;
};

PlacedFurniture Table2x2(std::int32_t x, std::int32_t y, std::int32_t z)
{
    PlacedFurniture piece;
    piece.x = x;
    piece.y = y;
    piece.z = z;
    piece.item = 321;
    piece.width = 2;
    piece.depth = 2;
    piece.height = 1;
    return piece;
}

TEST(SetBlock, BreakingOneCellOfAPieceRemovesItWholeWithItsContents)
{
    World world;
    AddFlatColumns(world, {{0, 0}});
    NullRenderDevice device;
    std::vector<BlockPosKey> asked;
    auto stored = std::make_unique<Chest>();
    stored->coins = 40;
    // The session's store: one container at the piece's origin, erased when taken.
    world.marks.takeContainer = [&](BlockPosKey key) -> std::unique_ptr<ContainerContents> {
        asked.push_back(key);
        if (key != MakeBlockPosKey(10, 65, 10)) return nullptr;
        return std::move(stored);
    };
    ASSERT_TRUE(world.SetPieceBlocks(Table2x2(10, 65, 10), false));
    for (auto [x, z] : {std::pair{10, 10}, {11, 10}, {10, 11}, {11, 11}}) EXPECT_EQ(world.GetBlock(x, 65, z), 185);
    EXPECT_TRUE(asked.empty());  // writing furniture leaves containers alone

    world.SetBlock(11, 65, 11, blocks::kAir);
    for (auto [x, z] : {std::pair{10, 10}, {11, 10}, {10, 11}, {11, 11}}) EXPECT_EQ(world.GetBlock(x, 65, z), 0);
    ASSERT_EQ(world.edits.removedEntities.size(), 1u);
    const RemovedEntity& removed = world.edits.removedEntities[0];
    EXPECT_TRUE(removed.hasPiece);
    EXPECT_EQ(removed.piece.item, 321);
    EXPECT_EQ(removed.position, (Vector3i{11, 65, 11}));
    ASSERT_NE(removed.contents, nullptr);
    EXPECT_EQ(static_cast<const Chest&>(*removed.contents).coins, 40);
    EXPECT_EQ(FindPieceAt(world.marks.pieceStore, 10, 65, 10), nullptr);
}

TEST(SetBlock, AContainerWithoutAPieceGivesUpItsStacksUnlessAChestIsWritten)
{
    World world;
    AddFlatColumns(world, {{0, 0}});
    NullRenderDevice device;
    std::unique_ptr<ContainerContents> stored = std::make_unique<Chest>();
    world.marks.takeContainer = [&](BlockPosKey key) -> std::unique_ptr<ContainerContents> {
        if (key != MakeBlockPosKey(3, 65, 3)) return nullptr;
        return std::move(stored);
    };
    world.SetBlock(3, 65, 3, blocks::kChest);
    EXPECT_TRUE(world.edits.removedEntities.empty());
    world.SetBlock(3, 65, 3, blocks::kAir);
    ASSERT_EQ(world.edits.removedEntities.size(), 1u);
    EXPECT_FALSE(world.edits.removedEntities[0].hasPiece);
    EXPECT_NE(world.edits.removedEntities[0].contents, nullptr);
}

// One line per edit in the list: cell, old block, new block and cause.
std::vector<std::string> EditLines(const World& world)
{
    std::vector<std::string> lines;
    for (const BlockEdit& edit : world.edits.edits) {
        lines.push_back(std::to_string(edit.cell.x) + "," + std::to_string(edit.cell.y) + "," +
                        std::to_string(edit.cell.z) + " " + std::to_string(edit.old) + ">" + std::to_string(edit.now) +
                        " c" + std::to_string(static_cast<int>(edit.cause)));
    }
    return lines;
}

std::string CellText(const Vector3i& cell)
{
    return std::to_string(cell.x) + "," + std::to_string(cell.y) + "," + std::to_string(cell.z);
}

// A forge with a crop on its second half, a piece holding a chest's contents with a crop on
// one of its cells, and a crop on bare ground: one break each. The cells that go with the
// broken ones come in the order the world always wrote them, each a following edit of its
// own, and what they held is listed beside the edits.
TEST(SetBlock, WhatGoesWithABrokenCellFollowsItInItsOwnOrder)
{
    World world;
    AddFlatColumns(world, {{0, 0}});
    auto stored = std::make_unique<Chest>();
    stored->coins = 12;
    world.marks.takeContainer = [&](BlockPosKey key) -> std::unique_ptr<ContainerContents> {
        if (key != MakeBlockPosKey(10, 65, 10)) return nullptr;
        return std::move(stored);
    };
    PutBlock(world, 0, 65, 0, blocks::kForge);
    PutBlock(world, 1, 65, 0, blocks::kForge);
    world.StoreBlockState(0, 65, 0, 0);
    world.StoreBlockState(1, 65, 0, kStateSecondHalf | 2);
    ASSERT_TRUE(world.PlantCrop({1, 66, 0}, 3, 30));
    ASSERT_TRUE(world.SetPieceBlocks(Table2x2(10, 65, 10), false));
    ASSERT_TRUE(world.PlantCrop({11, 66, 11}, 4, 40));
    ASSERT_TRUE(world.PlantCrop({4, 65, 4}, 5, 50));
    world.edits.edits.clear();
    world.blocks.changedStateKeys.clear();

    world.SetBlock(0, 65, 0, blocks::kAir, BlockEditCause::kHand);
    world.SetBlock(10, 65, 10, blocks::kAir, BlockEditCause::kHand);
    world.SetBlock(4, 64, 4, blocks::kAir, BlockEditCause::kHand);

    // The forge's other half follows its broken half rather than being broken by the hand.
    const std::vector<std::string> expected = {
        "1,66,0 188>0 c4",    "1,65,0 30>0 c4",     "0,65,0 30>0 c1",     "11,65,10 185>0 c4", "10,65,11 185>0 c4",
        "11,66,11 188>0 c4",  "11,65,11 185>0 c4",  "10,65,10 185>0 c1",  "4,65,4 188>0 c4",   "4,64,4 1>0 c1"};
    EXPECT_EQ(EditLines(world), expected);
    std::vector<std::string> crops;
    for (const RemovedCrop& crop : world.edits.removedCrops)
        crops.push_back(CellText(crop.position) + " " + std::to_string(crop.record.crop));
    EXPECT_EQ(crops, (std::vector<std::string>{"1,66,0 3", "11,66,11 4", "4,65,4 5"}));
    ASSERT_EQ(world.edits.removedEntities.size(), 1u);
    const RemovedEntity& removed = world.edits.removedEntities[0];
    EXPECT_EQ(removed.position, (Vector3i{10, 65, 10}));
    EXPECT_EQ(removed.piece.item, 321);
    ASSERT_NE(removed.contents, nullptr);
    EXPECT_EQ(static_cast<const Chest&>(*removed.contents).coins, 12);
    EXPECT_EQ(world.blocks.changedStateKeys, std::vector<BlockStateKey>{MakeBlockStateKey(1, 65, 0)});
    for (const Vector3i& cell : {Vector3i{0, 65, 0}, {1, 65, 0}, {1, 66, 0}, {10, 65, 10}, {11, 65, 11},
                                 {11, 66, 11}, {4, 64, 4}, {4, 65, 4}})
        EXPECT_EQ(world.GetBlock(cell.x, cell.y, cell.z), blocks::kAir) << CellText(cell);
    EXPECT_TRUE(world.marks.cropRecords.empty());
    EXPECT_TRUE(world.marks.pieceStore.pieces.empty());
}

TEST(SetPieceBlocks, RefusesCellsThatAreTakenOrOutOfTheWorld)
{
    World world;
    AddFlatColumns(world, {{0, 0}});
    NullRenderDevice device;
    struct Case {
        const char* name;
        Vector3i at;
        BlockId blocker;
    };
    const Case cases[] = {{"stone", {1, 65, 1}, blocks::kStone}, {"ladder", {2, 65, 1}, blocks::kLadder},
                          {"rail", {2, 65, 2}, blocks::kRail},   {"flare", {1, 65, 2}, blocks::kFlare}};
    for (const Case& c : cases) {
        PutBlock(world, c.at.x, c.at.y, c.at.z, c.blocker);
        EXPECT_FALSE(world.SetPieceBlocks(Table2x2(1, 65, 1), false)) << c.name;
        EXPECT_TRUE(world.marks.pieceStore.pieces.empty()) << c.name;
        PutBlock(world, c.at.x, c.at.y, c.at.z, blocks::kAir);
    }
    PlacedFurniture tall = Table2x2(1, 319, 1);
    tall.height = 2;
    EXPECT_FALSE(world.SetPieceBlocks(tall, false));

    // Flowers give way; a lit piece lights its top layer; an overlapping one is refused.
    PutBlock(world, 1, 65, 1, blocks::kFlowerRed);
    PlacedFurniture lamp = Table2x2(1, 65, 1);
    lamp.height = 2;
    ASSERT_TRUE(world.SetPieceBlocks(lamp, true));
    EXPECT_EQ(world.GetBlock(1, 65, 1), blocks::kFurniture);
    EXPECT_EQ(world.GetBlock(2, 66, 2), blocks::kFurnitureLight);
    EXPECT_FALSE(world.SetPieceBlocks(Table2x2(2, 67, 2), false) &&
                 world.SetPieceBlocks(Table2x2(2, 66, 2), false));
}

TEST(SetPieceState, OpensAndClosesOnlyAtTheOrigin)
{
    World world;
    AddFlatColumns(world, {{0, 0}});
    NullRenderDevice device;
    ASSERT_TRUE(world.SetPieceBlocks(Table2x2(4, 65, 4), false));
    TakeWakingCellCount(world);

    EXPECT_TRUE(world.SetPieceState({4, 65, 4}, 0));  // already closed: nothing written
    EXPECT_EQ(TakeWakingCellCount(world), 0u);
    EXPECT_FALSE(world.SetPieceState({5, 65, 5}, 1));  // not the origin
    EXPECT_FALSE(world.SetPieceState({8, 65, 8}, 1));  // no piece

    ASSERT_TRUE(world.SetPieceState({4, 65, 4}, 1));
    EXPECT_EQ(world.GetBlock(5, 65, 5), blocks::kAir);
    EXPECT_EQ(world.marks.pieceStore.openPieces.count(MakeBlockPosKey(4, 65, 4)), 1u);
    ASSERT_NE(FindPieceAt(world.marks.pieceStore, 5, 65, 5), nullptr);  // the piece stays while open
    EXPECT_EQ(FindPieceAt(world.marks.pieceStore, 5, 65, 5)->open, 1);

    ASSERT_TRUE(world.SetPieceState({4, 65, 4}, 0));
    EXPECT_EQ(world.GetBlock(5, 65, 5), blocks::kFurniture);
    EXPECT_TRUE(world.marks.pieceStore.openPieces.empty());
    EXPECT_TRUE(world.edits.removedEntities.empty());
}

TEST(SetBlockQuiet, ListsTheSectionAndItsBorderNeighboursOnly)
{
    World world;
    AddFlatColumns(world, {{0, 0}, {-1, 0}, {0, -1}});
    SectionKeyList remesh;
    world.SetBlockQuiet(0, 64, 0, blocks::kAir, &remesh);  // corner cell: lx 0, ly 0, lz 0
    world.SetBlockQuiet(5, 70, 5, blocks::kAir, &remesh);
    world.SetBlockQuiet(5, 70, 6, blocks::kAir, &remesh);
    const std::uint64_t home = ColumnKey(0, 0);
    const int s = SlotOfY(64);
    SectionKeyList expected = {{home, s},       {home, s - 1},        {ColumnKey(-1, 0), s},
                               {ColumnKey(0, -1), s}, {home, s}, {home, s}};
    EXPECT_EQ(remesh, expected);
    EXPECT_EQ(world.GetBlock(0, 64, 0), blocks::kAir);
    EXPECT_EQ(TakeWakingCellCount(world), 0u);
    BlockId recorded = 1;
    EXPECT_TRUE(world.FindEditedBlock(5, 70, 6, recorded));

    // An unloaded column keeps only the edit.
    world.SetBlockQuiet(200, 64, 0, blocks::kStone, &remesh);
    EXPECT_EQ(remesh.size(), expected.size());
    EXPECT_TRUE(world.FindEditedBlock(200, 64, 0, recorded));

    NullRenderDevice device;
    world.FlushRemeshList(remesh);
    EXPECT_TRUE(remesh.empty());
}

TEST(SetBlock, ChangedBlocksStopGrowingAtTheirLimit)
{
    World world;
    for (std::int32_t i = 0; i < 8300; ++i) world.SetBlock(i % 32, i / 32, 500, blocks::kStone);
    std::vector<Vector3i> taken = {{1, 2, 3}};
    world.TakeChangedBlocks(taken);
    EXPECT_EQ(taken.size(), 8192u);
    world.TakeChangedBlocks(taken);  // a second take in the same frame gets nothing
    EXPECT_TRUE(taken.empty());
}

}  // namespace
