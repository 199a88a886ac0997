/*
 * Generates the columns around one snow city on flat ground and compares their blocks with the
 * city plan. CityArea builds the world, asks for the plan and then generates each 32-block column
 * the city reaches, and the tests read blocks from it by world position or relative to the city's
 * centre. Walls, plaza, turned building models, guard posts and furniture are checked in turn. The
 * last test generates nine columns forwards and, on another thread, backwards, and expects equal
 * fingerprints.
 */
#include "worldgen/structure_passes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "column_fixture.h"
#include "settlement_fixture.h"
#include "worldgen/city_plans.h"
#include "worldgen/feature_builders.h"

namespace {

// Flat snowy ground at 271 puts a city in the cell at the origin (see the city plan tests).
constexpr std::int32_t kSnowCityHeight = 271;
// Blocks generated on each side of the centre, at least. The farthest column read is at x + 60, so
// a smaller value could leave that lookup without a column.
constexpr std::int32_t kCityReach = 60;

// Every model cell tells its place, so a turned or shifted building shows; every sixth
// cell is interior air.
std::vector<StructureDefinition> ModelledCityCatalogue()
{
    std::vector<StructureDefinition> list = CityCatalogue();
    for (StructureDefinition& d : list) {
        // The cells are appended with x running fastest, then y, then z, which is the order the
        // footprint test uses to index them. The values stay within 60 to 159: cell (1, 0, 0) gets
        // 60 + 7 = 67, while cell (0, 0, 0) has the sum 0 and becomes interior.
        for (std::int32_t z = 0; z < d.sizeZ; ++z)
            for (std::int32_t y = 0; y < d.sizeY; ++y)
                for (std::int32_t x = 0; x < d.sizeX; ++x)
                    d.voxels.push_back((x + y + z) % 6 == 0 ? kStructureVoxelInterior
                                                            : static_cast<std::uint8_t>(60 + (x * 7 + y * 3 + z * 5) % 100));
    }
    return list;
}

// The columns around the first city, generated whole.
struct CityArea {
    // Members are built in this order and destroyed in reverse, so the guard is in place before
    // the world exists and goes only after the world and its columns are gone.
    GenerationStateGuard guard;
    PlannerWorld world;
    CityPlanPtr plan;
    std::map<std::pair<std::int32_t, std::int32_t>, std::unique_ptr<TestColumn>> columns;

    explicit CityArea(bool hook = false) : world(7, ModelledCityCatalogue())
    {
        world.Flatten(kSnowCityHeight);
        // The hook has to be set before the columns are generated, because it decides whether
        // furniture blocks are written into them.
        world.generator.settlementHook = hook;
        plan = CityPlanForCell(world.generator, 0, 0);
        // Without a city the area stays empty and plan is null. At may then find no column and Rel
        // would follow a null pointer, so each test asserts the plan before it reads a block.
        if (plan == nullptr) return;
        // Both ends are rounded down to whole columns and included. With the centre at 100 the
        // range 40 to 160 gives columns 1 to 5.
        for (std::int32_t cz = FloorDiv(plan->z - kCityReach, 32); cz <= FloorDiv(plan->z + kCityReach, 32); ++cz)
            for (std::int32_t cx = FloorDiv(plan->x - kCityReach, 32); cx <= FloorDiv(plan->x + kCityReach, 32); ++cx) {
                auto column = std::make_unique<TestColumn>(cx, cz);
                world.generator.GenerateColumn(cx, cz, column->slots);
                columns[{cx, cz}] = std::move(column);
            }
    }

