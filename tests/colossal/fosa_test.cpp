// The fosa: its plan, what the carver leaves from the levelled sea floor and the island down the
// pit to the bubble hall and the pearl chamber, and the names the status line reads.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/fosa.h"
#include "shape_test_column.h"
#include "worldgen/world_generator.h"

namespace {

// Plans a fosa at a fixed sea site and follows it downwards, first through the plan's rooms, doors
// and pieces, then through the blocks the carver leaves, and last through the names and section
// slots. Most tests give places as local u and v with a height h counted from sea level, and world
// y is h + 64. The carver starts from solid stone, so a cell that holds something else was written
// by it.
constexpr std::int32_t kSeed = 1337;
constexpr std::int32_t kSiteX = -2081;
constexpr std::int32_t kSiteZ = -4577;

// The theme's roles each name a different block. A cell that should be marble thus cannot pass by
// holding the coral or the trim.
ColossalDefinition FosaDefinition()
{
    ColossalDefinition d;
    d.id = "fosa";
    d.shape = kShapeFosa;
    d.site = kSiteMar;
    d.priority = 12;
    d.footprintRadius = 240;
    d.blocks.sand = blocks::kSand;
    d.blocks.trim = blocks::kLimestoneBricks;
    d.blocks.coral = blocks::kCoralPurple;
    d.blocks.glyph = blocks::kSeaLantern;
    d.blocks.work = blocks::kDarkStone;
    d.blocks.marble = blocks::kMarble;
    d.blocks.seal = blocks::kGlass;
    d.blocks.ember = blocks::kMagma;
    d.blocks.relic = blocks::kGoldOre;
    d.blocks.wood = blocks::kPlanks;
    d.blocks.woodDark = blocks::kDarkWood;
    d.blocks.iron = blocks::kSlate;
    d.blocks.path = blocks::kCobblestone;
    return d;
}

// One generator serves both planning and carving. The plan pointer can be replaced, which the last
// part of the pit test uses to carve from a changed plan.
struct Planned {
    ColossalDefinition definition = FosaDefinition();
    WorldGenerator generator{kSeed};
    std::shared_ptr<const DungeonPlan> plan;

    Planned() { plan = PlanFosa(generator, definition, -1, -1, kSiteX, kSiteZ, ColossalRollState(kSeed)); }
    const ColossalPlan& Frame() const { return *plan->colossal; }

    // The blocks the carver leaves in the block column of local cell (u, v), over stone.
    std::unique_ptr<ShapeTestColumn> Carved(std::int32_t u, std::int32_t v, ColumnCell& cell)
    {
        // The cell is handed back to the caller, who needs its world place to read the column.
        cell = Frame().LocalToWorld(u, v);
        const auto chunk = ShapeTestColumn::ChunkOf(cell);
        // The stone also stands above height 40: the footprint test below finds it as high as y
        // 117. Air over the sea is therefore the carver's work as well.
        auto column = std::make_unique<ShapeTestColumn>(chunk[0], chunk[1], blocks::kStone, 40);
        CarveFosa(generator, *plan, column->cx, column->cz, column->sections, kCarveLowestY, kCarveTopY,
                  column->heights.data());
        return column;
    }
    BlockId CarvedAt(std::int32_t u, std::int32_t v, std::int32_t h)
    {
        ColumnCell cell;
        // Carved fills in the cell before At reads it, because the object a method is called on is
        // evaluated before the arguments. Each call carves a fresh column in full, so cases do not
        // affect one another.
        return Carved(u, v, cell)->At(cell, h + 64);
    }
};

TEST(FosaPlan, RoomsDoorsMenhirsAndTheVaultLieDownThePit)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    const DungeonPlan& plan = *p.plan;
    // The facing is worked out again from the same roll state, and 12 matches the definition's
    // priority. The tests below go through the frame and so hold for any facing.
    EXPECT_EQ(p.Frame().facing, ColossalFacing(12, -1, -1, ColossalRollState(kSeed)));
    const ColumnCell entrance = p.Frame().LocalToWorld(-162, 0);
    EXPECT_EQ(plan.entranceX, entrance.x);
    EXPECT_EQ(plan.entranceZ, entrance.z + 3);
    EXPECT_EQ(plan.entranceY, 64);
    EXPECT_EQ(plan.minY, -380);
    EXPECT_EQ(plan.maxY, 120);
    // Twice the footprint radius of 240.
    EXPECT_EQ(plan.maxX - plan.minX, 480);

