/*
 * Checks the questions the game asks about blocks around a player: stations in reach, the cells of
 * a vein, hits left on a block, sky and water at a crop, the player aimed at and whether a
 * container holds items. The tests that need blocks build a small empty world and place just the
 * cells that matter, often one inside a limit and one beyond it. Mining rules and tools are filled
 * in by hand, so the expected counts follow from numbers visible in the test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/inventory.h"
#include "content/item_definition.h"
#include "rules/mining_rules.h"
#include "session/state/block_queries/mining_hits.h"
#include "session/play/block_queries/piece_queries.h"
#include "session/play/block_queries/site_probes.h"
#include "session/play/block_queries/station_and_vein_queries.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace {

constexpr std::int32_t kY = 40;

World EmptyWorld()
{
    World world;
    world_testing::AddColumn(world, 0, 0, nullptr);
    return world;
}

// The interval has to be above zero for the grade to count when mining hits are worked out. A
// chain of 0 makes a tool that gathers no vein.
game::ItemDefinition Tool(std::uint8_t grade, std::uint16_t chain = 0)
{
    game::ItemDefinition tool;
    tool.mineInterval = 0.25f;
    tool.grade = grade;
    tool.chain = chain;
    return tool;
}

TEST(NearbyStationsMask, StationsWithinTheRadiusSetTheirBits)
{
    World world = EmptyWorld();
    const Vector3 centre{10.5f, kY + 0.5f, 10.5f};
    // With no station placed the mask still holds the hand's bit, so it is not zero.
    EXPECT_EQ(NearbyStationsMask(world, centre, kCraftingStationRadius), kHandCraftingBit);
    world_testing::PutBlock(world, 13, kY, 10, blocks::kWorkbench);   // 3 away
    world_testing::PutBlock(world, 10, kY + 2, 12, blocks::kForge);   // 2.83 away
    // Distances run between block centres: 3, 2 and 1 along the axes give the square root of 14,
    // about 3.74.
    world_testing::PutBlock(world, 13, kY + 2, 11, blocks::kBarrel);  // 3.74 away: out of reach
    world_testing::PutBlock(world, 7, kY, 10, blocks::kOven);         // 3 away
    EXPECT_EQ(NearbyStationsMask(world, centre, kCraftingStationRadius), 1u | (1u << 1) | (1u << 2) | (1u << 12));
}

TEST(GatherVein, FollowsTheSameOreAndTrunksIntoLeaves)
{
    World world = EmptyWorld();
    game::MiningRules rules;
    const game::ItemDefinition veinPick = Tool(3, 20);
    // An iron vein of four with stone and coal beside it.
    for (std::int32_t x = 5; x < 9; ++x)
        world_testing::PutBlock(world, x, kY, 5, blocks::kIronOre);
    world_testing::PutBlock(world, 9, kY, 5, blocks::kStone);
    world_testing::PutBlock(world, 8, kY + 1, 6, blocks::kCoalOre);
    // The leftover cell shows that the call replaces the list instead of adding to it.
    std::vector<Vector3i> out{{1, 1, 1}};
    GatherVein(world, {5, kY, 5}, blocks::kIronOre, &veinPick, rules, 20, out);
    // Four ore blocks give three cells because the starting one is not listed.
    EXPECT_EQ(out.size(), 3u);
    for (const Vector3i& cell : out)
        EXPECT_EQ(world.GetBlock(cell.x, cell.y, cell.z), blocks::kIronOre);
    GatherVein(world, {5, kY, 5}, blocks::kIronOre, &veinPick, rules, 2, out);
    EXPECT_EQ(out.size(), 2u);

    // A trunk of 30 with a crown of leaves: a count of 20 takes 20.
    const BlockId trunk = block_class::kTreeLogIds[0];
    for (std::int32_t y = 0; y < 30; ++y)
        world_testing::PutBlock(world, 20, kY + y, 20, trunk);
    // The leaf touches the trunk near the start, so it is reached before the limit. It uses up one
    // of the 20 places, although 29 other trunk cells are waiting.
    world_testing::PutBlock(world, 21, kY + 1, 20, blocks::kLeaves);
    GatherVein(world, {20, kY, 20}, trunk, &veinPick, rules, 20, out);
    EXPECT_EQ(out.size(), 20u);
    bool tookLeaves = false;
    for (const Vector3i& cell : out)
        tookLeaves = tookLeaves || world.GetBlock(cell.x, cell.y, cell.z) == blocks::kLeaves;
    EXPECT_TRUE(tookLeaves);

    struct Refusal {
        const char* name;
        BlockId start;
        const game::ItemDefinition* tool;
        std::uint32_t limit;
    };
    const game::ItemDefinition plainPick = Tool(3, 0);
    // Each case changes one argument of the first call, which found three cells. In the stone case
    // the world still has iron at the start; just the block id passed in differs.
    const Refusal refusals[] = {{"stone start", blocks::kStone, &veinPick, 20},
                                {"tool without a vein count", blocks::kIronOre, &plainPick, 20},
                                {"bare hands", blocks::kIronOre, nullptr, 20},
                                {"limit 0", blocks::kIronOre, &veinPick, 0}};
    for (const Refusal& r : refusals) {
        GatherVein(world, {5, kY, 5}, r.start, r.tool, rules, r.limit, out);
        EXPECT_TRUE(out.empty()) << r.name;
    }

    // Grade 4 against the pick's 3 refuses the same vein that was gathered above.
    rules.grade[blocks::kIronOre] = 4;  // beyond the pick
    GatherVein(world, {5, kY, 5}, blocks::kIronOre, &veinPick, rules, 20, out);
    EXPECT_TRUE(out.empty());
}

TEST(MiningHitsNeeded, HardBlocksTakeHitsAndTheCountStartsOverAfterAPause)
{
    game::MiningRules rules;
    rules.hardness[blocks::kStone] = 3.0f;
    rules.hardness[blocks::kIronOre] = 6.0f;
    rules.hardness[blocks::kDirt] = 1.0f;
    const game::ItemDefinition grade2 = Tool(2);
    const game::ItemDefinition grade6 = Tool(6);
    game::ItemDefinition notATool = Tool(6);
    notATool.mineInterval = 0.0f;  // its grade does not count
    struct Case {
        BlockId block;
        const game::ItemDefinition* tool;
        std::int32_t hits;
    };
    // The hits fit hardness divided by grade, rounded up: stone 3 with grade 2 gives 1.5, so 2,
    // and dirt 1 with grade 6 still takes 1. Bare hands take the full hardness.
    const Case cases[] = {{blocks::kStone, nullptr, 3},    {blocks::kStone, &grade2, 2},
                          {blocks::kIronOre, &grade2, 3},  {blocks::kIronOre, nullptr, 6},
                          {blocks::kIronOre, &notATool, 6}, {blocks::kDirt, nullptr, 1},
                          {blocks::kDirt, &grade6, 1},     {blocks::kAir, nullptr, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(MiningHitsFor(c.tool, c.block, rules), c.hits) << int(c.block);
        MiningHitState state;
        // Starts at 1 because the call that returns false is a swing as well: stone by hand
        // answers true, true, false, which is 3 swings. Air needs 0 hits but still costs that one
        // call, hence the max below.
        std::int32_t swings = 1;
        while (MiningHitsNeeded(state, c.tool, {1, 2, 3}, c.block, rules, 0.4f))
            ++swings;
        EXPECT_EQ(swings, std::max(c.hits, 1)) << int(c.block);
    }

    MiningHitState state;
    EXPECT_TRUE(MiningHitsNeeded(state, nullptr, {1, 2, 3}, blocks::kStone, rules, 0.4f));
    EXPECT_TRUE(MiningHitsNeeded(state, nullptr, {1, 2, 3}, blocks::kStone, rules, 0.4f));
    EXPECT_EQ(state.hitsNeeded, 3);
    EXPECT_FLOAT_EQ(state.resetSeconds, 1.0f);
    // Had the two earlier hits survived, the next call would be the third and return false.
    AgeMiningHits(state, 1.1f);  // waited past the window: starting over
    EXPECT_TRUE(MiningHitsNeeded(state, nullptr, {1, 2, 3}, blocks::kStone, rules, 0.4f));
    EXPECT_TRUE(MiningHitsNeeded(state, nullptr, {1, 2, 3}, blocks::kStone, rules, 0.4f));
    // The cell is part of the count: a third hit on the old cell would have broken it, while this
    // one starts again at 1.
    EXPECT_TRUE(MiningHitsNeeded(state, nullptr, {9, 2, 3}, blocks::kStone, rules, 0.4f));  // another block
    EXPECT_EQ(state.hits, 1);
}

TEST(SiteProbes, SkyAndWaterOfACropSite)
{
    World world = EmptyWorld();
    EXPECT_TRUE(HasCropSky(world, {4, kY, 4}, kOpenSkyProbeBlocks));
    // The stone is 48 blocks above the crop, so the full probe meets it and a probe of 47 stops
    // one short.
    world_testing::PutBlock(world, 4, kY + 48, 4, blocks::kStone);
    EXPECT_FALSE(HasCropSky(world, {4, kY, 4}, kOpenSkyProbeBlocks));
    EXPECT_TRUE(HasCropSky(world, {4, kY, 4}, 47));

    EXPECT_FALSE(HasWaterNear(world, {10, kY, 10}, 4));
    // Sea grass counts as water. It lies 4 away on both x and z and one block down, about 5.7 in a
    // straight line, so the reach of 4 is measured along each axis.
    world_testing::PutBlock(world, 14, kY - 1, 6, blocks::kSeaGrass);
    EXPECT_TRUE(HasWaterNear(world, {10, kY, 10}, 4));
    EXPECT_FALSE(HasWaterNear(world, {10, kY, 10}, 3));
}

TEST(PieceQueries, TheNearestAimedPlayerWins)
{
    const std::vector<Vector3> players = {{5.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, {-3.0f, 0.0f, 0.0f}};
    const AimedPlayerHit hit = AimedPlayer({0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 10.0f, players);
    // The slot is the index in the list. Player 0 is on the same line but farther, and player 2 is
    // behind the aim.
    EXPECT_EQ(hit.slot, 1);
    EXPECT_NEAR(hit.distance, 2.65f, 1e-4f);
    // A reach of 2 ends before the hit at 2.65, and no hit gives slot -1.
    EXPECT_EQ(AimedPlayer({0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 2.0f, players).slot, -1);
    EXPECT_EQ(AimedPlayer({0.0f, 3.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 10.0f, players).slot, -1);  // over their heads
}

TEST(PieceQueries, AContainerWithAnyStackHoldsItems)
{
    World world = EmptyWorld();
    PlacedFurniture chest;
    chest.x = 3;
    chest.y = kY;
    chest.z = 3;
    chest.width = 2;
    chest.item = 9;
    ASSERT_TRUE(world.marks.pieceStore.Place(chest));
    ContainerMap<game::ItemStack> containers;
    // Stacks are kept under the piece's origin cell, and four empty slots do not count as items.
    containers[MakeBlockPosKey(3, kY, 3)].resize(4);
    EXPECT_FALSE(ContainerHasItems(world, containers, {4, kY, 3}));
    containers[MakeBlockPosKey(3, kY, 3)][2] = {5, 1};
    EXPECT_TRUE(ContainerHasItems(world, containers, {4, kY, 3}));  // the second cell finds the origin
    EXPECT_FALSE(ContainerHasItems(world, containers, {8, kY, 8}));
}

}  // namespace
