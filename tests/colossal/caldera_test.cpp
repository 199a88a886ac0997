// The caldera: where its rooms, doors, vault and section hints lie, what the carver leaves at
// the cells the game and the player rely on (the plug under the stage mask, the gated
// corridor, the chests, the magma chamber), the cone's ground, and its room names and slots.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/colossal_stage_blocks.h"
#include "colossal/shapes/caldera.h"
#include "colossal/shapes/caldera_fields.h"
#include "shape_test_column.h"
#include "world/colossal_stages.h"
#include "worldgen/world_generator.h"

namespace {

// Plans a caldera at a fixed site and checks the plan's records, then carves columns of stone and
// reads single cells back. Expectations are written in the structure's local u, v and height; the
// plan's frame turns u and v into world cells, and world y is the height plus 64. Deep cells are
// carved with no surface heights, while the cone is carved with them. The last test asks for room
// names and section slots, which need the plan but no carving.
constexpr std::int32_t kSeed = 1234;
constexpr std::int32_t kSiteX = 3000;
constexpr std::int32_t kSiteZ = 2000;

// Sets the theme blocks that the tests look for. The plug's block differs from both the stone fill
// and air, so a plug that was never written, or one wrongly removed, shows up as a mismatch.
ColossalDefinition CalderaDefinition()
{
    ColossalDefinition d;
    d.id = "caldera";
    d.shape = kShapeCaldera;
    d.site = kSiteVolcan;
    d.priority = 13;
    d.footprintRadius = 215;
    d.blocks.verdin = blocks::kMossyStone;
    d.blocks.relic = blocks::kAlphaStone;
    d.blocks.sun = blocks::kSolarPrism;
    d.blocks.sand = blocks::kSand;
    return d;
}

// The generator is built before the plan because planning samples its terrain. A different roll
// state gives another plan on the same seed and site.
struct Planned {
    ColossalDefinition definition = CalderaDefinition();
    WorldGenerator generator{kSeed};
    std::shared_ptr<const DungeonPlan> plan;

