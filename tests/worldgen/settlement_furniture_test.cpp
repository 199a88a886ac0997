/*
 * Checks which furniture is listed for a single building, a village well and a city, and where
 * each piece ends up. The first test feeds hand-made placements to ListBuildingFurniture, while
 * the other two generate a flat world and ask CollectSettlementFurniture around a well or a city
 * centre. Pieces are compared by name in list order, so a changed order fails as surely as a
 * missing piece.
 */
#include "worldgen/settlement_furniture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "column_fixture.h"
#include "settlement_fixture.h"
#include "worldgen/city_plans.h"
#include "worldgen/structure_cells.h"

namespace {

StructurePoint Point(const char* kind, std::int32_t x, std::int32_t y, std::int32_t z, std::uint8_t facing = 0)
{
    return StructurePoint{kind, x, y, z, facing};
}

// A tavern with a bed, a bar, a point of no known kind and its automatic spots.
StructureDefinition Tavern()
{
    StructureDefinition d = MakeDefinition("human_tavern", 8, 6, 7);
    // Model row 1 stands at the placement's y, so a point in row 2 lands at 70 + 2 - 1 = 71.
    d.floorY = 1;
    d.points = {Point("cama", 1, 2, 1, 1), Point("barra", 3, 2, 2), Point("jarron_raro", 4, 2, 4)};
    // Each automatic kind gets one spot more than the test expects filled: 3 painting spots for 2
    // pieces, 6 floor spots for 5, 3 wall spots for 2.
    for (int i = 0; i < 3; ++i) d.points.push_back(Point("cuadro_auto", 1 + i, 4, 6, 2));
    for (int i = 0; i < 6; ++i) d.points.push_back(Point("suelo_auto", 1 + i, 2, 5));
    for (int i = 0; i < 3; ++i) d.points.push_back(Point("pared_auto", 6, 3, 1 + i, 3));
    return d;
}

StructurePlacement Building(const StructureDefinition& d, std::uint8_t rotation, std::uint8_t style,
                            std::uint64_t key = 0)
{
    StructurePlacement p;
    // The placement only points at the definition, so d must outlive it; keep the definition in a
    // named variable, not a temporary.
    p.definition = &d;
    p.x0 = 100;
    p.z0 = 200;
    FootprintSize(d, rotation, p.width, p.depth);
    p.y = 70;
    p.rotation = rotation;
    p.style = style;
    p.key = key;
    return p;
}

std::vector<std::string> Names(const std::vector<FurniturePlacement>& pieces)
{
    std::vector<std::string> names;
    for (const FurniturePlacement& f : pieces) names.push_back(f.piece);
    return names;
}

TEST(SettlementFurniture, TavernGetsItsMarkedPiecesTwoPaintingsAndCappedDecoration)
{
    const StructureDefinition tavern = Tavern();
    std::vector<FurniturePlacement> out;
    ListBuildingFurniture(Building(tavern, 0, 0), 104, 203, 20, out);
    // Key 0 gives hash 0: floor pieces 0, 7, 14, 21, 28 of 8, wall pieces 0 and 5 of 4.
    const std::vector<std::string> expected = {
        "oak_bed",          "tavern_bar",          "museum_painting_posadera", "museum_painting_sueno",
        "beer_barrel_tap",  "oak_sideboard",       "reeds_clay_jar",           "clay_pitcher_tray",
        "milk_pail_ladle",  "wall_wine_rack",      "mounted_boar_head"};
    EXPECT_EQ(Names(out), expected);
    // Stops here on a wrong count, because the indexed checks below would read past the end.
    ASSERT_EQ(out.size(), expected.size());
    EXPECT_EQ(out[0].width, 1);
    EXPECT_EQ(out[0].depth, 2);
    EXPECT_EQ(out[2].width, 2);
    EXPECT_EQ(out[2].height, 2);
    // Model row 2 of a building whose floor row 1 stands at 70.
    EXPECT_EQ(out[0].x, 101);
    EXPECT_EQ(out[0].y, 71);
    EXPECT_EQ(out[0].z, 201);

    // An elf's tavern, turned a quarter: its bed is birch, turned back by the rotation.
    out.clear();
    ListBuildingFurniture(Building(tavern, 1, 1), 104, 203, 20, out);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out[0].piece, "birch_bed");
    EXPECT_EQ(out[0].facing, 0);
    // Model (1, 1) of a 8 x 7 model turned once: lx = 7 - 1 - 1, lz = 1.
    EXPECT_EQ(out[0].x, 105);
    EXPECT_EQ(out[0].z, 201);

