// The buried ring: where its rooms, doors and box lie, what the carver leaves in the arena,
// the pod's corridor and the crown of hills, and the names the status line reads.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/anillo.h"
#include "shape_test_column.h"
#include "worldgen/world_generator.h"

namespace {

// Plans the ring with a real world generator, then checks the plan's own figures, the blocks
// carved from it, and the names and section slots looked up through it. Carving works on one
// made-up stone column at a time, so a test picks a local cell, turns it into a world cell, carves
// the chunk around it and reads one block back. Local cells (u, v) are measured from the ring's
// centre and turned with the site. Structure heights lie 64 below world heights, so the ring floor
// at -130 is world row -66.
constexpr std::int32_t kSeed = 777001;
constexpr std::int32_t kSiteX = -6000;
constexpr std::int32_t kSiteZ = 9500;

// Sets only the identity, the site and the footprint. The ring radius and the block palette keep
// their defaults, which the tests read back through the definition instead of repeating them.
ColossalDefinition AnilloDefinition()
{
    ColossalDefinition d;
    d.id = "anillo";
    d.shape = kShapeAnillo;
    d.site = kSiteTierra;
    d.priority = 3;
    d.footprintRadius = 400;
    return d;
}

// The plan is made in the constructor body because it needs the definition and the generator, both
// set up by then. `fields` points into the plan and lives only as long as `plan` holds it.
struct Planned {
    ColossalDefinition definition = AnilloDefinition();
    WorldGenerator generator{kSeed};
    std::shared_ptr<const DungeonPlan> plan;
    const AnilloFields* fields = nullptr;

