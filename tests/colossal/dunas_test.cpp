// The dunas: where its planner hangs the floors, the cavern and the chamber from the lowest
// surface, what the carver leaves with and without the surface, the cells of the cavern's
// collapses and its section slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/dunas.h"
#include "shape_test_column.h"
#include "worldgen/world_generator.h"

namespace {

// Checks the dunas in two ways: one test runs the real planner over generated terrain, and the
// others carve or query a small plan made by hand with a known datum, so their heights can be
// written as plain numbers. The datum B is a structure height, and world height is 64 more: with B
// at -27, the chamber floor 100 below it lies at -27 - 100 + 64 = -63. Each carved probe builds
// its own column and generator, so probes do not affect one another.
constexpr std::int32_t kSeed = 20261220;
constexpr std::int32_t kOriginX = 1000;
constexpr std::int32_t kOriginZ = 2000;

ColossalDefinition DunasDefinition()
{
    ColossalDefinition d;
    d.id = "dunas";
    d.shape = kShapeDunas;
    d.site = kSiteBioma;
    d.priority = 18;
    d.footprintRadius = 110;
    return d;
}

TEST(DunasPlan, TheFloorsCavernAndChamberHangFromTheLowestSurface)
{
    const ColossalDefinition definition = DunasDefinition();
    WorldGenerator generator(kSeed);
    const std::uint32_t roll = ColossalRollState(kSeed);
    const std::shared_ptr<const DungeonPlan> made = PlanDunas(generator, definition, 0, -2, 2036, -9172, roll);
    ASSERT_NE(made, nullptr);
    const DungeonPlan& plan = *made;
    const ColossalPlan& frame = *plan.colossal;
    EXPECT_EQ(frame.facing, ColossalFacing(18, 0, -2, roll));
    // A second generator is used so that nothing the first one has stored while planning can make
    // the two results agree.
    WorldGenerator again(kSeed);
    EXPECT_EQ(PlanDunas(again, definition, 0, -2, 2036, -9172, roll)->colossal->facing, frame.facing)
        << "the same region and seed face the same way";

    // Starts above any terrain height, so the first sample replaces it. The grid is 3 rows of 17
    // points in local cells, 51 samples, and has to match the planner's own points for the lowest
    // height to agree.
    std::int32_t lowest = 1 << 30;
    for (std::int32_t lz = -24; lz <= 24; lz += 24)
        for (std::int32_t lx = -96; lx <= 96; lx += 12) {
            const ColumnCell cell = frame.LocalToWorld(lx, lz);
            lowest = std::min(lowest, generator.SampleColumn(cell.x, cell.z).height);
        }
    // The two relations together put baseY 7 above the lowest surface, which is why the plan made
    // by hand pairs surfaces at 70 with a baseY of 77.
    const std::int32_t B = frame.baseY - 104;
    EXPECT_EQ(B, lowest - 97);
    EXPECT_EQ(plan.minY, B - 44);
    const ColumnCell entrance = frame.LocalToWorld(-46, 8);
    EXPECT_EQ(plan.entranceX, entrance.x);
    EXPECT_EQ(plan.entranceZ, entrance.z + 3);
    EXPECT_EQ(plan.entranceY, generator.SampleColumn(entrance.x, entrance.z).height);
    // B + 104 is baseY again, so the top is whichever is higher, the base or 12 above the
    // entrance.
    EXPECT_EQ(plan.maxY, std::max(plan.entranceY + 12, B + 104));

    ASSERT_EQ(plan.rooms.size(), 6u);
    // Offsets from B, 26 apart. Adding 64 gives world height, so the third floor, at -38, stands
    // at B + 26, where the second menhir is expected.
    const std::int32_t floors[] = {14, -12, -38, -64};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(plan.rooms[i].kind, kRoomOrdinary);
        EXPECT_EQ(plan.rooms[i].minY, B + floors[i] + 64) << "floor " << i;
        EXPECT_EQ(plan.rooms[i].maxY, B + floors[i] + 74) << "floor " << i;
    }
    EXPECT_EQ(plan.keyRoom, 3) << "the fourth floor holds the key";
    EXPECT_EQ(plan.rooms[4].kind, kRoomBoss);
    EXPECT_EQ(plan.rooms[4].minY, B - 36) << "the cavern's floor";
    const DungeonRoom& vault = plan.rooms[5];
    EXPECT_EQ(vault.kind, kRoomTreasure);
    EXPECT_EQ(plan.isColossal, 1);
    // A room's maximum x and z are exclusive while the box is inclusive, hence the two
    // subtractions of 1.
    EXPECT_EQ(plan.vaultBox, (std::array<std::int32_t, 6>{vault.minX, B - 36, vault.minZ, vault.maxX - 1, B - 24,
                                                            vault.maxZ - 1}));
    ASSERT_EQ(plan.doors.size(), 2u);
    for (const DungeonDoor& door : plan.doors)
        EXPECT_EQ(door.y, B - 36);
    EXPECT_EQ(plan.bossDoors, (std::vector<std::int32_t>{0}));
    ASSERT_EQ(plan.pieces.size(), 3u);
    EXPECT_EQ(plan.pieces[0].y, plan.entranceY + 1);
    EXPECT_EQ(plan.pieces[1].y, B + 26) << "on the third floor";
    EXPECT_EQ(plan.pieces[2].y, B - 36) << "on the cavern's floor";
    for (std::int32_t i = 0; i < kColumnSlotCount; ++i) {
        const std::int32_t bottom = -512 + 32 * i;
        // Slot bottoms and B are both structure heights here. A slot counts when it overlaps the
        // open span from B - 106 to B + 34; with B at -27 that is -133 to 7, which gives slots 11
        // to 16.
        const bool held = bottom + 32 > B - 106 && bottom < B + 34;
        EXPECT_EQ(frame.sectionReach[static_cast<std::size_t>(i)], held ? 110 : 0) << "slot " << i;
    }
}