    BlockId At(std::int32_t x, std::int32_t y, std::int32_t z) const
    {
        // Rounding down and masking agree for negative positions too: x = -1 is block 31 of column
        // -1. A position outside the generated columns makes the map throw, which fails the test
        // instead of returning a wrong block.
        return columns.at({FloorDiv(x, 32), FloorDiv(z, 32)})->At(x & 31, y, z & 31);
    }
    // Relative to the city's centre and ground.
    BlockId Rel(std::int32_t dx, std::int32_t up, std::int32_t dz) const
    {
        // An up of 0 is the ground block itself, so the first block standing on the ground is at
        // 1.
        return At(plan->x + dx, plan->groundY + up, plan->z + dz);
    }
    bool InFootprint(std::int32_t x, std::int32_t z) const
    {
        for (const StructurePlacement& b : plan->buildings) {
            // The upper bounds are excluded: a building at x0 = 10 with width 4 covers 10 to 13.
            if (x >= b.x0 && x < b.x0 + b.width && z >= b.z0 && z < b.z0 + b.depth) return true;
        }
        return false;
    }
};

TEST(CityColumns, WallsGatesLaddersAndPlazaStandOnTheGround)
{
    const CityArea area;
    ASSERT_NE(area.plan, nullptr);
    // The block names expected below belong to the snowy style, so with another biome the checks
    // that follow would be meaningless.
    ASSERT_EQ(area.plan->biome, biome::kSnowy);
    // Snow cities: stone walls, dark stone trim, stone and cobblestone plaza, pine posts.
    for (const std::int32_t up : {1, 4, 6}) {
        EXPECT_EQ(area.Rel(47, up, 20), blocks::kStone) << up;
        EXPECT_EQ(area.Rel(-20, up, -47), blocks::kStone) << up;
    }
    EXPECT_EQ(area.Rel(47, 7, 20), blocks::kDarkStone);
    EXPECT_EQ(area.Rel(48, 8, 20), blocks::kDarkStone);  // battlement on the outer face, even parity
    EXPECT_EQ(area.Rel(48, 8, 21), blocks::kAir);
    EXPECT_EQ(area.Rel(46, 8, 20), blocks::kFence);  // wall-walk railing
    EXPECT_EQ(area.Rel(46, 9, 20), blocks::kFence);
    EXPECT_EQ(area.Rel(46, 9, 16), blocks::kLantern);
    EXPECT_EQ(area.Rel(46, 8, 9), blocks::kAir);  // the ladder's gap in the railing
    EXPECT_EQ(area.Rel(48, 12, 48), blocks::kLantern);  // corner tower
    EXPECT_EQ(area.Rel(-44, 10, 50), blocks::kStone);
    EXPECT_EQ(area.Rel(-44, 11, 50), blocks::kDarkStone);

    // Both gates: a passage five high under the wall walk, gatehouses either side.
    for (const std::int32_t side : {47, -47}) {
        // The passage is five blocks wide, from -2 to 2. Above its five rows of air come the two
        // rows that carry the wall walk across, stone at 6 and dark stone at 7.
        for (std::int32_t dx = -2; dx <= 2; ++dx) {
            for (std::int32_t up = 1; up <= 5; ++up) EXPECT_EQ(area.Rel(dx, up, side), blocks::kAir) << dx << " " << up;
            EXPECT_EQ(area.Rel(dx, 6, side), blocks::kStone);
            EXPECT_EQ(area.Rel(dx, 7, side), blocks::kDarkStone);
        }
        EXPECT_EQ(area.Rel(0, 0, side), blocks::kGravel);  // the street runs through
        EXPECT_EQ(area.Rel(5, 9, side), blocks::kStone);
        EXPECT_EQ(area.Rel(5, 10, side), blocks::kDarkStone);
    }
    EXPECT_EQ(area.Rel(5, 6, 50), blocks::kLantern);

    // Eight ladders up to the wall walk.
    for (const auto& [dx, dz] : {std::pair{9, 45}, std::pair{-9, 45}, std::pair{9, -45}, std::pair{-9, -45},
                                 std::pair{45, 9}, std::pair{45, -9}, std::pair{-45, 9}, std::pair{-45, -9}}) {
        // The ladder ends at 7, level with the top of the wall, and the block above is left open
        // so that one can step off through the gap in the railing.
        for (std::int32_t up = 1; up <= 7; ++up) EXPECT_EQ(area.Rel(dx, up, dz), blocks::kLadder) << dx << "," << dz;
        EXPECT_EQ(area.Rel(dx, 8, dz), blocks::kAir);
    }

    // The plaza is paved at the ground height wherever no building stands on it.
    int paved = 0;
    for (std::int32_t dz = -12; dz <= 12; ++dz) {
        for (std::int32_t dx = -12; dx <= 12; ++dx) {
            // Buildings may stand on the plaza and replace its paving with their own model, so
            // their cells are left out here.
            if (area.InFootprint(area.plan->x + dx, area.plan->z + dz)) continue;
            // The low bit gives the right parity for negative sums as well, where a remainder
            // would yield -1.
            const BlockId expected = ((dx + dz) & 1) == 0 ? blocks::kStone : blocks::kCobblestone;
            EXPECT_EQ(area.Rel(dx, 0, dz), expected) << dx << "," << dz;
            EXPECT_NE(area.Rel(dx, -1, dz), blocks::kAir) << dx << "," << dz;
            ++paved;
        }
    }
    // The plaza has 25 * 25 = 625 cells. More than 300 must be open, so buildings cannot hide most
    // of the pattern from the check.
    EXPECT_GT(paved, 300);
    if (!area.InFootprint(area.plan->x + 12, area.plan->z + 12)) {
        EXPECT_EQ(area.Rel(12, 1, 12), blocks::kPineWood);
        EXPECT_EQ(area.Rel(12, 2, 12), blocks::kLantern);
    }
    // The streets, and the natural ground outside the blend ring.
    EXPECT_EQ(area.Rel(30, 0, 2), blocks::kGravel);
    EXPECT_EQ(area.Rel(-3, 0, -30), blocks::kGravel);
    EXPECT_EQ(area.At(area.plan->x + 60, kSnowCityHeight, area.plan->z), area.At(area.plan->x + 60, kSnowCityHeight, area.plan->z + 1));
}

TEST(CityColumns, FootprintCellsHoldTheTurnedModelAndGuardPostsStandAtTheirStations)
{
    const CityArea area;
    ASSERT_NE(area.plan, nullptr);
    int turned = 0;
    for (const StructurePlacement& b : area.plan->buildings) {
        const StructureDefinition& d = *b.definition;
        turned += b.rotation != 0;
        for (std::int32_t lz = 0; lz < b.depth; ++lz) {
            for (std::int32_t lx = 0; lx < b.width; ++lx) {
                // The footprint cell (lx, lz) shows model column (mx, mz) of the turn.
                std::int32_t mx = lx;
                std::int32_t mz = lz;
                // Each quarter turn reads the model from another side. With a sizeZ of 9,
                // footprint cell (0, 2) at rotation 1 shows model column (2, 8). Rotation 0 keeps
                // the starting values.
                if (b.rotation == 1) mx = lz, mz = d.sizeZ - 1 - lx;
                if (b.rotation == 2) mx = d.sizeX - 1 - lx, mz = d.sizeZ - 1 - lz;
                if (b.rotation == 3) mx = d.sizeX - 1 - lz, mz = lx;
                for (std::int32_t row = 0; row < d.sizeY; ++row) {
                    const std::uint8_t v = d.voxels[mx + d.sizeX * (row + d.sizeY * mz)];
                    const BlockId expected = v == kStructureVoxelInterior ? blocks::kAir : v;
                    // The model's lowest row lies floorY below the placement's height, so with a
                    // floorY of 1 row 1 is level with b.y. An assertion is used so that one
                    // misplaced building stops the test instead of reporting thousands of cells.
                    ASSERT_EQ(area.At(b.x0 + lx, b.y - d.floorY + row, b.z0 + lz), expected)
                        << d.id << " r" << int(b.rotation) << " at " << lx << "," << row << "," << lz;
                }
            }
        }
    }
    // If nearly all buildings stood unturned, the rotation formulas above would hardly be tested.
    EXPECT_GT(turned, 4);

    ASSERT_EQ(area.plan->guardStations.size(), 10u);
    for (const CityPoint& station : area.plan->guardStations) {
        bool found = false;
        for (const StructurePlacement& b : area.plan->buildings) {
            // A post counts for a station only if its height matches too, not just its footprint.
            if (b.definition->id != "city_guard_post" || b.y != station.y) continue;
            found = found || (station.x >= b.x0 && station.x < b.x0 + b.width && station.z >= b.z0 &&
                              station.z < b.z0 + b.depth);
        }
        EXPECT_TRUE(found) << station.x << "," << station.z;
        // Post model row 1 stands at the station's height.
        const StructureDefinition* post = FindStructureDefinition(area.world.generator, "city_guard_post");
        ASSERT_NE(post, nullptr);
        // This index is x = 0, row 1, z = 0. The coordinates add up to 1, so the cell is solid and
        // holds 60 + 3 = 63.
        const std::uint8_t v = post->voxels[static_cast<std::size_t>(post->sizeX) * 1];
        EXPECT_EQ(area.At(station.x, station.y, station.z), v == kStructureVoxelInterior ? blocks::kAir : v);
    }
}

TEST(CityColumns, FurnitureFootprintsOnlyWithTheSettlementHook)
{
    for (const bool hook : {false, true}) {
        SCOPED_TRACE(hook);
        const CityArea area(hook);
        ASSERT_NE(area.plan, nullptr);
        // The armour counter at +9, +9 faces 2: its second cell lies west of the first.
        for (const std::int32_t up : {1, 2}) {
            for (const std::int32_t dx : {9, 8}) {
                if (area.InFootprint(area.plan->x + dx, area.plan->z + 9)) continue;
                // One comparison serves both runs: furniture must be there with the hook and must
                // be missing without it.
                EXPECT_EQ(area.Rel(dx, up, 9) == blocks::kFurniture, hook) << dx << " " << up;
            }
        }
        // The cell to the east stays air in both runs, which shows that the counter extends to the
        // west only.
        EXPECT_EQ(area.Rel(10, 1, 9), blocks::kAir);
    }
}

std::vector<std::uint64_t> Fingerprints(const std::vector<std::pair<std::int32_t, std::int32_t>>& order, bool reverse)
{
    GenerationStateGuard guard;
    PlannerWorld world(7, ModelledCityCatalogue());
    world.Flatten(kSnowCityHeight);
    world.generator.settlementHook = true;
    std::vector<std::uint64_t> prints(order.size());
    for (std::size_t n = 0; n < order.size(); ++n) {
        // Reversing changes only the order of generation. Each print is stored at the column's
        // place in the given list, with nine columns the first one made going to index 8, so both
        // results can be compared directly.
        const std::size_t i = reverse ? order.size() - 1 - n : n;
        TestColumn column(order[i].first, order[i].second);
        world.generator.GenerateColumn(order[i].first, order[i].second, column.slots);
        prints[i] = column.Fingerprint();
    }
    return prints;
}

TEST(CityColumns, SameColumnsInAnyOrderOnAnyThread)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> order;
    {
        // The probe lives in its own block so that its guard and world are destroyed before the
        // runs below create theirs.
        const CityArea probe;
        ASSERT_NE(probe.plan, nullptr);
        const std::int32_t cx = FloorDiv(probe.plan->x, 32);
        const std::int32_t cz = FloorDiv(probe.plan->z, 32);
        for (std::int32_t dz = -1; dz <= 1; ++dz)
            for (std::int32_t dx = -1; dx <= 1; ++dx) order.emplace_back(cx + dx, cz + dz);
    }
    const std::vector<std::uint64_t> forward = Fingerprints(order, false);
    std::vector<std::uint64_t> backward;
    // The worker starts after the forward run has finished, so the two do not overlap, and joining
    // it makes its result ready to read.
    std::thread worker([&] { backward = Fingerprints(order, true); });
    worker.join();
    EXPECT_EQ(forward, backward);
}

}  // namespace