    Planned()
    {
        plan = PlanAnillo(generator, definition, -1, 1, kSiteX, kSiteZ, ColossalRollState(kSeed));
        // Null both when planning fails and when the plan carries another shape's fields, so
        // asserting on `fields` covers the plan as well. Frame() does not check, hence the
        // assertions that open the tests.
        fields = plan != nullptr ? std::get_if<AnilloFields>(&plan->colossal->shapeFields) : nullptr;
    }
    const ColossalPlan& Frame() const { return *plan->colossal; }
};

TEST(Anillo, TheDefaultRingLiesWhereTheBossAndTheRuntimeLook)
{
    Planned p;
    ASSERT_NE(p.fields, nullptr);
    const DungeonPlan& plan = *p.plan;
    const std::int32_t R = p.definition.ring.radius;
    ASSERT_EQ(R, 280);
    // The gate stands at 60 degrees on the ring: 280 * cos 60 = 140, and 280 * sin 60 = 242.49,
    // floored to 242.
    const ColumnCell gate = p.Frame().LocalToWorld(140, 242);
    EXPECT_FLOAT_EQ(p.fields->gateCrest, static_cast<float>(p.generator.SampleColumn(gate.x, gate.z).height - 50))
        << "the ground at the gate point, + 14 for the hills, as a structure height";
    EXPECT_EQ(plan.minY, -74);
    // The crest is a structure height, so adding 104 means 40 blocks over it in world rows (64 +
    // 40), cut off at 319.
    EXPECT_EQ(plan.maxY, std::min(static_cast<std::int32_t>(p.fields->gateCrest) + 104, 319));
    EXPECT_EQ(plan.minX, kSiteX - 400);
    EXPECT_EQ(plan.maxZ, kSiteZ + 400);

    std::vector<int> kinds;
    for (const DungeonRoom& room : plan.rooms)
        kinds.push_back(room.kind);
    // Order matters here: the key room, the doors' rooms and the boss doors are all given as
    // indices into the plan's lists.
    EXPECT_EQ(kinds, (std::vector<int>{1, 1, 1, 1, 2, 3}));
    EXPECT_EQ(plan.keyRoom, 3) << "the lake chamber";
    EXPECT_EQ(plan.rooms[4].minY, -66) << "the floor, world height";
    ASSERT_EQ(plan.doors.size(), 2u);
    const ColumnCell locked = p.Frame().LocalToWorld(R + 70, 0);
    EXPECT_EQ(plan.doors[0].x, locked.x);
    EXPECT_EQ(plan.doors[0].z, locked.z);
    EXPECT_EQ(plan.doors[0].y, -66);
    EXPECT_EQ(plan.doors[1].room, 5);
    EXPECT_EQ(plan.bossDoors, (std::vector<std::int32_t>{0}));
    ASSERT_EQ(plan.pieces.size(), 5u) << "the entrance menhir and four on the ring floor";
    EXPECT_EQ(plan.pieces[0].y, plan.entranceY + 1);
    EXPECT_EQ(plan.pieces[4].y, -66);
    // The menhir is 18 cells from the gate along u, and the entrance is 3 blocks from it along
    // world z, whichever way the site is turned.
    const ColumnCell menhir = p.Frame().LocalToWorld(122, 242);
    EXPECT_EQ(plan.entranceX, menhir.x);
    EXPECT_EQ(plan.entranceZ, menhir.z + 3);
    // Entries 1 and 4 are the box's low and high y. They come to -69 and -33, from 3 rows under
    // the floor at -66 to 33 above it.
    EXPECT_EQ(plan.vaultBox[1], -130 + 61);
    EXPECT_EQ(plan.vaultBox[4], -130 + 97);
}

// Carves the column of `cell` into solid stone under a flat surface of `surface`.
std::unique_ptr<ShapeTestColumn> CarveOver(Planned& p, const ColumnCell& cell, std::int32_t surface, BlockId top,
                                           bool withHeights)
{
    // The column belongs to the chunk that holds the cell, so the result can be read at that cell
    // but not at one in another chunk.
    const auto chunk = ShapeTestColumn::ChunkOf(cell);
    auto column = std::make_unique<ShapeTestColumn>(chunk[0], chunk[1], blocks::kStone, surface);
    column->ClearAbove(surface);
    // The top layer has to be in place before the carve: laid afterwards, it would overwrite
    // whatever the carver left in that row.
    column->FillLayer(surface, top);
    // Without heights the carver does its deep pass, which digs the rooms but raises no hills.
    CarveAnillo(p.generator, *p.plan, column->cx, column->cz, column->sections, kCarveLowestY, kCarveTopY,
                withHeights ? column->heights.data() : nullptr);
    return column;
}

TEST(Anillo, TheArenaThePodAndItsBarredCorridorAreCarvedAtTheirCells)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    const std::int32_t R = p.definition.ring.radius;
    const std::int32_t floorY = -66;  // world height of F, the lowest open row; its floor lies under it
    struct Cell {
        const char* name;
        std::int32_t u, v, y;
        bool air;
        BlockId block;  // when not only "air or not"
    };
    // Heights here are world rows. A row with air false and block 0 asks only that the cell is not
    // air. The first two rows pin the arena's ceiling between -3 and -2, and the gate, bars and
    // chests must sit where the plan's doors and rooms put them.
    const Cell cells[] = {
        {"arena air at its top", R, 0, -3, true, blocks::kAir},
        {"over the arena's top", R, 0, -2, false, 0},
        {"arena floor", R, 0, floorY - 1, false, p.definition.blocks.path},
        {"arena rune ring", R - 40, 0, floorY - 1, false, p.definition.blocks.rune},
        {"locked gate", R + 70, 0, floorY, false, blocks::kLockedGate},
        {"locked gate's top", R + 70, 1, floorY + 3, false, blocks::kLockedGate},
        {"iron bars", R + 74, -1, floorY + 2, false, blocks::kIronBars},
        {"corridor", R + 72, 0, floorY + 1, true, blocks::kAir},
        {"corridor shell", R + 80, 2, floorY + 1, false, p.definition.blocks.work},
        {"chest", R + 94, 4, floorY, false, blocks::kChest},
        {"chest", R + 98, 4, floorY, false, blocks::kChest},
        {"beside the chests", R + 95, 4, floorY, true, blocks::kAir},
        {"pod", R + 96, 0, floorY + 12, true, blocks::kAir},
        {"tube core", 0, -R, -120 + 64, true, blocks::kAir},
        {"tube walkway", 0, -R, floorY - 1, false, p.definition.blocks.path},
    };
    // Everything in the table lies underground, so both passes must give the same blocks.
    for (const bool withHeights : {true, false}) {
        for (const Cell& c : cells) {
            const ColumnCell cell = p.Frame().LocalToWorld(c.u, c.v);
            const auto column = CarveOver(p, cell, 100, blocks::kGrass, withHeights);
            const BlockId got = column->At(cell, c.y);
            if (c.air || c.block != 0)
                EXPECT_EQ(got, c.block) << c.name << (withHeights ? "" : ", deep pass");
            else
                EXPECT_NE(got, blocks::kAir) << c.name << (withHeights ? "" : ", deep pass");
        }
    }
    // A column in the box more than 398 blocks from the centre is left alone.
    const ColumnCell corner{kSiteX + 300, kSiteZ + 300};
    // 300 blocks off on both axes is inside the 400-block box but about 424 from the centre, so
    // only the round limit excludes it.
    const auto column = CarveOver(p, corner, 100, blocks::kGrass, true);
    for (std::int32_t y = kCarveLowestY; y <= 100; y += 3)
        ASSERT_EQ(column->At(corner, y), blocks::kStone) << y;
}

