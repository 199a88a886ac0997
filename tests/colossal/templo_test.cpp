// The templo on flat ground: where its rooms, doors and box lie, what the carver leaves where
// the player walks (platform courses, nave, hall, crypt and its gated corridor) and the blocks
// each stage mask imposes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/colossal_stage_blocks.h"
#include "colossal/shapes/templo.h"
#include "shape_test_column.h"
#include "staged_templo.h"
#include "worldgen/world_generator.h"

namespace {

// Plans the temple over flat ground, then checks the plan's fields, the blocks left by carving one
// column of stone, and the block a stage mask gives for a single cell. Local cells pass through
// the plan's frame before each read, and structure heights gain 64 to become world heights. The
// last part lends such a plan to tests that hold a World: it is built on first use, shared by its
// callers, and carved over a constant height table in place of the measured terrain.
constexpr std::int32_t kSeed = 31337;
constexpr std::int32_t kSiteX = 1616;
constexpr std::int32_t kSiteZ = -2400;
constexpr std::int32_t kGround = 70;  // the flat world's surface: H = 7
// World 96 is structure height 32, the row of the gates' chains, and the wing floors at 19 are
// world 83, so this ground covers both while 70 lies below them.
constexpr std::int32_t kHighGround = 96;  // ground over the wings' floors: H = 33

ColossalDefinition TemploDefinition()
{
    ColossalDefinition d;
    d.id = "templo";
    d.shape = kShapeTemplo;
    d.site = kSiteDesierto;
    d.priority = 11;
    d.footprintRadius = 120;
    return d;
}

struct Planned {
    ColossalDefinition definition = TemploDefinition();
    WorldGenerator generator{kSeed};
    std::shared_ptr<const DungeonPlan> plan;

    Planned()
    {
        // Must come before planning: the frame's base is the ground the generator reports, so an
        // override set later would leave the plan on the seed's own terrain.
        generator.settingsOverride = &FlatWorldSettings();
        plan = PlanTemplo(generator, definition, 0, -1, kSiteX, kSiteZ, ColossalRollState(kSeed));
    }
    const ColossalPlan& Frame() const { return *plan->colossal; }
    const ColossalTheme& Theme() const { return definition.blocks; }
};

TEST(Templo, ThePlanPutsTheRoomsDoorsMenhirsAndVaultWhereTheTempleIs)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    const DungeonPlan& plan = *p.plan;
    const ColossalPlan& frame = p.Frame();
    // A precondition for the base, entrance and menhir checks, which are all written in terms of
    // kGround.
    ASSERT_EQ(p.generator.SampleColumn(kSiteX, kSiteZ).height, kGround);
    EXPECT_EQ(frame.baseY, kGround);
    const ColumnCell entrance = frame.LocalToWorld(-96, 10);
    EXPECT_EQ(plan.entranceX, entrance.x);
    EXPECT_EQ(plan.entranceZ, entrance.z + 3);
    EXPECT_EQ(plan.entranceY, kGround);
    EXPECT_EQ(plan.minX, kSiteX - 120);
    EXPECT_EQ(plan.maxZ, kSiteZ + 120);
    EXPECT_EQ(plan.minY, 30);
    EXPECT_EQ(plan.maxY, 158);

    ASSERT_EQ(plan.rooms.size(), 6u);
    const std::uint8_t kinds[] = {kRoomOrdinary, kRoomOrdinary, kRoomOrdinary, kRoomOrdinary, kRoomBoss, kRoomTreasure};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(plan.rooms[i].kind, kinds[i]) << i;
    EXPECT_EQ(plan.keyRoom, 3) << "the nave holds the key";
    // World 84 is structure 20, one above the nave's floor at 19; world 36 is -28, the level of
    // the crypt's chests.
    EXPECT_EQ(plan.rooms[4].minY, 84);
    EXPECT_EQ(plan.rooms[5].minY, 36);
    EXPECT_EQ(plan.rooms[5].maxY, 46);

