// The columnata as its planner lays it out and its carver cuts it: the hexagon grid's fixed
// values, the plan's rooms, doors and menhirs, the sections, and blocks read back through the
// local frame.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/columnata.h"
#include "worldgen/world_generator.h"

namespace {

// Pins the columnata at one fixed seed and site, from the hexagon arithmetic up to finished
// blocks. The fixture plans the structure in its constructor; the plan test reads that plan, and
// the carving test cuts a fresh column of stone for each cell it asks about, so no case sees the
// cuts of another. The plan's heights are world heights, while the carving cases give structure
// heights, which lie 64 lower: the doors' plan height of -141 is structure height -205.
constexpr std::int32_t kSeed = 515151;
constexpr std::int32_t kSiteX = -1500;
constexpr std::int32_t kSiteZ = 2600;

// A whole column of stone, so that every cut shows.
struct StoneColumn {
    // Owns the sections; the raw pointers handed to the carver sit in the same slot order and stay
    // valid while this object lives.
    std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount> owned;
    ColumnSectionPointers sections{};

    StoneColumn(std::int32_t cx, std::int32_t cz)
    {
        for (int s = 0; s < kColumnSlotCount; ++s) {
            auto& section = owned[static_cast<std::size_t>(s)];
            // Slot 14 is the section that starts at world height 0, so slot 0 starts at 32 * -14 =
            // -448.
            section = std::make_unique<ChunkSection>(cx, s - 14, cz);
            section->blocks.fill(blocks::kStone);
            // Filling the array directly does not touch this count, so it is set by hand to match
            // a section without air.
            section->nonAirCount = static_cast<std::int32_t>(section->blocks.size());
            sections[static_cast<std::size_t>(s)] = section.get();
        }
    }
    BlockId Block(std::int32_t lx, std::int32_t y, std::int32_t lz) const
    {
        // The shift rounds down for negative heights too: y -90 gives -3 and so slot 11, and -90 &
        // 31 is 6, the layer within the section that starts at -96.
        const ChunkSection& section = *owned[static_cast<std::size_t>((y >> 5) + 14)];
        return section.blocks[static_cast<std::size_t>(lx + 32 * (y & 31) + 1024 * lz)];
    }
};

struct ColumnataFixture {
    ColossalDefinition definition;
    WorldGenerator generator{kSeed};
    std::shared_ptr<const DungeonPlan> plan;

    ColumnataFixture()
    {
        definition.id = "columnata";
        definition.shape = kShapeColumnata;
        definition.site = kSiteValle;
        definition.priority = 5;
        definition.footprintRadius = 245;
        // The arguments after the definition are region (-1, 0) and then the site; the roll state
        // comes from the same seed as the generator.
        plan = PlanColumnata(generator, definition, -1, 0, kSiteX, kSiteZ, ColossalRollState(kSeed));
    }
    const ColossalPlan& Frame() const { return *plan->colossal; }

