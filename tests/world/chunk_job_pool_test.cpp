/*
 * Runs the chunk worker pool and the mesh job functions against small fakes and compares what
 * happened with a written-out expectation. In the pool tests the fake generator and mesher add
 * entries to one mutex-guarded log, so the order in which work was taken can be read back as a
 * list of strings. Work queued before the workers start gives a single worker a fixed sequence,
 * while later work has to be waited for through a counter or the log size. The light, statistics
 * and grid reduction tests need no pool and call their functions directly on the test thread.
 */
#include "world/chunk_job_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/thread_priority.h"
#include "support/wait_until.h"
#include "world/world_coords.h"

namespace {

using testing_support::WaitUntil;

// What the workers did, in order, from several threads.
struct WorkLog {
    // Guards the three vectors below, which grow together: index i in each of them describes the
    // same event.
    std::mutex mutex;
    std::vector<std::string> events;
    std::vector<int> niceValues;
    std::vector<std::thread::id> threads;

    // Runs on whichever thread does the work, so the nice value and thread id stored belong to the
    // worker, or to the caller when it does the job itself.
    void Add(const std::string& event)
    {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(event);
        niceValues.push_back(platform::CurrentThreadNiceValue());
        threads.push_back(std::this_thread::get_id());
    }
    // Locks so that a test can poll it while workers are still adding. The mutex is not recursive,
    // so a test must not call this while holding it.
    std::size_t Size()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return events.size();
    }
};

// Generator double that does the least work a test can check and puts its seed in each entry,
// which shows which parameters the generator in use was built with.
class LoggingSource : public ColumnSource {
public:
    LoggingSource(WorkLog& log, std::int32_t seed) : log_(log), seed_(seed) {}
    void GenerateColumn(std::int32_t cx, std::int32_t, const std::array<ChunkSection*, kColumnSlotCount>& sections) override
    {
        // Null entries are slots that were not requested. The single stone per section is what
        // makes nonAirCount 1 in the asked-slots test.
        for (ChunkSection* section : sections) {
            if (section != nullptr) section->Set(0, 0, 0, blocks::kStone);
        }
        // Only cx is named, so columns in one test need different cx values to be told apart, as
        // in gen1@1337 and gen2@1337.
        log_.Add("gen" + std::to_string(cx) + "@" + std::to_string(seed_));
    }
    TerrainSample SampleTerrain(std::int32_t, std::int32_t) override { return {}; }
    SpawnSearchShape SpawnShape() const override { return {}; }
    void PlanAhead(std::int32_t x, std::int32_t z) override
    {
        log_.Add("ahead" + std::to_string(x) + "," + std::to_string(z) + "@" + std::to_string(seed_));
    }

private:
    WorkLog& log_;
    std::int32_t seed_;
};

// Both callbacks hold a reference to the log, so it must outlive their use by the pool. The tests
// declare the log before the pool for this: locals are destroyed in reverse order.
void BindLogging(ChunkJobPool& pool, WorkLog& log)
{
    pool.makeColumnSource = [&log](const GenerationParams& params) -> std::unique_ptr<ColumnSource> {
        log.Add("build@" + std::to_string(params.seed));
        return std::make_unique<LoggingSource>(log, params.seed);
    };
    pool.mesher = [&log](const SectionMeshInput& input, MeshData& out) {
        // The + binds tighter than ?:, so a full mesh logs its column, such as mesh100, and a
        // reduced one logs the bare word.
        log.Add(input.reducedGrid ? "reduced" : "mesh" + std::to_string(input.section->cx));
        // Fixed sizes that tests look for afterwards: 6 indices in a job's mesh show that this
        // callback's output reached that job.
        out.vertices.resize(4);
        out.indices.resize(6);
    };
}

// The column number is the job's identity: it comes back in the log as mesh followed by cx, and in
// finished jobs as section.cx.
std::unique_ptr<MeshJob> JobForColumn(std::int32_t cx)
{
    auto job = std::make_unique<MeshJob>();
    job->section.cx = cx;
    job->section.Set(1, 1, 1, blocks::kStone);
    return job;
}