TEST(Anillo, TheCrownOfHillsKeepsTheSurfaceItRoseFrom)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    const float R = static_cast<float>(p.definition.ring.radius);
    struct Case {
        BlockId surface;
        BlockId crest;
        std::int32_t dirt;  // dirt layers under the crest
    };
    // Sand and grass come back on the crest over two layers of dirt. Leaves are not carried up:
    // the hill gets grass, with no dirt beneath. Bare stone stays stone throughout.
    const Case cases[] = {{blocks::kSand, blocks::kSand, 2}, {blocks::kGrass, blocks::kGrass, 2},
                          {blocks::kLeaves, blocks::kGrass, 0}, {blocks::kStone, blocks::kStone, 0}};
    // On the ring line away from gate, chambers and arena, where the hills rise nearly 14.
    const float angle = 30.0f * 3.14159265f / 180.0f;
    // 280 * cos 30 = 242.49, so u is 242.
    const ColumnCell cell = p.Frame().LocalToWorld(static_cast<std::int32_t>(std::floor(R * std::cos(angle))),
                                                   static_cast<std::int32_t>(std::floor(R * std::sin(angle))));
    std::int32_t seenBump = -1;
    for (const Case& c : cases) {
        const auto column = CarveOver(p, cell, 100, c.surface, true);
        std::int32_t crest = 100;
        // Climbs from the old surface to the last block before air. The cap at 130 ends the climb
        // if the column never opens.
        while (crest < 130 && column->At(cell, crest + 1) != blocks::kAir)
            ++crest;
        if (seenBump < 0)
            seenBump = crest - 100;
        EXPECT_EQ(crest - 100, seenBump) << "one height whatever the surface";
        EXPECT_EQ(column->At(cell, crest), c.crest) << int(c.surface);
        // With a crest at 113 and two dirt layers, rows 111 and 112 are dirt and rows 100 to 110
        // stone. The old surface row is included, so its sand or grass must have turned to stone.
        for (std::int32_t y = 100; y < crest; ++y)
            EXPECT_EQ(column->At(cell, y), y >= crest - c.dirt ? blocks::kDirt : blocks::kStone)
                << int(c.surface) << " at " << y;
        const auto deep = CarveOver(p, cell, 100, c.surface, false);
        EXPECT_EQ(deep->At(cell, 101), blocks::kAir) << "no crown without surface heights";
    }
    // The hill's height of nearly 14 loses its fraction and more or less a block in rounding, so
    // 12 and 13 both pass.
    EXPECT_GE(seenBump, 12);
    EXPECT_LE(seenBump, 13);
}