// A dunas plan made by hand, its datum B at -27 (all surfaces at 70), as the carver sees one.
struct HandDunas {
    ColossalDefinition definition = DunasDefinition();
    std::shared_ptr<DungeonPlan> plan;

    // The facing is a parameter so that tests can try different turns, and a keyRoom of -1 stands
    // for a plan without a key.
    explicit HandDunas(std::uint8_t facing, std::int32_t keyRoom = 3)
    {
        const ColossalPlanDraft draft = BeginColossalPlan(definition, 0, 0, kOriginX, kOriginZ, facing);
        // Puts the datum at 77 - 104 = -27.
        draft.colossal->baseY = 77;
        // Marks the plan as a dunas; without this record the shape's functions have nothing to
        // recognise it by.
        draft.colossal->shapeFields.emplace<DunasFields>();
        plan = draft.plan;
        SetColossalFootprint(*plan, definition, kOriginX, kOriginZ);
        plan->keyRoom = keyRoom;
    }
    // A copy would share the same plan through the pointer, so a change made through one would
    // show in the other.
    HandDunas(const HandDunas&) = delete;
    const ColossalPlan& Frame() const { return *plan->colossal; }
};

// The column holding local cell (u, v), solid stone under a desert at y 70, carved.
struct CarvedDunas {
    ShapeTestColumn column;
    ColumnCell cell;
    // The chunk is worked out by a static function because it is needed before any member exists.
    CarvedDunas(const HandDunas& dunas, std::int32_t u, std::int32_t v, bool withHeights)
        : column(ChunkHolding(dunas, u, v)[0], ChunkHolding(dunas, u, v)[1], blocks::kStone, 70),
          cell(dunas.Frame().LocalToWorld(u, v))
    {
        WorldGenerator generator(kSeed);
        // Passing null instead of the heights gives the carver's run without the surface.
        CarveDunas(generator, *dunas.plan, column.cx, column.cz, column.sections, kCarveLowestY, kCarveTopY,
                   withHeights ? column.heights.data() : nullptr);
    }
    static std::array<std::int32_t, 2> ChunkHolding(const HandDunas& dunas, std::int32_t u, std::int32_t v)
    {
        return ShapeTestColumn::ChunkOf(dunas.Frame().LocalToWorld(u, v));
    }
    BlockId At(std::int32_t y) const { return column.At(cell, y); }
};

TEST(DunasCarver, TheFirstMoultHoldsThreeChestsBehindTheGateAndBars)
{
    const HandDunas dunas(1);
    constexpr std::int32_t kChamberFloor = -63;  // d = -100
    // The scan includes the cells between and beside the chests, so an extra chest fails as well
    // as a missing one.
    for (std::int32_t u = 84; u <= 91; ++u) {
        const bool chest = u == 86 || u == 88 || u == 90;
        EXPECT_EQ(CarvedDunas(dunas, u, 0, true).At(kChamberFloor) == blocks::kChest, chest) << "local x " << u;
    }
    // Gate and bars fill four layers, from -63 to -60, with one open cell between them.
    for (std::int32_t y = kChamberFloor; y <= kChamberFloor + 3; ++y) {
        EXPECT_EQ(CarvedDunas(dunas, 76, 0, true).At(y), blocks::kLockedGate) << y;
        EXPECT_EQ(CarvedDunas(dunas, 78, 0, true).At(y), blocks::kIronBars) << y;
        EXPECT_EQ(CarvedDunas(dunas, 77, 0, true).At(y), blocks::kAir) << y;
    }
    // The same cell as the gate above, now expected to be open from the floor up.
    const HandDunas keyless(1, -1);
    EXPECT_EQ(CarvedDunas(keyless, 76, 0, true).At(kChamberFloor), blocks::kAir) << "no key room, no gate";
}

