// The crater: where its rooms, doors and box lie, what the carver leaves in the dome, the
// shaft, the cavern and the vault, and that the deep pass's host-rock fill closes only what no
// rule of the crater touched.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/crater.h"
#include "shape_test_column.h"
#include "worldgen/world_generator.h"

namespace {

// Pins the crater's plan at one seed and site, then carves single columns and reads blocks back at
// chosen cells. The planned structure feeds a helper that builds a stone column with a grass
// surface, may hollow one cave into it, and runs the carver with or without surface heights.
// Heights here are world heights throughout, and horizontal positions are local cells turned into
// world cells by the plan's frame. The carving tests check the plan for null first, because the
// helper dereferences it.
constexpr std::int32_t kSeed = 515151;
constexpr std::int32_t kSiteX = 4200;
constexpr std::int32_t kSiteZ = -3100;

ColossalDefinition CraterDefinition()
{
    ColossalDefinition d;
    d.id = "crater";
    d.shape = kShapeCrater;
    d.site = kSiteValle;
    d.priority = 7;
    d.footprintRadius = 224;
    return d;
}

// The definition and generator are declared before the plan because members are built in that
// order and the constructor plans with both.
struct Planned {
    ColossalDefinition definition = CraterDefinition();
    WorldGenerator generator{kSeed};
    std::shared_ptr<const DungeonPlan> plan;
    // Points into the plan's own record, so it is valid as long as the plan is held. It is null
    // both when planning fails and when the plan carries another shape, so one check covers the
    // two.
    const CraterFields* fields = nullptr;

