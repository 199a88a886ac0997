/*
 * Turns chunk work into results on a few low-priority threads: columns of sections are generated,
 * sections are lit and meshed, and terrain is planned ahead around given points. The queues,
 * budget, epoch and flags sit in the pool under its one mutex; a worker takes a job under the
 * lock, runs it unlocked, and locks again to hand over the result. Urgent mesh jobs come first,
 * then the budgeted columns, planning, ordinary meshes and the remaining columns. Finished columns
 * and meshes collect in the pool with atomic counters beside them, while urgent jobs are written
 * straight into the caller's objects.
 */
#include "world/chunk_job_pool.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/thread_priority.h"

namespace {

constexpr unsigned kFewHardwareThreads = 4;
constexpr int kMaxChunkWorkers = 3;
constexpr unsigned kThreadsLeftToOthers = 2;

// The process-wide mesh statistics the performance log takes every 10 s.
std::atomic<std::uint64_t> g_meshNanoseconds{0};
std::atomic<std::int32_t> g_meshJobCount{0};

// Adds the time of one mesh job to the statistics, also when the job leaves by an exception.
class MeshTimer {
public:
    MeshTimer() : start_(std::chrono::steady_clock::now()) {}
    ~MeshTimer()
    {
        const auto elapsed = std::chrono::steady_clock::now() - start_;
        // The times of all threads are summed, so with several workers the total can exceed the
        // wall time that passed.
        g_meshNanoseconds.fetch_add(
            static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()));
        g_meshJobCount.fetch_add(1);
    }
    MeshTimer(const MeshTimer&) = delete;
    MeshTimer& operator=(const MeshTimer&) = delete;

private:
    std::chrono::steady_clock::time_point start_;
};

// Large grids reused between the jobs of one thread.
struct MeshScratch {
    std::array<std::uint8_t, kLightBoxCells> blockLevels{};
    LightBuckets buckets;
    std::array<std::uint8_t, kSkyBoxCells> skyLevels{};
    std::vector<std::uint32_t> skyQueue;
    // The reduced grids are stored in full-size sections and fill only the low corner, half or a
    // quarter of the edge long; the rest stays air.
    ChunkSection halfSection;
    ChunkSection halfBelow;
    ChunkSection halfAbove;
    ChunkSection quarterSection;
    ChunkSection quarterBelow;
    ChunkSection quarterAbove;
};

MeshScratch& ThreadMeshScratch()
{
    // Built on a thread's first mesh job and freed when that thread ends. It is per thread, so
    // jobs running side by side never share a grid and need no lock for it.
    thread_local std::unique_ptr<MeshScratch> scratch = std::make_unique<MeshScratch>();
    return *scratch;
}

// Copies the 34^3 light volume whose first cell is `first` on each axis out of a cubic box.
template <std::size_t BoxCells>
void CopyLightVolume(const std::array<std::uint8_t, BoxCells>& box, int boxEdge, int first,
                     std::array<std::uint8_t, kMeshLightCells>& out)
{
    std::size_t target = 0;
    for (int y = 0; y < kMeshLightEdge; ++y) {
        for (int z = 0; z < kMeshLightEdge; ++z) {
            // Cells are ordered x fastest, then z, then y. The offset `first` is applied on all
            // three axes, so each copied row is one contiguous run along x.
            const std::size_t row = (static_cast<std::size_t>(y + first) * boxEdge + (z + first)) * boxEdge + first;
            std::copy_n(box.begin() + static_cast<std::ptrdiff_t>(row), kMeshLightEdge,
                        out.begin() + static_cast<std::ptrdiff_t>(target));
            target += kMeshLightEdge;
        }
    }
}

// Water and solids as the halved grids count them.
constexpr BlockId kReducedWater = blocks::kWater;

bool CountsSolidWhenReduced(BlockId id)
{
    // Leaves and glass can be seen through but still count, so tree crowns and windows survive the
    // halving; other see-through blocks count as empty.
    return !IsSeeThroughBlock(id) || IsLeavesBlock(id) || id == blocks::kGlass;
}

