// The roble on flat ground through its own planner and carver: where its rooms, doors, box and
// vault lie, what the carver leaves at the cells a player walks through, how the stage mask
// opens the trunk-floor plug and ladders its shaft, and the names of the places inside.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/colossal_stage_blocks.h"
#include "colossal/shapes/roble.h"
#include "shape_test_column.h"
#include "roble_staged.h"
#include "worldgen/world_generator.h"

namespace {

// Plans a roble on flat ground and checks the finished plan, then carves single columns from it
// and reads cells back. Expected places are written in the tree's own terms, a local cell (u, v)
// and a height Yi, and are turned into world positions through the frame, so they don't depend on
// the facing or on the ground's height. Stage answers and place names are asked of such a plan
// without carving. One plan kept for the whole run is also handed to the World test, with a carve
// hook for it.
constexpr std::int32_t kSeed = 424242;
constexpr std::int32_t kSiteX = 1616;
constexpr std::int32_t kSiteZ = -784;

ColossalDefinition RobleDefinition()
{
    ColossalDefinition d;
    d.id = "roble";
    d.shape = kShapeRoble;
    d.site = kSiteBioma;
    d.priority = 15;
    d.footprintRadius = 100;
    return d;
}

// The constructor fills ground and plan last, since planning reads both the definition and the
// generator. Frame and WorldY dereference plan without a check, so they need a plan that was
// really made.
struct Planned {
    ColossalDefinition definition = RobleDefinition();
    WorldGenerator generator{kSeed};
    std::shared_ptr<const DungeonPlan> plan;
    std::int32_t ground = 0;

    explicit Planned(std::int32_t rx = 0)
    {
        // Must come before the sampling and the planning: ground matches the plan's baseY only if
        // both see the same flat terrain.
        generator.settingsOverride = &FlatWorldSettings();
        ground = generator.SampleColumn(kSiteX, kSiteZ).height;
        plan = PlanRoble(generator, definition, rx, -1, kSiteX, kSiteZ, ColossalRollState(kSeed));
    }
    const ColossalPlan& Frame() const { return *plan->colossal; }
    // World height of roble height Yi: the trunk floor (27) is the anchor's surface.
    std::int32_t WorldY(std::int32_t Yi) const { return Yi + plan->colossal->baseY - 27; }
};

TEST(Roble, PlanStandsOnTheAnchorsSurfaceWithItsRoomsDoorsAndVault)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    const DungeonPlan& plan = *p.plan;
    const ColossalPlan& frame = p.Frame();
    EXPECT_EQ(frame.baseY, p.ground);
    // Roble height Yi lies at world base + 64 + Yi. The trunk floor at Yi 27 gives base + 91, the
    // ground; doors[0].y at base + 59 is Yi -5, and pieces[1].y at base + 168 is Yi 104, the
    // relic's height.
    const std::int32_t base = p.ground - 91;
    const ColumnCell entrance = frame.LocalToWorld(-26, 6);
    EXPECT_EQ(plan.entranceX, entrance.x);
    EXPECT_EQ(plan.entranceZ, entrance.z + 3) << "the 3 is added after the turn";
    EXPECT_EQ(plan.entranceY, p.ground);
    EXPECT_EQ(plan.minX, kSiteX - 100);
    EXPECT_EQ(plan.maxZ, kSiteZ + 100);
    EXPECT_EQ(plan.minY, base + 49);
    EXPECT_EQ(plan.maxY, base + 230);

    ASSERT_EQ(plan.rooms.size(), 4u);
    EXPECT_EQ(plan.keyRoom, 1) << "the trunk hall holds the key";
    EXPECT_EQ(plan.rooms[2].kind, kRoomBoss);
    EXPECT_EQ(plan.rooms[3].kind, kRoomTreasure);
    EXPECT_EQ(plan.rooms[1].minY, base + 28 + 64) << "roble heights over the roble's base";
    EXPECT_EQ(plan.rooms[2].minY, base - 5 + 64);
    EXPECT_EQ(plan.rooms[0].maxY, base + 110 + 64);