    Planned()
    {
        plan = PlanCrater(generator, definition, 0, -1, kSiteX, kSiteZ, ColossalRollState(kSeed));
        fields = plan != nullptr ? std::get_if<CraterFields>(&plan->colossal->shapeFields) : nullptr;
    }
    const ColossalPlan& Frame() const { return *plan->colossal; }
};

TEST(Crater, RoomsDoorsMenhirsBoxAndSectionsLieWhereTheRestOfTheGameLooks)
{
    Planned p;
    ASSERT_NE(p.fields, nullptr);
    const DungeonPlan& plan = *p.plan;
    EXPECT_EQ(p.fields->entranceY, plan.entranceY);
    const ColumnCell entrance = p.Frame().LocalToWorld(-178, 8);
    EXPECT_EQ(plan.entranceX, entrance.x);
    // The step of 3 is along world z whatever the facing, as it is added to the cell already
    // turned.
    EXPECT_EQ(plan.entranceZ, entrance.z + 3);
    EXPECT_EQ(plan.minX, kSiteX - 224);
    EXPECT_EQ(plan.maxZ, kSiteZ + 224);
    EXPECT_EQ(plan.minY, -344);
    EXPECT_EQ(plan.maxY, 174);

    std::vector<int> kinds;
    for (const DungeonRoom& room : plan.rooms)
        kinds.push_back(room.kind);
    // The order matters as well as the kinds, since the key room and the doors refer to rooms by
    // index.
    EXPECT_EQ(kinds, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(plan.keyRoom, 1) << "the dome";
    ASSERT_EQ(plan.doors.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // Both doors lie on the local axis, four cells apart: the gate at u -5 and the bars at u
        // -1.
        const ColumnCell cell = p.Frame().LocalToWorld(i == 0 ? -5 : -1, 0);
        EXPECT_EQ(plan.doors[i].x, cell.x);
        EXPECT_EQ(plan.doors[i].z, cell.z);
        EXPECT_EQ(plan.doors[i].y, -294);
        EXPECT_EQ(plan.doors[i].room, 3) << "the vault";
    }
    // This is an index into the doors, not a room: the boss door is the gate at u -5.
    EXPECT_EQ(plan.bossDoors, (std::vector<std::int32_t>{0}));
    ASSERT_EQ(plan.pieces.size(), 4u);
    // The second and fourth heights are one above surfaces the carving test checks: the hall path
    // at 51 and the dais top at -267.
    const std::vector<std::int32_t> menhirHeights = {plan.entranceY + 1, 52, -88, -266};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(plan.pieces[i].y, menhirHeights[i]) << "menhir " << i;
    // Entries 1 and 4 are the lowest and highest y, while 0 and 3 are the two x bounds, which must
    // stay in order after the frame's turn.
    EXPECT_EQ(plan.vaultBox[1], -297);
    EXPECT_EQ(plan.vaultBox[4], -282);
    EXPECT_LE(plan.vaultBox[0], plan.vaultBox[3]);

    const ColossalPlan& frame = p.Frame();
    for (std::int32_t i = 0; i < kColumnSlotCount; ++i) {
        // Slot i starts at world height -448 + 32 * i, so the wide reach covers -352 to -161 and
        // the narrow one -160 to 95. The plan's minY of -344 falls in slot 3, the first with a
        // reach.
        const std::int16_t want = i >= 3 && i <= 8 ? 150 : (i >= 9 && i <= 16 ? 64 : 0);
        EXPECT_EQ(frame.sectionReach[static_cast<std::size_t>(i)], want) << "section " << i;
    }
    EXPECT_EQ(frame.sectionMask, 0xFFC0u) << "bits 6 to 15";
    EXPECT_EQ(frame.sectionMaskReach, 24);

    ColossalSectionSlotPairs slots;
    CraterSectionSlots(plan, slots);
    // The last pair holds the vault: its box runs from -297 to -282, which fall in the sections
    // starting at -320 and -288, slots 4 and 5.
    const std::vector<std::vector<std::int32_t>> want = {{15, 18}, {9, 13}, {3, 9}, {4, 5}};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ((std::vector<std::int32_t>{slots.pairs[i].first, slots.pairs[i].last}), want[i]) << "pair " << i;

    // A copy, because the plan itself is const. The slots are reused on purpose: the first pair
    // ended at 18 and has to come back as 0.
    DungeonPlan other = plan;
    other.colossal = nullptr;
    CraterSectionSlots(other, slots);
    EXPECT_EQ(slots.pairs[0].last, 0) << "no shape record, no slots";
}

// Carves the column of `cell` into solid stone under a grass surface at world height 100;
// `cave` (when not kCarveTopY) is a natural hollow of air at the cell before carving.
std::unique_ptr<ShapeTestColumn> CarveOver(Planned& p, const DungeonPlan& plan, const ColumnCell& cell, bool withHeights,
                                           std::int32_t cave = kCarveTopY)
{
    constexpr std::int32_t kSurface = 100;
    const auto chunk = ShapeTestColumn::ChunkOf(cell);
    // The column built is the one that holds the cell, so the caller can read that same cell from
    // the result.
    auto column = std::make_unique<ShapeTestColumn>(chunk[0], chunk[1], blocks::kStone, kSurface);
    column->FillLayer(kSurface, blocks::kGrass);
    column->ClearAbove(kSurface);
    // kCarveTopY works as the mark for no cave because carved heights end below it. The hollow has
    // to be made before the carver runs, or it would just undo the result.
    if (cave != kCarveTopY)
        column->Set(cell, cave, blocks::kAir);
    // A null heights pointer is what selects the deep pass, the run without knowledge of the
    // surface.
    CarveCrater(p.generator, plan, column->cx, column->cz, column->sections, kCarveLowestY, kCarveTopY,
                withHeights ? column->heights.data() : nullptr);
    return column;
}

TEST(Crater, TheDomeShaftCavernAndVaultAreCarvedAtTheirCells)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    const ColossalTheme& theme = p.definition.blocks;
    // The same plan with its key room taken away; the last case uses it to show that the gate's
    // cell is then left as open air.
    DungeonPlan noKey = *p.plan;
    noKey.keyRoom = -1;
    struct Cell {
        const char* name;
        std::int32_t u, v, y;  // y a world height
        BlockId block;         // kStone: "any solid block the carver set"
        bool keyless = false;
    };
    const Cell cells[] = {
        {"dome interior", 0, 0, 34, blocks::kAir},
        {"doorway", 50, 0, 53, blocks::kAir},
        {"entrance hall path", 50, 0, 51, theme.path},
        {"shaft", 0, 0, -86, blocks::kAir},
        {"first stepping stone's crystal", -8, 6, -32, theme.glyph},
        {"cavern", 60, 0, -236, blocks::kAir},
        {"dais top", 10, 10, -267, theme.trim},
        {"vault relic", 8, 0, -289, theme.relic},
        {"vault chest", 6, 4, -294, blocks::kChest},
        {"vault chest", 10, 4, -294, blocks::kChest},
        {"locked gate", -5, 0, -292, blocks::kLockedGate},
        {"iron bars", -1, 0, -293, blocks::kIronBars},
        {"corridor", -3, 1, -291, blocks::kAir},
        {"gate without a key room", -5, 0, -292, blocks::kAir, true},
    };
    // Each cell is expected to hold the same block in both passes, so none of these cells may
    // depend on the surface heights.
    for (const bool withHeights : {true, false}) {
        for (const Cell& c : cells) {
            const ColumnCell cell = p.Frame().LocalToWorld(c.u, c.v);
            const auto column = CarveOver(p, c.keyless ? noKey : *p.plan, cell, withHeights);
            EXPECT_EQ(column->At(cell, c.y), c.block) << c.name << (withHeights ? "" : ", deep pass");
        }
    }
    // The dome's shell and the stone under the crystal are the theme's two marbles.
    const ColumnCell centre = p.Frame().LocalToWorld(0, 0);
    const BlockId shell = CarveOver(p, *p.plan, centre, false)->At(centre, 81);
    // Either marble is accepted, so the check does not depend on how the two are mixed.
    EXPECT_TRUE(shell == theme.sun || shell == theme.marbleDark) << shell;
    const ColumnCell stone = p.Frame().LocalToWorld(-8, 6);
    // One block below the crystal, which lies at -32.
    const BlockId step = CarveOver(p, *p.plan, stone, false)->At(stone, -33);
    EXPECT_TRUE(step == theme.sun || step == theme.marbleDark) << step;
}

TEST(Crater, TheRimAndBeyondKeepTheNaturalGround)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    // 221 has rim weight 0, so the ground rules leave it; beyond 222 the carver does not look.
    for (const std::int32_t u : {221, 223}) {
        const ColumnCell cell = p.Frame().LocalToWorld(u, 0);
        const auto column = CarveOver(p, *p.plan, cell, true);
        // The whole height is compared, and the first difference ends the test instead of
        // reporting one failure for each block above it.
        for (std::int32_t y = kCarveLowestY; y < kCarveTopY; ++y)
            ASSERT_EQ(column->At(cell, y), y < 100 ? blocks::kStone : (y == 100 ? blocks::kGrass : blocks::kAir))
                << "u " << u << ", y " << y;
    }
}