    explicit Planned(std::uint32_t rollState = ColossalRollState(kSeed))
    {
        plan = PlanCaldera(generator, definition, 0, 0, kSiteX, kSiteZ, rollState);
    }
    const ColossalPlan& Frame() const { return *plan->colossal; }
    // Replaces the whole stage list with one entry under this plan's site key. The list is held as
    // const, so a new mask means a new list, and it must be set before the carve that should see
    // it.
    void SetMask(std::uint8_t mask)
    {
        generator.colossalStages = std::make_shared<const ColossalStageList>(ColossalStageList{{plan->siteKey, mask}});
    }
};

// A whole column of stone round local cell (u, v), carved below the surface (no heights).
struct CarvedAt {
    // Must stay declared before the column: members are initialised in declaration order, and the
    // column's chunk is computed from this cell.
    ColumnCell cell;
    ShapeTestColumn column;
    CarvedAt(Planned& p, const DungeonPlan& plan, std::int32_t u, std::int32_t v)
        : cell(p.Frame().LocalToWorld(u, v)),
          column(ShapeTestColumn::ChunkOf(cell)[0], ShapeTestColumn::ChunkOf(cell)[1], blocks::kStone, 70)
    {
        CarveCaldera(p.generator, plan, column.cx, column.cz, column.sections, kCarveLowestY, kCarveTopY, nullptr);
    }
    // Takes a structure height, not a world one: height -99 reads world y -35.
    BlockId AtHeight(std::int32_t h) const { return column.At(cell, h + 64); }
};

TEST(CalderaPlan, RoomsDoorsVaultAndSectionHintsLieWhereTheGameLooks)
{
    // Repeating the checks over several roll states keeps them from depending on one facing;
    // expected cells go through the frame, so they turn with it.
    for (const std::uint32_t roll : {ColossalRollState(kSeed), 1u, 2u, 3u}) {
        Planned p(roll);
        ASSERT_NE(p.plan, nullptr);
        const DungeonPlan& plan = *p.plan;
        const ColossalPlan& frame = p.Frame();
        const auto* fields = std::get_if<CalderaFields>(&frame.shapeFields);
        ASSERT_NE(fields, nullptr);
        EXPECT_EQ(frame.baseY, p.generator.SampleColumn(kSiteX, kSiteZ).height);
        const ColumnCell mouth = frame.LocalToWorld(-210, 6);
        EXPECT_EQ(plan.entranceX, mouth.x);
        // The 3 is added along world z after the turn, so it does not rotate with the structure.
        // The entrance height is still sampled at the unshifted mouth.
        EXPECT_EQ(plan.entranceZ, mouth.z + 3);
        EXPECT_EQ(plan.entranceY, p.generator.SampleColumn(mouth.x, mouth.z).height);
        EXPECT_EQ(fields->entranceY, plan.entranceY);
        EXPECT_EQ(plan.minX, kSiteX - 215);
        EXPECT_EQ(plan.maxZ, kSiteZ + 215);
        EXPECT_EQ(plan.minY, -298);
        EXPECT_EQ(plan.maxY, 264);

        const std::uint8_t kinds[6] = {kRoomOrdinary, kRoomOrdinary, kRoomEntrance,
                                       kRoomOrdinary, kRoomBoss,     kRoomTreasure};
        // Structure heights, compared after adding 64: the first room's 180 is world y 244.
        const std::int32_t lows[6] = {180, -335, 10, 118, -100, -100};
        ASSERT_EQ(plan.rooms.size(), 6u);
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(plan.rooms[i].kind, kinds[i]) << i;
            EXPECT_EQ(plan.rooms[i].minY, lows[i] + 64) << i;
        }
        EXPECT_EQ(plan.keyRoom, 1) << "the magma chamber holds the key";
        ASSERT_EQ(plan.doors.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            const ColumnCell door = frame.LocalToWorld(0, i == 0 ? 54 : 58);
            EXPECT_EQ(plan.doors[i].x, door.x);
            EXPECT_EQ(plan.doors[i].z, door.z);
            EXPECT_EQ(plan.doors[i].y, -36);
            EXPECT_EQ(plan.doors[i].axis, 1 - (frame.facing & 1)) << "the corridor runs along v";
            EXPECT_EQ(plan.doors[i].room, 5);
        }
        EXPECT_EQ(plan.bossDoors, std::vector<std::int32_t>{0});
        EXPECT_EQ(plan.isColossal, 1);
        EXPECT_EQ(plan.vaultBox[1], -39);
        EXPECT_EQ(plan.vaultBox[4], -22);
        // A quarter turn swaps the box's sides: its x extent is 28 in an even facing and 56 in an
        // odd one.
        EXPECT_EQ(plan.vaultBox[3] - plan.vaultBox[0], (frame.facing & 1) == 0 ? 28 : 56);
        for (std::int32_t i = 0; i < kColumnSlotCount; ++i) {
            const std::int16_t want = i >= 4 && i <= 9 ? 200 : i >= 10 && i <= 17 ? 110 : 0;
            EXPECT_EQ(frame.sectionReach[static_cast<std::size_t>(i)], want) << "section " << i;
        }
    }
}

// The plug is the only cell the seals decide; the carver and the stage blocks agree on it.
TEST(CalderaCarver, ThePlugIsVerdinUntilBothSealsAreBroken)
{
    Planned p;
    struct Case {
        std::uint8_t mask;
        bool open;
    };
    // Bits 1 and 2 must both be set: either alone leaves the plug closed, and 7 shows that a
    // further bit does not close it again.
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, false}, Case{3, true}, Case{7, true}}) {
        p.SetMask(c.mask);
        // The plug fills u -66 to -64; -67 and -63 lie just outside and must be air under each
        // mask, which pins both of its faces.
        for (const std::int32_t u : {-67, -66, -64, -63}) {
            for (const std::int32_t v : {-1, 1}) {
                const CarvedAt carved(p, *p.plan, u, v);
                const bool plug = u >= -66 && u <= -64;
                for (std::int32_t h = -100; h <= -97; ++h) {
                    const BlockId want = plug && !c.open ? blocks::kMossyStone : blocks::kAir;
                    EXPECT_EQ(carved.AtHeight(h), want) << "mask " << int(c.mask) << " u " << u << " h " << h;
                    // The rewrite is asked over air, so with a closed mask it has to supply the
                    // plug itself rather than keep a block already there.
                    EXPECT_EQ(ColossalStageBlock(*p.plan, c.mask, carved.cell.x, h + 64, carved.cell.z, blocks::kAir),
                              want)
                        << "the stage rewrite must leave what a fresh carve leaves";
                }
            }
        }
    }
}

