// The guarida on flat ground: where its clearings, lake, lair, doors and vault lie, that it
// carves nothing below the surface, the frozen lake's rune ice that the fight breaks (every
// dark-ice cell is listed, holes hold water), the lair's gated corridor and chests, and its
// room names and slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/guarida.h"
#include "colossal/shapes/guarida_fields.h"
#include "shape_test_column.h"
#include "worldgen/world_generator.h"

namespace {

// Plans the structure on a flat world and checks the plan, then carves single chunk columns in
// memory and reads blocks back. Planned owns the definition, generator and finished plan; CarvedAt
// takes a Planned, fills the one chunk that holds a local cell with natural ground, and runs the
// carver over it. Positions are written as local (u, v) and pass through the plan's frame to world
// cells, so the checks don't depend on which way the structure faces. Carved heights are given as
// world y less 64. Block expectations are mostly read from the definition's theme, so they follow
// its defaults.
constexpr std::int32_t kSeed = 2024;
constexpr std::int32_t kSiteX = 1700;
constexpr std::int32_t kSiteZ = -900;
constexpr std::int32_t kGround = 70;  // the flat world's surface: baseY
// A level in world y less 64, so 10 stands for y 74, the first open cell above the lake. The ice
// layer one below it is y 73, which is kGround + 3.
constexpr std::int32_t kLakeFloor = kGround - 60;

ColossalDefinition GuaridaDefinition()
{
    ColossalDefinition d;
    d.id = "guarida";
    d.shape = kShapeGuarida;
    d.site = kSiteBioma;
    d.priority = 16;
    d.footprintRadius = 216;
    return d;
}

// The members are built in the order they are declared, so the definition and generator are ready
// before the constructor body plans with them.
struct Planned {
    ColossalDefinition definition = GuaridaDefinition();
    WorldGenerator generator{kSeed};
    std::shared_ptr<const DungeonPlan> plan;

