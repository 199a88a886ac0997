// The architect's workshop: where its rooms, doors, menhirs and box lie, what the carver leaves
// at the monolith, in the shaft, the void, the hall and the first-blueprint room, and the names
// the status line reads.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/taller.h"
#include "shape_test_column.h"
#include "worldgen/world_generator.h"

namespace {

// Plans the workshop from a fixed seed and site, then checks the plan's own fields, the blocks
// left when it is carved into stone, and the names and section slots it gives. Planned keeps the
// plan together with what it was made from and turns local cells into world ones for each read.
// Two height scales are in use: plan fields hold world heights, while the carve and name rows hold
// structure heights, 64 lower, so world -417 and structure -481 are the same level.
constexpr std::int32_t kSeed = 551203;
constexpr std::int32_t kSiteX = 4100;
constexpr std::int32_t kSiteZ = -2700;

ColossalDefinition TallerDefinition()
{
    ColossalDefinition d;
    d.id = "taller";
    d.shape = kShapeTaller;
    d.site = kSiteValle;
    d.priority = 8;
    d.footprintRadius = 230;
    return d;
}

struct Planned {
    ColossalDefinition definition = TallerDefinition();
    WorldGenerator generator{kSeed};
    std::shared_ptr<const DungeonPlan> plan;

    // The plan is made in the body, when definition and generator are both complete. Tests assert
    // it non-null before they call Frame(), which dereferences both plan and its colossal frame.
    Planned() { plan = PlanTaller(generator, definition, 0, -1, kSiteX, kSiteZ, ColossalRollState(kSeed)); }
    const ColossalPlan& Frame() const { return *plan->colossal; }
    // The structure height of the first block above the ground at the anchor.
    std::int32_t G() const { return Frame().baseY - 63; }

    // The block the carver leaves at local cell (u, v), structure height X, in a column of stone.
    BlockId CarvedAt(std::int32_t u, std::int32_t v, std::int32_t X, const DungeonPlan* other = nullptr) const
    {
        // The cell is placed by this object's own frame whichever plan is carved, so `other` must
        // be a copy that keeps that frame, as the keyless one does.
        const DungeonPlan& carved = other != nullptr ? *other : *plan;
        const ColumnCell cell = Frame().LocalToWorld(u, v);
        const auto chunk = ShapeTestColumn::ChunkOf(cell);
        ShapeTestColumn column(chunk[0], chunk[1], blocks::kStone, Frame().baseY);
        // A new generator of the same seed, so nothing that planning or an earlier row left in one
        // can change the block read.
        WorldGenerator fresh(kSeed);
        CarveTaller(fresh, carved, column.cx, column.cz, column.sections, kCarveLowestY, kCarveTopY,
                    column.heights.data());
        return column.At(cell, X + 64);
    }
};

// The expected points follow a circle of radius 120 at 30 + 60i degrees, each 45 lower than the
// last: model 3 is at 210 degrees, height -190 - 135 = -325.
TEST(Taller, ModelsSitOnADescendingSpiral)
{
    struct Row {
        std::int32_t i;
        // Floored, not cut toward zero: -103.92 gives -104. Where the exact value is whole,
        // single-precision error picks the cell, so model 1's u, a hair below 0, gives -1.
        std::int32_t floorU;
        std::int32_t floorV;
        float height;
    };
    // Model 2's v lies just under 60 in single precision: the same angle puts the model-2 menhir
    // at floor(120 sin θ - 20) = 39.
    const std::vector<Row> rows = {{0, 103, 60, -190.0f}, {1, -1, 120, -235.0f}, {2, -104, 59, -280.0f},
                                   {3, -104, -61, -325.0f}, {4, 0, -120, -370.0f}, {5, 103, -60, -415.0f}};
    for (const Row& row : rows) {
        const TallerModelPoint m = TallerModelPosition(row.i);
        EXPECT_EQ(static_cast<std::int32_t>(std::floor(m.u)), row.floorU) << "model " << row.i;
        EXPECT_EQ(static_cast<std::int32_t>(std::floor(m.v)), row.floorV) << "model " << row.i;
        EXPECT_FLOAT_EQ(m.height, row.height) << "model " << row.i;
    }
    const TallerModelPoint m2 = TallerModelPosition(2);
    EXPECT_EQ(static_cast<std::int32_t>(std::floor(m2.u - 20.0f)), -124);
    EXPECT_EQ(static_cast<std::int32_t>(std::floor(m2.v - 20.0f)), 39);
}

TEST(Taller, PlanHoldsItsRoomsDoorsMenhirsAndBox)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    const DungeonPlan& plan = *p.plan;
    const ColossalPlan& frame = p.Frame();
    ASSERT_NE(std::get_if<TallerFields>(&frame.shapeFields), nullptr);
    EXPECT_EQ(frame.baseY, p.generator.SampleColumn(kSiteX, kSiteZ).height);