TEST(CalderaCarver, DeepRoomsAreCarvedWithoutSurfaceHeights)
{
    Planned p;
    const ColossalTheme& t = p.definition.blocks;
    struct Case {
        std::int32_t u, v, h;
        BlockId want;
        const char* what;
    };
    // Neighbouring cells are paired to fix exact edges: at v 60 the corridor is open at u 1 and
    // shell at u 2, and the tunnel is bore at v 1 and wall at v 2.
    const Case cases[] = {
        {0, 54, -99, blocks::kLockedGate, "the first gate, locked by the key room"},
        {0, 58, -99, blocks::kIronBars, "the bars"},
        {1, 60, -98, blocks::kAir, "the corridor's bore"},
        {2, 60, -98, t.work, "the corridor's shell"},
        {0, 92, -100, blocks::kChest, "a chest of the heart chamber"},
        {2, 92, -100, blocks::kChest, "a chest of the heart chamber"},
        {1, 92, -100, blocks::kAir, "between the chests"},
        {0, 84, -99, t.relic, "the relic"},
        {0, 84, -92, blocks::kAir, "the heart chamber"},
        {-30, -30, -60, blocks::kAir, "the hall"},
        {0, 30, -101, t.path, "the wall's top walk"},
        {0, 30, -120, t.marbleDark, "the wall across the hall"},
        {-150, 0, -337, t.verdin, "the magma chamber's island"},
        {-150, 0, -330, t.sun, "the beacon"},
        {-150, 20, -320, blocks::kAir, "the magma chamber"},
        {-75, 0, -101, t.marbleDark, "the tunnel's floor"},
        {-75, 2, -98, t.marbleDark, "the tunnel's wall"},
        {-75, 1, -98, blocks::kAir, "the tunnel's bore"},
        {-84, 0, -50, t.marbleDark, "the heart shaft's newel"},
    };
    for (const Case& c : cases) {
        const CarvedAt carved(p, *p.plan, c.u, c.v);
        EXPECT_EQ(carved.AtHeight(c.h), c.want) << c.what << " at " << c.u << " " << c.v << " " << c.h;
    }
    // The shared plan is const, so the key room is dropped on a copy; the other checks keep the
    // locked gate.
    auto open = std::make_shared<DungeonPlan>(*p.plan);
    open->keyRoom = -1;
    EXPECT_EQ(CarvedAt(p, *open, 0, 54).AtHeight(-99), blocks::kAir) << "no key room: no locked gate";
    // This cell is about 212 from the centre, still within the 215 radius, so the radius alone
    // does not make the deep pass carve.
    EXPECT_EQ(CarvedAt(p, *p.plan, 150, 150).AtHeight(-99), blocks::kStone) << "outside every deep column";
}