// The expected values follow threads minus two, held between 1 and 3: 4 gives 2, while 16 stops at
// 3. The 0 case matters because std::thread::hardware_concurrency may return 0 when the count is
// unknown.
TEST(ChunkWorkerCount, FollowsTheHardwareThreads)
{
    const struct {
        unsigned threads;
        int workers;
    } cases[] = {{0, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 3}, {6, 3}, {16, 3}};
    for (const auto& c : cases) EXPECT_EQ(ChunkWorkerCount(c.threads), c.workers) << c.threads << " threads";
}

TEST(ChunkJobPool, WorkersRunBelowNormalPriorityOffTheMainThread)
{
    WorkLog log;
    ChunkJobPool pool;
    BindLogging(pool, log);
    StartChunkWorkers(pool, 2);
    ASSERT_EQ(pool.threads.size(), 2u);
    for (int i = 0; i < 6; ++i) EnqueueMeshJob(pool, JobForColumn(i));
    ASSERT_TRUE(WaitUntil([&] { return pool.finishedCount.load() == 6; }));

    // A higher nice value means lower priority, and 19 is the highest there is. A test run started
    // at nice 16 would therefore expect 19, not 21.
    const int expectedNice = std::min(platform::CurrentThreadNiceValue() + 5, 19);
    std::lock_guard<std::mutex> lock(log.mutex);
    // Six jobs give exactly six entries: no column was requested, so no build entry appears.
    ASSERT_EQ(log.events.size(), 6u);
    for (std::size_t i = 0; i < log.events.size(); ++i) {
        EXPECT_EQ(log.niceValues[i], expectedNice);
        EXPECT_NE(log.threads[i], std::this_thread::get_id());
    }
}

TEST(ChunkJobPool, TakesTheGenerationBudgetBeforeMeshJobsThenTheRest)
{
    WorkLog log;
    ChunkJobPool pool;
    BindLogging(pool, log);
    // Everything is queued before the one worker starts. With a worker already running, it could
    // take a mesh job before the generation requests arrive, and the order would vary.
    for (int i = 0; i < 3; ++i) EnqueueMeshJob(pool, JobForColumn(100 + i));
    // The last argument is the generation budget: two columns go ahead of the waiting mesh jobs,
    // and the other two follow when those are done.
    EnqueueGenerationRequests(pool, {ColumnKey(1, 0), ColumnKey(2, 0), ColumnKey(3, 0), ColumnKey(4, 0)}, {}, 2);
    StartChunkWorkers(pool, 1);
    // One build, four columns and three meshes make 8 entries.
    ASSERT_TRUE(WaitUntil([&] { return log.Size() == 8; }));

    std::lock_guard<std::mutex> lock(log.mutex);
    const std::vector<std::string> expected = {"build@1337", "gen1@1337", "gen2@1337", "mesh100",
                                               "mesh101",    "mesh102",   "gen3@1337", "gen4@1337"};
    EXPECT_EQ(log.events, expected);
}

