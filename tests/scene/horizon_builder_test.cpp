/*
 * Takes a HorizonBuilder through its cycle: a frame requests tiles, they are built, accepted as
 * meshes, drawn and released. Where no worker runs, the test plays its part: it builds the pending
 * tiles itself, stamps them with the builder's epoch and hands them to AcceptHorizonTiles, so the
 * outcome does not depend on timing. The queue and the results are shared with the worker under
 * the builder's mutex. A device that keeps track of live meshes shows whether each one is
 * destroyed again.
 */
#include "scene/horizon_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <vector>

#include "support/mesh_tracking_device.h"

namespace {

// Flat grass land at one height.
class FlatTerrain : public HorizonTerrain {
public:
    // Ignores the position, so equal requests give equal tiles wherever they lie.
    HorizonColumnSample Sample(std::int32_t, std::int32_t, std::int32_t) override
    {
        HorizonColumnSample s;
        s.height = 70;
        s.baseBiome = 2;
        s.biome = 2;
        return s;
    }
    HorizonSurface ChooseSurface(std::int32_t, const HorizonColumnSample&, std::int32_t, std::int32_t, std::int32_t,
                                 std::int32_t) override
    {
        return {1, 2};
    }
};

// Returns a copy made under the lock, so a test can walk through it while a worker takes requests
// from the real queue.
std::vector<HorizonTileRequest> QueueOf(HorizonBuilder& builder)
{
    std::lock_guard<std::mutex> lock(builder.mutex);
    return builder.queue;
}

// A builder whose hole and pending set are filled as a frame would, without a worker.
void WantTilesAround(HorizonBuilder& builder, const Vector3& player, float a, float b,
                     IRenderDevice* device = nullptr)
{
    // The hole is centred on the 32-block column the player stands in: x 300 gives floor(9.375) =
    // 9 and a centre of 304. For z -40, floor gives -2 and a centre of -48, where cutting off the
    // fraction would pick the wrong column.
    builder.holeX = (std::floor(player.x / 32.0f) + 0.5f) * 32.0f;
    builder.holeZ = (std::floor(player.z / 32.0f) + 0.5f) * 32.0f;
    // An a of 232 leaves a hole of 208. It is set before the request so that the tiles are chosen
    // around the new hole.
    builder.holeRadius = a - 24.0f;
    RequestHorizonTiles(builder, player, b, device);
}

TEST(HorizonBuilder, StartsAndStopsCleanAndRestartsOnlyForOtherParameters)
{
    // Atomic because the callbacks run on the worker while the test reads from its own thread.
    // Both counters are declared before the builder, so they outlive any worker it still has.
    std::atomic<int> lowered{0};
    std::atomic<std::uint32_t> seedSeen{0};
    HorizonBuilder builder;
    builder.lowerThreadPriority = [&] { lowered.fetch_add(1); };
    builder.makeTerrain = [&](const HorizonGeneration& g) {
        seedSeen.store(g.seed);
        return std::make_unique<FlatTerrain>();
    };
    EXPECT_EQ(builder.epoch, 1);

    StartHorizonBuilder(builder, {0, 1234, 10, -20, 1500.0f});
    EXPECT_TRUE(builder.worker.joinable());
    // Each real start raises the epoch by one, which lets tiles of an earlier worker be told apart
    // and refused.
    EXPECT_EQ(builder.epoch, 2);
    // Only the cradle radius differs: nothing restarts.
    StartHorizonBuilder(builder, {0, 1234, 10, -20, 900.0f});
    EXPECT_EQ(builder.epoch, 2);
    // Another seed restarts the worker in a new epoch.
    StartHorizonBuilder(builder, {0, 99, 10, -20, 1500.0f});
    EXPECT_EQ(builder.epoch, 3);
    StopHorizonBuilder(builder);
    EXPECT_FALSE(builder.worker.joinable());
    // Read after the stop, when no worker is left to change it. Three start calls made only two
    // workers.
    EXPECT_EQ(lowered.load(), 2);  // each worker lowered its own priority
    EXPECT_EQ(seedSeen.load(), 99u);
    StopHorizonBuilder(builder);  // a second stop does nothing

    // A builder destroyed while running stops its worker.
    HorizonBuilder running;
    running.makeTerrain = [](const HorizonGeneration&) { return std::make_unique<FlatTerrain>(); };
    StartHorizonBuilder(running, {});
}

TEST(HorizonBuilder, QueueHoldsTheWantedTilesFarthestFirst)
{
    HorizonBuilder builder;
    const Vector3 player(300.0f, 80.0f, -40.0f);
    WantTilesAround(builder, player, 232.0f, 1232.0f);
    const std::vector<HorizonTileRequest> queue = QueueOf(builder);
    ASSERT_FALSE(queue.empty());
    // The key check at the end would not notice a pending tile that was never queued, so the sizes
    // must match too.
    EXPECT_EQ(queue.size(), builder.pending.size());
    for (std::size_t i = 1; i < queue.size(); ++i) {
        // Nearest last puts the next tile to build at the end of the vector, where removal is
        // cheap. Tiles at the same distance may come in either order.
        EXPECT_GE(RequestDistance(player, queue[i - 1]), RequestDistance(player, queue[i]));
    }
    for (const HorizonTileRequest& r : queue) EXPECT_TRUE(builder.pending.contains(r.Key()));
}

TEST(HorizonBuilder, AcceptsOnlyPendingTilesOfTheCurrentEpochAndReleasesEveryMesh)
{
    HorizonBuilder builder;
    MeshTrackingDevice device;
    FlatTerrain terrain;
    const Vector3 player(16.0f, 80.0f, 16.0f);
    WantTilesAround(builder, player, 232.0f, 732.0f);
    ASSERT_GE(builder.pending.size(), 3u);

    auto it = builder.pending.begin();
    // Copied, not referenced, because accepting a tile erases its entry from pending.
    const HorizonTileRequest first = it->second;
    const HorizonTileRequest second = (++it)->second;
    std::vector<HorizonTile> results;
    results.push_back(BuildHorizonTile(terrain, first));
    results.back().epoch = builder.epoch;
    results.push_back(BuildHorizonTile(terrain, second));
    // This tile is pending but of an older epoch, while the stranger below has the right epoch but
    // was never pending. Each of the two can therefore be refused for one reason only.
    results.back().epoch = builder.epoch - 1;  // stale
    HorizonTile stranger = BuildHorizonTile(terrain, HorizonTileRequest{0, 900, 900});
    stranger.epoch = builder.epoch;  // never asked for
    results.push_back(std::move(stranger));
    AcceptHorizonTiles(builder, std::move(results), builder.epoch, &device);

    ASSERT_EQ(builder.drawn.size(), 1u);
    const DrawnHorizonTile& tile = builder.drawn.at(first.Key());
    EXPECT_FALSE(builder.pending.contains(first.Key()));
    // A refused stale tile stays pending, so it is still awaited in the current epoch.
    EXPECT_TRUE(builder.pending.contains(second.Key()));
    // A tile is 32 cells wide, so a step of 4 makes it 128 blocks.
    EXPECT_EQ(tile.side, 32.0f * tile.step);
    ASSERT_EQ(tile.meshes.size(), tile.meshY.size());
    EXPECT_FALSE(tile.meshes.empty());
    EXPECT_EQ(tile.meshY[0], tile.baseY);
    EXPECT_EQ(device.liveMeshes.size(), tile.meshes.size());

    // The same tile arriving again replaces the old meshes instead of leaking them.
    builder.pending.emplace(first.Key(), first);
    // Accepting the tile took its key out of pending; without the entry put back above, the second
    // arrival would be refused as a stranger.
    std::vector<HorizonTile> again;
    again.push_back(BuildHorizonTile(terrain, first));
    again.back().epoch = builder.epoch;
    AcceptHorizonTiles(builder, std::move(again), builder.epoch, &device);
    // Looked up again instead of through tile, as the accept may have replaced the entry.
    EXPECT_EQ(device.liveMeshes.size(), builder.drawn.at(first.Key()).meshes.size());

    ReleaseHorizonTiles(builder, &device);
    EXPECT_TRUE(device.liveMeshes.empty());
    EXPECT_TRUE(builder.drawn.empty());
    EXPECT_TRUE(builder.pending.empty());
}

TEST(HorizonBuilder, OldTileStaysUntilItsReplacementsArrive)
{
    HorizonBuilder builder;
    MeshTrackingDevice device;
    FlatTerrain terrain;
    // A coarse tile drawn far away from the first place.
    const Vector3 far(5000.0f, 80.0f, 16.0f);
    // The wanted area reaches down to x 5000 - 4232 = 768, far enough to take in a coarse tile at
    // the origin.
    WantTilesAround(builder, far, 232.0f, 4232.0f);
    HorizonTileRequest coarse{};
    bool found = false;
    for (const auto& [key, r] : builder.pending) {
        if (r.lod == 3 && r.tileX == 0 && r.tileZ == 0) {
            coarse = r;
            found = true;
        }
    }
    ASSERT_TRUE(found);
    std::vector<HorizonTile> results;
    results.push_back(BuildHorizonTile(terrain, coarse));
    results.back().epoch = builder.epoch;
    AcceptHorizonTiles(builder, std::move(results), builder.epoch, &device);
    ASSERT_TRUE(builder.drawn.contains(coarse.Key()));

    // The player comes near: finer tiles are wanted over the coarse one, which stays meanwhile.
    const Vector3 near(16.0f, 80.0f, 16.0f);
    // The device is passed from here on, because a request can now drop drawn tiles and their
    // meshes must be destroyed with them.
    WantTilesAround(builder, near, 232.0f, 4232.0f, &device);
    EXPECT_TRUE(builder.drawn.contains(coarse.Key()));

    // Once nothing pending overlaps it, it goes with its meshes.
    std::vector<HorizonTile> fine;
    // All tiles are built before any is accepted, since accepting erases from the map this loop
    // walks.
    for (const auto& [key, r] : builder.pending) {
        fine.push_back(BuildHorizonTile(terrain, r));
        fine.back().epoch = builder.epoch;
    }
    AcceptHorizonTiles(builder, std::move(fine), builder.epoch, &device);
    EXPECT_TRUE(builder.pending.empty());
    // Another request, as the next frame would make, now finds nothing pending over the coarse
    // tile.
    WantTilesAround(builder, near, 232.0f, 4232.0f, &device);
    EXPECT_FALSE(builder.drawn.contains(coarse.Key()));
    ReleaseHorizonTiles(builder, &device);
    EXPECT_TRUE(device.liveMeshes.empty());
}

TEST(HorizonBuilder, SwitchedOffOrStoppedReleasesEverything)
{
    HorizonBuilder builder;
    MeshTrackingDevice device;
    FlatTerrain terrain;
    WantTilesAround(builder, Vector3(16.0f, 80.0f, 16.0f), 232.0f, 1232.0f);
    // One drawn tile with meshes gives the switch-off something to release.
    const HorizonTileRequest r = builder.pending.begin()->second;
    std::vector<HorizonTile> results;
    results.push_back(BuildHorizonTile(terrain, r));
    results.back().epoch = builder.epoch;
    AcceptHorizonTiles(builder, std::move(results), builder.epoch, &device);
    ASSERT_FALSE(device.liveMeshes.empty());

    // No worker runs: the frame releases the tiles and empties the queue.
    ScheduleHorizonTiles(builder, Vector3(16.0f, 80.0f, 16.0f), 232.0f, 1232.0f, &device);
    EXPECT_TRUE(device.liveMeshes.empty());
    EXPECT_TRUE(builder.drawn.empty());
    EXPECT_TRUE(builder.pending.empty());
    EXPECT_TRUE(QueueOf(builder).empty());

    // With the worker running, a horizon no farther than the loaded world switches it off too.
    builder.makeTerrain = [](const HorizonGeneration&) { return std::make_unique<FlatTerrain>(); };
    StartHorizonBuilder(builder, {0, 5, 0, 0, 0.0f});
    ScheduleHorizonTiles(builder, Vector3(16.0f, 80.0f, 16.0f), 232.0f, 1232.0f, &device);
    // The same radii emptied everything a moment ago, so it was the missing worker that did it and
    // not the distances.
    EXPECT_FALSE(builder.pending.empty());
    // With both radii 0 there is no band left between the loaded world and the horizon.
    ScheduleHorizonTiles(builder, Vector3(16.0f, 80.0f, 16.0f), 0.0f, 0.0f, &device);
    EXPECT_TRUE(builder.pending.empty());
    EXPECT_TRUE(builder.drawn.empty());
    EXPECT_TRUE(QueueOf(builder).empty());
    StopHorizonBuilder(builder);
    ReleaseHorizonTiles(builder, &device);
    EXPECT_TRUE(device.liveMeshes.empty());
}

}  // namespace