// Over a flat ground the cone rises with grass on its low slopes, ash-sand from 70 up, and the
// rift stays open down the middle.
TEST(CalderaCarver, TheConeIsGrassLowAndSandHighWithTheRiftOpen)
{
    Planned p;
    struct Case {
        std::int32_t u, v;
        BlockId top;
    };
    for (const Case c : {Case{0, 150, blocks::kGrass}, Case{150, 0, blocks::kGrass}, Case{0, 60, p.definition.blocks.sand},
                         Case{-60, 40, p.definition.blocks.sand}}) {
        const ColumnCell cell = p.Frame().LocalToWorld(c.u, c.v);
        ShapeTestColumn column(ShapeTestColumn::ChunkOf(cell)[0], ShapeTestColumn::ChunkOf(cell)[1], blocks::kStone, 70);
        // Only the tested cell is cleared above the flat ground, so whatever the scan from the top
        // meets first above 70 was put there by the carve.
        for (std::int32_t y = 71; y < kCarveTopY; ++y)
            column.Set(cell, y, blocks::kAir);
        CarveCaldera(p.generator, *p.plan, column.cx, column.cz, column.sections, 0, kCarveTopY, column.heights.data());
        std::int32_t top = kCarveTopY - 1;
        while (top > 0 && column.At(cell, top) == blocks::kAir)
            --top;
        EXPECT_EQ(column.At(cell, top), c.top) << c.u << " " << c.v << " top " << top;
        EXPECT_EQ(column.At(cell, top - 1), c.top);
        EXPECT_GT(top, 71) << "the cone stands above the ground";
        // Ties the surface block to its height: a top at world y 133 (height 69) must be grass,
        // and one at 134 (height 70) must be sand.
        EXPECT_EQ(c.top == blocks::kGrass, top - 64 < 70);
    }
    const ColumnCell rift = p.Frame().LocalToWorld(69, 0);
    ShapeTestColumn column(ShapeTestColumn::ChunkOf(rift)[0], ShapeTestColumn::ChunkOf(rift)[1], blocks::kStone, 70);
    // Nothing is cleared beforehand here, so the air found at height 25 has to come from the
    // carve, while the stone at height -4 shows that the same pass leaves that cell alone.
    CarveCaldera(p.generator, *p.plan, column.cx, column.cz, column.sections, 0, kCarveTopY, column.heights.data());
    EXPECT_EQ(column.At(rift, 25 + 64), blocks::kAir) << "the rift is open from height 20";
    EXPECT_EQ(column.At(rift, -4 + 64), blocks::kStone) << "the natural ground under the rift, above the hall";
}

TEST(CalderaNames, EachPlaceByTheFirstRuleThatHolds)
{
    Planned p;
    struct Case {
        float u, v, h;
        const char* name;
    };
    // Several rows differ only in height to bracket a boundary: above the magma chamber the name
    // changes between -300 and -290, and in the antechamber between 20 and 28.
    const Case cases[] = {
        {0, 84, -95, "La Cámara del Corazón"},   {0, 44, -95, "El Corazón Partido"},
        {-150, 0, -300, "La Cámara de Magma"},   {-150, 0, -290, "Los Tubos de Lava"},
        {-150, 40, -100, "Los Tubos de Lava"},   {-150, 0, 5, "El volcán"},
        {0, 0, -40, "El Corazón Partido"},       {0, 0, -172, "La Grieta"},
        {-95, 0, 20, "La Antesala"},             {-95, 0, 28, "El volcán"},
        {0, 0, 100, "Las Islas del Vacío"},      {60, 17, 26, "La Grieta"},
        {0, 18, 100, "El volcán"},               {150, 150, 50, "El volcán"},
    };
    for (const Case& c : cases) {
        const auto world = LocalPointToWorld(p.Frame(), c.u, c.v);
        EXPECT_STREQ(CalderaRoomName(*p.plan, world[0], c.h + 64.0f, world[1]), c.name) << c.u << " " << c.v << " " << c.h;
        // The general lookup must pass a caldera plan on to the same answer as the direct call.
        EXPECT_STREQ(ColossalRoomName(*p.plan, world[0], c.h + 64.0f, world[1]), c.name);
    }
    // The string comparison tells a null pointer from an empty string, so a default plan must
    // still yield a real string.
    EXPECT_STREQ(CalderaRoomName(DungeonPlan{}, 0.0f, 0.0f, 0.0f), "");

    ColossalSectionSlotPairs slots;
    CalderaSectionSlots(*p.plan, slots);
    // Each pair is a first and last slot; equal numbers, as in the first pair, mean a single
    // section.
    const std::int32_t want[4][2] = {{16, 16}, {16, 22}, {10, 17}, {4, 6}};
    ExpectSectionSlots(slots, want);
}

}  // namespace