    ASSERT_EQ(plan.doors.size(), 2u);
    EXPECT_EQ(plan.bossDoors, (std::vector<std::int32_t>{0}));
    for (std::size_t i = 0; i < 2; ++i) {
        // The carve test finds the locked gate at 19 and the bars at 23. It reads them at -27, one
        // block above the doors' y of 36, which is -28.
        const ColumnCell cell = frame.LocalToWorld(i == 0 ? 19 : 23, 0);
        EXPECT_EQ(plan.doors[i].x, cell.x);
        EXPECT_EQ(plan.doors[i].z, cell.z);
        EXPECT_EQ(plan.doors[i].y, 36);
        EXPECT_EQ(plan.doors[i].room, 5);
    }
    ASSERT_EQ(plan.pieces.size(), 2u);
    EXPECT_EQ(plan.pieces[0].y, kGround + 1);
    EXPECT_EQ(plan.pieces[1].y, 84);
    EXPECT_EQ(plan.isColossal, 1);
    const ColumnCell a = frame.LocalToWorld(4, -10);
    const ColumnCell b = frame.LocalToWorld(48, 10);
    EXPECT_EQ(plan.vaultBox, (std::array<std::int32_t, 6>{std::min(a.x, b.x), 33, std::min(a.z, b.z),
                                                         std::max(a.x, b.x), 53, std::max(a.z, b.z)}));
    for (std::int32_t i = 0; i < kColumnSlotCount; ++i)
        EXPECT_EQ(frame.sectionReach[static_cast<std::size_t>(i)], i >= 15 && i <= 17 ? 60 : 0) << i;

    ColossalSectionSlotPairs slots;
    ColossalSectionSlots(plan, slots);
    // The last pair starts and ends in 15, a single section, while the third spans the three
    // sections that have a reach of 60.
    const std::array<std::array<std::int32_t, 2>, 4> want = {{{16, 17}, {16, 17}, {15, 17}, {15, 15}}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(slots.pairs[i].first, want[i][0]) << i;
        EXPECT_EQ(slots.pairs[i].last, want[i][1]) << i;
    }
}

// The column holding local cell (u, v): stone up to the flat ground, air above, then carved.
std::unique_ptr<ShapeTestColumn> CarveAt(Planned& p, const DungeonPlan& plan, std::int32_t u, std::int32_t v,
                                         bool withHeights = true)
{
    // The whole chunk column is carved, not one cell, so a caller may read any cell that falls in
    // it.
    auto column = ShapeTestColumn::OverGround(p.Frame().LocalToWorld(u, v), blocks::kStone, kGround);
    CarveTemplo(p.generator, plan, column->cx, column->cz, column->sections, kCarveLowestY, kCarveTopY,
                withHeights ? column->heights.data() : nullptr);
    return column;
}

