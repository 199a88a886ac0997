// The carving frame and the plan record's frame: block writes, spans, noise, deep rock, the
// local frame, rooms and props.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "worldgen/world_generator.h"

namespace {

// Checks the shared carving helpers on small in-memory columns, and the frame that turns local
// cells into world cells. TestColumn owns the sections and passes raw pointers to them to the code
// under test; a test then reads back blocks, the count of non-air blocks and the dirty flag. Slot
// 14 holds heights 0 to 31, so section coordinates are the slot minus 14. The plan tests work on
// hand-made frames and records, so no site has to be planned.
struct TestColumn {
    std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount> owned;
    ColumnSectionPointers sections{};

    explicit TestColumn(bool allSlots = true)
    {
        for (int s = 0; s < kColumnSlotCount; ++s) {
            // The sparse form fills slot 14 alone and leaves the other pointers null, to show that
            // writes into a missing section are dropped. At and Block may then be used for heights
            // 0 to 31 only.
            if (!allSlots && s != 14)
                continue;
            owned[static_cast<std::size_t>(s)] = std::make_unique<ChunkSection>(0, s - 14, 0);
            // Cleared so that a flag found set later proves a write by the code under test.
            owned[static_cast<std::size_t>(s)]->dirty = 0;
            sections[static_cast<std::size_t>(s)] = owned[static_cast<std::size_t>(s)].get();
        }
    }
    // The shift rounds down for negative heights too: -448 gives -14 and slot 0, -1 gives slot 13,
    // and 319 gives slot 23. A plain division by 32 would put -1 into slot 14.
    ChunkSection& At(std::int32_t y) { return *owned[static_cast<std::size_t>((y >> 5) + 14)]; }
    BlockId Block(std::int32_t x, std::int32_t y, std::int32_t z)
    {
        // x runs fastest, then height, then z. The mask gives the row inside the section for
        // negative heights as well: -5 & 31 is 27. x and z are local to the column, 0 to 31.
        return At(y).blocks[static_cast<std::size_t>(x + 32 * (y & 31) + 1024 * z)];
    }
};

TEST(ColossalCarving, SetCarvedBlockKeepsTheCountAndWritesOnlyInsideTheColumn)
{
    TestColumn column;
    SetCarvedBlock(column.sections, 3, 10, 4, blocks::kStone);
    EXPECT_EQ(column.At(10).nonAirCount, 1);
    EXPECT_EQ(column.At(10).dirty, 1);
    // Reset so that the check after the air write sees a new mark and not the one from the first
    // write.
    column.At(10).dirty = 0;
    // Replacing one solid block with another must not count the cell twice; the count moves only
    // when a cell changes between air and solid.
    SetCarvedBlock(column.sections, 3, 10, 4, blocks::kMarble);  // solid over solid
    EXPECT_EQ(column.At(10).nonAirCount, 1);
    SetCarvedBlock(column.sections, 3, 10, 4, blocks::kAir);  // air over stone
    EXPECT_EQ(column.At(10).nonAirCount, 0);
    EXPECT_EQ(column.At(10).dirty, 1);

    struct Outside {
        const char* name;
        std::int32_t x, y, z;
    };
    // One step past each tested side, then extreme heights, which have to be refused before they
    // are turned into a slot index.
    const Outside outside[] = {{"x 32", 32, 10, 0},        {"x -1", -1, 10, 0},       {"z 32", 0, 10, 32},
                               {"below the world", 0, -449, 0}, {"above the world", 0, 320, 0},
                               {"far above", 0, 100000, 0}, {"far below", 0, -2147483647, 0}};
    for (const Outside& o : outside) {
        TestColumn fresh;
        SetCarvedBlock(fresh.sections, o.x, o.y, o.z, blocks::kStone);
        for (const auto& section : fresh.owned)
            EXPECT_EQ(section->nonAirCount, 0) << o.name;
    }
    TestColumn sparse(false);  // only the slot of heights 0..31
    // Height 40 belongs to slot 15 and -5 to slot 13, both null here. Height 31 is the last row of
    // slot 14 and is written.
    SetCarvedBlock(sparse.sections, 1, 40, 1, blocks::kStone);
    SetCarvedBlock(sparse.sections, 1, -5, 1, blocks::kStone);
    EXPECT_EQ(sparse.At(0).nonAirCount, 0);
    SetCarvedBlock(sparse.sections, 1, 31, 1, blocks::kStone);
    EXPECT_EQ(sparse.Block(1, 31, 1), blocks::kStone);
    // The lowest and highest rows of the world, at opposite corners of the column, are still
    // inside.
    SetCarvedBlock(column.sections, 31, -448, 31, blocks::kBasalt);
    SetCarvedBlock(column.sections, 0, 319, 0, blocks::kBasalt);
    EXPECT_EQ(column.Block(31, -448, 31), blocks::kBasalt);
    EXPECT_EQ(column.Block(0, 319, 0), blocks::kBasalt);
}

TEST(ColossalCarving, MergeSpansSortsAndJoinsTouchingSpans)
{
    struct Case {
        std::vector<Span> in;
        std::vector<Span> out;
    };
    // Both ends of a span are inclusive, so {1, 4} and {5, 6} touch and become {1, 6}, while {1,
    // 4} and {6, 9} stay apart because 5 is uncovered. When one span lies within another the
    // larger end wins: {2, 9} with {2, 3} stays {2, 9}.
    const Case cases[] = {
        {{{10, 12}, {1, 4}, {5, 6}, {20, 30}}, {{1, 6}, {10, 12}, {20, 30}}},
        {{{3, 8}, {4, 5}}, {{3, 8}}},
        {{{1, 4}, {5, 9}}, {{1, 9}}},
        {{{1, 4}, {6, 9}}, {{1, 4}, {6, 9}}},
        {{{7, 7}}, {{7, 7}}},
        {{{2, 9}, {2, 3}, {-5, -1}}, {{-5, -1}, {2, 9}}},
    };
    for (const Case& c : cases) {
        SpanList list;
        // A SpanList is an array with a count; MergeSpans works in place and lowers the count to
        // the spans that remain.
        for (const Span& s : c.in)
            list.spans[static_cast<std::size_t>(list.count++)] = s;
        MergeSpans(list);
        ASSERT_EQ(list.count, static_cast<std::int32_t>(c.out.size()));
        for (std::size_t i = 0; i < c.out.size(); ++i) {
            EXPECT_EQ(list.spans[i].start, c.out[i].start);
            EXPECT_EQ(list.spans[i].end, c.out[i].end);
        }
    }
}

TEST(ColossalCarving, NoiseIsTheLatticeValueAtItsPointsAndTheMeanHalfway)
{
    constexpr float kCell = 8.0f;
    for (std::uint32_t seed : {0u, 7u, 0xFFFFFFFFu}) {
        // 16, -8 and 24 are multiples of the cell size 8, so this is a lattice point; 24 in x is
        // the next one, and 20 lies midway. The second pair does the same along y with negative
        // coordinates.
        const float a = ColossalNoise3D(16.0f, -8.0f, 24.0f, kCell, seed);
        const float b = ColossalNoise3D(24.0f, -8.0f, 24.0f, kCell, seed);
        EXPECT_GE(a, 0.0f);
        EXPECT_LE(a, 1.0f);
        EXPECT_NEAR(ColossalNoise3D(20.0f, -8.0f, 24.0f, kCell, seed), (a + b) / 2.0f, 1e-6f);
        const float c = ColossalNoise3D(16.0f, -16.0f, 24.0f, kCell, seed);
        EXPECT_NEAR(ColossalNoise3D(16.0f, -12.0f, 24.0f, kCell, seed), (a + c) / 2.0f, 1e-6f);
    }
    EXPECT_NE(ColossalNoise3D(16.0f, -8.0f, 24.0f, kCell, 1), ColossalNoise3D(16.0f, -8.0f, 24.0f, kCell, 2));
}

TEST(ColossalCarving, DeepRockBandsAndReplaceableBlocks)
{
    const WorldGenerator generator(5);
    struct Case {
        std::int32_t y;
        BlockId rock;
    };
    // The noise moves a band edge by at most 8 blocks, so these heights sit in one band.
    const Case cases[] = {{5, blocks::kStone},    {0, blocks::kStone},   {-10, blocks::kSlate},
                          {-150, blocks::kCalcite}, {-250, blocks::kBasalt}, {-440, blocks::kVoidStone}};
    for (const Case& c : cases)
        for (std::int32_t x : {-3000, 0, 777})
            EXPECT_EQ(DeepRockBlock(generator, x, c.y, 41), c.rock) << c.y;

    for (BlockId id : {blocks::kAir, blocks::kWater, blocks::kKelp, blocks::kSeaGrass, blocks::kMagma, blocks::kLeaves,
                       blocks::kTallGrass, blocks::kFlowerRed})
        EXPECT_TRUE(IsReplaceableForCarving(id)) << int(id);
    for (BlockId id : {blocks::kStone, blocks::kMarble, blocks::kSand, blocks::kFurniture})
        EXPECT_FALSE(IsReplaceableForCarving(id)) << int(id);
}

// The band turns where (8 noise - y) / 100 reaches a whole number: the heights either side of
// each turn, for noises that move it up, not at all and down.
TEST(ColossalCarving, DeepRockBandsTurnAtTheirEdges)
{
    struct Case {
        float noise;
        std::int32_t y;
        BlockId rock;
    };
    // With noise 1, height -91 gives (8 + 91) / 100 = 0.99 and is slate, while -92 gives exactly 1
    // and is calcite. With noise -1 the same turn comes 16 blocks lower, at -108. From 3 upward
    // the rock stays void stone: -447 gives 4.47.
    const Case cases[] = {{0.0f, 0, blocks::kStone},       {0.0f, -1, blocks::kSlate},     {0.0f, -99, blocks::kSlate},
                          {0.0f, -100, blocks::kCalcite},  {0.0f, -199, blocks::kCalcite}, {0.0f, -200, blocks::kBasalt},
                          {0.0f, -299, blocks::kBasalt},   {0.0f, -300, blocks::kVoidStone},
                          {0.0f, -447, blocks::kVoidStone}, {1.0f, -91, blocks::kSlate},    {1.0f, -92, blocks::kCalcite},
                          {-1.0f, -107, blocks::kSlate},   {-1.0f, -108, blocks::kCalcite}, {-1.0f, -308, blocks::kVoidStone},
                          {-1.0f, -307, blocks::kBasalt},  {0.5f, 20, blocks::kStone}};
    for (const Case& c : cases)
        EXPECT_EQ(DeepRockOfNoise(c.noise, c.y), c.rock) << c.noise << " at " << c.y;
}

ColossalPlan Frame(std::uint8_t facing)
{
    ColossalPlan frame;
    frame.originX = 1000;
    frame.originZ = -500;
    frame.facing = facing;
    return frame;
}

TEST(ColossalPlanFrame, LocalCellsTurnWithTheFacingAndComeBack)
{
    const ColossalPlan one = Frame(1);
    // Facing 1 maps a cell to x = originX - 1 - v and z = originZ + u, so (3, 5) becomes (994,
    // -497). The extra 1 is there because a cell is named by its lower corner, and the turn makes
    // its other side the lower one.
    EXPECT_EQ(one.LocalToWorld(0, 0).x, 999);
    EXPECT_EQ(one.LocalToWorld(0, 0).z, -500);
    EXPECT_EQ(one.LocalToWorld(3, 5).x, 994);
    EXPECT_EQ(one.LocalToWorld(3, 5).z, -497);
    for (std::uint8_t facing = 0; facing < 4; ++facing) {
        const ColossalPlan frame = Frame(facing);
        for (const auto& [u, v] : {std::pair{0, 0}, std::pair{3, 5}, std::pair{-7, 2}, std::pair{-4, -9}}) {
            const ColumnCell cell = frame.LocalToWorld(u, v);
            // Goes back through the middle of the cell, which a turn maps onto the middle of a
            // cell. Halves of this size are exact in a float, so plain equality holds.
            const LocalPoint back =
                frame.WorldToLocal(static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.z) + 0.5f);
            EXPECT_EQ(back.u, static_cast<float>(u) + 0.5f) << int(facing);
            EXPECT_EQ(back.v, static_cast<float>(v) + 0.5f) << int(facing);
        }
        DungeonPlan plan;
        // The room's limits turn as points about the origin, without the extra 1 of LocalToWorld,
        // so this symmetric box gives 991 to 1009 at each facing. Heights gain 64: -68 becomes -4.
        // The return value is the index of the new room.
        EXPECT_EQ(AddColossalRoom(frame, plan, kRoomBoss, -9, -9, 9, 9, -68, -63), 0);
        EXPECT_EQ(plan.rooms[0].minX, 991) << int(facing);
        EXPECT_EQ(plan.rooms[0].maxX, 1009) << int(facing);
        EXPECT_EQ(plan.rooms[0].minZ, -509) << int(facing);
        EXPECT_EQ(plan.rooms[0].maxZ, -491) << int(facing);
        EXPECT_EQ(plan.rooms[0].minY, -4);
        EXPECT_EQ(plan.rooms[0].maxY, 1);
        EXPECT_EQ(plan.rooms[0].kind, kRoomBoss);
    }
    ColossalDefinition second;
    second.priority = 2;
    const ColossalPlanDraft draft = BeginColossalPlan(second, -1, 7, 1000, -500, 5);
    // The draft's two pointers lead to one record, so what is set through draft.colossal is also
    // seen through the plan.
    EXPECT_EQ(draft.plan->colossal, draft.colossal);
    EXPECT_EQ(draft.plan->definition, &second);
    EXPECT_EQ(draft.colossal->definition, &second);
    EXPECT_EQ(draft.colossal->facing, 1);
    EXPECT_EQ(draft.plan->siteKey, ColossalStructureKey(-1, 7, 2));
    // The top byte depends on the priority, the next 24 bits hold the first coordinate and the low
    // 32 bits the second. A first coordinate of -1 cut to 24 bits reads 0xFFFFFF.
    EXPECT_EQ(ColossalStructureKey(-1, 7, 1) >> 56, 0x5Cu);
    EXPECT_EQ(ColossalStructureKey(-1, 7, 2) >> 56, 0x62u);
    EXPECT_EQ(ColossalStructureKey(-1, 7, 2) & 0xFFFFFFFFu, 7u);
    EXPECT_EQ(ColossalStructureKey(-1, -7, 2) >> 32 & 0xFFFFFFu, 0xFFFFFFu);
}