    const ColumnCell entrance = frame.LocalToWorld(-14, -14);
    EXPECT_EQ(plan.entranceX, entrance.x);
    EXPECT_EQ(plan.entranceZ, entrance.z + 3) << "the 3 is added after the turn";
    // The height is sampled at the turned cell itself, not 3 further along z, where sloping ground
    // could differ.
    EXPECT_EQ(plan.entranceY, p.generator.SampleColumn(entrance.x, entrance.z).height);
    EXPECT_EQ(std::get<TallerFields>(frame.shapeFields).entranceY, plan.entranceY);

    EXPECT_EQ(plan.minX, kSiteX - 230);
    EXPECT_EQ(plan.maxX, kSiteX + 230);
    EXPECT_EQ(plan.minZ, kSiteZ - 230);
    EXPECT_EQ(plan.maxZ, kSiteZ + 230);
    EXPECT_EQ(plan.minY, -445);
    // The top follows the ground while the bottom is a fixed number: baseY + 48 is 4 above the
    // crown cell at g + 43, which is world baseY + 44.
    EXPECT_EQ(plan.maxY, frame.baseY + 48);

    for (std::size_t i = 0; i < 24; ++i) {
        // Reach and mask are separate tables: section 0 has a reach of 150 but a clear bit,
        // section 12 a reach of 20 and a set bit, section 18 neither.
        const std::int16_t reach = i <= 11 ? 150 : (i <= 17 ? 20 : 0);
        EXPECT_EQ(frame.sectionReach[i], reach) << "section " << i;
        EXPECT_EQ((frame.sectionMask >> i) & 1u, i >= 1 && i <= 17 ? 1u : 0u) << "section " << i;
    }
    EXPECT_EQ(frame.sectionMaskReach, 20);

