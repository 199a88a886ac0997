/*
 * Checks the block picking ray by placing a few blocks in a fresh World, casting one ray and
 * comparing the cell, face normal, distance and hit point. The main test is a table of such rays
 * covering ties, range limits, plants, water and negative coordinates. Two further tests pin the
 * length of the walk and the set of ids that count as small plants, which a ray can be told to
 * pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "world/ray_pick.h"
#include "world/world.h"
#include "world_fixture.h"

using world_testing::PutBlock;

namespace {

struct PlacedBlock {
    Vector3i at;
    BlockId id;
};

// For a miss, cell, normal and distance stay zero in the table. Distances are in blocks whatever
// the length of the direction.
struct PickCase {
    std::string name;
    std::vector<PlacedBlock> blocks;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    bool passPlants;
    bool hit;
    Vector3i cell;
    Vector3i normal;
    float distance;
};

const float kRoot2 = std::sqrt(2.0f);

TEST(RayPick, WalksTheGridToTheFirstStoppingBlock)
{
    const BlockId stone = blocks::kStone;
    // Straight down from y = 70.5 to the top face at 65 is 5.5, although the direction has length
    // 3. On a tie z steps before x, so the ray towards (3, 66, 3) enters (2, 66, 3) first and then
    // crosses the -x face; y also steps before x, which gives the negative diagonal its +y normal.
    // The starting cell counts as the first of the 200 examined, so x = 199 is reached and x = 200
    // is not.
    const std::vector<PickCase> cases = {
        {"straight down onto ground", {{{0, 64, 0}, stone}}, {0.5f, 70.5f, 0.5f}, {0, -3, 0}, 50, false, true,
         {0, 64, 0}, {0, 1, 0}, 5.5f},
        {"along +x with whole-number y and z", {{{5, 66, 3}, stone}}, {0.5f, 66.0f, 3.0f}, {1, 0, 0}, 50, false,
         true, {5, 66, 3}, {-1, 0, 0}, 4.5f},
        {"diagonal in x and z", {{{3, 66, 3}, stone}}, {0.5f, 66.5f, 0.5f}, {1, 0, 1}, 50, false, true,
         {3, 66, 3}, {-1, 0, 0}, 2.5f * kRoot2},
        {"a diagonal tie steps z first", {{{1, 66, 0}, stone}, {{0, 66, 1}, stone}}, {0.5f, 66.5f, 0.5f},
         {1, 0, 1}, 50, false, true, {0, 66, 1}, {0, 0, -1}, 0.5f * kRoot2},
        {"starting inside a block", {{{2, 64, 2}, stone}}, {2.5f, 64.25f, 2.75f}, {0, 1, 0}, 50, false, true,
         {2, 64, 2}, {0, 0, 0}, 0.0f},
        {"water lets the ray through", {{{0, 66, 2}, blocks::kWater}, {{0, 66, 4}, stone}}, {0.5f, 66.5f, 0.5f},
         {0, 0, 1}, 50, false, true, {0, 66, 4}, {0, 0, -1}, 3.5f},
        {"tall grass stops a ray without passPlants", {{{0, 66, 2}, blocks::kTallGrass}, {{0, 66, 4}, stone}},
         {0.5f, 66.5f, 0.5f}, {0, 0, 1}, 50, false, true, {0, 66, 2}, {0, 0, -1}, 1.5f},
        {"passPlants looks through grass and flowers",
         {{{0, 66, 2}, blocks::kTallGrass}, {{0, 66, 3}, blocks::kFlowerRed}, {{0, 66, 4}, stone}},
         {0.5f, 66.5f, 0.5f}, {0, 0, 1}, 50, true, true, {0, 66, 4}, {0, 0, -1}, 3.5f},
        {"a partial block that is no plant stops it", {{{0, 66, 2}, blocks::kFence}, {{0, 66, 4}, stone}},
         {0.5f, 66.5f, 0.5f}, {0, 0, 1}, 50, true, true, {0, 66, 2}, {0, 0, -1}, 1.5f},
        {"the 200th cell is still examined", {{{199, 66, 0}, stone}}, {0.5f, 66.5f, 0.5f}, {1, 0, 0}, 1000, false,
         true, {199, 66, 0}, {-1, 0, 0}, 198.5f},
        {"the 201st cell is not", {{{200, 66, 0}, stone}}, {0.5f, 66.5f, 0.5f}, {1, 0, 0}, 1000, false, false,
         {}, {}, 0.0f},
        {"a block beyond maxDistance is missed", {{{10, 66, 0}, stone}}, {0.5f, 66.5f, 0.5f}, {1, 0, 0}, 9.0f,
         false, false, {}, {}, 0.0f},
        {"entering exactly at maxDistance hits", {{{10, 66, 0}, stone}}, {0.5f, 66.5f, 0.5f}, {1, 0, 0}, 9.5f,
         false, true, {10, 66, 0}, {-1, 0, 0}, 9.5f},
        {"negative coordinates along -x", {{{-4, 66, -1}, stone}}, {-0.5f, 66.5f, -0.5f}, {-2, 0, 0}, 50, false,
         true, {-4, 66, -1}, {1, 0, 0}, 2.5f},
        {"negative diagonal down", {{{-3, 63, -1}, stone}}, {-0.5f, 66.5f, -0.5f}, {-1, -1, 0}, 50, false, true,
         {-3, 63, -1}, {0, 1, 0}, 2.5f * kRoot2},
        {"a zero direction", {{{0, 66, 0}, stone}}, {0.5f, 66.5f, 0.5f}, {0, 0, 0}, 50, false, false, {}, {}, 0.0f},
    };
    for (const PickCase& c : cases) {
        // A new world for each case, so blocks of earlier cases cannot stop the ray.
        World world;
        for (const PlacedBlock& b : c.blocks) PutBlock(world, b.at.x, b.at.y, b.at.z, b.id);
        const BlockRayHit hit = RayPickBlock(world, c.origin, c.direction, c.maxDistance, c.passPlants);
        SCOPED_TRACE(c.name);
        ASSERT_EQ(hit.hit, c.hit);
        // A miss has to return a zeroed result. Leaving here also keeps the zero direction away
        // from the normalising below.
        if (!c.hit) {
            EXPECT_EQ(hit.cell, Vector3i{});
            EXPECT_EQ(hit.distance, 0.0f);
            EXPECT_EQ(hit.block, 0);
            continue;
        }
        EXPECT_EQ(hit.cell, c.cell);
        EXPECT_EQ(hit.normal, c.normal);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_EQ(hit.block, world.GetBlock(c.cell.x, c.cell.y, c.cell.z));
        const Vector3 unit = c.direction.Normalized();
        EXPECT_NEAR(hit.point.x, c.origin.x + unit.x * c.distance, 1e-4f);
        EXPECT_NEAR(hit.point.y, c.origin.y + unit.y * c.distance, 1e-4f);
        EXPECT_NEAR(hit.point.z, c.origin.z + unit.z * c.distance, 1e-4f);
    }
}

TEST(RayPick, WaterAndAirLongerThanTheWalkReportNoHit)
{
    World world;
    for (int z = 0; z < 250; ++z) PutBlock(world, 0, 66, z, blocks::kWater);
    PutBlock(world, 0, 66, 250, blocks::kStone);
    // From z = 0.5 the 200 cells end at z = 199, still in water. From z = 60.5 the stone at 250 is
    // the 191st cell and is found.
    EXPECT_FALSE(RayPickBlock(world, {0.5f, 66.5f, 0.5f}, {0, 0, 1}, 5000.0f, false).hit);
    EXPECT_TRUE(RayPickBlock(world, {0.5f, 66.5f, 60.5f}, {0, 0, 1}, 5000.0f, false).hit);
}

TEST(RayPick, SmallPlantsAreTheThirteenListed)
{
    const BlockId plants[] = {9, 10, 17, 19, 27, 28, 32, 35, 60, 61, 84, 85, 86};
    int count = 0;
    for (int id = 0; id < 256; ++id) {
        const bool listed = std::find(std::begin(plants), std::end(plants), id) != std::end(plants);
        EXPECT_EQ(IsSmallPlantBlock(static_cast<BlockId>(id)), listed) << id;
        count += IsSmallPlantBlock(static_cast<BlockId>(id)) ? 1 : 0;
    }
    // Pins the list itself as well: an id entered twice would leave the count at 12.
    EXPECT_EQ(count, 13);
}

}  // namespace