TEST(ChunkJobPool, PlansAheadAfterTheNearestColumnsOnceAndAgainForNewPointsOrParameters)
{
    WorkLog log;
    ChunkJobPool pool;
    BindLogging(pool, log);
    SetPlanAheadPoints(pool, {{16, 16}, {-300, 80}});
    EnqueueMeshJob(pool, JobForColumn(100));
    // With a budget of 1, column 1 comes first, then both planned points, then the mesh job, and
    // column 2 last. Planning thus ranks behind the budgeted columns but ahead of meshing.
    EnqueueGenerationRequests(pool, {ColumnKey(1, 0), ColumnKey(2, 0)}, {}, 1);
    StartChunkWorkers(pool, 1);
    ASSERT_TRUE(WaitUntil([&] { return log.Size() == 6; }));
    {
        std::lock_guard<std::mutex> lock(log.mutex);
        const std::vector<std::string> expected = {"build@1337",        "gen1@1337", "ahead16,16@1337",
                                                   "ahead-300,80@1337", "mesh100",   "gen2@1337"};
        EXPECT_EQ(log.events, expected);
    }

    // The same points again are already planned round: only the column is made.
    SetPlanAheadPoints(pool, {{16, 16}, {-300, 80}});
    EnqueueGenerationRequests(pool, {ColumnKey(3, 0)}, {}, 1);
    // Column 3 has to be finished before the points change, so that its entry comes before the one
    // for the new point. Had the repeated points been planned again, their extra entries would
    // break the comparison below.
    ASSERT_TRUE(WaitUntil([&] { return pool.generatedCount.load() == 3; }));
    SetPlanAheadPoints(pool, {{48, 16}});
    ASSERT_TRUE(WaitUntil([&] { return log.Size() == 8; }));
    GenerationParams params;
    params.seed = 7;
    // New parameters make the existing plan void: the worker builds a generator for seed 7 and
    // plans the current point with it. The two points from the first list are not planned again,
    // which leaves just two new entries, 9 and 10.
    SetChunkJobGenerationParams(pool, params);
    ASSERT_TRUE(WaitUntil([&] { return log.Size() == 10; }));

    std::lock_guard<std::mutex> lock(log.mutex);
    // Skips the six entries already compared above.
    const std::vector<std::string> after(log.events.begin() + 6, log.events.end());
    const std::vector<std::string> expected = {"gen3@1337", "ahead48,16@1337", "build@7", "ahead48,16@7"};
    EXPECT_EQ(after, expected);
}

TEST(ChunkJobPool, GenerationRequestMakesOnlyTheAskedSlots)
{
    WorkLog log;
    ChunkJobPool pool;
    BindLogging(pool, log);
    StartChunkWorkers(pool, 1);
    // The mask 0xFFC000 has bits 14 to 23 set, one bit per slot, which asks for the ten slots from
    // y 0 upwards. A budget of 0 does not stop the column from being made when no mesh job is
    // waiting.
    EnqueueGenerationRequests(pool, {ColumnKey(-3, 7)}, {0xFFC000}, 0);
    ASSERT_TRUE(WaitUntil([&] { return pool.generatedCount.load() == 1; }));

    std::lock_guard<std::mutex> lock(pool.mutex);
    ASSERT_EQ(pool.generatedColumns.size(), 1u);
    const GeneratedColumn& column = pool.generatedColumns[0];
    EXPECT_EQ(column.cx, -3);
    EXPECT_EQ(column.cz, 7);
    // A pool whose parameters were not set hands out epoch 1.
    EXPECT_EQ(column.epoch, 1);
    for (int s = 0; s < kColumnSlotCount; ++s) {
        if (s < kSlotOfYZero) {
            EXPECT_EQ(column.sections[s], nullptr) << s;
            continue;
        }
        ASSERT_NE(column.sections[s], nullptr) << s;
        EXPECT_EQ(column.sections[s]->cx, -3);
        // Slots count from the bottom of the world while sy counts from y 0, so the first asked
        // slot has sy 0 and the last has sy 9.
        EXPECT_EQ(column.sections[s]->sy, s - kSlotOfYZero);
        EXPECT_EQ(column.sections[s]->cz, 7);
        EXPECT_EQ(column.sections[s]->nonAirCount, 1);  // generated, not just allocated
    }
}

TEST(ChunkJobPool, NewParametersRebuildTheWorkersGeneratorAndCarryTheNewEpoch)
{
    WorkLog log;
    ChunkJobPool pool;
    BindLogging(pool, log);
    GenerationParams params;
    params.seed = 42;
    // Set before the worker starts, so seed 42 is the first one it builds for and no entry for the
    // default seed 1337 appears. This call moves the epoch from 1 to 2.
    SetChunkJobGenerationParams(pool, params);
    StartChunkWorkers(pool, 1);
    EnqueueGenerationRequests(pool, {ColumnKey(1, 0)}, {1 << 14}, 1);
    ASSERT_TRUE(WaitUntil([&] { return pool.generatedCount.load() == 1; }));
    EnqueueGenerationRequests(pool, {ColumnKey(2, 0)}, {1 << 14}, 1);
    // Waiting here makes sure column 2 is made with seed 42 before the change below. Its entry
    // follows gen1 with no second build, which shows that the generator is kept between columns.
    ASSERT_TRUE(WaitUntil([&] { return pool.generatedCount.load() == 2; }));
    params.seed = 43;
    SetChunkJobGenerationParams(pool, params);
    EnqueueGenerationRequests(pool, {ColumnKey(3, 0)}, {1 << 14}, 1);
    ASSERT_TRUE(WaitUntil([&] { return pool.generatedCount.load() == 3; }));

    std::lock_guard<std::mutex> lock(pool.mutex);
    const std::vector<std::string> expected = {"build@42", "gen1@42", "gen2@42", "build@43", "gen3@43"};
    EXPECT_EQ(log.events, expected);
    ASSERT_EQ(pool.generatedColumns.size(), 3u);
    EXPECT_EQ(pool.generatedColumns[1].epoch, 2);
    EXPECT_EQ(pool.generatedColumns[2].epoch, 3);
}