    ASSERT_EQ(plan.rooms.size(), 9u);
    // The order matters because keyRoom and each door's room are indices into it, 4 and 8 here.
    const std::vector<std::uint8_t> kinds = {0, 1, 1, 0, 1, 1, 1, 2, 3};
    for (std::size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(plan.rooms[i].kind, kinds[i]) << "room " << i;
    EXPECT_EQ(plan.keyRoom, 4) << "the model-3 room holds the key";

    ASSERT_EQ(plan.doors.size(), 2u);
    // The carve test finds the locked gate in the first column and the bars in the second. Index 0
    // alone is a boss door, and it is the one left open when keyRoom is -1.
    const std::vector<std::int32_t> doorU = {-22, -18};
    for (std::size_t d = 0; d < 2; ++d) {
        const ColumnCell cell = frame.LocalToWorld(doorU[d], 0);
        EXPECT_EQ(plan.doors[d].x, cell.x);
        EXPECT_EQ(plan.doors[d].z, cell.z);
        EXPECT_EQ(plan.doors[d].y, -417);
        // The low bit of the facing picks the axis, so facings 1 and 3 share one.
        EXPECT_EQ(plan.doors[d].axis, frame.facing & 1);
        EXPECT_EQ(plan.doors[d].room, 8);
    }
    EXPECT_EQ(plan.bossDoors, std::vector<std::int32_t>{0});

    struct Menhir {
        std::int32_t u;
        std::int32_t v;
        std::int32_t y;
    };
    // World heights: -101 is structure -165, one above the balcony deck, -396 is -460, one above
    // the hall floor's grid line, and -216 is -280, model 2's own height.
    const std::vector<Menhir> menhirs = {
        {-14, -14, plan.entranceY + 1}, {18, 8, -101}, {-124, 39, -216}, {-40, -20, -396}, {0, -100, -441}};
    ASSERT_EQ(plan.pieces.size(), menhirs.size());
    for (std::size_t m = 0; m < menhirs.size(); ++m) {
        const ColumnCell cell = frame.LocalToWorld(menhirs[m].u, menhirs[m].v);
        EXPECT_STREQ(plan.pieces[m].name, "travel_menhir");
        EXPECT_EQ(plan.pieces[m].x, cell.x) << "menhir " << m;
        EXPECT_EQ(plan.pieces[m].z, cell.z) << "menhir " << m;
        EXPECT_EQ(plan.pieces[m].y, menhirs[m].y) << "menhir " << m;
    }

    EXPECT_EQ(plan.isColossal, 1);
    // The turn can swap which corner has the smaller x or z, so the box takes the minimum and
    // maximum of both.
    const ColumnCell a = frame.LocalToWorld(-36, -14);
    const ColumnCell b = frame.LocalToWorld(14, 14);
    EXPECT_EQ(plan.vaultBox[0], std::min(a.x, b.x));
    EXPECT_EQ(plan.vaultBox[1], -421);
    EXPECT_EQ(plan.vaultBox[2], std::min(a.z, b.z));
    EXPECT_EQ(plan.vaultBox[3], std::max(a.x, b.x));
    EXPECT_EQ(plan.vaultBox[4], -406);
    EXPECT_EQ(plan.vaultBox[5], std::max(a.z, b.z));
}

TEST(Taller, CarverLeavesTheWorkshopItsBlocks)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    const ColossalTheme& t = p.definition.blocks;
    // With a base of 70, g is 71 - 64 = 7. Rows written g + n move with the terrain; the
    // underground rows are fixed heights.
    const std::int32_t g = p.G();
    struct Row {
        const char* what;
        std::int32_t u;
        std::int32_t v;
        std::int32_t X;
        BlockId expected;
    };
    // The columns start as stone, so air rows prove a cut and stone rows prove the carver stopped.
    // Column (0, -4) is read at three heights: doorway, body and crown.
    const std::vector<Row> rows = {
        {"monolith body", 0, -4, g + 10, t.verdin},
        {"monolith crown", 0, -4, g + 43, t.gold},
        {"monolith edge", 6, -4, g + 5, t.gold},
        {"monolith doorway", 0, -4, g + 2, blocks::kAir},
        {"clearing beside the monolith", 10, 15, g + 5, blocks::kAir},
        {"plumb line in the shaft", 0, 8, g - 20, t.gold},
        {"open shaft", 3, 8, g - 20, blocks::kAir},
        {"balcony deck", 5, 15, -166, t.work},
        {"balcony hole", 2, 9, -167, blocks::kAir},
        {"open void", -150, -150, -300, blocks::kAir},
        {"shell grid", 221, 0, -300, t.gold},
        {"beyond the shell", 224, 5, -300, blocks::kStone},
        {"beyond the shell, other side", -224, 100, -300, blocks::kStone},
        {"hall floor grid line", 10, 5, -461, t.gold},
        {"hall floor", 5, 5, -465, t.verdin},
        {"blueprint room air", 5, 5, -475, blocks::kAir},
        {"pedestal", 0, 0, -478, t.work},
        {"relic table", 0, 0, -477, t.relic},
        {"chest", -4, 8, -481, blocks::kChest},
        {"chest", 4, 8, -481, blocks::kChest},
        {"locked gate", -22, 0, -480, blocks::kLockedGate},
        {"iron bars", -18, 0, -480, blocks::kIronBars},
        {"corridor doorway", -15, 0, -480, blocks::kAir},
        {"corridor shell", -15, 2, -480, t.verdin},
    };
    for (const Row& row : rows)
        EXPECT_EQ(p.CarvedAt(row.u, row.v, row.X), row.expected) << row.what;

    DungeonPlan keyless = *p.plan;
    keyless.keyRoom = -1;
    EXPECT_EQ(p.CarvedAt(-22, 0, -480, &keyless), blocks::kAir) << "no key room: the gate stays open";
    EXPECT_EQ(p.CarvedAt(-18, 0, -480, &keyless), blocks::kIronBars) << "the bars are always placed";
}