namespace {

// Records the draws of chunk meshes on top of the mesh bookkeeping.
class DrawRecordingDevice : public MeshTrackingDevice {
public:
    struct Draw {
        // The tile's low corner, not its centre; the test adds half a side to get there.
        Vector3 position;
        float scale = 0.0f;
    };
    std::vector<Draw> draws;
    void DrawChunkMesh(const GpuMesh&, const Vector3& position, float scale) override
    {
        draws.push_back({position, scale});
    }
};

TEST(HorizonBuilder, DrawsVisibleTilesNearestFirstScaledByTheirStep)
{
    HorizonBuilder builder;
    DrawRecordingDevice device;
    FlatTerrain terrain;
    const Vector3 player(16.0f, 80.0f, 16.0f);
    WantTilesAround(builder, player, 232.0f, 1232.0f, &device);
    std::vector<HorizonTile> results;
    for (const auto& [key, r] : builder.pending) {
        results.push_back(BuildHorizonTile(terrain, r));
        results.back().epoch = builder.epoch;
    }
    AcceptHorizonTiles(builder, std::move(results), builder.epoch, &device);
    // Counted per mesh because one tile may hold several, each with a draw of its own.
    std::size_t meshes = 0;
    for (const auto& [key, t] : builder.drawn) meshes += t.meshes.size();
    ASSERT_GT(meshes, 4u);

    // A view that takes in the whole area: every mesh is drawn once, nearest tile first.
    DrawHorizonTiles(builder, &device, ScaleMatrix4(1.0e-5f), player);
    // At a scale of 1e-5, a corner 2000 blocks away lands at 0.02, well within the clip limit of
    // 1, so no tile is culled sideways.
    ASSERT_EQ(device.draws.size(), meshes);
    // Below any squared distance, so the first draw passes.
    float previous = -1.0f;
    for (const DrawRecordingDevice::Draw& d : device.draws) {
        const float side = 32.0f * d.scale;
        const float dx = d.position.x + side * 0.5f - player.x;
        const float dz = d.position.z + side * 0.5f - player.z;
        // Measured to the tile's centre: a scale of 8 gives a side of 256 and a centre 128 from
        // the corner. Meshes of one tile tie, so equal distances are allowed.
        EXPECT_GE(dx * dx + dz * dz, previous);
        previous = dx * dx + dz * dz;
        EXPECT_TRUE(d.scale == 4.0f || d.scale == 8.0f || d.scale == 16.0f || d.scale == 32.0f);
    }

    // A view that looks away from every tile draws nothing.
    device.draws.clear();
    // Moves every tile a million blocks along x while w stays 1, far past the right edge of the
    // view.
    DrawHorizonTiles(builder, &device, TranslationMatrix4(Vector3(1.0e6f, 0.0f, 0.0f)), player);
    EXPECT_TRUE(device.draws.empty());
    ReleaseHorizonTiles(builder, &device);
    EXPECT_TRUE(device.liveMeshes.empty());
}

// Tells the test once the worker has begun sampling a tile.
class SignallingTerrain : public FlatTerrain {
public:
    // Keeps only a reference, so the promise must outlive the terrain and the worker that uses it.
    explicit SignallingTerrain(std::promise<void>& started) : started_(started) {}
    HorizonColumnSample Sample(std::int32_t x, std::int32_t z, std::int32_t cell) override
    {
        // A promise takes one value and throws on a second, but Sample runs for many columns, so
        // only the first call signals. The flag belongs to this terrain; a second terrain on the
        // same promise would signal again.
        if (!signalled_) {
            signalled_ = true;
            started_.set_value();
        }
        return FlatTerrain::Sample(x, z, cell);
    }

private:
    std::promise<void>& started_;
    bool signalled_ = false;
};

TEST(HorizonBuilder, WorkerBuildsTheNearestRequestAndFinishesItBeforeStopping)
{
    std::promise<void> started;
    std::future<void> startedSignal = started.get_future();
    HorizonBuilder builder;
    builder.makeTerrain = [&](const HorizonGeneration&) { return std::make_unique<SignallingTerrain>(started); };
    StartHorizonBuilder(builder, {0, 7, 0, 0, 0.0f});
    const Vector3 player(16.0f, 80.0f, 16.0f);
    ScheduleHorizonTiles(builder, player, 256.0f, 1256.0f, nullptr);
    float nearestDistance = 1.0e9f;
    // A tile stays pending until it is accepted, so this minimum also counts the one the worker
    // has already taken.
    for (const auto& [key, r] : builder.pending) nearestDistance = std::min(nearestDistance, RequestDistance(player, r));
    // Without this wait the stop could come before the worker took any request, and there would be
    // no result to check.
    startedSignal.wait();
    StopHorizonBuilder(builder);

    std::vector<HorizonTile> results;
    {
        std::lock_guard<std::mutex> lock(builder.mutex);
        results = std::move(builder.results);
        EXPECT_TRUE(builder.queue.empty());
    }
    // The tile in progress was handed back; the worker may have begun one more before the stop.
    ASSERT_GE(results.size(), 1u);
    // Saved now because results is moved away below.
    const std::uint64_t first = results[0].key;
    ASSERT_TRUE(builder.pending.contains(first));
    // Compares distances, not keys, since several tiles around the player can be equally near.
    // Both values come from the same function and inputs, so they can match exactly.
    EXPECT_EQ(RequestDistance(player, builder.pending.at(first)), nearestDistance);
    EXPECT_EQ(results[0].epoch, builder.epoch);
    // Without a device the tile still counts as drawn and leaves pending, but no mesh is made.
    AcceptHorizonTiles(builder, std::move(results), builder.epoch, nullptr);
    EXPECT_TRUE(builder.drawn.contains(first));
    EXPECT_TRUE(builder.drawn.at(first).meshes.empty());  // no device, no meshes
}

}  // namespace