TEST(ChunkJobPool, UrgentBatchRunsEveryJobAndASingleJobOnTheCaller)
{
    WorkLog log;
    ChunkJobPool pool;
    BindLogging(pool, log);
    StartChunkWorkers(pool, 2);

    auto single = JobForColumn(7);
    // One job gains nothing from being shared out, and the log shows it ran on this thread
    // although two workers were idle. The entry is there as soon as the call returns.
    RunUrgentMeshJobs(pool, {single.get()});
    {
        std::lock_guard<std::mutex> lock(log.mutex);
        ASSERT_EQ(log.threads.size(), 1u);
        EXPECT_EQ(log.threads[0], std::this_thread::get_id());
    }

    std::vector<std::unique_ptr<MeshJob>> jobs;
    // Raw pointers only: the jobs vector keeps ownership. When it grows it moves the unique_ptrs,
    // not the jobs, so the pointers stay valid.
    std::vector<MeshJob*> batch;
    for (int i = 0; i < 12; ++i) {
        jobs.push_back(JobForColumn(i));
        batch.push_back(jobs.back().get());
    }
    RunUrgentMeshJobs(pool, batch);
    // Read without waiting, because the call returns only when the whole batch is done.
    for (const auto& job : jobs) EXPECT_EQ(job->mesh.indices.size(), 6u);
    EXPECT_EQ(pool.finishedCount.load(), 0);  // urgent jobs stay with their caller
    std::lock_guard<std::mutex> lock(pool.mutex);
    EXPECT_TRUE(pool.finishedMeshes.empty());
    EXPECT_EQ(pool.urgentOutstanding, 0u);
}

TEST(ChunkJobPool, AHelpingThreadMeshesTheFrontJobAndHandsItOverWithTheWorkersOnes)
{
    WorkLog log;
    ChunkJobPool pool;
    BindLogging(pool, log);
    EXPECT_FALSE(HelpWithQueuedMeshJob(pool)) << "nothing queued";
    // No worker exists yet, so the two calls below take jobs 0 and 1 in a known order and leave
    // job 2 queued.
    for (int i = 0; i < 3; ++i) EnqueueMeshJob(pool, JobForColumn(i));

    ASSERT_TRUE(HelpWithQueuedMeshJob(pool));
    ASSERT_TRUE(HelpWithQueuedMeshJob(pool));
    {
        std::lock_guard<std::mutex> lock(pool.mutex);
        ASSERT_EQ(pool.finishedMeshes.size(), 2u);
        EXPECT_EQ(pool.finishedMeshes[0]->section.cx, 0) << "in queue order";
        EXPECT_EQ(pool.finishedMeshes[1]->section.cx, 1);
        EXPECT_EQ(pool.finishedMeshes[0]->mesh.indices.size(), 6u);
        EXPECT_EQ(pool.meshQueue.size(), 1u);
    }
    EXPECT_EQ(pool.finishedCount.load(), 2) << "the streaming takes them as it takes the workers'";

    // With workers running, what the caller helps with and what they take add up to every job.
    StartChunkWorkers(pool, 1);
    for (int i = 3; i < 40; ++i) EnqueueMeshJob(pool, JobForColumn(i));
    // A false result means nothing is left to take, not that all is finished: the worker may still
    // be meshing its last job. That is why the count is waited for next.
    while (HelpWithQueuedMeshJob(pool)) {
    }
    // Jobs 0 and 1 from above, job 2 still queued and the 37 added since make 40.
    ASSERT_TRUE(WaitUntil([&] { return pool.finishedCount.load() == 40; }));
    std::lock_guard<std::mutex> lock(pool.mutex);
    std::vector<std::int32_t> columns;
    for (const auto& job : pool.finishedMeshes) columns.push_back(job->section.cx);
    // Two threads finish jobs in varying order. Once sorted, value i at index i shows that no job
    // was lost or handed over twice.
    std::sort(columns.begin(), columns.end());
    for (std::int32_t i = 0; i < 40; ++i) EXPECT_EQ(columns[static_cast<std::size_t>(i)], i);
}