TEST(Templo, TheCarverLeavesCoursesHallsCryptAndCorridorWhereThePlayerNeedsThem)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    const ColossalTheme& t = p.Theme();
    struct Case {
        std::int32_t u, v, h;
        BlockId want;
        const char* what;
    };
    // Courses alternate every 3 blocks from height 6: (h - 6) / 3 is 0 at 6, 1 at 9 and 2 at 12,
    // even for trim and odd for work, and 59 gives 17, work. Height 6 is world 70, so the first
    // course replaces the ground's top block and 5 stays stone.
    const Case cases[] = {
        {-40, -40, 5, blocks::kStone, "the ground under the platform stays"},
        {-40, -40, 6, t.trim, "courses: 6-8 trim"},
        {-40, -40, 9, t.work, "9-11 work"},
        {-40, -40, 12, t.trim, "12-14 trim"},
        {-40, -40, 59, t.work, "57-59 work, the platform's top"},
        {-40, -40, 60, blocks::kAir, "above the platform"},
        {-73, 0, 22, blocks::kAir, "the doorway"},
        {-40, 0, 19, t.marbleDark, "the nave's floor"},
        {-40, 0, 25, blocks::kAir, "the nave"},
        {8, 0, 19, t.iron, "a bridge over the well"},
        {0, 0, 19, t.gold, "the well's column top"},
        {0, 0, 34, t.sun, "the sun orb"},
        {8, 0, 0, blocks::kAir, "the well"},
        {19, 0, -27, blocks::kLockedGate, "the corridor's first gate"},
        {23, 0, -27, blocks::kIronBars, "the corridor's bars"},
        {26, 0, -27, blocks::kAir, "the corridor"},
        {38, 0, -28, t.gold, "the altar"},
        {33, -4, -28, t.relic, "a relic"},
        {36, 5, -28, blocks::kChest, "chest"},
        {40, 5, -28, blocks::kChest, "chest"},
        {38, 0, -20, blocks::kAir, "the crypt"},
        {38, 0, -16, blocks::kStone, "above the crypt's shell"},
        {8, 0, -20, t.marbleDark, "the stair's newel"},
        {0, -40, 25, blocks::kAir, "the north wing"},
        {0, -70, 25, t.trim, "the platform beyond the wing's end"},
    };
    for (const Case& c : cases) {
        const auto column = CarveAt(p, *p.plan, c.u, c.v);
        EXPECT_EQ(column->At(p.Frame().LocalToWorld(c.u, c.v), c.h + 64), c.want)
            << c.what << " at u " << c.u << " v " << c.v << " h " << c.h;
    }
    // Without a key room the first gate is open air; the bars stay.
    DungeonPlan open = *p.plan;
    open.keyRoom = -1;
    // One carve serves both reads because the two cells share a 32-wide column: with u along +x
    // from 1616 they are x 1635 and 1639, both in column 51. Cells further apart would need a
    // carve each.
    const auto column = CarveAt(p, open, 19, 0);
    EXPECT_EQ(column->At(p.Frame().LocalToWorld(19, 0), 64 - 27), blocks::kAir);
    EXPECT_EQ(column->At(p.Frame().LocalToWorld(23, 0), 64 - 27), blocks::kIronBars);
}

TEST(Templo, NothingIsCarvedWithoutHeightsOrBeyondTheSquaresEdge)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    const auto bare = CarveAt(p, *p.plan, 0, 0, false);
    // Steps of 7 from -448 land on 70 itself (74 steps), so the ground's top block is checked as
    // stone and the next sample, 77, as air.
    for (std::int32_t y = -448; y < 320; y += 7)
        EXPECT_EQ(bare->At(p.Frame().LocalToWorld(0, 0), y), y <= kGround ? blocks::kStone : blocks::kAir) << y;
    // Columns with M from 118.5 to 119.5 lie inside the box but outside the square.
    for (const auto& [u, v] : std::vector<std::pair<std::int32_t, std::int32_t>>{{118, 0}, {119, 40}, {-119, 0}, {-40, 118}}) {
        // Measured at cell centres, 118 and -119 are both 118.5 from the middle, so opposite sides
        // are tested at the same distance.
        const auto edge = CarveAt(p, *p.plan, u, v);
        for (std::int32_t y = -448; y < 320; y += 7)
            EXPECT_EQ(edge->At(p.Frame().LocalToWorld(u, v), y), y <= kGround ? blocks::kStone : blocks::kAir)
                << u << " " << v << " " << y;
    }
}

// The world cell at local cell (u, v) of the plan's frame and structure height h.
BlockId StageAt(const Planned& p, std::uint32_t mask, std::int32_t u, std::int32_t v, std::int32_t h, BlockId now)
{
    // Nothing is carved here: `now` stands for the block already in the cell, which must come back
    // unchanged outside the stage window.
    const ColumnCell cell = p.Frame().LocalToWorld(u, v);
    return ColossalStageBlock(*p.plan, mask, cell.x, h + 64, cell.z, now);
}

