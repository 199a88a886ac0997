#include <algorithm>

#include "platform/system_info.h"
#include "world/world.h"

namespace {

constexpr float kBlocksPerKm = 1000.0f;
constexpr std::int32_t kSpawnSearchStart = 16;

}  // namespace

World::World(std::int32_t worldSeed, std::uint8_t classicSurface, WorldBindings bindings)
    : dangerCache(bindings.dangerBands), seed(worldSeed)
{
    GenerationParams own;
    own.seed = worldSeed;
    own.classicSurface = classicSurface;
    if (bindings.makeColumnSource) generator = bindings.makeColumnSource(own);
    jobPool.makeColumnSource = std::move(bindings.makeColumnSource);
    jobPool.mesher = std::move(bindings.mesher);

    blockLightEnabled = 1;
    BlockLightTable table;
    DefaultLightEmitters(table);
    SetLightTable(table);

    spawnPoint = FindSpawnPoint(kSpawnSearchStart, kSpawnSearchStart);
    const float cradleBlocks = DangerBands().cradleKm * kBlocksPerKm;
    const auto spawnX = static_cast<std::int32_t>(spawnPoint.x);
    const auto spawnZ = static_cast<std::int32_t>(spawnPoint.z);
    if (generator) generator->SetSpawnArea(spawnX, spawnZ, cradleBlocks);

    GenerationParams params;
    params.seed = worldSeed;
    params.spawnX = spawnX;
    params.spawnZ = spawnZ;
    params.cradleDistance = cradleBlocks;
    params.classicSurface = classicSurface;
    SetChunkJobGenerationParams(jobPool, params);

    const int workers = bindings.workerThreads == kWorkersForMachine
                            ? ChunkWorkerCount(platform::LogicalProcessorCount())
                            : bindings.workerThreads;
    if (workers > 0) StartChunkWorkers(jobPool, workers);
}

World::~World()
{
    // No worker may outlive the members it reads.
    StopChunkWorkers(jobPool);
}

void World::UnloadAllColumns(IRenderDevice* device)
{
    if (device != nullptr) {
        for (auto& entry : columns) {
            for (SectionSlot& slot : entry.second.slots) {
                device->DestroyMesh(slot.mesh);
                device->DestroyMesh(slot.meshHalf);
                device->DestroyMesh(slot.meshQuarter);
            }
        }
        for (GpuMesh& mesh : propMeshes) device->DestroyMesh(mesh);
        propMeshesBuilt = 0;
    }
    columns.clear();
    parkedColumns.clear();
    pendingMeshRequests.clear();

    std::vector<std::unique_ptr<MeshJob>> finished;
    {
        std::lock_guard<std::mutex> lock(jobPool.mutex);
        finished.swap(jobPool.finishedMeshes);
        jobPool.finishedCount.store(0);
    }
    jobsInFlight -= std::min<std::uint64_t>(jobsInFlight, finished.size());
    for (std::unique_ptr<MeshJob>& job : finished) RecycleMeshJob(std::move(job));
    totalVertices = 0;
    totalTriangles = 0;
}