// The deep pass fills caves round the structure with host rock, but a cave a rule opens
// (here the dome's hollow below world height 0) stays open, though it was air already.
TEST(Crater, HostRockClosesOnlyTheCavesNoRuleOfTheCraterTouched)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    struct Cave {
        const char* name;
        std::int32_t u, v, y;
        bool open;
    };
    // The first two caves lie where the dome's rules write air over air. The block does not change
    // there, so the fill has to know which cells a rule touched and cannot tell by comparing
    // blocks.
    const Cave caves[] = {
        {"cave in the dome's hollow", 30, 0, -2, true},
        {"cave in the dome's hollow, away from the door", 0, -30, -2, true},
        {"cave in the rock round the shaft", 100, 0, -100, false},
        {"cave beside the dome, above the cavern", 60, 0, -20, false},
    };
    for (const Cave& c : caves) {
        const ColumnCell cell = p.Frame().LocalToWorld(c.u, c.v);
        // Without heights, as the host-rock fill belongs to the deep pass.
        const auto column = CarveOver(p, *p.plan, cell, false, c.y);
        // A closed cave is tested as not air, which leaves open which rock fills it.
        if (c.open)
            EXPECT_EQ(column->At(cell, c.y), blocks::kAir) << c.name;
        else
            EXPECT_NE(column->At(cell, c.y), blocks::kAir) << c.name;
    }
}

}  // namespace