// Picks one block for eight cells. Four or more solids give the most frequent solid, even beside
// four water cells. Below that, water fills in when solids and water together reach four: 3 solids
// and 1 water give water, 3 solids and 5 air give air.
BlockId ReduceCell(const std::array<BlockId, 8>& ids)
{
    int solid = 0;
    int water = 0;
    for (BlockId id : ids) {
        if (id == kReducedWater) {
            ++water;
        } else if (CountsSolidWhenReduced(id)) {
            ++solid;
        }
    }
    if (solid < 4) {
        return (solid + water >= 4 && water >= 1) ? kReducedWater : blocks::kAir;
    }
    BlockId best = 0;
    int bestCount = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const BlockId id = ids[i];
        if (id == kReducedWater || !CountsSolidWhenReduced(id)) continue;
        const int count = static_cast<int>(std::count(ids.begin(), ids.end(), id));
        // Strictly greater, so on a tie the id that comes first in the array wins and the result
        // does not vary between runs.
        if (count > bestCount) {
            best = id;
            bestCount = count;
        }
    }
    return best;
}

void MeshGrid(const SectionMesher& mesher, const SectionMeshInput& input, MeshData& out)
{
    // Without a mesher the output keeps what it held before.
    if (mesher) mesher(input, out);
}

// Builds the half mesh and, if asked for, the quarter mesh from the half grids. The neighbours are
// reduced in the same way as the section, so the mesher compares cells of equal size across the
// section borders.
void BuildDistanceMeshes(MeshJob& job, const SectionMesher& mesher, MeshScratch& scratch)
{
    const ChunkSection* above = job.hasAbove ? &job.above : nullptr;
    ReduceSectionGrid(job.section, above, scratch.halfSection, kSectionEdgeBlocks, 1);
    // The section itself is the upper neighbour of the one below: with a shift of 1, the top layer
    // of the lower half grid takes in this section's row 0.
    if (job.hasBelow) ReduceSectionGrid(job.below, &job.section, scratch.halfBelow, kSectionEdgeBlocks, 1);
    if (above != nullptr) ReduceSectionGrid(job.above, nullptr, scratch.halfAbove, kSectionEdgeBlocks, 1);

    SectionMeshInput input;
    input.aboveSolid = job.aboveUnknown != 0;
    input.reducedGrid = true;
    input.section = &scratch.halfSection;
    input.below = job.hasBelow ? &scratch.halfBelow : nullptr;
    input.above = above != nullptr ? &scratch.halfAbove : nullptr;
    MeshGrid(mesher, input, job.meshHalf);
    ArrangeSectionFaces(job.meshHalf, kHalfMeshScale, job.orderHalf);

    if (!job.buildQuarter) return;
    constexpr int kHalfEdge = kSectionEdgeBlocks / 2;
    const ChunkSection* halfAbove = above != nullptr ? &scratch.halfAbove : nullptr;
    // Halves the half grid again, now with shift 0. The one-row offset is already in it: quarter
    // layer 0 covers half layers 0 and 1, which are block rows 1 to 4.
    ReduceSectionGrid(scratch.halfSection, halfAbove, scratch.quarterSection, kHalfEdge, 0);
    if (job.hasBelow) ReduceSectionGrid(scratch.halfBelow, &scratch.halfSection, scratch.quarterBelow, kHalfEdge, 0);
    if (halfAbove != nullptr) ReduceSectionGrid(scratch.halfAbove, nullptr, scratch.quarterAbove, kHalfEdge, 0);
    input.section = &scratch.quarterSection;
    input.below = job.hasBelow ? &scratch.quarterBelow : nullptr;
    input.above = halfAbove != nullptr ? &scratch.quarterAbove : nullptr;
    MeshGrid(mesher, input, job.meshQuarter);
    ArrangeSectionFaces(job.meshQuarter, kQuarterMeshScale, job.orderQuarter);
}

// Builds a generator for the copied parameters, or none without a factory.
std::unique_ptr<ColumnSource> BuildWorkerGenerator(const ChunkJobPool& pool, const GenerationParams& params)
{
    // The factory is read without the lock, so it must not be replaced while workers run.
    return pool.makeColumnSource ? pool.makeColumnSource(params) : nullptr;
}

// Pops the front job of the urgent batch and runs it without the lock, which is held
// again on return; the last job of the batch wakes the thread waiting for it.
void RunFrontUrgentJob(ChunkJobPool& pool, std::unique_lock<std::mutex>& lock)
{
    // The job belongs to the thread waiting in RunUrgentMeshJobs; only the pointer leaves the
    // queue here.
    MeshJob* job = pool.urgentQueue.front();
    pool.urgentQueue.pop_front();
    lock.unlock();
    RunMeshJob(*job, pool.mesher);
    lock.lock();
    // Counted down only after the run and under the lock, so the waiting thread cannot see zero
    // while a job is still being written.
    if (--pool.urgentOutstanding == 0) pool.urgentDone.notify_all();
}

