/*
 * Runs the falling-block simulation against a small real world and checks what it writes, counts
 * and draws. FallScene carries most tests: blocks are stacked up, one edit takes their support
 * away, and frames of 0.05 s lift the stack into a column and later write it back where it comes
 * to rest. Block changes pile up in the scene across frames, so a test clears them when it wants
 * to count one phase alone. Other tests build a bare simulation and call the hit, queue or drawing
 * functions directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "world/falling_blocks.h"
#include "world/world.h"
#include "instanced_draw_recorder.h"
#include "world_fixture.h"

using world_testing::AddColumn;
using world_testing::PutBlock;

namespace {

constexpr std::int32_t kX = 5;
constexpr std::int32_t kZ = 7;

// One loaded column of air with a stone floor at y 0 under (kX, kZ), driven the way the
// session drives it: the world's changes are handed over, then one update.
struct FallScene {
    World world;
    FallingBlockSimulation sim;
    std::vector<BlockChange> changes;
    std::vector<Vector3> bodies;
    ParticleSystem particles;
    FallEffects effects;
    int sounds = 0;

    FallScene()
    {
        AddColumn(world, 0, 0, nullptr);
        PutBlock(world, kX, 0, kZ, blocks::kStone);
        // The effects point at this scene's own particles and the sound callback captures this, so
        // a scene has to stay where it was built: a copy would still report to the first one.
        effects.particles = &particles;
        effects.sound = [this](std::uint16_t sound, const Vector3&, float, float, float, float) {
            EXPECT_EQ(sound, kSoundStepSand);
            ++sounds;
        };
    }
    // Fills count rows upward from bottom. The simulation is not told about them, so a stack hangs
    // in place until Edit reports a change beside it.
    void Stack(std::int32_t bottom, int count, BlockId id = blocks::kSand)
    {
        for (int i = 0; i < count; ++i) PutBlock(world, kX, bottom + i, kZ, id);
    }
    // A player's edit, as the session hands it to the simulation.
    void Edit(std::int32_t y, BlockId id)
    {
        world.SetBlock(kX, y, kZ, id);
        std::vector<Vector3i> changed;
        // The changed positions come from the world itself, so NotifyChanges sees the edit after
        // it has been written.
        world.TakeChangedBlocks(changed);
        NotifyChanges(sim, changed, world);
    }
    void Frame(bool isHost = true)
    {
        UpdateFallingBlocks(sim, 0.05f, world, effects, isHost, bodies, changes);
    }
    // Frames until nothing falls or waits; the number of frames it took.
    int Settle(bool isHost = true)
    {
        int frames = 0;
        // A landed or lifted column can queue new checks, so the scene is at rest when the columns
        // and both queues are empty together. The cap of 1000 frames turns a scene that never
        // settles into a failure instead of a hang.
        while ((!sim.columns.empty() || !sim.columnChecks.empty() || !sim.plantChecks.empty()) && frames < 1000) {
            Frame(isHost);
            ++frames;
        }
        EXPECT_LT(frames, 1000);
        return frames;
    }
    // The rows of the scene's column holding id, from y -100 to 100.
    std::vector<std::int32_t> RowsOf(BlockId id) const
    {
        std::vector<std::int32_t> rows;
        // The rows come out in ascending order, which lets them be compared with Range. Blocks
        // below -100 or above 100 are not found.
        for (std::int32_t y = -100; y <= 100; ++y)
            if (world.GetBlock(kX, y, kZ) == id) rows.push_back(y);
        return rows;
    }
};

// The second argument is a count and not an end row: Range(34, 8) is 34 to 41.
std::vector<std::int32_t> Range(std::int32_t from, std::int32_t count)
{
    std::vector<std::int32_t> rows;
    for (std::int32_t i = 0; i < count; ++i) rows.push_back(from + i);
    return rows;
}

// A column takes at most 32 blocks. The pillar fills rows 2 to 41, so the first frame lifts 2 to
// 33, leaves 34 to 41 standing and queues a check for row 34, the lowest block left.
TEST(FallingBlocks, AFortyBlockPillarFallsAsThirtyTwoThenEight)
{
    FallScene scene;
    scene.Stack(1, 1, blocks::kDirt);
    scene.Stack(2, 40);
    scene.Edit(1, blocks::kAir);

    scene.Frame();
    ASSERT_EQ(scene.sim.columns.size(), 1u);
    EXPECT_EQ(scene.sim.columns[0].blocks.size(), 32u);
    EXPECT_EQ(scene.RowsOf(blocks::kSand), Range(34, 8));
    EXPECT_EQ(scene.sim.columnChecks, std::vector<CellKey>{MakeCellKey(kX, 34, kZ)});

    // The check queued by the first frame is handled here, one frame later, so the upper 8 blocks
    // follow as a column of their own.
    scene.Frame();
    ASSERT_EQ(scene.sim.columns.size(), 2u);
    EXPECT_EQ(scene.sim.columns[1].blocks.size(), 8u);
    EXPECT_EQ(scene.sim.columns[1].startY, 34.0f);
    EXPECT_TRUE(scene.RowsOf(blocks::kSand).empty());

    // The first column lands on rows 1 to 32 and the second rests on it in rows 33 to 40. That
    // gives one pillar again, one row lower, with one sound for each of the two landings.
    scene.Settle();
    EXPECT_EQ(scene.RowsOf(blocks::kSand), Range(1, 40));
    EXPECT_EQ(scene.sim.columnsStarted, 2u);
    EXPECT_EQ(scene.sim.blocksStarted, 40u);
    EXPECT_EQ(scene.sim.columnsLanded, 2u);
    EXPECT_EQ(scene.sim.columnsCrumbled, 0u);
    EXPECT_EQ(scene.sounds, 2);
    // 40 cells lifted to air and 40 written back, every one reported.
    int sandChanges = 0;
    for (const BlockChange& change : scene.changes) sandChanges += change.id == blocks::kSand ? 1 : 0;
    EXPECT_EQ(scene.changes.size(), 80u);
    EXPECT_EQ(sandChanges, 40);
}

// Sand in rows 20 to 51 and gravel in rows 52 to 59 are both in the air when the landing is
// forced, so neither may be lost and their order must hold.
TEST(FallingBlocks, LandingColumnsAtSaveTimeKeepsEveryBlock)
{
    FallScene scene;
    scene.Stack(19, 1, blocks::kDirt);
    scene.Stack(20, 32);
    scene.Stack(52, 8, blocks::kGravel);
    scene.Edit(19, blocks::kAir);
    // The first frame lifts the sand and a later one the gravel. After 0.2 s both are still far
    // above the floor, 19 rows below the sand's start.
    for (int i = 0; i < 4; ++i) scene.Frame();
    ASSERT_EQ(scene.sim.columns.size(), 2u);
    ASSERT_TRUE(scene.RowsOf(blocks::kSand).empty());
    ASSERT_TRUE(scene.RowsOf(blocks::kGravel).empty());
    // The upper column listed first must still land on the lower one.
    std::swap(scene.sim.columns[0], scene.sim.columns[1]);
    // Drops the changes from the lifting, so that the count of 40 below covers the landing alone.
    scene.changes.clear();

    // The return value counts blocks, not columns: 32 + 8. No effects are passed in, which is why
    // no sound is heard.
    EXPECT_EQ(LandColumnsInFlight(scene.sim, scene.world, scene.changes), 40u);
    EXPECT_EQ(scene.RowsOf(blocks::kSand), Range(1, 32));
    EXPECT_EQ(scene.RowsOf(blocks::kGravel), Range(33, 8));
    EXPECT_TRUE(scene.sim.columns.empty());
    EXPECT_EQ(scene.changes.size(), 40u);
    EXPECT_EQ(scene.sim.writtenPositions.size(), 40u);
    EXPECT_EQ(scene.sim.columnsLanded, 2u);
    EXPECT_EQ(scene.sim.columnsCrumbled, 0u);
    EXPECT_EQ(scene.sounds, 0);
}

// Whatever lies under a three-block stack, the fall and the save-time landing put it on the
// same rows.
struct LandingCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    std::string name;
    // Prepares the cells below the stack. It runs before the dirt and the sand are placed, on a
    // scene that has just the stone floor.
    std::function<void(FallScene&)> below;
    // The row of the lowest of the three sand blocks; the other two lie directly above it.
    std::int32_t landingRow;
    // The rows that still hold water afterwards, in ascending order.
    std::vector<std::int32_t> waterLeft;
};

class FallingBlocksLanding : public ::testing::TestWithParam<LandingCase> {};

TEST_P(FallingBlocksLanding, LandsOnTheNextSupportByFallOrAtSave)
{
    // Both ways of landing start from a fresh scene, so the second pass can't rest on blocks left
    // by the first.
    for (const bool atSave : {false, true}) {
        SCOPED_TRACE(atSave ? "landed at save" : "fallen");
        FallScene scene;
        GetParam().below(scene);
        scene.Stack(30, 1, blocks::kDirt);
        scene.Stack(31, 3);
        scene.Edit(30, blocks::kAir);
        // One frame lifts rows 31 to 33 into a column. From here the two ways part: either the
        // column is put down at once or it falls to its end.
        scene.Frame();
        ASSERT_EQ(scene.sim.columns.size(), 1u);
        if (atSave) {
            EXPECT_EQ(LandColumnsInFlight(scene.sim, scene.world, scene.changes), 3u);
        } else {
            scene.Settle();
        }
        EXPECT_EQ(scene.RowsOf(blocks::kSand), Range(GetParam().landingRow, 3));
        EXPECT_EQ(scene.RowsOf(blocks::kWater), GetParam().waterLeft);
        EXPECT_EQ(scene.sim.columnsCrumbled, 0u);
    }
}

// In the water case rows 1 to 5 are flooded; the sand takes rows 1 to 3 and water stays in 4 and
// 5, neither pushed up nor drained.
INSTANTIATE_TEST_SUITE_P(
    Cases, FallingBlocksLanding,
    ::testing::Values(
        LandingCase{"OntoTheFloor", [](FallScene&) {}, 1, {}},
        LandingCase{"ThroughWaterReplacingIt", [](FallScene& s) { s.Stack(1, 5, blocks::kWater); }, 1, {4, 5}},
        LandingCase{"ThroughFlareAndFire",
                    [](FallScene& s) {
                        s.Stack(1, 1, blocks::kFlare);
                        s.Stack(2, 1, blocks::kFire);
                    },
                    1,
                    {}},
        LandingCase{"OverTallGrass", [](FallScene& s) { s.Stack(1, 1, blocks::kTallGrass); }, 1, {}},
        LandingCase{"OnTopOfAFurniturePiece",
                    [](FallScene& s) {
                        PlacedFurniture piece;
                        piece.x = kX;
                        piece.y = 4;
                        piece.z = kZ;
                        piece.item = 3;
                        // The piece covers rows 4 and 5, so the first free row above it is 6.
                        piece.height = 2;
                        // A failed ASSERT here leaves the lambda and not the test, which would go
                        // on without the piece.
                        ASSERT_TRUE(s.world.marks.pieceStore.Place(piece));
                    },
                    6,
                    {}},
        LandingCase{"OnAnUnloadedSection",
                    [](FallScene& s) {
                        // Without the stone the column falls past row 0. Row -33 lies in the slot
                        // marked as not ready, so row -32 just above it doesn't count as loaded
                        // either, and the sand stops with its lowest block at -31.
                        PutBlock(s.world, kX, 0, kZ, blocks::kAir);
                        // A row counts as loaded when its section and the one below are.
                        s.world.blocks.columns.at(ColumnKey(0, 0)).slots[SlotOfY(-33)].ready = 0;
                    },
                    -31,
                    {}}),
    [](const ::testing::TestParamInfo<LandingCase>& info) { return info.param.name; });

TEST(FallingBlocks, AColumnDoesNotStartOnAPieceNorOverUnloadedGround)
{
    FallScene scene;
    PlacedFurniture piece;
    piece.x = kX;
    piece.y = 4;
    piece.z = kZ;
    piece.item = 3;
    ASSERT_TRUE(scene.world.marks.pieceStore.Place(piece));
    scene.Stack(5, 2, blocks::kGravel);
    // Called directly instead of through the queue, so that the refusal shows in the return value.
    EXPECT_FALSE(StartFallingColumn(scene.sim, scene.world, kX, 5, kZ, scene.changes));

    scene.Stack(32, 1, blocks::kGravel);  // over air in a section that is not loaded
    scene.world.blocks.columns.at(ColumnKey(0, 0)).slots[SlotOfY(31)].ready = 0;
    // Row 31 reads as air but its section is not ready, so it can't be taken for free space. A
    // refused start must leave the blocks and the list of changes untouched, as the checks below
    // confirm.
    EXPECT_FALSE(StartFallingColumn(scene.sim, scene.world, kX, 32, kZ, scene.changes));

    EXPECT_TRUE(scene.sim.columns.empty());
    EXPECT_TRUE(scene.changes.empty());
    EXPECT_EQ(scene.RowsOf(blocks::kGravel), (std::vector<std::int32_t>{5, 6, 32}));
}

// The player stands at the spot where the column would come to rest. The column breaks up there
// instead of being written into him, so no sand is left and it counts as crumbled, not landed.
TEST(FallingBlocks, AColumnLandingOnAStandingPlayerCrumblesAfterHittingHim)
{
    FallScene scene;
    scene.Stack(20, 1, blocks::kDirt);
    scene.Stack(21, 6);
    const Vector3 feet(kX + 0.5f, 1.0f, kZ + 0.5f);
    scene.bodies = {feet};
    scene.Edit(20, blocks::kAir);
    std::uint32_t hits = 0;
    // No column exists before the first frame, so frame 0 is let through; after that the loop ends
    // when the column is gone. Hits are counted after each frame because they are taken from
    // columns still in flight.
    for (int frame = 0; frame < 1000 && (scene.sim.columns.empty() == false || frame == 0); ++frame) {
        scene.Frame();
        hits += CountHitsOnPlayer(scene.sim, feet, 0.3f, 1.8f);
    }
    EXPECT_EQ(hits, kMaxHitsPerColumn);  // once, at most 4 of the 6 blocks
    // This counter goes up once for a column that hits, while the return value counts the blocks
    // that struck.
    EXPECT_EQ(scene.sim.hitsOnLocalPlayer, 1u);
    EXPECT_TRUE(scene.RowsOf(blocks::kSand).empty());
    EXPECT_EQ(scene.sim.columnsCrumbled, 1u);
    EXPECT_EQ(scene.sim.columnsLanded, 0u);
    EXPECT_EQ(scene.particles.particles.size(), 6u + 10u);  // the landing dust and the crumble
}

TEST(FallingBlocks, OnlyAFastColumnHitsThePlayerAndOnlyOnce)
{
    FallingBlockSimulation sim;
    FallingColumn column;
    column.x = kX;
    column.z = kZ;
    // The two blocks span 1.5 to 3.5 and the player 1.0 to 2.8, so both overlap him and a hit
    // counts 2.
    column.y = 1.5f;
    column.blocks = {blocks::kSand, blocks::kGravel};
    column.speed = 1.9f;
    sim.columns.push_back(column);
    const Vector3 feet(kX + 0.5f, 1.0f, kZ + 0.5f);
    EXPECT_EQ(CountHitsOnPlayer(sim, feet, 0.3f, 1.8f), 0u);
    // The speed limit is inclusive: 1.9 does nothing and 2.0 hits.
    sim.columns[0].speed = 2.0f;
    // The body spans x 6.1 to 6.7 and the column ends at 6. This miss must not use up the column's
    // single hit, since the next call still expects one.
    EXPECT_EQ(CountHitsOnPlayer(sim, {kX + 1.4f, 1.0f, kZ + 0.5f}, 0.3f, 1.8f), 0u);  // beside it
    EXPECT_EQ(CountHitsOnPlayer(sim, feet, 0.3f, 1.8f), 2u);
    EXPECT_EQ(CountHitsOnPlayer(sim, feet, 0.3f, 1.8f), 0u);
    EXPECT_EQ(sim.hitsOnLocalPlayer, 1u);
}

TEST(FallingBlocks, APlantBreaksToAirOrWater)
{
    // Each row gives the plant, the block that replaces the dirt under it, and what is left in the
    // plant's own cell. Fire below is no support either, but the mushroom's cell turns to air and
    // not to fire.
    for (const auto& [plant, ground, left] : {std::tuple{blocks::kFlowerRed, blocks::kAir, blocks::kAir},
                                              std::tuple{blocks::kKelp, blocks::kWater, blocks::kWater},
                                              std::tuple{blocks::kMushroomBrown, blocks::kFire, blocks::kAir}}) {
        SCOPED_TRACE(static_cast<int>(plant));
        FallScene scene;
        scene.Stack(1, 1, blocks::kDirt);
        scene.Stack(2, 1, plant);
        scene.Edit(1, ground);
        scene.Frame();
        EXPECT_EQ(scene.world.GetBlock(kX, 2, kZ), left);
        EXPECT_EQ(scene.sim.plantsBroken, 1u);
        // The edit of the ground is not in the list; it holds what the simulation itself wrote.
        ASSERT_EQ(scene.changes.size(), 1u);
        EXPECT_EQ(scene.changes[0].id, left);
        ASSERT_EQ(scene.particles.particles.size(), 3u);
        EXPECT_EQ(scene.particles.particles[0].block, plant);
    }
}

// A guest gets the lifted stack as three separate changes from sand to air. The calls for rows 10,
// 11 and 12 must join into one column, otherwise three would fall with three sounds.
TEST(FallingBlocks, AGuestShowsTheHostsLiftedStackAsOneColumnAndWritesNothing)
{
    FallScene guest;
    guest.Stack(10, 3);
    // The host's changes arrive bottom up, each written before the call.
    for (std::int32_t y = 10; y < 13; ++y) {
        guest.world.SetBlockQuiet(kX, y, kZ, blocks::kAir, nullptr);
        OnRemoteBlockChange(guest.sim, guest.world, {kX, y, kZ}, blocks::kSand, blocks::kAir);
    }
    ASSERT_EQ(guest.sim.columns.size(), 1u);
    EXPECT_EQ(guest.sim.columns[0].blocks.size(), 3u);
    EXPECT_EQ(guest.sim.columns[0].guestVisual, 1);
    EXPECT_EQ(guest.sim.columnsSeenAsGuest, 1u);

    // The visual column ends with the same sound and dust as a real one, but it writes no block
    // and reports no change, so columnsLanded stays at 0.
    guest.Settle(false);
    EXPECT_EQ(guest.sounds, 1);
    EXPECT_EQ(guest.particles.particles.size(), 6u);
    EXPECT_EQ(guest.particles.particles[0].block, blocks::kSand);
    EXPECT_TRUE(guest.RowsOf(blocks::kSand).empty());
    EXPECT_TRUE(guest.changes.empty());
    EXPECT_EQ(guest.sim.columnsLanded, 0u);
}

TEST(FallingBlocks, AColumnFallsForTwelveSecondsAtMost)
{
    FallScene scene;
    const std::int32_t x = kX + 1;  // beside the floor: air down to the bottom of the world
    PutBlock(scene.world, x, 300, kZ, blocks::kSand);
    // Edit works on the scene's own x, so the check is queued by hand here.
    QueueColumnCheck(scene.sim, x, 300, kZ);
    const int frames = scene.Settle();
    // 12 s of 0.05 s steps; the column has not reached the bottom of the world by then.
    EXPECT_NEAR(frames, 241, 1);
    std::vector<std::int32_t> rows;
    // RowsOf would miss this block, because it reads another x and stops at row -100. The sand
    // ends some 450 rows below its start at 300, and when the time is up it is written where it is
    // instead of vanishing.
    for (std::int32_t y = kMinBlockY; y <= kMaxBlockY; ++y)
        if (scene.world.GetBlock(x, y, kZ) == blocks::kSand) rows.push_back(y);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_GT(rows[0], -160);
    EXPECT_LT(rows[0], -140);
    EXPECT_EQ(scene.sim.columnsLanded, 1u);
}

TEST(FallingBlocks, ChecksAreQueuedOnceInRangeAndUpToTheCap)
{
    FallingBlockSimulation sim;
    QueueColumnCheck(sim, 1, 2, 3);
    QueueColumnCheck(sim, 1, 2, 3);
    // Rows just outside the world at either end are dropped without a trace.
    QueueColumnCheck(sim, 1, kMaxBlockY + 1, 3);
    QueueColumnCheck(sim, 1, kMinBlockY - 1, 3);
    EXPECT_EQ(sim.columnChecks, std::vector<CellKey>{MakeCellKey(1, 2, 3)});
    // The 3000 positions all differ, so it is the cap that stops the queue and not the duplicate
    // test. The set must stay as large as the list: a position refused by the cap but kept in the
    // set could not be queued later.
    for (std::int32_t i = 0; i < 3000; ++i) QueuePlantCheck(sim, -i, 0, i);
    EXPECT_EQ(sim.plantChecks.size(), kMaxQueuedFallChecks);
    EXPECT_EQ(sim.plantChecked.size(), kMaxQueuedFallChecks);
}

TEST(FallingBlocks, CellKeysRoundTripAcrossTheirRange)
{
    for (const Vector3i& p : {Vector3i{0, 0, 0}, Vector3i{-1, kMinBlockY, 1}, Vector3i{1048575, kMaxBlockY, -1048576},
                              Vector3i{-1048576, -5, 1048575}}) {
        const CellKey key = MakeCellKey(p.x, p.y, p.z);
        // The horizontal range is -1048576 to 1048575, which takes 21 bits for each axis; with 10
        // bits for the row a key fills 52 bits, and those above stay zero.
        EXPECT_EQ(DecodeCellKey(key), p);
        EXPECT_EQ(key >> 52, 0u);
    }
    // Coordinates are shifted to start at zero before packing: horizontal 0 becomes 1048576 and
    // row -448 becomes 0, so the lowest ten bits are empty here.
    EXPECT_EQ(MakeCellKey(0, -448, 0), (std::uint64_t{1048576} << 31) | (std::uint64_t{1048576} << 10));
}

TEST(FallingBlocks, DrawsTheNearColumnsInOneDrawPerMaterial)
{
    FallingBlockSimulation sim;
    InstancedDrawRecorder device;
    const SingleBlockMesher mesher = [](BlockId id) {
        MeshData data;
        // The mesh gets as many vertices as the block's id, and that number is what the mesh of a
        // recorded draw is compared with below.
        data.vertices.resize(id);
        data.indices = {0, 1, 2};
        return data;
    };
    FallingColumn near;
    near.x = 10;
    near.z = -4;
    near.y = 20.5f;
    near.blocks = {blocks::kSand, blocks::kGravel, blocks::kSand};
    FallingColumn far = near;
    far.x = 10 + 193;  // 193 blocks away; 192 would still be drawn
    sim.columns.push_back(near);
    sim.columns.push_back(far);

    const Vector3 camera(10.5f, 90.0f, -3.5f);
    DrawFallingBlocks(sim, &device, camera, mesher);
    DrawFallingBlocks(sim, &device, camera, mesher);
    // The second call reuses both meshes, yet it draws again: two calls with two materials give
    // four draws.
    EXPECT_EQ(device.meshesCreated, 2);
    ASSERT_EQ(device.draws.size(), 4u);
    for (const InstancedDraw& draw : device.draws) {
        EXPECT_EQ(draw.sway, 0.0f);
    }
    EXPECT_EQ(device.draws[0].mesh, blocks::kSand);
    ASSERT_EQ(device.draws[0].instances.size(), 2u);
    // The second sand instance is the column's third block, at 20.5 + 2. A block is drawn 0.998
    // wide and moved by 0.001, which leaves the same small gap on both sides of its cell.
    EXPECT_FLOAT_EQ(device.draws[0].instances[1].x, 10.001f);
    EXPECT_FLOAT_EQ(device.draws[0].instances[1].y, 22.501f);
    EXPECT_FLOAT_EQ(device.draws[0].instances[1].z, -3.999f);
    EXPECT_FLOAT_EQ(device.draws[0].instances[1].w, 0.998f);
    EXPECT_EQ(device.draws[1].mesh, blocks::kGravel);
    EXPECT_EQ(device.draws[1].instances.size(), 1u);
}

// After a backend switch the old device's meshes are gone: freeing them leaves nothing
// behind, and the next draw makes both again on the new device.
TEST(FallingBlocks, FreedMeshesAreMadeAgainByTheNextDraw)
{
    FallingBlockSimulation sim;
    const SingleBlockMesher mesher = [](BlockId id) {
        MeshData data;
        data.vertices.resize(id);
        data.indices = {0, 1, 2};
        return data;
    };
    FallingColumn column;
    column.y = 20.0f;
    // Sand alone still makes both meshes, hence two created and two destroyed, but gravel has no
    // instances and so gets no draw.
    column.blocks = {blocks::kSand};
    sim.columns.push_back(column);
    InstancedDrawRecorder oldDevice;
    DrawFallingBlocks(sim, &oldDevice, {}, mesher);
    DestroyFallingBlockMeshes(sim, &oldDevice);
    EXPECT_EQ(oldDevice.meshesDestroyed, 2);
    // An index count of zero marks a mesh as not made, which is what lets the next draw create it.
    EXPECT_EQ(sim.sandMesh.indexCount, 0u);
    EXPECT_EQ(sim.gravelMesh.indexCount, 0u);

    InstancedDrawRecorder newDevice;
    DrawFallingBlocks(sim, &newDevice, {}, mesher);
    EXPECT_EQ(newDevice.meshesCreated, 2);
    ASSERT_EQ(newDevice.draws.size(), 1u);
    EXPECT_EQ(newDevice.draws[0].mesh, blocks::kSand);
}

}  // namespace