    // Far from the query point nothing is listed; an unraced building lists nothing.
    out.clear();
    // The footprint starts at x = 100 and is 8 wide, so a reach of 10 around x = 140 ends at 130,
    // well short of it.
    ListBuildingFurniture(Building(tavern, 0, 0), 140, 203, 10, out);
    EXPECT_TRUE(out.empty());
    ListBuildingFurniture(Building(tavern, 0, kNoStyle), 104, 203, 20, out);
    EXPECT_TRUE(out.empty());
}

TEST(SettlementFurniture, VillageWellGetsCounterAndBoardTurnedWithIt)
{
    PlannerWorld world(2718, VillageCatalogue());
    world.Flatten(100);
    world.settings.cities = false;
    // The well is 3 x 4 x 3: counter under model (1, 0), board under (1, 2).
    struct Turn {
        std::int32_t counterX, counterZ, boardX, boardZ;
        std::uint8_t counterFacing, boardFacing;
    };
    // Indexed by rotation. Each quarter turn of the 3 x 3 well takes model (x, z) to (2 - z, x)
    // and lowers the facing by one, modulo 4: the counter goes from (1, 0) facing 2 to (2, 1)
    // facing 1.
    const Turn turns[4] = {{1, 0, 1, 2, 2, 0}, {2, 1, 0, 1, 1, 3}, {1, 2, 1, 0, 0, 2}, {0, 1, 2, 1, 3, 1}};
    int wells = 0;
    for (std::int32_t cellZ = -3; cellZ <= 2; ++cellZ) {
        for (std::int32_t cellX = -3; cellX <= 2; ++cellX) {
            PlacementList list;
            StructuresOfCell(world.generator, cellX, cellZ, list);
            // Skips cells that are empty or hold a lone structure; in a village the well comes
            // first in the list.
            if (list.size() < 2) continue;
            const StructurePlacement& well = list.front();
            ASSERT_EQ(well.definition->id, "well");
            const Turn& t = turns[well.rotation & 3];
            std::vector<FurniturePlacement> out;
            CollectSettlementFurniture(world.generator, well.x0 + 1, well.z0 + 1, 16, out);
            // The catalogue gives its buildings no points, so houses within reach add no names to
            // the well's two.
            ASSERT_EQ(Names(out), (std::vector<std::string>{"merchant_counter", "bounty_board"}));
            EXPECT_EQ(out[0].x, well.x0 + t.counterX);
            EXPECT_EQ(out[0].z, well.z0 + t.counterZ);
            EXPECT_EQ(out[0].facing, t.counterFacing);
            EXPECT_EQ(out[0].width, 2);
            EXPECT_EQ(out[0].height, 2);
            EXPECT_EQ(out[1].x, well.x0 + t.boardX);
            EXPECT_EQ(out[1].z, well.z0 + t.boardZ);
            EXPECT_EQ(out[1].facing, t.boardFacing);
            EXPECT_EQ(out[0].y, well.y + 1);
            EXPECT_EQ(out[1].y, well.y + 1);
            ++wells;
        }
    }
    // Without this the test would pass even if all 36 cells were skipped.
    EXPECT_GT(wells, 2);
}

TEST(SettlementFurniture, CityWellTakesOnlyThePlansPieces)
{
    PlannerWorld world(7, CityCatalogue());
    world.Flatten(271);
    const CityPlanPtr plan = CityPlanForCell(world.generator, 0, 0);
    ASSERT_NE(plan, nullptr);
    std::vector<FurniturePlacement> out;
    CollectSettlementFurniture(world.generator, plan->x, plan->z, 20, out);
    std::vector<std::string> planned;
    for (const FurniturePlacement& f : plan->furniture) {
        if (std::abs(f.x - plan->x) <= 21 && std::abs(f.z - plan->z) <= 21) planned.push_back(f.piece);
    }
    EXPECT_FALSE(planned.empty());
    // A counter or board added on top of the plan's own pieces would make the lists differ.
    EXPECT_EQ(Names(out), planned);
}

}  // namespace