// Pops the front queued mesh job and runs it without the lock, which is held again on return;
// the job goes to the finished ones unless the pool stopped meanwhile (false: it is dropped).
bool RunFrontMeshJob(ChunkJobPool& pool, std::unique_lock<std::mutex>& lock)
{
    std::unique_ptr<MeshJob> job = std::move(pool.meshQueue.front());
    pool.meshQueue.pop_front();
    lock.unlock();
    RunMeshJob(*job, pool.mesher);
    lock.lock();
    if (pool.stopping) return false;
    pool.finishedMeshes.push_back(std::move(job));
    pool.finishedCount.fetch_add(1);
    return true;
}

// The worker's generator for the pool's current epoch, rebuilt from `params` when the epoch moved.
struct WorkerGenerator {
    std::unique_ptr<ColumnSource> source;
    std::int32_t epoch = 0;

    ColumnSource* For(const ChunkJobPool& pool, const GenerationParams& params, std::int32_t wanted)
    {
        // A generator is kept from job to job as long as the epoch stays the same. Without a
        // factory the source stays null, and callers must check for that.
        if (!source || epoch != wanted) {
            source = BuildWorkerGenerator(pool, params);
            epoch = wanted;
        }
        return source.get();
    }
};

// Changed points wait until no worker still plans round the earlier ones: two never make the same plans.
bool PlanAheadWaits(const ChunkJobPool& pool) { return pool.planAheadPending && !pool.planningAhead; }

// Plans round the pool's points without the lock, which is held again on return.
void PlanAheadOfColumns(ChunkJobPool& pool, WorkerGenerator& generator, std::unique_lock<std::mutex>& lock)
{
    // Points, parameters and epoch are copied under the lock because the setters may change them
    // while the planning runs.
    const std::vector<PlanAheadPoint> points = pool.planAheadPoints;
    // Cleared before unlocking, so points or parameters set during the run raise it again and are
    // not lost.
    pool.planAheadPending = 0;
    pool.planningAhead = 1;
    const GenerationParams params = pool.params;
    const std::int32_t epoch = pool.epoch;
    lock.unlock();
    if (ColumnSource* source = generator.For(pool, params, epoch)) {
        for (const PlanAheadPoint& point : points) source->PlanAhead(point.x, point.z);
    }
    lock.lock();
    pool.planningAhead = 0;
    // A worker woken while planningAhead was set found nothing to do and went back to sleep, so
    // points that arrived meanwhile need a new wake-up.
    if (pool.planAheadPending) pool.workAvailable.notify_one();
}

void RunChunkWorker(ChunkJobPool& pool)
{
    WorkerGenerator generator;
    GenerationParams localParams;

    const auto hasWork = [&pool] {
        return pool.stopping || !pool.urgentQueue.empty() || !pool.meshQueue.empty() ||
               !pool.generationQueue.empty() || PlanAheadWaits(pool);
    };
    std::unique_lock<std::mutex> lock(pool.mutex);
    for (;;) {
        // A worker left without work for a while gives its generator's tables back: a world
        // whose player stands still, or a server nobody is on, holds only what it shows.
        if (!pool.workAvailable.wait_for(lock, pool.idleBeforeRelease, hasWork)) {
            // Only the caches go; the generator stays for the next request. The lock is dropped
            // meanwhile, and the wait below tests hasWork before sleeping, so work queued in
            // between is noticed. That wait has no time limit, so the release happens once per
            // idle spell.
            if (generator.source) {
                lock.unlock();
                generator.source->ReleaseThreadCaches();
                lock.lock();
            }
            pool.workAvailable.wait(lock, hasWork);
        }
        if (pool.stopping) break;

        if (!pool.urgentQueue.empty()) {
            RunFrontUrgentJob(pool, lock);
            continue;
        }

        // After the columns nearest the player, before meshes and the columns further off.
        if (PlanAheadWaits(pool) && pool.generationBudget == 0) {
            PlanAheadOfColumns(pool, generator, lock);
            continue;
        }

        // Meshes wait only while budgeted columns remain. With 10 columns queued and a budget of
        // 4, four columns are taken first, then the queued meshes, then the other six columns.
        if (!pool.meshQueue.empty() && (pool.generationBudget == 0 || pool.generationQueue.empty())) {
            if (!RunFrontMeshJob(pool, lock)) break;
            continue;
        }

        // The queue cannot be empty here: the budget never exceeds its length, and planning or
        // meshes that reach this point were held back by a budget above zero.
        const GenerationRequest request = pool.generationQueue.front();
        pool.generationQueue.pop_front();
        if (pool.generationBudget > 0) --pool.generationBudget;
        localParams = pool.params;
        // Read under the same lock as the parameters, so the epoch stored in the column names
        // exactly the parameters it was generated with.
        const std::int32_t epoch = pool.epoch;
        lock.unlock();

        ColumnSource* source = generator.For(pool, localParams, epoch);
        GeneratedColumn column;
        column.cx = ColumnKeyX(request.key);
        column.cz = ColumnKeyZ(request.key);
        column.epoch = epoch;
        std::array<ChunkSection*, kColumnSlotCount> pointers{};
        const auto mask = static_cast<std::uint32_t>(request.mask);
        for (int s = 0; s < kColumnSlotCount; ++s) {
            // Bit s of the mask asks for slot s, whose section height is s - kSlotOfYZero. Slots
            // not asked for keep a null pointer in the array given to the generator.
            if (((mask >> s) & 1u) == 0) continue;
            column.sections[s] = std::make_unique<ChunkSection>(column.cx, s - kSlotOfYZero, column.cz);
            pointers[s] = column.sections[s].get();
        }
        if (source != nullptr) source->GenerateColumn(column.cx, column.cz, pointers);
        column.airSlots = DropAllAirSections(column.sections);

        lock.lock();
        if (pool.stopping) break;  // the column's sections are freed with it
        pool.generatedColumns.push_back(std::move(column));
        pool.generatedCount.fetch_add(1);
        lock.unlock();

        // Drops this worker's copy of the parameters, outside the lock, so that it does not hold
        // on to them while idle.
        localParams = GenerationParams{};
        lock.lock();
    }
}

}  // namespace