    ASSERT_EQ(plan.rooms.size(), 7u);
    const std::uint8_t kinds[] = {kRoomEntrance, kRoomEntrance, kRoomOrdinary, kRoomOrdinary,
                                  kRoomOrdinary, kRoomBoss,     kRoomTreasure};
    // Floors as heights from sea level, from the shallowest to the deepest; the bubble's and the
    // pearl chamber's -430 become y -366, the same level as both doors.
    const std::int32_t lows[] = {-50, -47, -130, -175, -220, -430, -430};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(plan.rooms[i].kind, kinds[i]) << "room " << i;
        EXPECT_EQ(plan.rooms[i].minY, lows[i] + 64) << "room " << i;
    }
    EXPECT_EQ(plan.keyRoom, 3) << "the middle terrace holds the key";
    ASSERT_EQ(plan.doors.size(), 2u);
    const std::int32_t doorUs[] = {160, 164};
    for (std::size_t i = 0; i < 2; ++i) {
        const ColumnCell cell = p.Frame().LocalToWorld(doorUs[i], 0);
        EXPECT_EQ(plan.doors[i].x, cell.x);
        EXPECT_EQ(plan.doors[i].z, cell.z);
        EXPECT_EQ(plan.doors[i].y, -366);
    }
    EXPECT_EQ(plan.bossDoors, std::vector<std::int32_t>{0});

    // Local u and v, but with the third number already a world y, so no 64 is added below. The
    // first menhir stands at 65, one above the entrance, and the last at -366 on the bubble's
    // floor.
    const std::array<std::array<std::int32_t, 3>, 5> menhirs = {
        {{-162, 0, 65}, {-150, 2, 14}, {16, -30, 17}, {-110, 17, -111}, {-10, 0, -366}}};
    ASSERT_GE(plan.pieces.size(), 5u);
    // Only the first five pieces are checked, so the plan may hold more after them, but these five
    // must keep their order.
    for (std::size_t i = 0; i < menhirs.size(); ++i) {
        const ColumnCell cell = p.Frame().LocalToWorld(menhirs[i][0], menhirs[i][1]);
        EXPECT_EQ(plan.pieces[i].x, cell.x) << "menhir " << i;
        EXPECT_EQ(plan.pieces[i].y, menhirs[i][2]) << "menhir " << i;
        EXPECT_EQ(plan.pieces[i].z, cell.z) << "menhir " << i;
    }
    // Entries 1 and 4 are the lowest and highest y of the box. It starts 5 below the chamber's
    // floor at -366, so the ground under the room belongs to the vault too.
    EXPECT_EQ(plan.vaultBox[1], -371);
    EXPECT_EQ(plan.vaultBox[4], -340);
    // Slots are 32 high and start at y -448, so slots 2 to 4 cover y -384 to -289 and slots 5 to
    // 15 go on up to 63. The pearl chamber's floor at -366 lies in slot 2.
    const std::array<std::int16_t, 18> reach = {0, 0, 170, 170, 170, 130, 130, 130, 130,
                                                130, 130, 130, 130, 130, 130, 130, 0, 0};
    for (std::size_t i = 0; i < reach.size(); ++i)
        EXPECT_EQ(p.Frame().sectionReach[i], reach[i]) << "section " << i;
}

