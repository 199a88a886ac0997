/*
 * Runs the water and lava simulations on small hand-built worlds and checks the blocks and levels
 * they leave behind. Edit writes a block, takes the world's change list and passes it to
 * NotifyChanges, which wakes cells; Step then evaluates queued cells once enough time has passed
 * and writes the results into the World. A liquid block with no entry in levels is a source, so a
 * check for one looks at both the block and the missing entry. The settle helpers step until the
 * queue is empty, so an Edit must come first for anything to move.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "world/liquid_simulation.h"
#include "world/world.h"
#include "world_fixture.h"

using world_testing::AddColumn;
using world_testing::PutBlock;

namespace {

constexpr std::int32_t kFloorY = 64;  // the top of the stone floor; liquid stands at 65
constexpr std::int32_t kLiquidY = kFloorY + 1;

// A stone floor y 60..64 with air above, in the columns around (0, 0).
void AddStoneFloor(World& world, std::int32_t columnsFrom = -1, std::int32_t columnsTo = 0)
{
    // The default range gives the four columns that meet at (0, 0), so liquid placed there has
    // loaded ground on each side.
    for (std::int32_t cx = columnsFrom; cx <= columnsTo; ++cx)
        for (std::int32_t cz = columnsFrom; cz <= columnsTo; ++cz)
            AddColumn(world, cx, cz, [](std::int32_t y) {
                return y >= 60 && y <= kFloorY ? blocks::kStone : blocks::kAir;
            });
}

// Places a block as the player does, and hands the edit to the simulations.
void Edit(World& world, WaterSimulation& water, LavaSimulation* lava, std::int32_t x, std::int32_t y, std::int32_t z,
          BlockId id)
{
    world.SetBlock(x, y, z, id);
    std::vector<Vector3i> changed;
    world.TakeChangedBlocks(changed);
    NotifyChanges(water, changed, world);
    if (lava != nullptr) NotifyChanges(*lava, changed, world);
}

// Steps until the queue is empty; false when it never settles.
bool SettleWater(WaterSimulation& water, World& world, std::vector<BlockChange>* all = nullptr)
{
    // The limit turns a flow that never comes to rest into a failed test instead of an endless
    // loop. Each pass of 0.25 s is one water period, so it runs one batch.
    for (int i = 0; i < 400; ++i) {
        std::vector<BlockChange> changes;
        Step(water, 0.25f, world, changes);
        if (all != nullptr) all->insert(all->end(), changes.begin(), changes.end());
        if (water.queue.empty()) return true;
    }
    return false;
}

bool SettleLava(LavaSimulation& lava, World& world, const std::vector<Vector3>& bodies = {})
{
    for (int i = 0; i < 100; ++i) {
        std::vector<BlockChange> changes;
        Step(lava, 1.0f, world, changes, bodies);
        // A cell held back by a body stays queued, so with someone standing in the way this never
        // becomes true and the helper returns false.
        if (lava.queue.empty()) return true;
    }
    return false;
}

std::uint8_t WaterLevel(const WaterSimulation& water, std::int32_t x, std::int32_t y, std::int32_t z)
{
    // Reads 0 where there is no level, which does not tell a source from air; tests that need the
    // difference look in levels or at the block.
    return LevelAt(water, x, y, z);
}

TEST(CellKey, PacksAndDecodesTheCornersOfTheWorld)
{
    // Values at both ends of each range: y from -448 to 319 becomes 0 to 767 and fits in 10 bits,
    // and x and z from -1048576 to 1048575 become 0 to 2097151 and fit in 21 bits each. Together
    // that is 52 bits, so the bits above stay clear.
    for (const Vector3i p : {Vector3i{0, 0, 0}, Vector3i{-1, -448, -1}, Vector3i{1048575, 319, -1048576},
                             Vector3i{-1048576, 65, 1048575}, Vector3i{31, -1, 32}}) {
        const CellKey key = MakeCellKey(p.x, p.y, p.z);
        EXPECT_EQ(key >> 52, 0u);
        EXPECT_EQ(DecodeCellKey(key), p) << p.x << " " << p.y << " " << p.z;
    }
    // Both horizontal zeros are stored as 1048576, one shifted past the 10 height bits and the
    // other past 10 + 21 = 31; y -448 adds nothing.
    EXPECT_EQ(MakeCellKey(0, -448, 0), (std::uint64_t{1048576} << 31) | (std::uint64_t{1048576} << 10));
}

TEST(WaterFlow, ASourceOnFlatStoneReachesSevenStepsAndLeavesTheEighthDry)
{
    World world;
    AddStoneFloor(world);
    WaterSimulation water;
    Edit(world, water, nullptr, 0, kLiquidY, 0, blocks::kWater);
    ASSERT_TRUE(SettleWater(water, world));

    for (std::int32_t dx = -9; dx <= 9; ++dx) {
        for (std::int32_t dz = -9; dz <= 9; ++dz) {
            // Water spreads along the axes only, so the distance is |dx| + |dz|: (3, 4) is 7 steps
            // and wet, (4, 4) is 8 and dry.
            const std::int32_t steps = std::abs(dx) + std::abs(dz);
            const BlockId block = world.GetBlock(dx, kLiquidY, dz);
            if (steps == 0) {
                EXPECT_EQ(block, blocks::kWater);
                EXPECT_EQ(water.levels.count(MakeCellKey(0, kLiquidY, 0)), 0u) << "the source keeps no level";
            } else if (steps <= 7) {
                EXPECT_EQ(block, blocks::kWater) << dx << " " << dz;
                EXPECT_EQ(WaterLevel(water, dx, kLiquidY, dz), steps) << dx << " " << dz;
            } else {
                EXPECT_EQ(block, blocks::kAir) << dx << " " << dz;
            }
            EXPECT_EQ(world.GetBlock(dx, kLiquidY + 1, dz), blocks::kAir);
        }
    }
    // There are 4k cells at distance k, and 4 * (1 + 2 + ... + 7) = 112 = 2 * 7 * 8.
    EXPECT_EQ(water.levels.size(), 2u * 7u * 8u) << "every cell of the diamond but the source flows";
}

TEST(WaterFlow, RemovingTheOnlySourceDriesEverything)
{
    World world;
    AddStoneFloor(world);
    WaterSimulation water;
    Edit(world, water, nullptr, 0, kLiquidY, 0, blocks::kWater);
    ASSERT_TRUE(SettleWater(water, world));
    Edit(world, water, nullptr, 0, kLiquidY, 0, blocks::kAir);
    std::vector<BlockChange> written;
    // Only the drying is recorded, as the first settle got no list. Flowing cells border each
    // other, so this would catch water that keeps itself alive in a loop after the source is gone.
    ASSERT_TRUE(SettleWater(water, world, &written));

    for (std::int32_t dx = -9; dx <= 9; ++dx)
        for (std::int32_t dz = -9; dz <= 9; ++dz) EXPECT_EQ(world.GetBlock(dx, kLiquidY, dz), blocks::kAir);
    EXPECT_TRUE(water.levels.empty());
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.back().id, blocks::kAir);
}

TEST(WaterFlow, WaterBetweenTwoSourcesBecomesASourceAndStays)
{
    World world;
    AddStoneFloor(world);
    // A one-wide trench: stone walls on both sides of the line z = 0.
    for (std::int32_t x = -3; x <= 3; ++x) {
        PutBlock(world, x, kLiquidY, 1, blocks::kStone);
        PutBlock(world, x, kLiquidY, -1, blocks::kStone);
    }
    // The end walls leave x from -3 to 1 open, so water can only move along x and the cell at 0
    // has a source on each side.
    PutBlock(world, -4, kLiquidY, 0, blocks::kStone);
    PutBlock(world, 2, kLiquidY, 0, blocks::kStone);
    WaterSimulation water;
    Edit(world, water, nullptr, -1, kLiquidY, 0, blocks::kWater);
    Edit(world, water, nullptr, 1, kLiquidY, 0, blocks::kWater);
    ASSERT_TRUE(SettleWater(water, world));
    EXPECT_EQ(world.GetBlock(0, kLiquidY, 0), blocks::kWater);
    EXPECT_EQ(water.levels.count(MakeCellKey(0, kLiquidY, 0)), 0u) << "the gap became a source";

    Edit(world, water, nullptr, -1, kLiquidY, 0, blocks::kAir);
    Edit(world, water, nullptr, 1, kLiquidY, 0, blocks::kAir);
    ASSERT_TRUE(SettleWater(water, world));
    EXPECT_EQ(world.GetBlock(0, kLiquidY, 0), blocks::kWater);
    // With both placed sources gone, the cell at x 1 survives as flow, one step from the new
    // source at 0.
    EXPECT_EQ(WaterLevel(water, 1, kLiquidY, 0), 1);
}

TEST(WaterFlow, WaterFallsOffALedgeAndSpreadsAgainBelow)
{
    World world;
    AddStoneFloor(world);
    // A raised shelf x <= 0 one block above the floor; the ledge edge is x = 0.
    for (std::int32_t x = -6; x <= 0; ++x)
        for (std::int32_t z = -6; z <= 6; ++z) PutBlock(world, x, kLiquidY, z, blocks::kStone);
    WaterSimulation water;
    // Two blocks from the edge at x 0, so the levels along the shelf are 1, 2 and then 3 over the
    // drop at x 1.
    Edit(world, water, nullptr, -2, kLiquidY + 1, 0, blocks::kWater);
    ASSERT_TRUE(SettleWater(water, world));

    EXPECT_EQ(WaterLevel(water, 0, kLiquidY + 1, 0), 2);
    EXPECT_EQ(WaterLevel(water, 1, kLiquidY + 1, 0), 3) << "over the drop";
    EXPECT_EQ(world.GetBlock(2, kLiquidY + 1, 0), blocks::kAir) << "water over an opening feeds nothing sideways";
    EXPECT_EQ(WaterLevel(water, 1, kLiquidY, 0), kFallingLevel);
    EXPECT_EQ(WaterLevel(water, 2, kLiquidY, 0), 1) << "a falling column feeds as a source";

    // The current runs away from the source along +x; the rows at z 1 and z -1 mirror each other,
    // so the sideways part is zero.
    const Vector3 edge = WaterFlowAt(water, world, 1, kLiquidY + 1, 0);
    EXPECT_FLOAT_EQ(edge.x, 2.5f);
    EXPECT_FLOAT_EQ(edge.z, 0.0f);
    const Vector3 falling = WaterFlowAt(water, world, 1, kLiquidY, 0);
    EXPECT_FLOAT_EQ(falling.y, -4.5f);
    const Vector3 source = WaterFlowAt(water, world, -2, kLiquidY + 1, 0);
    EXPECT_FLOAT_EQ(source.x * source.x + source.y * source.y + source.z * source.z, 0.0f);
}

// A current needs both a level and water standing in the world: a level the simulation has
// not yet cleared, or a guest's mirror of one, carries nothing where the block is gone.
TEST(WaterFlow, ACurrentRunsOnlyWhereALevelAndAWaterBlockMeet)
{
    World world;
    AddStoneFloor(world);
    WaterSimulation water;
    Edit(world, water, nullptr, -4, kLiquidY, 0, blocks::kWater);
    ASSERT_TRUE(SettleWater(water, world));
    ASSERT_EQ(WaterLevel(water, -3, kLiquidY, 0), 1);
    // Shows first that this cell had a current, so the zero expected below comes from the stone
    // and not from a flow that was never there.
    ASSERT_GT(WaterFlowAt(water, world, -3, kLiquidY, 0).x, 0.0f) << "the spread runs away from the source";

    PutBlock(world, -3, kLiquidY, 0, blocks::kStone);  // filled, the simulation not told yet
    water.mirrorLevels[MakeCellKey(-6, kLiquidY + 2, 0)] = 3;
    PutBlock(world, -5, kLiquidY + 2, 0, blocks::kWater);  // water with no level of its own
    struct Case {
        std::int32_t x;
        std::int32_t y;
        const char* what;
    };
    const Case cases[] = {
        {-3, kLiquidY, "a level left over stone"},
        {-6, kLiquidY + 2, "a mirrored level over air"},
        {-5, kLiquidY + 2, "a water block without a level"},
        {-2, kLiquidY + 400, "above the world"},
    };
    for (const Case& c : cases) {
        const Vector3 flow = WaterFlowAt(water, world, c.x, c.y, 0);
        EXPECT_EQ(flow.x, 0.0f) << c.what;
        EXPECT_EQ(flow.y, 0.0f) << c.what;
        EXPECT_EQ(flow.z, 0.0f) << c.what;
    }
    EXPECT_GT(WaterFlowAt(water, world, -2, kLiquidY, 0).x, 0.0f) << "the cells past the stone keep their current";
}

TEST(WaterFlow, CellsWhoseNeighbourhoodIsNotLoadedWaitAndAreEvaluatedOnceItIs)
{
    World world;
    AddColumn(world, 0, 0, [](std::int32_t y) {
        return y >= 60 && y <= kFloorY ? blocks::kStone : blocks::kAir;
    });
    WaterSimulation water;
    // A source on the column's west face: the cell west of it is in a column not loaded yet.
    Edit(world, water, nullptr, 0, kLiquidY, 5, blocks::kWater);
    ASSERT_TRUE(SettleWater(water, world));
    EXPECT_EQ(WaterLevel(water, 1, kLiquidY, 5), 1);
    // The cell is parked in waiting and not in queue, which is why the settle above could finish.
    EXPECT_NE(std::find(water.waiting.begin(), water.waiting.end(), MakeCellKey(-1, kLiquidY, 5)),
              water.waiting.end());

    AddColumn(world, -1, 0, [](std::int32_t y) {
        return y >= 60 && y <= kFloorY ? blocks::kStone : blocks::kAir;
    });
    EXPECT_EQ(world.GetBlock(-1, kLiquidY, 5), blocks::kAir);
    std::vector<BlockChange> changes;
    Step(water, 2.0f, world, changes);
    EXPECT_EQ(WaterLevel(water, -1, kLiquidY, 5), 1) << "re-checked after 2 s and evaluated";
}

TEST(WaterFlow, NeverEntersTheCellsOfAPiece)
{
    World world;
    AddStoneFloor(world);
    PlacedFurniture door;
    door.x = 1;
    door.y = kLiquidY;
    door.z = 0;
    door.height = 2;
    door.open = 1;  // swung aside: its cells are air
    // The block at the door's cells is air, so water can know of the piece only from this store.
    ASSERT_TRUE(world.marks.pieceStore.Place(door));
    WaterSimulation water;
    Edit(world, water, nullptr, 0, kLiquidY, 0, blocks::kWater);
    ASSERT_TRUE(SettleWater(water, world));
    EXPECT_EQ(world.GetBlock(1, kLiquidY, 0), blocks::kAir);
    EXPECT_EQ(water.levels.count(MakeCellKey(1, kLiquidY, 0)), 0u);
    // Straight through would be 2 steps; the way round goes (0, 1), (1, 1), (2, 1), (2, 0), which
    // is 4.
    EXPECT_EQ(WaterLevel(water, 2, kLiquidY, 0), 4) << "around the piece";
}

TEST(WaterFlow, ABatchTakesAtMost384CellsAndThePeriodIsAQuarterSecond)
{
    World world;
    AddStoneFloor(world);
    WaterSimulation water;
    for (std::int32_t i = 0; i < 500; ++i) Wake(water, i % 20, kLiquidY + 2, i / 20);
    Wake(water, 0, kLiquidY + 2, 0);  // queued once only
    ASSERT_EQ(water.queue.size(), 500u);
    std::vector<BlockChange> changes;
    // Half a period each: the time left over from the first step has to be kept for the second to
    // reach 0.25.
    Step(water, 0.125f, world, changes);
    EXPECT_EQ(water.queue.size(), 500u) << "before the period";
    Step(water, 0.125f, world, changes);
    EXPECT_EQ(water.queue.size(), 116u);
    EXPECT_EQ(water.queued.size(), 116u);
    EXPECT_TRUE(changes.empty()) << "air with nothing around stays air";
}

// The meetings of water and lava, each on a stone floor.
struct MeetingCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // Read only when water moves; in the other branch the lava starts as a source and what reaches
    // the meeting place is flow.
    bool lavaFlows;          // the lava cell has a level (flowing) rather than none (source)
    bool waterMoves;         // water flows to the lava (else lava flows to the water)
    bool lavaAboveWater;     // lava flows in one block above a water surface
    Vector3i changedAt;      // where the hardened block appears
    BlockId expected;
};

class Meetings : public ::testing::TestWithParam<MeetingCase> {};

TEST_P(Meetings, HardenAsTheLiquidsMeet)
{
    const MeetingCase& c = GetParam();
    World world;
    AddStoneFloor(world);
    WaterSimulation water;
    LavaSimulation lava;
    // Water looks up lava levels through this pointer, which decides between obsidian for source
    // lava and cobblestone for flowing lava.
    water.lava = &lava;
    if (c.waterMoves) {
        // Lava at (2, y, 0), a water source at (0, y, 0): water flows into (1, y, 0) beside the lava.
        PutBlock(world, 2, kLiquidY, 0, blocks::kMagma);
        if (c.lavaFlows) lava.levels[MakeCellKey(2, kLiquidY, 0)] = 1;
        Edit(world, water, nullptr, 0, kLiquidY, 0, blocks::kWater);
        std::vector<BlockChange> changes;
        Step(water, 0.25f, world, changes);  // the woken cells, (1, y, 0) among them
        Step(water, 0.25f, world, changes);
        ASSERT_EQ(water.contacts.size(), 1u);
        EXPECT_EQ(water.contacts[0], (BlockChange{c.changedAt.x, c.changedAt.y, c.changedAt.z, c.expected}));
    } else {
        // A lava source at (0, y', 0) flows into (1, y', 0), which has water below or beside it.
        const std::int32_t lavaY = c.lavaAboveWater ? kLiquidY + 1 : kLiquidY;
        if (c.lavaAboveWater) {
            // Stone under the lava source keeps it from falling, so it spreads sideways to x 1,
            // over the water.
            PutBlock(world, 0, kLiquidY, 0, blocks::kStone);
            PutBlock(world, 1, kLiquidY, 0, blocks::kWater);
        } else {
            PutBlock(world, 2, kLiquidY, 0, blocks::kWater);
        }
        Edit(world, water, &lava, 0, lavaY, 0, blocks::kMagma);
        std::vector<BlockChange> changes;
        Step(lava, 1.0f, world, changes, {});
        Step(lava, 1.0f, world, changes, {});
        ASSERT_FALSE(lava.contacts.empty());
        EXPECT_EQ(lava.contacts[0], (BlockChange{c.changedAt.x, c.changedAt.y, c.changedAt.z, c.expected}));
    }
    EXPECT_EQ(world.GetBlock(c.changedAt.x, c.changedAt.y, c.changedAt.z), c.expected);
    // The hardening is a full edit: the next frame's notifications see it.
    std::vector<Vector3i> changed;
    // Edit took its own changes before the steps ran, so a match here comes from the hardening.
    world.TakeChangedBlocks(changed);
    EXPECT_NE(std::find(changed.begin(), changed.end(), c.changedAt), changed.end());
}

// Which cell hardens depends on who arrives: water turns the lava's cell at x 2, lava beside water
// hardens in the cell it enters at x 1, and lava above water turns the water cell under it.
INSTANTIATE_TEST_SUITE_P(
    WaterAndLava, Meetings,
    ::testing::Values(MeetingCase{"WaterBesideSourceLavaMakesObsidian", false, true, false, {2, kLiquidY, 0},
                                  blocks::kObsidian},
                      MeetingCase{"WaterBesideFlowingLavaMakesCobblestone", true, true, false, {2, kLiquidY, 0},
                                  blocks::kCobblestone},
                      MeetingCase{"LavaBesideWaterBecomesCobblestone", true, false, false, {1, kLiquidY, 0},
                                  blocks::kCobblestone},
                      MeetingCase{"LavaOverWaterTurnsItToStone", true, false, true, {1, kLiquidY, 0},
                                  blocks::kStone}),
    [](const ::testing::TestParamInfo<MeetingCase>& info) { return info.param.name; });

TEST(WaterFlow, AWaterSourceBesideLavaChangesNothingUntilFlowingWaterTouchesIt)
{
    World world;
    AddStoneFloor(world);
    WaterSimulation water;
    // Walled in so that nothing flows from the source.
    PutBlock(world, 0, kLiquidY, 0, blocks::kMagma);
    // Lava on one side, stone on the other three and the floor below leave the source no cell to
    // enter.
    for (const Vector3i w : {Vector3i{2, kLiquidY, 0}, Vector3i{1, kLiquidY, 1}, Vector3i{1, kLiquidY, -1}})
        PutBlock(world, w.x, w.y, w.z, blocks::kStone);
    Edit(world, water, nullptr, 1, kLiquidY, 0, blocks::kWater);
    ASSERT_TRUE(SettleWater(water, world));
    EXPECT_EQ(world.GetBlock(0, kLiquidY, 0), blocks::kMagma);
    EXPECT_TRUE(water.contacts.empty());
}

TEST(LavaFlow, ReachesThreeBlocksAndNeverEntersWater)
{
    World world;
    AddStoneFloor(world);
    WaterSimulation water;
    LavaSimulation lava;
    // Three steps from the source, so within lava's reach if it were air; kelp counts as water and
    // must stay.
    PutBlock(world, 0, kLiquidY, 3, blocks::kKelp);
    Edit(world, water, &lava, 0, kLiquidY, 0, blocks::kMagma);
    ASSERT_TRUE(SettleLava(lava, world));
    EXPECT_EQ(lava.levels.at(MakeCellKey(3, kLiquidY, 0)), 3);
    EXPECT_EQ(lava.levels.at(MakeCellKey(-2, kLiquidY, 1)), 3);
    EXPECT_EQ(world.GetBlock(4, kLiquidY, 0), blocks::kAir);
    EXPECT_EQ(world.GetBlock(0, kLiquidY, 3), blocks::kKelp);
}

TEST(LavaFlow, NewLavaStaysOutOfAStandingPlayersCellUntilTheyLeave)
{
    World world;
    AddStoneFloor(world);
    WaterSimulation water;
    LavaSimulation lava;
    const std::vector<Vector3> player = {Vector3(1.5f, static_cast<float>(kLiquidY), 0.5f)};
    Edit(world, water, &lava, 0, kLiquidY, 0, blocks::kMagma);
    // A fixed number of steps, since SettleLava would give up while the blocked cell stays queued.
    for (int i = 0; i < 6; ++i) {
        std::vector<BlockChange> changes;
        Step(lava, 1.0f, world, changes, player);
    }
    EXPECT_EQ(world.GetBlock(1, kLiquidY, 0), blocks::kAir);
    EXPECT_EQ(world.GetBlock(-1, kLiquidY, 0), blocks::kMagma);
    EXPECT_EQ(lava.queued.count(MakeCellKey(1, kLiquidY, 0)), 1u) << "it retries every step";

    std::vector<BlockChange> changes;
    Step(lava, 1.0f, world, changes, {});
    EXPECT_EQ(world.GetBlock(1, kLiquidY, 0), blocks::kMagma);
    EXPECT_EQ(changes.front(), (BlockChange{1, kLiquidY, 0, blocks::kMagma}));
}

TEST(WaterMirror, RebuildsLevelsFromTheHostsChanges)
{
    World world;
    AddStoneFloor(world);
    WaterSimulation water;
    PutBlock(world, 0, kLiquidY, 0, blocks::kWater);
    MirrorRemoteChange(water, 0, kLiquidY, 0, blocks::kWater, world);
    EXPECT_EQ(LevelAt(water, 0, kLiquidY, 0), 7) << "an isolated block reads as 7";
    PutBlock(world, 1, kLiquidY, 0, blocks::kWater);
    MirrorRemoteChange(water, 1, kLiquidY, 0, blocks::kWater, world);
    // One more than the neighbour's 7 would be 8; the level stops at 7.
    EXPECT_EQ(LevelAt(water, 1, kLiquidY, 0), 7);
    // The upper block goes only into the world and is never mirrored, so the falling level for the
    // one below comes from reading the world.
    PutBlock(world, 5, kLiquidY + 1, 5, blocks::kWater);
    PutBlock(world, 5, kLiquidY, 5, blocks::kWater);
    MirrorRemoteChange(water, 5, kLiquidY, 5, blocks::kWater, world);
    EXPECT_EQ(LevelAt(water, 5, kLiquidY, 5), kFallingLevel);
    PutBlock(world, 6, kLiquidY, 5, blocks::kWater);
    MirrorRemoteChange(water, 6, kLiquidY, 5, blocks::kWater, world);
    EXPECT_EQ(LevelAt(water, 6, kLiquidY, 5), 1) << "beside falling water";
    // The world still holds water at this cell; the id passed in is what clears the level.
    MirrorRemoteChange(water, 0, kLiquidY, 0, blocks::kAir, world);
    EXPECT_EQ(LevelAt(water, 0, kLiquidY, 0), 0);
    // A height of 400 is outside the world and adds no entry. The three left are (1, 65, 0), (5,
    // 65, 5) and (6, 65, 5).
    MirrorRemoteChange(water, 0, 400, 0, blocks::kWater, world);
    EXPECT_EQ(water.mirrorLevels.size(), 3u);
}

}  // namespace