ChunkJobPool::~ChunkJobPool() { StopChunkWorkers(*this); }

ChunkJobPool::ChunkJobPool(ChunkJobPool&& other) noexcept { *this = std::move(other); }

ChunkJobPool& ChunkJobPool::operator=(ChunkJobPool&& other) noexcept
{
    if (this == &other) return *this;
    // Workers hold a reference to their pool, so both pools must be without threads before members
    // move. Stopping also discards queued and finished work on both sides; parameters, epoch, plan
    // points, factory and mesher carry over. The threads are not restarted here.
    StopChunkWorkers(*this);
    StopChunkWorkers(other);
    // Takes both mutexes without deadlock, even if another thread locks the same two in the
    // opposite order.
    std::scoped_lock lock(mutex, other.mutex);
    generationQueue = std::move(other.generationQueue);
    generationBudget = std::exchange(other.generationBudget, 0);
    generatedColumns = std::move(other.generatedColumns);
    generatedCount.store(other.generatedCount.exchange(0));
    epoch = other.epoch;
    meshQueue = std::move(other.meshQueue);
    finishedMeshes = std::move(other.finishedMeshes);
    finishedCount.store(other.finishedCount.exchange(0));
    params = std::move(other.params);
    planAheadPoints = std::move(other.planAheadPoints);
    planAheadPending = std::exchange(other.planAheadPending, 0);
    stopping = 0;
    makeColumnSource = std::move(other.makeColumnSource);
    mesher = std::move(other.mesher);
    idleBeforeRelease = other.idleBeforeRelease;
    return *this;
}

// Leaves two hardware threads free and uses at most three workers: 4 threads give 2 workers, 5 or
// more give 3. Below 4 it is one, which also covers the 0 that the standard library reports when
// the number is unknown.
int ChunkWorkerCount(unsigned hardwareThreads)
{
    if (hardwareThreads < kFewHardwareThreads) return 1;
    return static_cast<int>(std::min<unsigned>(hardwareThreads - kThreadsLeftToOthers, kMaxChunkWorkers));
}

bool HasChunkWorkers(const ChunkJobPool& pool) { return !pool.threads.empty(); }

void StartChunkWorkers(ChunkJobPool& pool, int count)
{
    if (HasChunkWorkers(pool)) return;
    {
        std::lock_guard<std::mutex> lock(pool.mutex);
        // A previous stop leaves the flag set, and new workers would exit at once.
        pool.stopping = 0;
    }
    for (int i = 0; i < count; ++i) {
        pool.threads.emplace_back([&pool] {
            platform::LowerCurrentThreadPriority();
            RunChunkWorker(pool);
        });
    }
}