    ASSERT_EQ(plan.doors.size(), 2u);
    const ColumnCell gate = frame.LocalToWorld(-35, 0);
    const ColumnCell bars = frame.LocalToWorld(-39, 0);
    EXPECT_EQ(plan.doors[0].x, gate.x);
    EXPECT_EQ(plan.doors[0].z, gate.z);
    EXPECT_EQ(plan.doors[1].x, bars.x);
    EXPECT_EQ(plan.doors[0].y, base + 59);
    EXPECT_EQ(plan.doors[0].room, 3);
    EXPECT_EQ(plan.bossDoors, std::vector<std::int32_t>{0});
    ASSERT_EQ(plan.pieces.size(), 3u);
    EXPECT_EQ(plan.pieces[0].y, p.ground + 1);
    EXPECT_EQ(plan.pieces[1].y, base + 168);

    EXPECT_EQ(plan.isColossal, 1);
    // Opposite corners of the vault. A turn can swap which one has the smaller world x or z, hence
    // the min and max below. Its heights run from Yi -8 to 17.
    const ColumnCell a = frame.LocalToWorld(-58, -24);
    const ColumnCell b = frame.LocalToWorld(33, 24);
    EXPECT_EQ(plan.vaultBox, (std::array<std::int32_t, 6>{std::min(a.x, b.x), base + 56, std::min(a.z, b.z),
                                                          std::max(a.x, b.x), base + 81, std::max(a.z, b.z)}));
    // The sections that reach the den and the trunk's foot stream within 60 blocks.
    for (std::int32_t i = 0; i < kColumnSlotCount; ++i) {
        const std::int32_t bottom = -448 + 32 * i;
        // Were the ground at 64, the bottoms strictly between -4 and 65 would be 0, 32 and 64, so
        // slots 14 to 16 would expect a reach of 60 and the others 0.
        const bool reaches = bottom > p.ground - 68 && bottom < p.ground + 1;
        EXPECT_EQ(frame.sectionReach[static_cast<std::size_t>(i)], reaches ? 60 : 0) << i;
    }
}

struct CarvedCell {
    const char* what;
    std::int32_t u, v, Yi;
    BlockId want;
};

// The column holding local cell (u, v), carved over stone on ground at the anchor's height.
BlockId CarvedAt(const Planned& p, std::int32_t u, std::int32_t v, std::int32_t Yi, BlockId fill = blocks::kStone,
                 std::int32_t surface = -1)
{
    // Each call carves a column of its own, so no cell read here depends on an earlier one. A
    // negative surface stands for the plan's ground.
    const ColumnCell cell = p.Frame().LocalToWorld(u, v);
    const auto chunk = ShapeTestColumn::ChunkOf(cell);
    ShapeTestColumn column(chunk[0], chunk[1], fill, surface < 0 ? p.ground : surface);
    WorldGenerator generator{kSeed};
    CarveRoble(generator, *p.plan, column.cx, column.cz, column.sections, -448, 320, column.heights.data());
    return column.At(cell, p.WorldY(Yi));
}

