/*
 * Builds a World from its seed and bindings, and later swaps its furniture lookup, queues
 * remeshing or empties it. The column factory serves twice: it makes the World's own generator
 * here and is then handed to the job pool. The pool's generation parameters must follow the spawn
 * search, because they carry its result, and workers start last. Finished meshes and parameters in
 * the pool are reached under its mutex.
 */
#include <algorithm>

#include "platform/system_info.h"
#include "world/world.h"

namespace {

constexpr std::int32_t kSpawnSearchStart = 16;

}  // namespace

World::World(std::int32_t worldSeed, std::uint8_t classicSurface, WorldBindings bindings)
    : seed(worldSeed)
{
    zones.dangerCache = bindings.dangerBands;
    GenerationParams own;
    own.seed = worldSeed;
    own.classicSurface = classicSurface;
    // Has to run before the factory is moved into the pool below; without a factory, generator is
    // not assigned here.
    if (bindings.makeColumnSource) generator = bindings.makeColumnSource(own);
    streaming.jobPool.makeColumnSource = std::move(bindings.makeColumnSource);
    streaming.jobPool.mesher = std::move(bindings.mesher);
    meshes.drawn = bindings.drawn;

    light.blockLightEnabled = 1;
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
    SetChunkJobGenerationParams(streaming.jobPool, params);

    const int workers = bindings.workerThreads == kWorkersForMachine
                            ? ChunkWorkerCount(platform::LogicalProcessorCount())
                            : bindings.workerThreads;
    // Zero starts no threads, as does any negative count other than kWorkersForMachine.
    if (workers > 0) StartChunkWorkers(streaming.jobPool, workers);
}

void World::SetFurnitureNameLookup(std::function<std::uint16_t(std::string_view name)> lookup)
{
    marks.furnitureLookup = std::move(lookup);
    const std::uint8_t hook = marks.furnitureLookup ? 1 : 0;
    GenerationParams params;
    {
        // Copies the parameters out so that the lock is released before a generator is built.
        std::lock_guard<std::mutex> lock(streaming.jobPool.mutex);
        params = streaming.jobPool.params;
    }
    // Only presence counts: none to some (0 to 1) rebuilds, while swapping one lookup for another
    // stops here.
    if (params.hasHook == hook) return;
    params.hasHook = hook;
    // The World's own generator answers like the workers', so it is rebuilt the same way.
    if (streaming.jobPool.makeColumnSource) generator = streaming.jobPool.makeColumnSource(params);
    SetChunkJobGenerationParams(streaming.jobPool, params);
    streaming.centreCx = kUnknownCentre;
    streaming.centreCz = kUnknownCentre;
    streaming.parkedColumns.clear();
}

World::~World()
{
    // No worker may outlive the members it reads.
    StopChunkWorkers(streaming.jobPool);
}

void World::RemeshAllColumns()
{
    // A sorted copy stays searchable while the loop appends to the real list, and each section is
    // visited once, so no request is added twice.
    SectionKeyList queued = streaming.pendingMeshRequests;
    std::sort(queued.begin(), queued.end());
    for (const auto& [key, column] : blocks.columns) {
        for (int s = 0; s < kColumnSlotCount; ++s) {
            const bool asked = std::binary_search(queued.begin(), queued.end(), SectionKeyList::value_type(key, s));
            if (column.slots[static_cast<std::size_t>(s)].section && !asked)
                streaming.pendingMeshRequests.emplace_back(key, s);
        }
    }
}

void World::UnloadAllColumns()
{
    blocks.columns.clear();
    streaming.parkedColumns.clear();
    streaming.pendingMeshRequests.clear();

    std::vector<std::unique_ptr<MeshJob>> finished;
    {
        std::lock_guard<std::mutex> lock(streaming.jobPool.mutex);
        finished.swap(streaming.jobPool.finishedMeshes);
        // Reset under the same lock as the swap, so count and list agree.
        streaming.jobPool.finishedCount.store(0);
    }
    // Clamped because the count is unsigned: 5 in flight with 2 finished leaves 3 still out, and 1
    // with 2 gives 0 instead of wrapping.
    streaming.jobsInFlight -= std::min<std::uint64_t>(streaming.jobsInFlight, finished.size());
    for (std::unique_ptr<MeshJob>& job : finished) RecycleMeshJob(std::move(job));
    for (std::unique_ptr<MeshJob>& job : meshes.meshedNow) RecycleMeshJob(std::move(job));
    meshes.meshedNow.clear();
    meshes.totalVertices = 0;
    meshes.totalTriangles = 0;
}