TEST(TemploStages, EachMaskClosesItsWingsAndOnlyBitThreeDrainsTheWell)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    const ColossalTheme& t = p.Theme();
    constexpr BlockId kNow = blocks::kGlass;  // what the cell holds before the stage speaks
    struct Case {
        std::int32_t u, v, h;
        // A bit value, not an index: 1 north, 2 south, 4 east, 8 the well. With 0 no mask can
        // match, so `open` is expected, and those rows hold kNow on both sides.
        std::uint32_t bit;  // the mask bit the cell follows
        BlockId open, closed;
        const char* what;
    };
    const Case cases[] = {
        {8, 0, -8, 8, t.ember, blocks::kAir, "the well's pool"},
        {8, 0, -11, 8, t.iron, blocks::kAir, "the stair's plug"},
        {0, -30, 19, 1, t.ember, blocks::kAir, "north channel"},
        {0, -30, 18, 1, t.roof, t.verdin, "north channel's bed"},
        {0, -12, 10, 1, t.ember, blocks::kAir, "north fall"},
        {3, -57, 25, 1, blocks::kAir, t.roof, "north gate"},
        {2, -57, 32, 1, t.chain, t.iron, "north gate's chains"},
        {0, 30, 19, 2, t.ember, blocks::kAir, "south channel"},
        {30, 0, 18, 4, t.roof, t.verdin, "east channel's bed"},
        {11, 0, 5, 4, t.ember, blocks::kAir, "east fall"},
        {0, 0, 35, 0, kNow, kNow, "above the window"},
        {8, 0, -13, 0, kNow, kNow, "below the window"},
        {69, 0, 19, 0, kNow, kNow, "beyond the window"},
        {0, -69, 25, 0, kNow, kNow, "beyond the window"},
        {40, 40, 19, 0, kNow, kNow, "between the wings"},
    };
    // Mask 5 closes north and east but not south, since 5 & 2 is 0, which shows the wings act
    // independently. Mask 8 drains the well with the three wings open.
    for (const std::uint32_t mask : {0u, 5u, 7u, 8u, 15u}) {
        for (const Case& c : cases) {
            const BlockId want = (mask & c.bit) != 0 ? c.closed : c.open;
            EXPECT_EQ(StageAt(p, mask, c.u, c.v, c.h, kNow), want) << c.what << " mask " << mask;
        }
    }
}

}  // namespace

namespace {

// The temple of the rewrite test: planned once, carved over a flat surface wherever the world's
// generator asks.
const Planned& StagedTemple()
{
    // Built on the first call, once even if several threads arrive together, and kept to the end
    // of the program, so references handed out from it stay valid.
    static const Planned planned;
    return planned;
}

// The hook is handed over as a bare function address with nowhere to keep a height, so the ground
// is a template argument: 70 and 96 give two functions, each with its own static table.
template <std::int32_t Ground>
void CarveStagedTemple(WorldGenerator& generator, std::int32_t cx, std::int32_t cz, const ColumnSectionPointers& sections,
                       std::int32_t yMin, std::int32_t yMax, const std::int32_t* surfaceHeights)
{
    static const std::array<std::int32_t, kColumnCellCount> flat = [] {
        std::array<std::int32_t, kColumnCellCount> heights{};
        heights.fill(Ground);
        return heights;
    }();
    // The incoming heights serve only as a signal: null skips the carve, matching what CarveTemplo
    // does with null, and anything else is replaced by the flat table.
    if (surfaceHeights != nullptr)
        CarveTemplo(generator, *StagedTemple().plan, cx, cz, sections, yMin, yMax, flat.data());
}

}  // namespace

const std::shared_ptr<const DungeonPlan>& StagedTemploPlan() { return StagedTemple().plan; }

GeneratorInputs StagedTemploInputs(bool highGround)
{
    GeneratorInputs inputs;
    inputs.colossal.carveColumn = highGround ? &CarveStagedTemple<kHighGround> : &CarveStagedTemple<kGround>;
    // Set beside the carve so that rewritten cells follow the same stage rules the mask test
    // checks. A world and the fresh source it is compared with need the same inputs.
    inputs.colossal.stageBlock = &ColossalStageBlock;
    return inputs;
}
