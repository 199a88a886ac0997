/*
 * Checks the two ends of a World's life: what its constructor passes to the column generator and
 * the worker pool, and what UnloadAllColumns releases. For the first, a factory in the bindings
 * hands out sources that write what they are told into a shared log. For the second, a tracking
 * device keeps the set of live meshes, so a mesh that was not released stays visible in it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <vector>

#include "support/mesh_tracking_device.h"
#include "world/mesh_uploads.h"
#include "world/world.h"
#include "world/world_drawing.h"
#include "world_fixture.h"

namespace {

// The same height is returned for every position, which makes the spawn height predictable.
constexpr std::int32_t kSampleHeight = 70;

struct SpawnArea {
    std::int32_t x;
    std::int32_t z;
    float cradleBlocks;
};

// What a generator built by the World's factory was told.
struct SourceLog {
    // Held by the factory and by each source while they add to the lists, so that calls from
    // several threads could not corrupt them.
    std::mutex mutex;
    std::vector<GenerationParams> built;
    std::vector<SpawnArea> spawnAreas;
};

// Generates nothing and leaves the sections as they are; only the terrain sample and the spawn
// area matter here. It keeps a reference to the log, so the log has to outlive every source and
// the World that owns it.
class LoggingSource : public ColumnSource {
public:
    explicit LoggingSource(SourceLog& log) : log_(log) {}
    void GenerateColumn(std::int32_t, std::int32_t, const std::array<ChunkSection*, kColumnSlotCount>&) override {}
    TerrainSample SampleTerrain(std::int32_t, std::int32_t) override { return {kSampleHeight, 2, 0.0f, 0.0f}; }
    SpawnSearchShape SpawnShape() const override { return {}; }
    void SetSpawnArea(std::int32_t x, std::int32_t z, float cradleBlocks) override
    {
        std::lock_guard<std::mutex> lock(log_.mutex);
        log_.spawnAreas.push_back({x, z, cradleBlocks});
    }

private:
    SourceLog& log_;
};

TEST(WorldConstruction, EveryGeneratorGetsTheFlavourSpawnAndCradle)
{
    for (const std::uint8_t classic : {std::uint8_t{0}, std::uint8_t{1}}) {
        SourceLog log;
        DangerBandTable danger;
        // Given in kilometres, while the generator receives blocks: 0.6 * 1000 = 600, at one block
        // to the metre.
        danger.cradleKm = 0.6f;
        WorldBindings bindings;
        bindings.makeColumnSource = [&log](const GenerationParams& params) -> std::unique_ptr<ColumnSource> {
            std::lock_guard<std::mutex> lock(log.mutex);
            log.built.push_back(params);
            return std::make_unique<LoggingSource>(log);
        };
        // The World keeps this pointer and does not copy the table, as the dangerCache check
        // shows, so the table must live as long as the World.
        bindings.dangerBands = &danger;
        // With no workers the only source built is the World's own, which keeps the log at exactly
        // one entry. The pool's parameters are still filled in and can be checked.
        bindings.workerThreads = 0;

        World world(-99, classic, bindings);

        // The World's own generator: the seed and flavour first, the spawn area once it is known.
        ASSERT_EQ(log.built.size(), 1u);
        EXPECT_EQ(log.built[0].seed, -99);
        EXPECT_EQ(log.built[0].classicSurface, classic);
        ASSERT_EQ(log.spawnAreas.size(), 1u);
        // Column (0, 0) covers 0 to 31 on both axes, so (16, 16) is its middle.
        EXPECT_EQ(log.spawnAreas[0].x, 16);
        EXPECT_EQ(log.spawnAreas[0].z, 16);
        EXPECT_FLOAT_EQ(log.spawnAreas[0].cradleBlocks, 600.0f);
        // The spawn point stands one block above the sampled ground: 70 + 1 = 71.
        EXPECT_FLOAT_EQ(world.spawnPoint.y, kSampleHeight + 1.0f);
        EXPECT_EQ(world.zones.dangerCache, &danger);

        // The workers' parameters carry the same.
        EXPECT_TRUE(world.streaming.jobPool.threads.empty());
        EXPECT_EQ(world.streaming.jobPool.params.seed, -99);
        EXPECT_EQ(world.streaming.jobPool.params.spawnX, 16);
        EXPECT_EQ(world.streaming.jobPool.params.spawnZ, 16);
        EXPECT_FLOAT_EQ(world.streaming.jobPool.params.cradleDistance, 600.0f);
        EXPECT_EQ(world.streaming.jobPool.params.classicSurface, classic);
        EXPECT_EQ(world.streaming.jobPool.params.hasHook, 0);
    }
}

MeshData Quad()
{
    MeshData data;
    data.vertices.resize(4);
    data.indices = {0, 1, 2, 0, 2, 3};
    return data;
}

// Runs once with a device and once without. The columns and the pending work must go in both
// cases, but GPU meshes can only be released through a device.
TEST(WorldConstruction, UnloadAllColumnsReleasesThePropMeshesAndForgetsPendingWork)
{
    for (const bool withDevice : {true, false}) {
        World world;
        WorldDrawing drawing;
        MeshTrackingDevice device;
        for (GpuMesh& mesh : drawing.propMeshes) mesh = device.CreateMesh(Quad());
        // Set by hand because the prop meshes were created directly above and not by a draw.
        drawing.propMeshesBuilt = 1;
        world_testing::AddColumn(world, 0, 0, nullptr);
        drawing.sectionMeshes.columns[ColumnKey(0, 0)][14].mesh = device.CreateMesh(Quad());
        drawing.sectionMeshes.columns[ColumnKey(0, 0)][14].meshHalf = device.CreateMesh(Quad());
        drawing.sectionMeshes.columns[ColumnKey(0, 0)][15].meshQuarter = device.CreateMesh(Quad());
        // Naming the key is enough: operator[] inserts an empty parked column.
        world.streaming.parkedColumns[ColumnKey(3, 3)];
        world.streaming.pendingMeshRequests.emplace_back(ColumnKey(0, 0), 14);
        // One mesh for each prop kind plus the full, half and quarter section meshes made above.
        ASSERT_EQ(device.liveMeshes.size(), static_cast<std::size_t>(kPropKindCount) + 3u);

        UnloadAllColumns(world, drawing, withDevice ? &device : nullptr);

        EXPECT_TRUE(world.blocks.columns.empty());
        EXPECT_TRUE(world.streaming.parkedColumns.empty());
        EXPECT_TRUE(world.streaming.pendingMeshRequests.empty());
        if (withDevice) {
            EXPECT_TRUE(device.liveMeshes.empty());
            EXPECT_EQ(drawing.propMeshesBuilt, 0);
            // A zero handle marks the mesh as gone, so a released buffer cannot be drawn or
            // released a second time.
            for (const GpuMesh& mesh : drawing.propMeshes) EXPECT_EQ(mesh.vertexBuffer, 0u);
        } else {
            // Without a device the prop meshes stay for a later release.
            EXPECT_EQ(drawing.propMeshesBuilt, 1);
            // The handles must survive here; clearing them would lose the only way to release
            // those buffers later.
            EXPECT_NE(drawing.propMeshes[0].vertexBuffer, 0u);
        }
    }
}

}  // namespace