TEST(FosaCarver, TheSeaStandsOverAFloorOfThreeSandLayersAndTheIslandIsGrass)
{
    Planned p;
    ColumnCell cell;
    // Open floor, away from the pit, the island and the whirlpool.
    const auto floor = p.Carved(-60, 95, cell);
    EXPECT_EQ(floor->At(cell, 64 + 1), blocks::kAir) << "air from sea level";
    EXPECT_EQ(floor->At(cell, 64 + 0), blocks::kAir);
    EXPECT_EQ(floor->At(cell, 64 - 1), blocks::kWater) << "water below it";
    std::int32_t top = 64 - 1;
    // Walks down through the water to the first other block instead of fixing the floor's height,
    // which may vary by some blocks. The limit stops the walk at y -6 if the water never ends, and
    // that value then fails the lower bound of y 8.
    while (top > 64 - 70 && floor->At(cell, top) == blocks::kWater)
        --top;
    EXPECT_GE(top, 64 - 56) << "the floor is levelled near -50";
    EXPECT_LE(top, 64 - 45);
    for (std::int32_t d = 0; d < 3; ++d)
        EXPECT_EQ(floor->At(cell, top - d), blocks::kSand) << "sand layer " << d;
    // The block under the three layers may be anything but sand, which fixes the thickness at
    // exactly three.
    EXPECT_NE(floor->At(cell, top - 3), blocks::kSand);

    struct Case {
        const char* what;
        std::int32_t u, v, h;
        BlockId expected;
    };
    const Case island[] = {
        {"water over the island's shore", -150, 8, -1, blocks::kWater},
        {"grass", -150, 8, -2, blocks::kGrass},
        {"two layers of it", -150, 8, -3, blocks::kGrass},
    };
    for (const Case& c : island)
        EXPECT_EQ(p.CarvedAt(c.u, c.v, c.h), c.expected) << c.what;
    // The fourth height down must no longer be grass, so the layer is exactly two deep here.
    EXPECT_NE(p.CarvedAt(-150, 8, -4), blocks::kGrass);
}

TEST(FosaCarver, FromTheLighthouseDownThePitToTheBubbleAndThePearl)
{
    struct Case {
        const char* what;
        std::int32_t u, v, h;
        BlockId expected;
    };
    Planned p;
    const ColossalTheme& t = p.definition.blocks;
    // Pairs of neighbouring cells pin down edges: the deck is wood at u 25 but water in the breach
    // at u 20, while the hold above that breach stays air. The gate at 160 and the bars at 164
    // close the two ends of a passage that is water at 162.
    const Case cases[] = {
        {"the lighthouse's newel", -150, 0, 10, t.marble},
        {"a coral band of the tower", -144, 0, 20, t.coral},
        {"a marble band of the tower", -144, 0, 30, t.marble},
        {"a lantern window", -144, 0, 40, t.glyph},
        {"the roof", -150, 0, 47, t.coral},
        {"the ship's hold", 20, 0, -44, blocks::kAir},
        {"the hold's deck", 25, 0, -48, t.wood},
        {"the breach in the deck", 20, 0, -48, blocks::kWater},
        {"the breach under it", 20, 0, -50, blocks::kWater},
        {"the pit's water", 0, 0, -200, blocks::kWater},
        {"the anchor's shank", 20, 0, -340, t.iron},
        {"air in a pod on the chain", 31, 0, -112, blocks::kAir},
        {"the pod's light", 31, 0, -107, t.glyph},
        {"inside a house of the middle terrace", -119, 0, -170, blocks::kAir},
        {"its wall", -117, 0, -170, t.marble},
        {"the terrace's floor", -100, 30, -176, t.marble},
        {"the dome of the bubble", 40, 0, -364, t.seal},
        {"air in the bubble", 40, 0, -400, blocks::kAir},
        {"the bubble's floor", 57, 10, -431, t.marble},
        {"a spoke in it", 70, 0, -431, t.glyph},
        {"the pool in the floor", 25, 0, -431, blocks::kWater},
        {"the locked gate", 160, 0, -428, blocks::kLockedGate},
        {"the bars", 164, 1, -429, blocks::kIronBars},
        {"the flooded passage", 162, 0, -428, blocks::kWater},
        {"a chest of the pearl chamber", 190, 9, -430, blocks::kChest},
        {"the pearl", 190, 0, -425, t.relic},
        {"the chamber's air", 184, 0, -420, blocks::kAir},
    };
    for (const Case& c : cases)
        EXPECT_EQ(p.CarvedAt(c.u, c.v, c.h), c.expected) << c.what;

    Planned keyless;
    // The plan is shared as const, so the key room is removed in a copy that then takes the old
    // plan's place. The carver reads keyRoom when it carves, and a gate with no key to be found
    // would shut the way for good.
    auto copy = std::make_shared<DungeonPlan>(*keyless.plan);
    copy->keyRoom = -1;
    keyless.plan = copy;
    EXPECT_EQ(keyless.CarvedAt(160, 0, -428), blocks::kWater) << "no key room: the gate is water";
}