TEST(DunasCarver, WithoutTheSurfaceTheWhirlpoolStaysButTheDepthsAreCarved)
{
    const HandDunas dunas(2);
    // Seven blocks off the whirlpool's axis the funnel's sand lies at I = 6 - round(16 c^1.4) = -3.
    const CarvedDunas funnel(dunas, -70, 7, true);
    EXPECT_EQ(funnel.At(61), dunas.definition.blocks.sand);
    for (std::int32_t y = 62; y <= 70; ++y)
        EXPECT_EQ(funnel.At(y), blocks::kAir) << y;
    EXPECT_EQ(funnel.At(60), blocks::kStone);
    const CarvedDunas axis(dunas, -70, 0, true);
    for (std::int32_t y = 63; y <= 70; ++y)
        EXPECT_EQ(axis.At(y), blocks::kAir) << "the funnel over its deepest point: " << y;

    // The same cell as the funnel probe, so the difference comes from the missing heights alone.
    const CarvedDunas bare(dunas, -70, 7, false);
    for (std::int32_t y = 55; y <= 70; ++y)
        EXPECT_EQ(bare.At(y), blocks::kStone) << "no surface, no whirlpool: " << y;
    const CarvedDunas cavern(dunas, 0, 0, false);
    EXPECT_EQ(cavern.At(-43), blocks::kAir) << "the cavern is carved all the same";
    // The middle chest of the row at 86, 88 and 90, to show that the chamber too is carved without
    // the surface.
    EXPECT_EQ(CarvedDunas(dunas, 88, 0, false).At(-63), blocks::kChest);
}

TEST(DunasCollapse, EachCollapseIsAPileOnTheCavernFloorNearTheBoss)
{
    // With facing 0 the local axes are the world axes, so offsets from the origin can be compared
    // with the collapse's local centre directly.
    const HandDunas dunas(0);
    std::vector<Vector3i> cells;
    // Collapse 0 falls along local +x, 5.27 blocks from the boss.
    DunasCollapseCells(*dunas.plan, Vector3(1000.0f, -50.0f, 2000.0f), 0, cells);
    ASSERT_FALSE(cells.empty());
    std::int32_t top = -1000;
    for (const Vector3i& c : cells) {
        EXPECT_GE(c.y, -63) << "from the cavern floor up";
        // Distances are taken from block centres, hence the half: the cell at x 1005 is 5.5 - 5.27
        // = 0.23 from the pile's centre along x.
        const float du = static_cast<float>(c.x - kOriginX) + 0.5f - 5.27f;
        const float dv = static_cast<float>(c.z - kOriginZ) + 0.5f;
        EXPECT_LT(du * du + dv * dv, 4.25f * 4.25f) << c.x << " " << c.z;
        top = std::max(top, c.y);
    }
    // Layers -63, -62 and -61 make up the three blocks.
    EXPECT_EQ(top, -61) << "three blocks deep at its centre";
    EXPECT_NE(std::find(cells.begin(), cells.end(), Vector3i{1005, -61, 2000}), cells.end());
    EXPECT_NE(std::find(cells.begin(), cells.end(), Vector3i{1005, -61, 1999}), cells.end()) << "even about the axis";

    // The function adds to the list it is given and does not clear it, so an unchanged size means
    // that nothing was added.
    const std::size_t before = cells.size();
    DunasCollapseCells(*dunas.plan, Vector3(1070.0f, -50.0f, 2040.0f), 0, cells);
    EXPECT_EQ(cells.size(), before) << "beyond the cavern nothing falls";
    DunasCollapseCells(DungeonPlan{}, Vector3(1000.0f, -50.0f, 2000.0f), 0, cells);
    EXPECT_EQ(cells.size(), before) << "not a dune";

    ColossalSectionSlotPairs slots;
    DunasSectionSlots(*dunas.plan, slots);
    // Slot i starts at world height -448 + 32 * i. The first pair, 15 and 16, spans 32 to 95 and
    // so takes in the surface at 70; the cavern floor at -63 falls in slot 12, within both of the
    // last two pairs.
    const std::array<std::array<std::int32_t, 2>, 4> expected = {{{15, 16}, {13, 15}, {11, 13}, {11, 12}}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(slots.pairs[i].first, expected[i][0]) << i;
        EXPECT_EQ(slots.pairs[i].last, expected[i][1]) << i;
    }
}

}  // namespace