TEST(Roble, CarverLeavesTheTrunkTheDenAndTheLarderTheirBlocks)
{
    Planned p;
    const ColossalTheme& t = p.definition.blocks;
    // The floors of the den and the larder lie at Yi -6 and the chests stand at -5. The gate is
    // read at -4, one above its door's foot, so a gate only one block high would fail.
    const CarvedCell cells[] = {
        {"the plug, shut at stage 0", 0, 0, 27, t.wood},
        {"the trunk floor round it", 10, 0, 27, t.trim},
        {"the hollow trunk", 5, 5, 60, blocks::kAir},
        {"the arched door through the bark", -20, 0, 30, blocks::kAir},
        {"the top floor", 3, 0, 103, t.path},
        {"the top floor's centre", 0, 0, 103, t.trim},
        {"the acorn relic under the crown's boughs", 0, 0, 104, t.relic},
        {"the ladder at the branch's tip", 51, 2, 88, blocks::kLadder},
        {"the plug shaft, no ladder yet", -4, 0, 50, blocks::kAir},
        {"the plug shaft under the top floor", -4, 0, 103, t.path},
        {"the plug shaft in the den's dome", 0, 0, 10, blocks::kAir},
        {"the den, kept clear round the shaft", 0, 3, 0, blocks::kAir},
        {"the den's floor", 0, 3, -6, t.verdin},
        {"a larder chest", -52, 3, -5, blocks::kChest},
        {"another", -48, 3, -5, blocks::kChest},
        {"larder honey", -53, -3, -5, t.honey},
        {"larder bones", -54, 1, -5, blocks::kBone},
        {"the larder's floor", -50, 0, -6, t.trim},
        {"the locked gate", -35, 0, -4, blocks::kLockedGate},
        {"the bars", -39, 0, -4, blocks::kIronBars},
        {"the doorway between", -37, 0, -4, blocks::kAir},
    };
    for (const CarvedCell& c : cells)
        EXPECT_EQ(CarvedAt(p, c.u, c.v, c.Yi), c.want) << c.what;
}

TEST(Roble, TheGroundIsCutLevelRoundTheTrunkAndOresOnTopBecomeGrass)
{
    Planned p;
    struct Case {
        BlockId fill;
        BlockId top;
    };
    // Natural ground 10 above the anchor, 29 blocks out: cut to the anchor's height.
    for (const Case c : {Case{blocks::kStone, blocks::kStone}, Case{24, blocks::kGrass}, Case{blocks::kWater, blocks::kGrass}}) {
        SCOPED_TRACE(c.fill);
        // The natural surface is at Yi 37 here. Yi 27 must stay solid and Yi 28 must be open, so
        // the cut ends exactly at the trunk floor. Stone stays as the new top, while water there
        // turns to grass.
        EXPECT_EQ(CarvedAt(p, 20, 20, 27, c.fill, p.ground + 10), c.top);
        EXPECT_EQ(CarvedAt(p, 20, 20, 28, c.fill, p.ground + 10), blocks::kAir);
        EXPECT_EQ(CarvedAt(p, 20, 20, 27 + 40, c.fill, p.ground + 10), blocks::kAir) << "40 blocks cleared above";
    }
}

TEST(Roble, CarverDoesNothingWithoutTheSurfaceTable)
{
    Planned p;
    const ColumnCell cell = p.Frame().LocalToWorld(0, 0);
    const auto chunk = ShapeTestColumn::ChunkOf(cell);
    ShapeTestColumn column(chunk[0], chunk[1], blocks::kStone, p.ground);
    WorldGenerator generator{kSeed};
    // The raiz tests carve with a null table, but the roble must then leave the column as it was.
    // Yi 27 is the plug, which a carve with the table turns to the theme's wood.
    CarveRoble(generator, *p.plan, column.cx, column.cz, column.sections, -448, 320, nullptr);
    for (const std::int32_t Yi : {0, 27, 60})
        EXPECT_EQ(column.At(cell, p.WorldY(Yi)), blocks::kStone) << Yi;
}