TEST(FosaCarver, TheLighthousesCoreStopsAt56WhileThePitGoesOn)
{
    Planned p;
    // Below -56 the column beside the lighthouse keeps its ground; the pit's is water.
    EXPECT_EQ(p.CarvedAt(-150, 10, -70), blocks::kStone);
    // Either block is accepted, since both differ from the stone fill and so show that the pit was
    // carved at a depth where the column beside the lighthouse was left alone.
    const BlockId pit = p.CarvedAt(0, 0, -70);
    EXPECT_TRUE(pit == blocks::kWater || pit == p.definition.blocks.glyph) << static_cast<int>(pit);
}

TEST(FosaCarver, OutsideTheFootprintNothingIsWritten)
{
    Planned p;
    ColumnCell cell;
    const auto column = p.Carved(0, 117, cell);
    // Steps of 7 sample the plan's whole range of heights, from -380 to 117.
    for (std::int32_t y = -380; y < 120; y += 7)
        EXPECT_EQ(column->At(cell, y), blocks::kStone) << y;
}

TEST(FosaNames, RoomsAndSectionsFollowThePointDown)
{
    struct Case {
        float u, v, h;
        const char* name;
    };
    // Several points share u and v and differ only in h, or the reverse, so each name depends on
    // depth and on place. At (100, 50) the name changes between h 2 and -30; at h -400 the bubble
    // gives way to the eye between v 0 and 100.
    const Case cases[] = {
        {190.0f, 0.0f, -420.0f, "La Cámara de la Perla"},
        {40.0f, 0.0f, -400.0f, "La Burbuja del Génesis"},
        {40.0f, 100.0f, -400.0f, "El Ojo del Abismo"},
        {-150.0f, 5.0f, 10.0f, "El Faro Ahogado"},
        {-120.0f, 0.0f, -170.0f, "La Ciudad Colgada"},
        {20.0f, 40.0f, -45.0f, "El Barco Atravesado"},
        {20.0f, 0.0f, -200.0f, "La Cadena del Ancla"},
        {100.0f, 50.0f, 2.0f, "El Remolino Eterno"},
        {100.0f, 50.0f, -30.0f, "La fosa · la luz"},
        {100.0f, 0.0f, -100.0f, "La fosa · el crepúsculo"},
        {100.0f, 0.0f, -300.0f, "La fosa · la medianoche"},
        {-50.0f, 0.0f, -355.0f, "La fosa · el abismo"},
    };
    Planned p;
    for (const Case& c : cases) {
        const auto xz = LocalPointToWorld(p.Frame(), c.u, c.v);
        // The string makes this a comparison of the text itself, not of addresses.
        EXPECT_EQ(std::string(ColossalRoomName(*p.plan, xz[0], c.h + 64.0f, xz[1])), c.name)
            << c.u << " " << c.v << " " << c.h;
    }
    ColossalSectionSlotPairs slots{};
    ColossalSectionSlots(*p.plan, slots);
    // First and last slot of each section, both included. Neighbours overlap on purpose: slot 14,
    // y 0 to 31, belongs to the first two sections, and slot 4 to the second and third. The last
    // pair, slots 2 and 3, covers y -384 to -321 and so holds the whole vault box from -371 to
    // -340.
    const std::array<std::array<std::int32_t, 2>, 4> expected = {{{14, 17}, {4, 14}, {2, 4}, {2, 3}}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(slots.pairs[i].first, expected[i][0]) << "section " << i;
        EXPECT_EQ(slots.pairs[i].last, expected[i][1]) << "section " << i;
    }
}

}  // namespace