    // The block left at local cell (iu, iv), structure height h, carving a whole column of
    // stone without surface heights.
    BlockId CarvedAt(std::int32_t iu, std::int32_t iv, std::int32_t h)
    {
        // Cases are written in local cells, so they hold whichever way the plan happens to face.
        const ColumnCell cell = Frame().LocalToWorld(iu, iv);
        StoneColumn column(cell.x >> 5, cell.z >> 5);
        CarveColumnata(generator, *plan, cell.x >> 5, cell.z >> 5, column.sections, kCarveLowestY, kCarveTopY, nullptr);
        // Structure height plus 64 is world height: h -154 is read at y -90.
        return column.Block(cell.x & 31, h + 64, cell.z & 31);
    }
};

TEST(Columnata, HexagonsAndTheGridKeepTheirFixedValues)
{
    // Along u the radius is the plain distance, along v it is shorter by the factor sqrt(3)/2,
    // hence 3 * 0.866 = 2.598.
    EXPECT_FLOAT_EQ(HexRadius(3.0f, 0.0f), 3.0f);
    EXPECT_NEAR(HexRadius(0.0f, 3.0f), 2.598f, 1e-3f);
    EXPECT_FLOAT_EQ(HexRadius(-3.0f, 0.0f), 3.0f);

    // Halves round away from zero, so both rows next to the axis shift by 7.5.
    struct Case {
        float u, v;
        std::int32_t i, j;
        float cu;
    };
    // Columns stand 15 apart along u and rows 12.99 along v, with odd rows shifted by 7.5. So
    // 6.495 is exactly half a row and goes to row 1; in (22.4, 12.99) the row is 1, (22.4 - 7.5) /
    // 15 rounds to 1, and the centre is 15 + 7.5 = 22.5.
    const Case cases[] = {{7.6f, 6.495f, 0, 1, 7.5f}, {7.6f, -6.495f, 0, -1, 7.5f}, {0.0f, 0.0f, 0, 0, 0.0f},
                          {-7.5f, 0.0f, -1, 0, -15.0f}, {22.4f, 12.99f, 1, 1, 22.5f}};
    for (const Case& c : cases) {
        const ColumnataGridCell cell = ColumnataCellAt(c.u, c.v);
        EXPECT_EQ(cell.i, c.i) << c.u << "," << c.v;
        EXPECT_EQ(cell.j, c.j) << c.u << "," << c.v;
        EXPECT_FLOAT_EQ(cell.cu, c.cu) << c.u << "," << c.v;
    }

    // The three salts give the same cell unrelated values. A change to the hash or a salt would
    // alter the columns of every seed, and shows here first.
    EXPECT_NEAR(ColumnataCellValue(0, 0, kColumnataStumpSalt), 0.3877f, 1e-4f);
    EXPECT_NEAR(ColumnataCellValue(0, 0, kColumnataHeightSalt), 0.5197f, 1e-4f);
    EXPECT_NEAR(ColumnataCellValue(0, 0, kColumnataCrownSalt), 0.7062f, 1e-4f);
    EXPECT_NEAR(ColumnataColumnTop(ColumnataCellAt(0.0f, 0.0f)), -157.27f, 0.01f);
}

TEST(Columnata, PlanHoldsItsRoomsDoorsMenhirsAndSections)
{
    ColumnataFixture f;
    ASSERT_NE(f.plan, nullptr);
    const DungeonPlan& plan = *f.plan;
    const ColossalPlan& frame = f.Frame();
    ASSERT_NE(std::get_if<ColumnataFields>(&frame.shapeFields), nullptr);
    EXPECT_EQ(plan.isColossal, 1);
    EXPECT_EQ(frame.baseY, f.generator.SampleColumn(kSiteX, kSiteZ).height);

    const ColumnCell door = frame.LocalToWorld(-226, 6);
    EXPECT_EQ(plan.entranceX, door.x);
    // The offset of 3 is along world z and is added after the turn, so it does not follow the
    // facing.
    EXPECT_EQ(plan.entranceZ, door.z + 3);
    EXPECT_EQ(plan.entranceY, f.generator.SampleColumn(door.x, door.z).height);
    EXPECT_EQ(std::get<ColumnataFields>(frame.shapeFields).entranceHeight, plan.entranceY);
    EXPECT_EQ(plan.minX, kSiteX - 245);
    EXPECT_EQ(plan.maxZ, kSiteZ + 245);
    EXPECT_EQ(plan.minY, -190);
    EXPECT_EQ(plan.maxY, std::max(plan.entranceY, frame.baseY) + 40);

    ASSERT_EQ(plan.rooms.size(), 4u);
    EXPECT_EQ(plan.keyRoom, 1);
    ASSERT_EQ(plan.doors.size(), 2u);
    const std::int32_t doorU[] = {205, 209};
    for (std::size_t k = 0; k < 2; ++k) {
        const ColumnCell cell = frame.LocalToWorld(doorU[k], 0);
        EXPECT_EQ(plan.doors[k].x, cell.x);
        EXPECT_EQ(plan.doors[k].z, cell.z);
        EXPECT_EQ(plan.doors[k].y, -141);
        // A quarter turn swaps the world axis the corridor runs along, so the door's axis follows
        // the lowest bit of the facing.
        EXPECT_EQ(plan.doors[k].axis, frame.facing & 1);
        EXPECT_EQ(plan.doors[k].room, 3);
    }
    EXPECT_EQ(plan.bossDoors, std::vector<std::int32_t>{0});

    ASSERT_EQ(plan.pieces.size(), 4u);
    // The second height is one above the gallery path, which lies at structure height -53, world
    // height 11.
    const std::int32_t menhirY[] = {plan.entranceY + 1, 12, -90, -141};
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(plan.pieces[k].y, menhirY[k]) << k;

    // A turn can swap which corner has the smaller x or z, so the box is rebuilt from both corners
    // with min and max. Its order is three minima, then three maxima.
    const ColumnCell a = frame.LocalToWorld(198, -14);
    const ColumnCell b = frame.LocalToWorld(241, 15);
    const std::array<std::int32_t, 6> vault = {std::min(a.x, b.x), -144, std::min(a.z, b.z),
                                               std::max(a.x, b.x), -124, std::max(a.z, b.z)};
    EXPECT_EQ(plan.vaultBox, vault);

    // Slots 8 to 14 span world heights -192 to 31, so the lowest one takes in the plan's minY of
    // -190.
    for (std::size_t i = 0; i < frame.sectionReach.size(); ++i)
        EXPECT_EQ(frame.sectionReach[i], i >= 8 && i <= 14 ? 230 : 0) << i;

    ColossalSectionSlotPairs slots;
    ColumnataSectionSlots(plan, slots);
    // The last pair follows from the vault box: -144 >> 5 is -5 and -124 >> 5 is -4, which with 14
    // added are slots 9 and 10.
    const std::array<std::array<std::int32_t, 2>, 4> expected = {{{14, 17}, {8, 14}, {8, 10}, {9, 10}}};
    for (std::size_t s = 0; s < 4; ++s) {
        EXPECT_EQ(slots.pairs[s].first, expected[s][0]) << s;
        EXPECT_EQ(slots.pairs[s].last, expected[s][1]) << s;
    }
    // The slots still hold the pairs from the call above, so this also shows that a plan without a
    // shape resets them to zero.
    DungeonPlan bare;
    ColumnataSectionSlots(bare, slots);
    for (const SectionSlotPair& pair : slots.pairs)
        EXPECT_TRUE(pair.first == 0 && pair.last == 0);
}

TEST(Columnata, CarverCutsTheHallPlatformGateAndChamber)
{
    ColumnataFixture f;
    const ColossalTheme& theme = f.definition.blocks;
    struct Case {
        std::int32_t iu, iv, h;
        BlockId block;
        const char* what;
    };
    // Several cases come in neighbouring heights or cells, such as path over floor or gate, gap
    // and bars, so that a shift by one block fails.
    const Case cases[] = {
        {0, 5, -154, theme.trim, "platform top layer"},
        {5, -5, -155, theme.work, "platform below its top"},
        {205, 0, -203, blocks::kLockedGate, "gate of the corridor"},
        {209, 1, -204, blocks::kIronBars, "bars of the corridor"},
        {207, 0, -203, blocks::kAir, "corridor between them"},
        {224, 8, -205, blocks::kChest, "first chest"},
        {228, 8, -205, blocks::kChest, "last chest"},
        {226, 5, -206, theme.verdin, "chamber floor"},
        {-195, 10, -53, theme.path, "gallery path"},
        {-195, 10, -54, theme.work, "gallery floor"},
        {-195, 10, -47, blocks::kAir, "gallery air"},
        {60, 60, -120, blocks::kAir, "open hall between columns"},
        {165, 0, -224, theme.ember, "river"},
        {190, 0, -206, theme.trim, "river bank top"},
        {132, 50, -188, theme.sun, "top of the pillar moved off the river"},
        {154, 50, -188, blocks::kAir, "its ring spot over the river stays open"},
    };
    // Each case carves its whole column anew, and the text after it names the feature when a block
    // differs.
    for (const Case& c : cases)
        EXPECT_EQ(f.CarvedAt(c.iu, c.iv, c.h), c.block) << c.what;
    // The column past |v| 120 and the one past the footprint keep their stone.
    EXPECT_EQ(f.CarvedAt(0, 121, -150), blocks::kStone);
    EXPECT_EQ(f.CarvedAt(244, 0, -200), blocks::kStone);
}

}  // namespace