// Two equal columns, one carved with its surface heights and one with null, must match slot by
// slot. The templo's carver differs: given null it leaves the column untouched.
TEST(Taller, CarverIgnoresTheSurfaceTable)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    const auto chunk = ShapeTestColumn::ChunkOf(p.Frame().LocalToWorld(0, 0));
    ShapeTestColumn withTable(chunk[0], chunk[1], blocks::kStone, p.Frame().baseY);
    ShapeTestColumn without(chunk[0], chunk[1], blocks::kStone, p.Frame().baseY);
    WorldGenerator g1(kSeed);
    WorldGenerator g2(kSeed);
    CarveTaller(g1, *p.plan, withTable.cx, withTable.cz, withTable.sections, kCarveLowestY, kCarveTopY,
                withTable.heights.data());
    CarveTaller(g2, *p.plan, without.cx, without.cz, without.sections, kCarveLowestY, kCarveTopY, nullptr);
    for (int s = 0; s < kColumnSlotCount; ++s)
        EXPECT_EQ(withTable.owned[static_cast<std::size_t>(s)]->blocks, without.owned[static_cast<std::size_t>(s)]->blocks)
            << "slot " << s;
}

TEST(Taller, RoomNamesFollowThePointDownward)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    // The structure height of the ground block itself, one below G().
    const float surface = static_cast<float>(p.Frame().baseY - 64);
    struct Row {
        float u;
        float v;
        float h;
        std::string name;
    };
    // One column changes name with height: (0, 8) is the balcony at -167, the shaft 10 below the
    // surface and the monolith 5 above it. The model rows lie 5 to 15 above their models, as -400
    // over model 5's -415.
    const std::vector<Row> rows = {
        {0.0f, 0.0f, -475.0f, "El Primer Plano"},
        {-36.0f, 0.0f, -475.0f, "El Vacío"},  // on the bound: the next test that holds
        {0.0f, 0.0f, -430.0f, "La Mesa del Arquitecto"},
        {103.9f, 60.0f, -180.0f, "Maqueta · La Cuna"},
        {-104.0f, -60.0f, -320.0f, "Maqueta · Tierras Lejanas"},
        {0.0f, -120.0f, -360.0f, "Maqueta · Tierras Remotas"},
        {104.0f, -60.0f, -400.0f, "Maqueta · El Confín"},
        {0.0f, 8.0f, -167.0f, "El Balcón"},
        {150.0f, 150.0f, -300.0f, "El Vacío"},
        {0.0f, 8.0f, surface - 10.0f, "El Pozo de la Plomada"},
        {0.0f, 8.0f, surface + 5.0f, "El Monolito Negro"},
        {0.0f, -4.0f, surface + 10.0f, "El Monolito Negro"},
    };
    for (const Row& row : rows) {
        const auto world = LocalPointToWorld(p.Frame(), row.u, row.v);
        EXPECT_EQ(std::string(TallerRoomName(*p.plan, world[0], row.h + 64.0f, world[1])), row.name)
            << "u " << row.u << " v " << row.v << " h " << row.h;
    }

    DungeonPlan bare = *p.plan;
    bare.colossal = nullptr;
    // Without a frame the name is an empty string; a null pointer would fail this comparison.
    EXPECT_STREQ(TallerRoomName(bare, 0.0f, 0.0f, 0.0f), "");
    ColossalSectionSlotPairs slots;
    // Filled beforehand, so the zeros below prove that the pair was cleared and not just left as
    // built.
    slots.pairs[0] = {5, 6};
    TallerSectionSlots(bare, slots);
    for (const SectionSlotPair& pair : slots.pairs) {
        EXPECT_EQ(pair.first, 0) << "no plan: slots stay zero";
        EXPECT_EQ(pair.last, 0) << "no plan: slots stay zero";
    }
}

TEST(Taller, SectionSlotsSpanTheFourStoreys)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    ColossalSectionSlotPairs slots;
    TallerSectionSlots(*p.plan, slots);
    const float top = static_cast<float>(p.Frame().baseY - 64 + 44);
    // Neighbouring spans overlap or touch, as -430 to -158 shares -166 to -158 with the one above,
    // so a section on a border can belong to both. The first span ends at the crown cell, world
    // baseY + 44, and moves with the ground.
    const std::vector<std::array<float, 2>> heights = {{-166.0f, top}, {-430.0f, -158.0f}, {-470.0f, -400.0f},
                                                       {-484.0f, -470.0f}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(slots.pairs[i].first, SectionSlotOfHeight(heights[i][0])) << "pair " << i;
        EXPECT_EQ(slots.pairs[i].last, SectionSlotOfHeight(heights[i][1])) << "pair " << i;
    }
}

}  // namespace