TEST(Anillo, RoomNamesFollowThePointDownTheRing)
{
    Planned p;
    ASSERT_NE(p.plan, nullptr);
    const float R = static_cast<float>(p.definition.ring.radius);
    const float F = -130.0f;
    const float crest = p.fields->gateCrest;
    // The gate's point at 60 degrees again, now unrounded, since names are looked up by position
    // and not by cell.
    const float gu = R * 0.5f;
    const float gv = R * std::sqrt(3.0f) * 0.5f;
    struct Case {
        float u, v, h;
        const char* name;
    };
    const float c120 = R * std::cos(120.0f * 3.14159265f / 180.0f);
    const float s120 = R * std::sin(120.0f * 3.14159265f / 180.0f);
    // The same spot can change name with height: at (0, -R) it is the ring 5 blocks above the
    // floor and the hills 61 above it. The gate keeps its name from the floor to 20 blocks over
    // the crest, but 13 blocks to the side it is already the ring. The three chambers sit at 120,
    // 180 and 300 degrees.
    const Case cases[] = {
        {gu, gv, F + 7.0f, "La Puerta del Ciclo"},
        {gu, gv, crest + 20.0f, "La Puerta del Ciclo"},
        {gu + 13.0f, gv, F + 7.0f, "El Anillo"},
        {0.0f, -R, F + 61.0f, "La Corona de Colinas"},
        {R + 66.0f, 10.0f, F + 5.0f, "La Primera Muda"},
        {R + 10.0f, 5.0f, F + 5.0f, "La Mordida"},
        {c120, s120, F + 5.0f, "Vértebra · el cristal"},
        {-R, 1.0f, F + 5.0f, "Vértebra · las setas"},
        {R * 0.5f, -R * std::sqrt(3.0f) * 0.5f, F + 5.0f, "Vértebra · el lago"},
        {0.0f, -R, F + 5.0f, "El Anillo"},
        {0.0f, 0.0f, F + 5.0f, "La Corona de Colinas"},
    };
    for (const Case& c : cases) {
        const auto xz = LocalPointToWorld(p.Frame(), c.u, c.v);
        EXPECT_EQ(std::string(AnilloRoomName(*p.plan, xz[0], c.h + 64.0f, xz[1])), c.name)
            << c.u << ", " << c.v << ", " << c.h;
    }
    // A plan without colossal data must give an empty name instead of being followed through the
    // null pointer.
    DungeonPlan bare = *p.plan;
    bare.colossal = nullptr;
    EXPECT_EQ(std::string(AnilloRoomName(bare, 0.0f, 0.0f, 0.0f)), "");

    ColossalSectionSlotPairs slots;
    AnilloSectionSlots(*p.plan, slots);
    const std::int32_t floorSlot = SectionSlotOfHeight(F);
    EXPECT_EQ(slots.pairs[0].first, floorSlot);
    EXPECT_EQ(slots.pairs[0].last, SectionSlotOfHeight(std::floor(crest)));
    EXPECT_EQ(slots.pairs[1].first, SectionSlotOfHeight(F - 3.0f));
    EXPECT_EQ(slots.pairs[2].last, SectionSlotOfHeight(-120.0f + 18.0f + 36.0f));
    EXPECT_EQ(slots.pairs[3].last, SectionSlotOfHeight(-102.0f));
    // The same `slots` is passed again on purpose: the values from the full plan must be
    // overwritten, not left behind.
    AnilloSectionSlots(bare, slots);
    EXPECT_EQ(slots.pairs[3].last, 0);
}

}  // namespace

namespace {

TEST(Anillo, TheSiteSearchKeepsToItsGridItsDistanceBandAndFirmGround)
{
    struct Case {
        const char* name;
        float kmMin, kmMax;
        bool found;
    };
    // The second band starts 500 km out, beyond anything the nine regions searched below can
    // offer, so the search must fail in each of them.
    const Case cases[] = {{"any distance", 0.0f, 1e9f, true}, {"a band nothing reaches", 500.0f, 501.0f, false}};
    for (const Case& c : cases) {
        ColossalDefinition d = AnilloDefinition();
        d.kmMin = c.kmMin;
        d.kmMax = c.kmMax;
        WorldGenerator generator(kSeed);
        bool found = false;
        // Stops at the first region that yields a site; x and z mean something only after a true
        // result.
        for (std::int32_t rz = -1; rz <= 1 && !found; ++rz)
            for (std::int32_t rx = -1; rx <= 1 && !found; ++rx) {
                std::int32_t x = 0;
                std::int32_t z = 0;
                if (!FindAnilloSite(generator, d, 0, rx, rz, ColossalRollState(kSeed), x, z))
                    continue;
                found = true;
                // Taking off the region's origin and the 448-block margin leaves cell * 512 +
                // jitter. An offset of 1124, for instance, is cell 2 with a jitter of 100. The
                // check for >= 0 backs up the remainder check, as a negative offset would give a
                // negative remainder and pass it.
                const std::int32_t cellX = x - rx * kColossalRegionBlocks - 448;
                const std::int32_t cellZ = z - rz * kColossalRegionBlocks - 448;
                EXPECT_GE(cellX, 0);
                EXPECT_LE(cellX % 512, 128) << "a cell corner and a jitter of 0..128";
                EXPECT_LE(cellZ % 512, 128);
                EXPECT_LT(cellX / 512, 15);
                // The gate's world cell depends on how the site is turned, so the ground under it
                // can be sampled only once the plan exists.
                const auto plan = PlanAnillo(generator, d, rx, rz, x, z, ColossalRollState(kSeed));
                const ColumnCell gate = plan->colossal->LocalToWorld(140, 242);
                EXPECT_GE(generator.SampleColumn(gate.x, gate.z).height, 67) << "the gate stands on firm ground";
            }
        EXPECT_EQ(found, c.found) << c.name;
    }
}

}  // namespace