// Drops waiting work, lets each worker finish the job it is in, then joins. Urgent jobs stay
// queued, since the thread that queued them runs the rest itself. Must not be called from a
// worker, which would join itself.
void StopChunkWorkers(ChunkJobPool& pool)
{
    {
        std::lock_guard<std::mutex> lock(pool.mutex);
        pool.stopping = 1;
        pool.generationQueue.clear();
        pool.meshQueue.clear();
        pool.generationBudget = 0;
    }
    pool.workAvailable.notify_all();
    for (std::thread& thread : pool.threads) thread.join();
    pool.threads.clear();
    std::lock_guard<std::mutex> lock(pool.mutex);
    // Cleared after the join: these are results handed over before the stop and not yet collected.
    pool.generatedColumns.clear();
    pool.generatedCount.store(0);
    pool.finishedMeshes.clear();
    pool.finishedCount.store(0);
}

void SetChunkJobGenerationParams(ChunkJobPool& pool, const GenerationParams& params)
{
    {
        std::lock_guard<std::mutex> lock(pool.mutex);
        pool.params = params;
        // Makes every worker rebuild its generator before its next column or plan. Requests still
        // queued are kept and run with the new parameters.
        ++pool.epoch;
        // Plans made with the old parameters no longer apply, so the same points are planned
        // again.
        pool.planAheadPending = pool.planAheadPoints.empty() ? 0 : 1;
    }
    pool.workAvailable.notify_one();
}

// Replaces the waiting requests instead of adding to them; columns already being generated still
// arrive. The order of the keys is the order of the work, and a key without a mask gets all slots.
void EnqueueGenerationRequests(ChunkJobPool& pool, const std::vector<std::uint64_t>& keys,
                               const std::vector<std::int32_t>& masks, std::uint64_t budget)
{
    {
        std::lock_guard<std::mutex> lock(pool.mutex);
        pool.generationQueue.clear();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            pool.generationQueue.push_back({keys[i], i < masks.size() ? masks[i] : kAllSlotsMask});
        }
        // Capped at the number of keys: 5 keys with a budget of 8 give 5. A larger budget would
        // stay above zero after the last column and hold planning back with nothing left to
        // generate.
        pool.generationBudget = std::min<std::uint64_t>(keys.size(), budget);
    }
    pool.workAvailable.notify_all();
}

std::size_t QueuedGenerationCount(ChunkJobPool& pool)
{
    std::lock_guard<std::mutex> lock(pool.mutex);
    return pool.generationQueue.size();
}

void EnqueueMeshJob(ChunkJobPool& pool, std::unique_ptr<MeshJob> job)
{
    {
        std::lock_guard<std::mutex> lock(pool.mutex);
        pool.meshQueue.push_back(std::move(job));
    }
    pool.workAvailable.notify_one();
}

void SetPlanAheadPoints(ChunkJobPool& pool, const std::vector<PlanAheadPoint>& points)
{
    {
        std::lock_guard<std::mutex> lock(pool.mutex);
        // Setting the same points again costs only the comparison and starts no new planning.
        if (points == pool.planAheadPoints) return;
        pool.planAheadPoints = points;
        pool.planAheadPending = points.empty() ? 0 : 1;
    }
    pool.workAvailable.notify_one();
}

// Returns only when all given jobs are done, so the caller can keep them in its own storage and
// read the meshes right after. Without workers, or for a single job, they run directly on the
// calling thread.
void RunUrgentMeshJobs(ChunkJobPool& pool, const std::vector<MeshJob*>& jobs)
{
    if (jobs.empty()) return;
    if (!HasChunkWorkers(pool) || jobs.size() == 1) {
        for (MeshJob* job : jobs) RunMeshJob(*job, pool.mesher);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(pool.mutex);
        pool.urgentQueue.insert(pool.urgentQueue.end(), jobs.begin(), jobs.end());
        pool.urgentOutstanding += jobs.size();
    }
    pool.workAvailable.notify_all();

    // The caller works through the queue too, so the batch progresses even if every worker is busy
    // with a long column.
    std::unique_lock<std::mutex> lock(pool.mutex);
    while (!pool.urgentQueue.empty()) RunFrontUrgentJob(pool, lock);
    // An empty queue is not enough: workers may still be running jobs they took from it.
    pool.urgentDone.wait(lock, [&pool] { return pool.urgentOutstanding == 0; });
}

bool HelpWithQueuedMeshJob(ChunkJobPool& pool)
{
    std::unique_lock<std::mutex> lock(pool.mutex);
    if (pool.meshQueue.empty()) return false;
    // The mesh is collected from the finished ones just like a worker's. The caller gets true even
    // if the pool stopped meanwhile and the job was dropped.
    RunFrontMeshJob(pool, lock);
    return true;
}

