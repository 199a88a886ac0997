// The canon: where its rooms, doors, menhirs and box lie in either facing, what the carver leaves
// on the ledges, bridges, anvil, stair, vault and causeway, how the ground meets the rim at the
// footprint's edge and at the closed ends, and which room name each spot of the canyon carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_names.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/canon.h"
#include "shape_test_column.h"
#include "worldgen/world_generator.h"

namespace {

constexpr std::int32_t kSeed = 424242;
constexpr std::int32_t kSurface = 100;  // world height of the test columns' grass

ColossalDefinition CanonDefinition()
{
    ColossalDefinition d;
    d.id = "canon";
    d.name = "El Cañón";
    d.shape = kShapeCanon;
    d.site = kSiteValle;
    d.priority = 6;
    d.footprintRadius = 225;
    return d;
}

struct Planned {
    ColossalDefinition definition = CanonDefinition();
    WorldGenerator generator{kSeed};
    std::int32_t siteX = 0;
    std::int32_t siteZ = 0;
    std::shared_ptr<const DungeonPlan> plan;
    const CanonFields* fields = nullptr;

    // The first region from (0, 0) along z whose plan is turned `odd` or not.
    explicit Planned(bool odd)
    {
        for (std::int32_t rz = 0; rz < 64; ++rz) {
            if (((ColossalFacing(definition.priority, 0, rz, ColossalRollState(kSeed)) & 1) != 0) != odd)
                continue;
            siteX = 4200;
            siteZ = 8192 * rz + 3100;
            plan = PlanCanon(generator, definition, 0, rz, siteX, siteZ, ColossalRollState(kSeed));
            break;
        }
        fields = plan != nullptr ? std::get_if<CanonFields>(&plan->colossal->shapeFields) : nullptr;
    }
    const ColossalPlan& Frame() const { return *plan->colossal; }
};

std::vector<std::int32_t> Pair(const SectionSlotPair& p) { return {p.first, p.last}; }

TEST(Canon, RoomsDoorsMenhirsBoxAndSectionsLieWhereTheRestOfTheGameLooks)
{
    for (const bool odd : {false, true}) {
        Planned p(odd);
        ASSERT_NE(p.fields, nullptr);
        const DungeonPlan& plan = *p.plan;
        const ColossalPlan& frame = p.Frame();
        SCOPED_TRACE(odd ? "odd facing" : "even facing");
        EXPECT_EQ(frame.facing & 1, odd ? 1 : 0);
        EXPECT_EQ(frame.baseY, p.generator.SampleColumn(p.siteX, p.siteZ).height);

        const std::int32_t e = plan.entranceY;
        EXPECT_EQ(e, static_cast<std::int32_t>(std::floor(CanonRimHeight(-198.5f, 40.5f) - 0.5f)) + 64);
        EXPECT_GE(e, 64 + 60) << "on the plateau rim";
        EXPECT_EQ(p.fields->entranceY, e);
        const ColumnCell entrance = frame.LocalToWorld(-199, 40);
        EXPECT_EQ(plan.entranceX, entrance.x);
        EXPECT_EQ(plan.entranceZ, entrance.z + 3) << "the 3 is added after the turn";
        EXPECT_EQ(plan.minX, p.siteX - 225);
        EXPECT_EQ(plan.maxX, p.siteX + 225);
        EXPECT_EQ(plan.minZ, p.siteZ - 225);
        EXPECT_EQ(plan.maxZ, p.siteZ + 225);
        EXPECT_EQ(plan.minY, -192);
        EXPECT_EQ(plan.maxY, 174);

        struct Room {
            int kind;
            std::int32_t minY, maxY;  // world heights
            std::int32_t u, v;        // one local cell inside
        };
        const Room rooms[] = {{0, e + 1, e + 12, -200, 40},
                              {0, -36, -24, -30, -7},
                              {1, -78, -44, -100, 0},
                              {2, -106, -66, 80, 13},
                              {3, -142, -128, 102, 13}};
        ASSERT_EQ(plan.rooms.size(), 5u);
        for (std::size_t i = 0; i < 5; ++i) {
            const DungeonRoom& room = plan.rooms[i];
            EXPECT_EQ(room.kind, rooms[i].kind) << "room " << i;
            EXPECT_EQ(room.minY, rooms[i].minY) << "room " << i;
            EXPECT_EQ(room.maxY, rooms[i].maxY) << "room " << i;
            const ColumnCell inside = frame.LocalToWorld(rooms[i].u, rooms[i].v);
            EXPECT_TRUE(inside.x >= room.minX && inside.x < room.maxX && inside.z >= room.minZ && inside.z < room.maxZ)
                << "room " << i;
        }
        EXPECT_EQ(plan.keyRoom, 2);

        ASSERT_EQ(plan.doors.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            const ColumnCell cell = frame.LocalToWorld(i == 0 ? 87 : 91, 13);
            EXPECT_EQ(plan.doors[i].x, cell.x);
            EXPECT_EQ(plan.doors[i].z, cell.z);
            EXPECT_EQ(plan.doors[i].y, -142);
            EXPECT_EQ(plan.doors[i].axis, frame.facing & 1);
            EXPECT_EQ(plan.doors[i].room, 4) << "the vault";
        }
        EXPECT_EQ(plan.bossDoors, (std::vector<std::int32_t>{0})) << "the gate at u 87";

        ASSERT_EQ(plan.pieces.size(), 3u);
        const std::int32_t menhirs[3][3] = {{-199, 40, e + 1}, {-30, -7, -36}, {68, 1, -106}};
        for (std::size_t i = 0; i < 3; ++i) {
            const ColumnCell cell = frame.LocalToWorld(menhirs[i][0], menhirs[i][1]);
            EXPECT_STREQ(plan.pieces[i].name, "travel_menhir");
            EXPECT_EQ(plan.pieces[i].x, cell.x) << "menhir " << i;
            EXPECT_EQ(plan.pieces[i].z, cell.z) << "menhir " << i;
            EXPECT_EQ(plan.pieces[i].y, menhirs[i][2]) << "menhir " << i;
        }

        EXPECT_EQ(plan.isColossal, 1);
        const ColumnCell a = frame.LocalToWorld(84, 3);
        const ColumnCell b = frame.LocalToWorld(112, 24);
        EXPECT_EQ(plan.vaultBox, (std::array<std::int32_t, 6>{std::min(a.x, b.x), -145, std::min(a.z, b.z),
                                                              std::max(a.x, b.x), -126, std::max(a.z, b.z)}));

        for (std::int32_t i = 0; i < kColumnSlotCount; ++i)
            EXPECT_EQ(frame.sectionReach[static_cast<std::size_t>(i)], i >= 8 && i <= 18 ? 200 : 0) << "section " << i;

        ColossalSectionSlotPairs slots;
        ColossalSectionSlots(plan, slots);
        EXPECT_EQ(Pair(slots.pairs[0]), (std::vector<std::int32_t>{17, 19}));
        EXPECT_EQ(Pair(slots.pairs[1]), (std::vector<std::int32_t>{10, 18}));
        EXPECT_EQ(Pair(slots.pairs[2]), (std::vector<std::int32_t>{10, 11}));
        EXPECT_EQ(Pair(slots.pairs[3]), (std::vector<std::int32_t>{9, 10}));
        DungeonPlan bare = plan;
        bare.colossal = nullptr;
        CanonSectionSlots(bare, slots);
        EXPECT_EQ(Pair(slots.pairs[1]), (std::vector<std::int32_t>{0, 0})) << "no shape record, no slots";
    }
}

// Carves the column of `cell` into solid stone under grass at kSurface, air above; `natural`
// (when not the stone) is put at (cell, naturalY) before carving.
std::unique_ptr<ShapeTestColumn> CarveOver(Planned& p, const DungeonPlan& plan, const ColumnCell& cell, bool withHeights,
                                           BlockId natural = blocks::kStone, std::int32_t naturalY = 0)
{
    const auto chunk = ShapeTestColumn::ChunkOf(cell);
    auto column = std::make_unique<ShapeTestColumn>(chunk[0], chunk[1], blocks::kStone, kSurface);
    column->FillLayer(kSurface, blocks::kGrass);
    column->ClearAbove(kSurface);
    if (natural != blocks::kStone)
        column->Set(cell, naturalY, natural);
    CarveCanon(p.generator, plan, column->cx, column->cz, column->sections, kCarveLowestY, kCarveTopY,
               withHeights ? column->heights.data() : nullptr);
    return column;
}

float Meander(float u) { return 14.0f * std::sin(u / 60.0f); }

bool IsStrata(const ColossalTheme& t, BlockId b)
{
    return b == t.work || b == t.trim || b == t.marble || b == t.marbleDark || b == t.grav;
}

TEST(Canon, LedgesBridgesAnvilStairVaultAndCausewayAreCarvedAtTheirCells)
{
    Planned p(true);
    ASSERT_NE(p.plan, nullptr);
    const ColossalTheme& theme = p.definition.blocks;
    DungeonPlan noKey = *p.plan;
    noKey.keyRoom = -1;

    // The first ramp at cell u -116 (centre -115.5) runs at height 45.17: its path, ledge cut and
    // edge post stand at fixed distances into the +v wall.
    const float rampU = -115.5f;
    const float rampH = 70.0f - 50.0f * (rampU + 190.0f) / 150.0f;
    const float wallV = Meander(rampU) + CanonWallHalfWidth(rampU, rampH);
    const std::int32_t pathV = static_cast<std::int32_t>(std::floor(wallV + 1.5f));
    const std::int32_t postV = static_cast<std::int32_t>(std::floor(wallV - 2.5f));
    // The bridge at u -40, height 20, across the canyon's middle (v -8.6 there, so cells -9 and
    // -10 are on its deck); its pillars stand in the walls.
    const std::int32_t bridgeV = static_cast<std::int32_t>(std::floor(Meander(-39.5f)));
    const std::int32_t pillarV =
        static_cast<std::int32_t>(std::floor(Meander(-45.5f) + CanonWallHalfWidth(-40.0f, 20.0f) + 1.5f));

    struct Cell {
        const char* name;
        std::int32_t u, v, y;  // y a world height
        BlockId block;
        bool keyless = false;
    };
    const Cell cells[] = {
        {"canyon", 0, 0, 64, blocks::kAir},
        {"just over the canyon floor", 0, 0, -186, blocks::kAir},
        {"rock under the canyon floor", 0, 0, -189, blocks::kStone},
        {"ramp path", -116, pathV, 108, theme.path},
        {"ledge cut over the path", -116, pathV, 111, blocks::kAir},
        {"ramp edge post", -116, postV, 109, theme.marbleDark},
        {"bridge deck, every third block", -40, -9, 83, theme.roof},
        {"bridge deck", -40, -10, 83, theme.iron},
        {"bridge top rail", -38, bridgeV, 85, theme.iron},
        {"bridge keel", -40, bridgeV, 79, theme.roof},
        {"bridge pillar", -46, pillarV, 89, theme.iron},
        {"bridge pillar band", -46, pillarV, 87, theme.roof},
        {"bridge pillar cap", -46, pillarV, 100, theme.grav},
        {"menhir landing path", -31, -7, -37, theme.path},
        {"over the menhir landing", -31, -7, -36, blocks::kAir},
        {"menhir landing rock", -31, -7, -40, theme.marble},
        {"anvil top", 105, 13, -107, theme.path},
        {"anvil top ring", 98, 13, -107, theme.grav},
        {"anvil pillar", 80, 45, -96, theme.iron},
        {"anvil pillar band", 80, 45, -97, theme.roof},
        {"anvil pillar cap", 80, 45, -82, theme.grav},
        {"stair newel", 80, 13, -116, theme.marbleDark},
        {"vault", 100, 16, -136, blocks::kAir},
        {"vault altar", 102, 13, -136, theme.relic},
        {"vault glyph", 106, 13, -132, theme.glyph},
        {"vault chest", 100, 19, -142, blocks::kChest},
        {"vault chest", 102, 19, -142, blocks::kChest},
        {"vault chest", 104, 19, -142, blocks::kChest},
        {"locked gate", 87, 13, -142, blocks::kLockedGate},
        {"iron bars", 91, 13, -141, blocks::kIronBars},
        {"corridor", 85, 12, -140, blocks::kAir},
        {"gate without a key room", 87, 13, -142, blocks::kAir, true},
        {"causeway", 55, 62, -107, theme.iron},
        {"causeway, every third block", 54, 62, -107, theme.roof},
    };
    for (const bool withHeights : {true, false}) {
        for (const Cell& c : cells) {
            const ColumnCell cell = p.Frame().LocalToWorld(c.u, c.v);
            const auto column = CarveOver(p, c.keyless ? noKey : *p.plan, cell, withHeights);
            EXPECT_EQ(column->At(cell, c.y), c.block) << c.name << " at v " << c.v << (withHeights ? "" : ", deep pass");
        }
    }
    // The canyon floor's two layers are sand or the theme's roof.
    const ColumnCell middle = p.Frame().LocalToWorld(0, 0);
    const auto floor = CarveOver(p, *p.plan, middle, true);
    for (const std::int32_t y : {-188, -187})
        EXPECT_TRUE(floor->At(middle, y) == theme.sand || floor->At(middle, y) == theme.roof) << y;

    // The stair down the anvil: one path step in every fourteen blocks of height, air between.
    const ColumnCell stair = p.Frame().LocalToWorld(82, 13);
    const auto shaft = CarveOver(p, *p.plan, stair, true);
    int steps = 0;
    for (std::int32_t y = -120; y > -134; --y) {
        const BlockId b = shaft->At(stair, y);
        EXPECT_TRUE(b == theme.path || b == blocks::kAir) << y;
        steps += b == theme.path ? 1 : 0;
    }
    EXPECT_EQ(steps, 1);
}

// The column's highest block at or below structure height T, as a world height.
std::int32_t TopOfGround(float t) { return static_cast<std::int32_t>(std::floor(t - 0.5f)) + 64; }

TEST(Canon, GroundRisesToTheRimAndStaysWholeAtTheEdgesAndEnds)
{
    Planned p(false);
    ASSERT_NE(p.plan, nullptr);
    const ColossalTheme& theme = p.definition.blocks;
    const float h = static_cast<float>(kSurface - 63);

    // On the plateau (weight 1) the ground is the rim: strata under grass or trim, air above.
    const ColumnCell plateau = p.Frame().LocalToWorld(0, 125);
    const std::int32_t rimTop = TopOfGround(CanonRimHeight(0.5f, 125.5f));
    const auto raised = CarveOver(p, *p.plan, plateau, true);
    EXPECT_TRUE(raised->At(plateau, rimTop) == blocks::kGrass || raised->At(plateau, rimTop) == theme.trim);
    EXPECT_EQ(raised->At(plateau, rimTop + 1), blocks::kAir);
    EXPECT_TRUE(IsStrata(theme, raised->At(plateau, rimTop - 5))) << raised->At(plateau, rimTop - 5);
    // Without column heights the rim is 70 and no layer turns to grass or trim.
    const auto deep = CarveOver(p, *p.plan, plateau, false);
    EXPECT_TRUE(IsStrata(theme, deep->At(plateau, 133))) << deep->At(plateau, 133);

    // Between weight 0 and 1 the ground blends with the smoothstep weight; the column is an edge,
    // so the canyon's air (whose wall reaches v 127 here) does not open it.
    const ColumnCell blend = p.Frame().LocalToWorld(80, 140);
    const float w = 1.0f - (140.5f - 130.0f) / 18.0f;
    const float t = h + (CanonRimHeight(80.5f, 140.5f) - h) * (3.0f - 2.0f * w) * w * w;
    const auto blended = CarveOver(p, *p.plan, blend, true);
    EXPECT_NE(blended->At(blend, TopOfGround(t)), blocks::kAir);
    EXPECT_EQ(blended->At(blend, TopOfGround(t) + 1), blocks::kAir);
    EXPECT_NE(blended->At(blend, 104), blocks::kAir) << "no canyon at the edge";

    // Both ends are closed: solid from the canyon's floor depth up to the ground's top.
    struct End {
        const char* name;
        std::int32_t u;
        float w;
    };
    for (const End& end : {End{"west end", -198, 1.0f}, End{"east end", 210, 1.0f - (210.5f - 200.0f) / 22.0f}}) {
        const ColumnCell cell = p.Frame().LocalToWorld(end.u, 0);
        const float rim = CanonRimHeight(static_cast<float>(end.u) + 0.5f, 0.5f);
        const std::int32_t top = TopOfGround(h + (rim - h) * (3.0f - 2.0f * end.w) * end.w * end.w);
        const auto closed = CarveOver(p, *p.plan, cell, true);
        for (std::int32_t y = -191; y <= top; ++y)
            ASSERT_NE(closed->At(cell, y), blocks::kAir) << end.name << ", y " << y;
        EXPECT_EQ(closed->At(cell, top + 1), blocks::kAir) << end.name;
    }
}

// Natural rock below the surface stays; caves and water in the ground band are filled.
TEST(Canon, TheGroundBandFillsCavesAndWaterButKeepsNaturalRock)
{
    Planned p(false);
    ASSERT_NE(p.plan, nullptr);
    const ColossalTheme& theme = p.definition.blocks;
    const ColumnCell cell = p.Frame().LocalToWorld(0, 125);
    struct Natural {
        const char* name;
        BlockId before;
        bool filled;
    };
    const Natural naturals[] = {{"cave", blocks::kAir, true}, {"water", blocks::kWater, true}, {"rock", blocks::kBasalt, false}};
    for (const bool withHeights : {true, false})
        for (const Natural& n : naturals) {
            const auto column = CarveOver(p, *p.plan, cell, withHeights, n.before, -50);
            const BlockId after = column->At(cell, -50);
            if (n.filled)
                EXPECT_TRUE(IsStrata(theme, after)) << n.name << ": " << after;
            else
                EXPECT_EQ(after, n.before) << n.name;
        }
}

// The ground is written in runs and the kept rock read only for its caves: each section's count of
// solid blocks must still be the one its blocks give, or the mesher and the saves skip or keep
// the wrong sections.
TEST(Canon, EverySectionCountsTheSolidBlocksLeftInIt)
{
    Planned p(false);
    ASSERT_NE(p.plan, nullptr);
    struct Spot {
        const char* name;
        std::int32_t u, v;
        BlockId natural;
        std::int32_t naturalY;
    };
    const Spot spots[] = {
        {"plateau over a flooded cave", 0, 125, blocks::kWater, -50},
        {"ledges over a cave", -115, 80, blocks::kAir, -100},
        {"canyon centre", 0, 0, blocks::kStone, 0},
    };
    for (const bool withHeights : {true, false})
        for (const Spot& s : spots) {
            const ColumnCell cell = p.Frame().LocalToWorld(s.u, s.v);
            const auto column = CarveOver(p, *p.plan, cell, withHeights, s.natural, s.naturalY);
            for (std::size_t slot = 0; slot < column->owned.size(); ++slot) {
                const ChunkSection& section = *column->owned[slot];
                const auto solid = std::count_if(section.blocks.begin(), section.blocks.end(),
                                                 [](BlockId b) { return b != blocks::kAir; });
                EXPECT_EQ(section.nonAirCount, solid) << s.name << ", section " << slot << (withHeights ? "" : ", deep");
            }
        }
}

TEST(Canon, EachSpotOfTheCanyonCarriesItsRoomNameAndBoundsFallToTheNextTest)
{
    Planned p(true);
    ASSERT_NE(p.plan, nullptr);
    const float a = CanonAnvilV();
    struct Spot {
        float u, v, h;
        const char* name;
    };
    const Spot spots[] = {
        {100, a, -200, "La Cámara del Primer Rayo"},
        {100, a, -173, "La escalera del Yunque"},  // the vault's top bound is strict
        {112, a, -200, "La escalera del Yunque"},
        {80, a + 10, -150, "El Yunque"},
        {80, a, -170, "El Yunque"},
        {80, a + 30, -172, "La escalera del Yunque"},
        {80, a + 37, -172, "La Hoya"},
        {21, 0, -130, "La Hoya"},
        {20, 0, -130, "Las Cornisas"},
        {-30, -7, -100, "La Aguja Caída"},
        {-20, -7, -100, "Las Cornisas"},
        {-195, 40, 65, "El Mirador de la Tormenta"},
        {-195, 40, 60, "Las Cornisas"},
        {0, 125, 67, "La meseta"},
        {0, 125, 66, "Las Cornisas"},
        {-100, 0, -20, "Las Cornisas"},
    };
    for (const Spot& s : spots) {
        const auto world = LocalPointToWorld(p.Frame(), s.u, s.v);
        EXPECT_EQ(std::string(ColossalRoomName(*p.plan, world[0], s.h + 64.0f, world[1])), s.name)
            << "u " << s.u << ", v " << s.v << ", h " << s.h;
    }
    DungeonPlan bare = *p.plan;
    bare.colossal = nullptr;
    EXPECT_STREQ(CanonRoomName(bare, 0.0f, 0.0f, 0.0f), "");
}

}  // namespace