TEST(Roble, TheStageMaskOpensThePlugAndLaddersTheShaft)
{
    Planned p;
    const ColossalTheme& t = p.definition.blocks;
    struct Case {
        std::uint32_t mask;
        std::int32_t u, v, Yi;
        BlockId want;
    };
    // Glass stands for whatever the cell already holds. Getting it back means the stage has no say
    // there, as at Yi -6, just under the ladder's block at -5.
    const BlockId current = blocks::kGlass;
    const Case cases[] = {
        {0, 0, 0, 27, t.wood},           {1, 0, 0, 27, blocks::kAir},  {1, -4, 0, 27, blocks::kLadder},
        {0, 5, 0, 27, current},          {1, -4, 0, 50, blocks::kLadder}, {0, -4, 0, 50, blocks::kAir},
        {0, -4, 0, 103, t.path},         {1, -4, 0, -5, blocks::kLadder}, {1, -4, 0, -6, current},
        {1, -3, 0, 50, current},         {1, -4, 0, 104, current},
    };
    // Mask 0 has to give what the carver leaves: wood in the plug, air in the shaft, path where
    // the shaft's line meets the top floor at Yi 103. If the two disagreed, a section rewritten in
    // place would differ from one carved anew.
    for (const Case& c : cases) {
        const ColumnCell cell = p.Frame().LocalToWorld(c.u, c.v);
        EXPECT_EQ(ColossalStageBlock(*p.plan, c.mask, cell.x, p.WorldY(c.Yi), cell.z, current), c.want)
            << c.mask << " at " << c.u << " " << c.v << " " << c.Yi;
    }
}

TEST(Roble, RoomNamesFollowThePointThroughTheTree)
{
    Planned p;
    struct Case {
        float u, v, Yi;
        const char* name;
    };
    // Distance from the axis counts as well as height: at Yi 60, v 5 is the hollow trunk and v 18
    // is Las Colmenas. El Robledal answers for points outside the tree's rooms.
    const Case cases[] = {
        {-50.0f, 0.0f, -3.0f, "La Despensa"},          {-37.0f, 0.0f, -3.0f, "El pasillo de las raíces"},
        {0.0f, 2.0f, 15.0f, "El agujero del tapón"},   {10.0f, 0.0f, 0.0f, "La Guarida de las Raíces"},
        {0.0f, 20.0f, 130.0f, "La Copa"},              {0.0f, 0.0f, 106.0f, "La Cámara de la Bellota"},
        {30.0f, 0.0f, 85.0f, "La Rama de Fuera"},      {0.0f, 5.0f, 60.0f, "El Tronco Hueco"},
        {0.0f, 18.0f, 60.0f, "Las Colmenas"},          {0.0f, 40.0f, 40.0f, "El Robledal"},
        {0.0f, 5.0f, 27.0f, "El Robledal"},  // exactly on the trunk floor: every test is strict
    };
    for (const Case& c : cases) {
        const auto at = LocalPointToWorld(p.Frame(), c.u, c.v);
        const float y = c.Yi + static_cast<float>(p.plan->colossal->baseY - 27);
        EXPECT_STREQ(ColossalRoomName(*p.plan, at[0], y, at[1]), c.name) << c.u << " " << c.v << " " << c.Yi;
    }
    ColossalSectionSlotPairs slots;
    ColossalSectionSlots(*p.plan, slots);
    const float base = static_cast<float>(p.ground - 91);
    EXPECT_EQ(slots.pairs[0].first, SectionSlotOfHeight(base + 27.0f));
    EXPECT_EQ(slots.pairs[1].last, SectionSlotOfHeight(base + 110.0f));
    EXPECT_EQ(slots.pairs[3].first, SectionSlotOfHeight(base - 6.0f));
    EXPECT_STREQ(ColossalSectionName(*p.plan, 3), "la Despensa");
}

}  // namespace

std::shared_ptr<const DungeonPlan> StagedRoblePlan()
{
    // Built on the first call and kept for the rest of the run, so every caller gets the same
    // plan, and the definition and generator it was made from stay alive with it. If several
    // threads arrive at once, the language lets only one of them build it.
    static const Planned planned;
    return planned.plan;
}

void CarveStagedRoble(WorldGenerator& generator, std::int32_t cx, std::int32_t cz,
                      const std::array<ChunkSection*, kColumnSlotCount>& sections, std::int32_t yMin, std::int32_t yMax,
                      const std::int32_t* surfaceHeights)
{
    // Carves the one shared plan whatever column is asked for. No stage is among the arguments;
    // the World test sets ColossalStageBlock beside this hook for that.
    CarveRoble(generator, *StagedRoblePlan(), cx, cz, sections, yMin, yMax, surfaceHeights);
}