// Lights and meshes one section, touching only the job, the thread's scratch and the atomic
// statistics, so it runs without the pool's lock on workers and callers alike.
void RunMeshJob(MeshJob& job, const SectionMesher& mesher)
{
    const MeshTimer timer;
    MeshScratch& scratch = ThreadMeshScratch();

    if (job.hasEmitters) {
        PropagateBlockLight(job.lightBlocks, kLightBoxEdge, kLightBoxEdge, kLightBoxEdge, job.lightTable,
                            scratch.blockLevels, scratch.buckets);
        // Starts one cell before the section, so the 34 cells per axis are its 32 plus one
        // neighbour on each side.
        CopyLightVolume(scratch.blockLevels, kLightBoxEdge, kLightBoxMargin - 1, job.blockLight);
    }
    if (job.needsSkyLight) {
        // The third argument is the world height of the sky box's lowest cell: for section height
        // 2 it is 64 minus the margin.
        PropagateSkyLight(job.skyBlocks, job.skyHeights, 32 * job.section.sy - kSkyBoxMargin, scratch.skyLevels,
                          scratch.skyQueue);
        CopyLightVolume(scratch.skyLevels, kSkyBoxEdge, kSkyBoxMargin - 1, job.skyLight);
    }

    SectionMeshInput input;
    input.section = &job.section;
    input.below = job.hasBelow ? &job.below : nullptr;
    input.above = job.hasAbove ? &job.above : nullptr;
    input.aboveSolid = !job.hasAbove && job.aboveUnknown != 0;
    input.liquidEdges = job.hasLiquidEdge ? job.liquidEdges.data() : nullptr;
    input.blockLight = job.smoothLight ? job.blockLight.data() : nullptr;
    input.skyLight = job.skyLight.data();
    MeshGrid(mesher, input, job.mesh);
    ArrangeSectionFaces(job.mesh, kFullMeshScale, job.order);

    // Emptied on every run, so a job that skips the distance meshes does not carry those of an
    // earlier run.
    job.meshHalf.vertices.clear();
    job.meshHalf.indices.clear();
    job.meshQuarter.vertices.clear();
    job.meshQuarter.indices.clear();
    job.orderHalf.surfaces.clear();
    job.orderQuarter.surfaces.clear();
    if (job.buildHalf && job.section.nonAirCount != 0) BuildDistanceMeshes(job, mesher, scratch);
}

void TakeMeshStatistics(std::uint64_t& totalNanoseconds, std::int32_t& count)
{
    // Reads and resets in one step, so time added by a worker at the same moment lands in this
    // total or the next, never in neither.
    totalNanoseconds = g_meshNanoseconds.exchange(0);
    count = g_meshJobCount.exchange(0);
}

// Halves a grid of edge `size`, raised by `shift` rows. For size 32 and shift 1, layer 0 covers
// rows 1 and 2, and layer 15 covers row 31 and row 0 of the upper section, or air without one.
// With shift 0 the upper section is never read.
void ReduceSectionGrid(const ChunkSection& source, const ChunkSection* upper, ChunkSection& target, int size,
                       int shift)
{
    // The target is reused scratch and only non-air cells are written below, so old blocks must go
    // first.
    target.blocks.fill(blocks::kAir);
    target.nonAirCount = 0;
    target.dirty = 1;
    target.cx = source.cx;
    target.sy = source.sy;
    target.cz = source.cz;
    auto sourceAt = [&](int x, int y, int z) -> BlockId {
        if (y < size) return source.blocks[SectionIndex(x, y, z)];
        return upper != nullptr ? upper->blocks[SectionIndex(x, y - size, z)] : blocks::kAir;
    };
    const int half = size / 2;
    std::array<BlockId, 8> ids{};
    for (int k = 0; k < half; ++k) {
        for (int j = 0; j < half; ++j) {
            for (int i = 0; i < half; ++i) {
                for (int n = 0; n < 8; ++n) {
                    // Bit 0 of n steps along x, bit 1 along y and bit 2 along z: n = 5 is the cell
                    // one further in x and z on the lower row.
                    ids[n] = sourceAt(2 * i + (n & 1), shift + 2 * j + ((n >> 1) & 1), 2 * k + ((n >> 2) & 1));
                }
                const BlockId id = ReduceCell(ids);
                if (id != blocks::kAir) target.Set(i, j, k, id);
            }
        }
    }
}