TEST(ColossalCarving, PropsAreStampedOnlyInTheirColumnWhereFurnitureIsStamped)
{
    ColossalPlan frame = Frame(0);
    frame.originX = 30;  // column 0 holds x 0..31
    frame.originZ = 5;
    DungeonPlan plan;
    // 30 + 1.7 is 31.7, which falls in cell 31, the last of column 0.
    AddColossalMenhirAt(frame, plan, 1.7f, 0.2f, 40);  // x 31: inside
    AddColossalMenhir(frame, plan, 2, 0, 40);           // x 32: the next column
    plan.pieces.push_back({"table", 31, 50, 5, 1, 3, 1, 1, 0, ""});  // turned once: cells x 31, z 5, 4, 3

    WorldGenerator generator(3);
    TestColumn plain;
    // settlementHook is still off here, and the stamping depends on it.
    StampPlanProps(generator, plan, 0, 0, plain.sections, -448, 320);
    EXPECT_EQ(plain.Block(31, 40, 5), blocks::kAir) << "a world without furniture stamping";

    generator.settlementHook = true;
    TestColumn column;
    StampPlanProps(generator, plan, 0, 0, column.sections, -448, 320);
    EXPECT_EQ(column.Block(31, 40, 5), blocks::kFurniture);
    EXPECT_EQ(column.Block(31, 41, 5), blocks::kFurnitureLight);
    // Heights 40 and 50 share the section from 32 to 63: two blocks of the menhir and three cells
    // of the table. The menhir at x 32 adds nothing.
    EXPECT_EQ(column.At(40).nonAirCount, 2 + 3);
    for (std::int32_t z : {5, 4, 3})
        EXPECT_EQ(column.Block(31, 50, z), blocks::kFurniture) << z;

    TestColumn clipped;
    // The height range includes its lower end and excludes its upper one. Clipping works block by
    // block, so the menhir loses its foot at 40 and keeps the light at 41, and the table at 50 is
    // left out.
    StampPlanProps(generator, plan, 0, 0, clipped.sections, 41, 50);
    EXPECT_EQ(clipped.Block(31, 40, 5), blocks::kAir);
    EXPECT_EQ(clipped.Block(31, 41, 5), blocks::kFurnitureLight);
    EXPECT_EQ(clipped.Block(31, 50, 5), blocks::kAir);
}

TEST(ColossalCarving, APlanWithoutItsColossalRecordCarvesNothing)
{
    WorldGenerator generator(3);
    DungeonPlan plan;
    // The maxima reach past the cells 0 to 31 of this column.
    plan.maxX = plan.maxZ = 100;
    TestColumn column;
    CarveColossal(generator, plan, 0, 0, column.sections, -448, 320, nullptr);
    auto record = std::make_shared<ColossalPlan>();
    plan.colossal = record;  // no definition either
    CarveColossal(generator, plan, 0, 0, column.sections, -448, 320, nullptr);
    // SetCarvedBlock marks a section dirty when it changes a block, so a clear flag in each
    // section shows that neither call carved.
    for (const auto& section : column.owned)
        EXPECT_EQ(section->dirty, 0);
}

}  // namespace