    explicit Planned(std::uint32_t rollState = ColossalRollState(kSeed))
    {
        // Has to come before PlanGuarida, which takes the ground from this generator; the tests
        // count on a flat surface at 70.
        generator.settingsOverride = &FlatWorldSettings();
        plan = PlanGuarida(generator, definition, 0, -1, kSiteX, kSiteZ, rollState);
    }
    // Needs a plan that exists and carries a colossal record, as both pointers are followed
    // unchecked.
    const ColossalPlan& Frame() const { return *plan->colossal; }
};

// The chunk column holding local cell (u, v), natural ground (stone under grass at the surface),
// carved over the surface.
struct CarvedAt {
    // Must stay declared before column, because column's initialiser reads cell to find its chunk.
    ColumnCell cell;
    ShapeTestColumn column;
    // The plan is passed apart from p so that a test can carve an altered copy in the same frame.
    // With heights set, the carver gets the range from 0 to kCarveTopY and the column's surface
    // heights; without, it gets kCarveLowestY to 0 and a null heights pointer.
    CarvedAt(Planned& p, const DungeonPlan& plan, std::int32_t u, std::int32_t v, bool heights = true)
        : cell(p.Frame().LocalToWorld(u, v)),
          column(ShapeTestColumn::ChunkOf(cell)[0], ShapeTestColumn::ChunkOf(cell)[1], blocks::kStone, kGround)
    {
        for (std::int32_t z = 0; z < 32; ++z)
            for (std::int32_t x = 0; x < 32; ++x) {
                // Multiplying the chunk by 32 and adding 0 to 31 covers each of its cells, also
                // for negative chunks: chunk -29 spans z -928 to -897.
                const ColumnCell c{32 * column.cx + x, 32 * column.cz + z};
                column.Set(c, kGround, blocks::kGrass);
                for (std::int32_t y = kGround + 1; y < kCarveTopY; ++y)
                    column.Set(c, y, blocks::kAir);
            }
        CarveGuarida(p.generator, plan, column.cx, column.cz, column.sections, heights ? 0 : kCarveLowestY,
                     heights ? kCarveTopY : 0, heights ? column.heights.data() : nullptr);
    }
    // Turns a level into world y: kLakeFloor - 1 is 9, which reads y 73.
    BlockId AtHeight(std::int32_t h) const { return column.At(cell, h + 64); }
};

TEST(GuaridaPlan, ClearingsLakeLairDoorsAndVaultLieWhereTheGameLooks)
{
    // The same expectations hold for four roll states, so the roll may not move any of these
    // places.
    for (const std::uint32_t roll : {ColossalRollState(kSeed), 1u, 2u, 3u}) {
        Planned p(roll);
        ASSERT_NE(p.plan, nullptr);
        const DungeonPlan& plan = *p.plan;
        const ColossalPlan& frame = p.Frame();
        ASSERT_EQ(frame.baseY, kGround);
        ASSERT_NE(std::get_if<GuaridaFields>(&frame.shapeFields), nullptr);
        EXPECT_EQ(plan.minY, kGround - 8);
        EXPECT_EQ(plan.maxY, kGround + 176);
        // Twice the footprint radius of 216, so the box is 432 wide, centred or not.
        EXPECT_EQ(plan.maxX - plan.minX, 2 * 216);
        const ColumnCell mouth = frame.LocalToWorld(1, -160);
        EXPECT_EQ(plan.entranceX, mouth.x);
        // The 3 is added to world z after the conversion, so it doesn't turn with the frame.
        EXPECT_EQ(plan.entranceZ, mouth.z + 3);
        // At v = -160 a fall of 0.04 a block comes to about 6, so the entrance is expected near y
        // 65, give or take 3.
        EXPECT_NEAR(plan.entranceY, kGround + 1 - 6, 3) << "the valley base falls 0.04 a block towards the south";

        ASSERT_EQ(plan.rooms.size(), 5u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(plan.rooms[i].kind, kRoomOrdinary);
            EXPECT_EQ(plan.rooms[i].maxX - plan.rooms[i].minX, 37);
            EXPECT_EQ(plan.rooms[i].maxY - plan.rooms[i].minY, 16);
        }
        EXPECT_EQ(plan.keyRoom, 2) << "the pack's clearing holds the key";
        EXPECT_EQ(plan.rooms[3].kind, kRoomBoss);
        EXPECT_EQ(plan.rooms[3].minY, kLakeFloor + 64);
        EXPECT_EQ(plan.rooms[4].kind, kRoomTreasure);
        ASSERT_EQ(plan.doors.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            // Local v 130 is the gate and 135 the bars; both doors lead to room 4, the treasure
            // room.
            const ColumnCell door = frame.LocalToWorld(0, i == 0 ? 130 : 135);
            EXPECT_EQ(plan.doors[i].x, door.x);
            EXPECT_EQ(plan.doors[i].z, door.z);
            EXPECT_EQ(plan.doors[i].y, kLakeFloor + 64);
            // The axis is 1 for an even facing and 0 for an odd one.
            EXPECT_EQ(plan.doors[i].axis, (frame.facing & 1) ^ 1);
            EXPECT_EQ(plan.doors[i].room, 4);
        }
        // Holds an index into plan.doors, so only the gate at v = 130 is a boss door.
        EXPECT_EQ(plan.bossDoors, std::vector<std::int32_t>{0});
        // World y 65 to 96. The box starts 9 below the doors' level of 74, so it takes in the
        // ground under the lair as well.
        EXPECT_EQ(plan.vaultBox[1], kLakeFloor + 55);
        EXPECT_EQ(plan.vaultBox[4], kLakeFloor + 86);
        ASSERT_EQ(plan.pieces.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_STREQ(plan.pieces[i].name, "travel_menhir");
            // The menhirs follow the rising valley: about y 66, 70 and 75, each within 3.
            EXPECT_NEAR(plan.pieces[i].y, kGround + 2 + (i == 2 ? 3 : i == 1 ? -2 : -6), 3) << i;
        }
    }
}

TEST(GuaridaCarver, NothingIsCarvedBelowTheSurfacePass)
{
    Planned p;
    const CarvedAt carved(p, *p.plan, 0, 80, false);
    // Levels -200, -20 and 5 are y -136, 44 and 69, the last being the stone just under the grass
    // at y 70.
    for (const std::int32_t h : {-200, -20, kGround - 65})
        EXPECT_EQ(carved.AtHeight(h), blocks::kStone) << h;
    EXPECT_EQ(carved.AtHeight(kGround - 64), blocks::kGrass);
    EXPECT_EQ(carved.AtHeight(kLakeFloor - 1), blocks::kAir) << "no ice over the natural ground";
}

TEST(GuaridaCarver, TheLakesDarkIceIsWhatTheFightCanBreak)
{
    Planned p;
    const ColossalTheme& t = p.definition.blocks;
    // The lake's centre and its two holes, each with the cells of its own chunk column.
    for (const auto& [u, v] : std::vector<std::array<std::int32_t, 2>>{{0, 80}, {-12, 70}, {14, 92}, {20, 60}}) {
        // Only this one chunk is carved, while the listing can reach into its neighbours.
        const CarvedAt carved(p, *p.plan, u, v);
        const auto world = LocalPointToWorld(p.Frame(), static_cast<float>(u) + 0.5f, static_cast<float>(v) + 0.5f);
        std::vector<Vector3i> listed;
        // An inner radius of 0 and an outer one of 12 ask for the full disc round the cell's
        // centre.
        GuaridaRuneCellsAround(*p.plan, Vector3(world[0], 0.0f, world[1]), 0.0f, 12.0f, listed);
        std::size_t inColumn = 0;
        for (const Vector3i& cell : listed) {
            ASSERT_EQ(cell.y, kGround + 3) << "the lake's ice layer";
            // The shift by 5 rounds down for negative cells too: z -900 gives chunk -29. Cells of
            // other chunks are skipped because nothing was carved there to compare with.
            if ((cell.x >> 5) != carved.column.cx || (cell.z >> 5) != carved.column.cz)
                continue;
            ++inColumn;
            // A listed cell may already be water, since the holes are cut through the same rune
            // pattern.
            const BlockId b = carved.column.At({cell.x, cell.z}, cell.y);
            EXPECT_TRUE(b == t.iceDark || b == blocks::kWater) << cell.x << " " << cell.z;
        }
        // Without this count the loop above could pass by skipping every cell.
        EXPECT_GT(inColumn, 0u) << u << " " << v;
        // Every dark-ice cell within reach is listed.
        std::size_t dark = 0;
        for (std::int32_t z = 0; z < 32; ++z)
            for (std::int32_t x = 0; x < 32; ++x) {
                const ColumnCell c{32 * carved.column.cx + x, 32 * carved.column.cz + z};
                if (carved.column.At(c, kGround + 3) != t.iceDark)
                    continue;
                const float dx = static_cast<float>(c.x) + 0.5f - world[0];
                const float dz = static_cast<float>(c.z) + 0.5f - world[1];
                // Stops half a block short of the listed radius of 12, so rounding at the rim
                // can't fail the check.
                if (std::sqrt(dx * dx + dz * dz) > 11.5f)
                    continue;
                ++dark;
                // The reverse of the first loop: dark ice missing from the list would be ice the
                // fight could not break.
                EXPECT_TRUE(std::any_of(listed.begin(), listed.end(),
                                        [&](const Vector3i& l) { return l.x == c.x && l.z == c.z; }))
                    << c.x << " " << c.z;
            }
        EXPECT_GT(dark, 0u);
    }
    EXPECT_EQ(CarvedAt(p, *p.plan, -12, 70).AtHeight(kLakeFloor - 1), blocks::kWater) << "a hole in the ice";
    const CarvedAt lake(p, *p.plan, 0, 100);
    // Whether this cell is dark depends on the pattern, so the test asks the same rule, at the
    // cell's centre in local coordinates.
    EXPECT_EQ(lake.AtHeight(kLakeFloor - 1), IsGuaridaRuneCell(0.5f, 100.5f) ? t.iceDark : t.ice);
    // Water at y 69 and stone again at y 65 bound the lake's depth from both sides.
    EXPECT_EQ(lake.AtHeight(kLakeFloor - 5), blocks::kWater);
    EXPECT_EQ(lake.AtHeight(kLakeFloor - 9), blocks::kStone);
    EXPECT_EQ(lake.AtHeight(kLakeFloor), blocks::kAir);

    std::vector<Vector3i> none;
    // A plan with no colossal record must give an empty list even with a wide radius.
    GuaridaRuneCellsAround(DungeonPlan{}, Vector3(0.0f, 0.0f, 0.0f), 0.0f, 50.0f, none);
    EXPECT_TRUE(none.empty());
}

TEST(GuaridaCarver, TheListedRingLiesBetweenItsTwoRadii)
{
    Planned p;
    // The lake's centre is at v = 80, and 80 - 61 = 19 puts the point on that ring, so there are
    // rune cells close by to list.
    const auto centre = LocalPointToWorld(p.Frame(), 0.0f, 61.0f);  // on the rune ring of radius 19
    std::vector<Vector3i> ring;
    GuaridaRuneCellsAround(*p.plan, Vector3(centre[0], 0.0f, centre[1]), 2.5f, 5.0f, ring);
    // Guards the loop below, which would pass on an empty list.
    ASSERT_FALSE(ring.empty());
    for (const Vector3i& cell : ring) {
        // Distances are taken to the cell's centre, hence the added half block.
        const float dx = static_cast<float>(cell.x) + 0.5f - centre[0];
        const float dz = static_cast<float>(cell.z) + 0.5f - centre[1];
        const float d = std::sqrt(dx * dx + dz * dz);
        EXPECT_GE(d, 2.5f);
        EXPECT_LE(d, 5.0f);
    }
}

TEST(GuaridaCarver, TheLairsCorridorIsGatedAndItsChestsStandInARow)
{
    Planned p;
    const ColossalTheme& t = p.definition.blocks;
    struct Case {
        std::int32_t u, v, h;
        BlockId want;
        const char* what;
    };
    // Objects standing on the lair's floor are read at kLakeFloor, and the floor itself one lower.
    const Case cases[] = {
        {0, 130, kLakeFloor + 1, blocks::kLockedGate, "the gate"},
        {0, 135, kLakeFloor + 1, blocks::kIronBars, "the bars"},
        {1, 140, kLakeFloor + 2, blocks::kAir, "the corridor"},
        {2, 140, kLakeFloor + 2, t.ice, "the corridor's frame"},
        {-6, 162, kLakeFloor, blocks::kChest, "a chest"},
        {0, 162, kLakeFloor, blocks::kChest, "a chest"},
        {-6, 152, kLakeFloor + 3, t.relic, "the relic on its pedestal"},
        {4, 157, kLakeFloor, t.pelt, "the pelt bed"},
        {0, 155, kLakeFloor - 1, t.ice, "the lair's floor"},
        {0, 115, kLakeFloor + 3, blocks::kAir, "the ice cave"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CarvedAt(p, *p.plan, c.u, c.v).AtHeight(c.h), c.want) << c.what;
    // The shared plan is const, so the key room is cleared on a copy.
    auto open = std::make_shared<DungeonPlan>(*p.plan);
    open->keyRoom = -1;
    EXPECT_EQ(CarvedAt(p, *open, 0, 130).AtHeight(kLakeFloor + 1), blocks::kAir) << "no key room: no locked gate";
}

TEST(GuaridaCarver, TheValleyFloorIsCoveredInTheThemesSnow)
{
    Planned p;
    const ColossalTheme& t = p.definition.blocks;
    for (const auto& [u, v] : std::vector<std::array<std::int32_t, 2>>{{0, -110}, {-30, -150}, {40, 20}}) {
        const CarvedAt carved(p, *p.plan, u, v);
        std::int32_t top = kCarveTopY - 1;
        // Walks down from the top to the first block that isn't air. It may be part of a pine and
        // not the ground, so wood and leaves are accepted and the height below has a tolerance of
        // 16.
        while (top > 0 && carved.column.At(carved.cell, top) == blocks::kAir)
            --top;
        const BlockId b = carved.column.At(carved.cell, top);
        EXPECT_TRUE(b == t.snow || b == t.trail || b == t.pine || b == t.pineLeaf || b == t.leafAlt) << u << " " << v;
        // The first argument, 7, is the level just above the natural surface: y 71.
        EXPECT_NEAR(top - 64, GuaridaFloorHeight(kGround - 63, kLakeFloor, u + 0.5f, v + 0.5f), 16.0f);
    }
}

TEST(GuaridaNames, EachPlaceByTheFirstRuleThatHolds)
{
    Planned p;
    const float h0 = static_cast<float>(kLakeFloor);
    // The clearings follow a winding line, u = 22 sin(v / 55). At v = -50 that gives about -17.4,
    // so the next two points lie 19.9 and 20.5 from the centre line, on either side of the
    // clearing's edge.
    const float m50 = 22.0f * std::sin(-50.0f / 55.0f);
    struct Case {
        float u, v, h;
        const char* name;
    };
    // Some points differ in one coordinate only, to show where a rule ends: at (0, 155) the name
    // changes between 5 and 20 above the floor, and at u = 60 between v = -160 and -150.
    const Case cases[] = {
        {22.0f * std::sin(-2.0f), -110, h0, "El Primer Claro"},
        {m50 + 19.9f, -50, h0, "El Claro de la Piedra del Aullido"},
        {m50 + 20.5f, -50, h0, "La Ventisca"},
        {0, 15, h0, "El Claro de la Manada"},
        {0, 155, h0 + 5, "El Lecho de Sköll"},
        {0, 155, h0 + 20, "El Acantilado"},
        {0, 130, h0, "El pasillo de las rejas"},
        {0, 120, h0, "La Cueva de Hielo Azul"},
        {0, 80, h0, "El Lago Helado"},
        {0, 114, h0, "La Cueva de Hielo Azul"},
        {30, 114, h0, "El Acantilado"},
        {60, -30, h0, "La Ventisca"},
        {60, -160, h0, "El Paso del Sur"},
        {60, -150, h0, "El Bosque Blanco"},
    };
    for (const Case& c : cases) {
        const auto world = LocalPointToWorld(p.Frame(), c.u, c.v);
        EXPECT_STREQ(GuaridaRoomName(*p.plan, world[0], c.h + 64.0f, world[1]), c.name) << c.u << " " << c.v;
        // The general lookup must reach the same name as the shape's own function.
        EXPECT_STREQ(ColossalRoomName(*p.plan, world[0], c.h + 64.0f, world[1]), c.name);
    }
    EXPECT_STREQ(GuaridaRoomName(DungeonPlan{}, 0.0f, 0.0f, 0.0f), "");

    ColossalSectionSlotPairs slots;
    GuaridaSectionSlots(*p.plan, slots);
    // First and last layer of each section. With layer = (y >> 5) + 14, layer 15 covers y 32 to
    // 63, 16 covers 64 to 95 and 17 covers 96 to 127.
    const std::int32_t want[4][2] = {{15, 17}, {15, 17}, {16, 17}, {16, 16}};
    ExpectSectionSlots(slots, want);
}

}  // namespace