TEST(ChunkJobPool, StopJoinsTheWorkersAndDropsQueuedWork)
{
    WorkLog log;
    ChunkJobPool pool;
    BindLogging(pool, log);
    for (int i = 0; i < 5; ++i) EnqueueMeshJob(pool, JobForColumn(i));
    StartChunkWorkers(pool, 1);
    // The worker may have meshed none, some or all of the five jobs by now. The checks hold in
    // each case because stopping also clears the finished list and its count.
    StopChunkWorkers(pool);
    EXPECT_FALSE(HasChunkWorkers(pool));
    EXPECT_TRUE(pool.meshQueue.empty());
    EXPECT_TRUE(pool.finishedMeshes.empty());
    EXPECT_EQ(pool.finishedCount.load(), 0);
}

// Notes every time its worker gives its tables back.
class ReleasingSource : public LoggingSource {
public:
    ReleasingSource(WorkLog& log, std::int32_t seed) : LoggingSource(log, seed), log_(log) {}
    void ReleaseThreadCaches() override { log_.Add("release"); }

private:
    // The base class keeps its own reference private, so this class needs a second one to the same
    // log.
    WorkLog& log_;
};

// A worker without work past the idle time gives its generator's tables back once, keeps the
// generator itself and makes the next column with it; a worker that never generated has none.
TEST(ChunkJobPool, IdleWorkerReleasesItsGeneratorsTablesOnceAndGeneratesOn)
{
    WorkLog log;
    ChunkJobPool pool;
    // Set by hand, as BindLogging would install the plain LoggingSource. No mesher is needed
    // because no mesh job is queued.
    pool.makeColumnSource = [&log](const GenerationParams& params) -> std::unique_ptr<ColumnSource> {
        log.Add("build@" + std::to_string(params.seed));
        return std::make_unique<ReleasingSource>(log, params.seed);
    };
    // Far shorter than the 50 ms sleeps below, so a worker left alone passes the idle time well
    // within each of them.
    pool.idleBeforeRelease = std::chrono::milliseconds(5);
    StartChunkWorkers(pool, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(log.Size(), 0u) << "no generator yet, nothing to give back";

    EnqueueGenerationRequests(pool, {ColumnKey(1, 0)}, {1 << 14}, 1);
    ASSERT_TRUE(WaitUntil([&] { return log.Size() == 3; }));
    // Leaves room for a second release: if an idle worker repeated it, extra entries would appear
    // between release and gen2.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EnqueueGenerationRequests(pool, {ColumnKey(2, 0)}, {1 << 14}, 1);
    ASSERT_TRUE(WaitUntil([&] { return log.Size() == 5; }));
    // Stop before taking the log's lock. Joining a worker while holding it could hang if that
    // worker were waiting in Add.
    StopChunkWorkers(pool);

    std::lock_guard<std::mutex> lock(log.mutex);
    const std::vector<std::string> expected = {"build@1337", "gen1@1337", "release", "gen2@1337", "release"};
    EXPECT_EQ(log.events, expected);
}

TEST(MeshJob, BlockLightSpreadsFromTheBoxIntoTheSectionVolume)
{
    MeshJob job;
    // The stone goes into the section but not into lightBlocks, so light crosses this cell as if
    // it were air and reaches x -1 in two steps.
    job.section.Set(0, 0, 0, blocks::kStone);
    job.smoothLight = 1;
    job.hasEmitters = 1;
    DefaultLightEmitters(job.lightTable);
    // Local (0, 0, 0) of the section is cell (15, 15, 15) of the 62^3 box.
    job.lightBlocks[(15u * 62u + 15u) * 62u + 16u] = blocks::kLantern;  // local (1, 0, 0)
    job.skyLight.fill(15);
    std::vector<int> blockAtOrigin;
    RunMeshJob(job, [&](const SectionMeshInput& input, MeshData&) {
        // An assertion in a lambda leaves only the lambda. If it fails, blockAtOrigin stays empty
        // and the comparison below fails too.
        ASSERT_NE(input.blockLight, nullptr);
        // The light volume is 34 cells wide, the section plus a border of one, so local n sits at
        // index n + 1. The four reads differ only in x: indices 2, 1, 0 and 5 are local 1, 0, -1
        // and 4.
        blockAtOrigin = {input.blockLight[(1 * 34 + 1) * 34 + 2], input.blockLight[(1 * 34 + 1) * 34 + 1],
                         input.blockLight[(1 * 34 + 1) * 34 + 0], input.blockLight[(1 * 34 + 1) * 34 + 5]};
    });
    // Local x 1 holds the lantern (15); x 0, x -1 and x 4 lie 1, 2 and 3 steps away.
    EXPECT_EQ(blockAtOrigin, (std::vector<int>{15, 14, 13, 12}));
}

TEST(MeshJob, SkyLightFallsTwoPerStepUnderTheSkyHeight)
{
    MeshJob job;
    job.section.sy = 2;  // y 64..95; the sky box starts at y 56
    job.section.Set(0, 0, 0, blocks::kStone);
    job.needsSkyLight = 1;
    // All columns get the same height, so no brighter light comes in from the side and the values
    // fall purely with depth.
    job.skyHeights.fill(56 + 20);  // open from local y 12 up
    std::vector<int> column;
    RunMeshJob(job, [&](const SectionMeshInput& input, MeshData&) {
        // Local y 12 is world y 76, the first open row. Rows 13 and 12 hold 15, row 11 gets 13 and
        // row 10 gets 11.
        for (int ly : {13, 12, 11, 10}) column.push_back(input.skyLight[((ly + 1) * 34 + 5) * 34 + 5]);
    });
    EXPECT_EQ(column, (std::vector<int>{15, 15, 13, 11}));
}

TEST(MeshJob, DistanceMeshesAreHalvedGridsWithoutLight)
{
    struct Call {
        bool reduced;
        bool light;
        int cells;
    };
    std::vector<Call> calls;
    // Copies plain values out during the call, so nothing depends on the input's pointers
    // afterwards.
    auto record = [&](const SectionMeshInput& input, MeshData&) {
        calls.push_back({input.reducedGrid, input.blockLight != nullptr || input.skyLight != nullptr,
                         input.section->nonAirCount});
    };
    MeshJob job;
    // A line of 32 stones puts 2 into each 2 x 2 x 2 cell it crosses, and a cell needs 4 to stay
    // solid.
    for (int x = 0; x < 32; ++x) job.section.Set(x, 5, 0, blocks::kStone);
    job.buildHalf = 1;
    job.buildQuarter = 1;
    RunMeshJob(job, record);
    // The full mesh comes first, then the half and quarter grids.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_FALSE(calls[0].reduced);
    // The full mesh receives at least one light volume even though this job sets no light flag.
    EXPECT_TRUE(calls[0].light);
    for (int i : {1, 2}) {
        EXPECT_TRUE(calls[i].reduced);
        EXPECT_FALSE(calls[i].light);
    }
    // A one-block line fills too little of each 2 x 2 x 2 cell to survive halving.
    EXPECT_EQ(calls[1].cells, 0);

    calls.clear();
    MeshJob empty;
    empty.buildHalf = 1;
    RunMeshJob(empty, record);
    EXPECT_EQ(calls.size(), 1u);  // an empty section gets no distance meshes
}

TEST(MeshStatistics, CountsJobsAndResetsWhenTaken)
{
    std::uint64_t nanoseconds = 0;
    std::int32_t count = 0;
    // The totals are shared by the whole process, so this first call throws away what earlier
    // tests left in them.
    TakeMeshStatistics(nanoseconds, count);
    MeshJob job;
    // Run without a mesher: the job is still timed and counted.
    for (int i = 0; i < 3; ++i) RunMeshJob(job, {});
    TakeMeshStatistics(nanoseconds, count);
    EXPECT_EQ(count, 3);
    EXPECT_GT(nanoseconds, 0u);
    TakeMeshStatistics(nanoseconds, count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(nanoseconds, 0u);
}

// One 2 x 2 x 2 source cell at the origin, ids in x, then y, then z order.
BlockId ReduceOne(const std::array<BlockId, 8>& ids)
{
    ChunkSection source;
    // The bits of n are the coordinates: bit 0 is x, bit 1 is y and bit 2 is z, so ids[5] lands at
    // (1, 0, 1).
    for (int n = 0; n < 8; ++n) source.Set(n & 1, (n >> 1) & 1, (n >> 2) & 1, ids[n]);
    ChunkSection target;
    ReduceSectionGrid(source, nullptr, target, 32, 0);
    return target.blocks[0];
}

// Four solid blocks make the cell the commonest of them. With fewer, water counts too, and 4
// together give water; otherwise the cell is air. Two glass and two stone are a tie, which glass
// wins by coming first.
TEST(ReduceSectionGrid, PicksWaterAirOrTheCommonestSolid)
{
    constexpr BlockId S = blocks::kStone, D = blocks::kDirt, W = blocks::kWater, A = blocks::kAir;
    constexpr BlockId L = blocks::kLeaves, G = blocks::kGlass, K = blocks::kKelp, T = blocks::kTallGrass;
    const struct {
        std::array<BlockId, 8> ids;
        BlockId expected;
    } cases[] = {
        {{S, S, S, W, A, A, A, A}, W},  // fewer than 4 solid, solid + water reach 4
        {{S, S, W, W, A, A, A, A}, W},
        {{S, S, A, W, A, A, A, A}, A},  // only 3 solid or water
        {{S, D, S, D, S, D, S, D}, S},  // tie: the first met wins
        {{D, S, D, S, D, S, D, S}, D},
        {{S, D, D, D, S, A, A, A}, D},  // most frequent solid
        {{L, L, L, L, A, A, A, A}, L},  // leaves count as solid
        {{G, G, S, S, A, A, A, A}, G},
        {{S, S, S, K, A, A, A, A}, A},  // kelp counts as neither
        {{S, S, S, T, A, A, A, A}, A},  // plants are see-through
        {{A, A, A, A, A, A, A, A}, A},
    };
    for (const auto& c : cases) EXPECT_EQ(ReduceOne(c.ids), c.expected);
}

TEST(ReduceSectionGrid, ShiftedRowsComeFromTheUpperGridAndCountsStayExact)
{
    ChunkSection source;
    ChunkSection upper;
    // The target cell gets two stones from row 31 here and two from row 0 of the upper grid. Only
    // together do they reach the 4 that make it solid.
    source.Set(0, 31, 0, blocks::kStone);  // with shift 1, target row 15 takes rows 31 and 32
    source.Set(1, 31, 0, blocks::kStone);
    upper.Set(0, 0, 0, blocks::kStone);
    upper.Set(1, 0, 0, blocks::kStone);
    ChunkSection target;
    target.Set(5, 5, 5, blocks::kDirt);  // cleared first
    ReduceSectionGrid(source, &upper, target, 32, 1);
    EXPECT_EQ(target.blocks[SectionIndex(0, 15, 0)], blocks::kStone);
    // Exactly 1 also shows that the dirt's share of the old count was removed.
    EXPECT_EQ(target.nonAirCount, 1);

    ReduceSectionGrid(source, nullptr, target, 32, 1);
    EXPECT_EQ(target.nonAirCount, 0);  // without an upper grid the rows above are air
}

}  // namespace
