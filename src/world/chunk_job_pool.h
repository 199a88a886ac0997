#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "render/mesh_data.h"
#include "world/block_light.h"
#include "world/chunk_section.h"
#include "world/colossal_stages.h"
#include "world/column_source.h"
#include "world/section_face_order.h"

// The chunk workers: threads that generate columns and mesh sections from
// self-contained jobs, so the frame loop never waits for either. The main thread
// copies what a job reads into it, hands it over under the pool's one mutex and
// later takes the results back; the workers never touch the World's columns.

inline constexpr std::int32_t kDefaultGenerationSeed = 1337;
inline constexpr std::int32_t kAllSlotsMask = -1;
inline constexpr std::size_t kMaxSpareMeshJobs = 24;
// A worker this long without work gives back its generator's tables (see ReleaseThreadCaches).
inline constexpr std::chrono::milliseconds kWorkerIdleBeforeRelease{2000};

// Grids a mesh job carries: the 34^3 light volumes around the section (local -1..32),
// the 62^3 block box the block light spreads over (local -15..46), the 48^3 sky box
// (local -8..39) and the four 32 x 32 liquid border planes.
inline constexpr int kMeshLightEdge = 34;
inline constexpr std::size_t kMeshLightCells = 34u * 34u * 34u;
inline constexpr int kLightBoxEdge = 62;
inline constexpr int kLightBoxMargin = 15;
inline constexpr std::size_t kLightBoxCells = 62u * 62u * 62u;
inline constexpr int kSkyBoxMargin = 8;
inline constexpr std::size_t kLiquidEdgeBytes = 4u * 1024u;

// What a worker needs to build its own generator. The two lists are shared and never
// changed once shared; each worker keeps its own share.
struct GenerationParams {
    std::int32_t seed = kDefaultGenerationSeed;
    std::int32_t spawnX = 0;
    std::int32_t spawnZ = 0;
    float cradleDistance = 0.0f;  // blocks
    std::uint8_t hasHook = 0;     // the session installed a generation hook
    std::uint8_t classicSurface = 1;
    std::shared_ptr<const std::vector<std::uint64_t>> legacyCellKeys;  // sorted keys of older cells
    std::shared_ptr<const ColossalStageList> colossalStages;
};

// Builds a generator for one thread from the parameters; the generator layer provides it.
using ColumnSourceFactory = std::function<std::unique_ptr<ColumnSource>(const GenerationParams&)>;

// What the mesher reads for one grid; everything pointed to lives in the job.
struct SectionMeshInput {
    const ChunkSection* section = nullptr;
    const ChunkSection* below = nullptr;  // null reads as solid
    const ChunkSection* above = nullptr;
    bool aboveSolid = false;              // what a missing `above` reads as
    const std::uint8_t* liquidEdges = nullptr;  // null or kLiquidEdgeBytes
    const std::uint8_t* blockLight = nullptr;   // null or kMeshLightCells
    const std::uint8_t* skyLight = nullptr;     // null or kMeshLightCells
    bool reducedGrid = false;  // a half- or quarter-resolution grid: no light, only partial blocks left out
};

// Turns one grid into a mesh, and for a full grid also fills the six visibility bytes.
// Called from several threads at once; the mesher layer provides it.
using SectionMesher = std::function<void(const SectionMeshInput& input, MeshData& out)>;

struct GenerationRequest {
    std::uint64_t key = 0;
    std::int32_t mask = kAllSlotsMask;  // bit s asks for slot s
};

// A block column round which the workers make, when they have nothing else to do, the plans
// that the columns near it will ask for.
struct PlanAheadPoint {
    std::int32_t x = 0;
    std::int32_t z = 0;
    bool operator==(const PlanAheadPoint&) const = default;
};

struct GeneratedColumn {
    std::int32_t cx = 0;
    std::int32_t cz = 0;
    std::int32_t epoch = 0;
    ColumnSections sections;     // null for slots not asked for and for those generated all air
    std::uint32_t airSlots = 0;  // slots generated all air
};

// One section to mesh, with copies of everything the mesher and the light need.
// Large, so finished jobs are recycled.
struct MeshJob {
    std::uint64_t key = 0;
    std::int32_t sectionIndex = 0;
    std::int32_t ticket = 0;
    ChunkSection section;
    ChunkSection below;
    ChunkSection above;
    std::uint8_t hasBelow = 0;
    std::uint8_t hasAbove = 0;
    std::uint8_t aboveUnknown = 0;
    std::uint8_t hasLiquidEdge = 0;
    std::array<std::uint8_t, kLiquidEdgeBytes> liquidEdges{};
    std::uint8_t smoothLight = 0;
    std::array<std::uint8_t, kMeshLightCells> blockLight{};
    std::uint8_t hasEmitters = 0;
    std::array<BlockId, kLightBoxCells> lightBlocks{};
    BlockLightTable lightTable;
    std::uint8_t needsSkyLight = 0;
    std::array<BlockId, kSkyBoxCells> skyBlocks{};
    std::array<std::int16_t, kSkyBoxColumns> skyHeights{};
    std::array<std::uint8_t, kMeshLightCells> skyLight{};
    MeshData mesh;
    MeshData meshHalf;
    MeshData meshQuarter;
    // The three meshes' faces as arranged for drawing (see section_face_order.h).
    SectionFaceOrder order;
    SectionFaceOrder orderHalf;
    SectionFaceOrder orderQuarter;
    std::uint8_t buildHalf = 0;
    std::uint8_t buildQuarter = 0;
};

struct ChunkJobPool {
    std::mutex mutex;
    std::condition_variable workAvailable;
    std::deque<GenerationRequest> generationQueue;
    std::uint64_t generationBudget = 0;
    std::vector<GeneratedColumn> generatedColumns;
    std::atomic<std::int32_t> generatedCount{0};
    std::int32_t epoch = 1;
    std::deque<std::unique_ptr<MeshJob>> meshQueue;
    std::vector<std::unique_ptr<MeshJob>> finishedMeshes;
    std::atomic<std::int32_t> finishedCount{0};
    std::deque<MeshJob*> urgentQueue;
    std::uint64_t urgentOutstanding = 0;
    std::condition_variable urgentDone;
    GenerationParams params;
    std::vector<PlanAheadPoint> planAheadPoints;
    std::uint8_t planAheadPending = 0;  // the points changed since a worker last planned round them
    std::uint8_t planningAhead = 0;     // a worker plans round them now
    std::uint8_t stopping = 0;
    std::vector<std::thread> threads;

    // Set before the workers start and only read afterwards.
    ColumnSourceFactory makeColumnSource;
    SectionMesher mesher;
    std::chrono::milliseconds idleBeforeRelease = kWorkerIdleBeforeRelease;

    ChunkJobPool() = default;
    ChunkJobPool(const ChunkJobPool&) = delete;
    ChunkJobPool& operator=(const ChunkJobPool&) = delete;
    // Workers hold the address of their pool, so a pool moves without them: the source's
    // workers are stopped first (their unfinished work is dropped) and none run in the new one.
    ChunkJobPool(ChunkJobPool&& other) noexcept;
    ChunkJobPool& operator=(ChunkJobPool&& other) noexcept;
    ~ChunkJobPool();
};

// One worker below 4 hardware threads, else the smaller of (threads - 2) and 3.
int ChunkWorkerCount(unsigned hardwareThreads);

// Starts `count` workers at below-normal priority, unless the pool has some already.
void StartChunkWorkers(ChunkJobPool& pool, int count);
bool HasChunkWorkers(const ChunkJobPool& pool);

// Stops and joins the workers, then frees every queued and finished result.
void StopChunkWorkers(ChunkJobPool& pool);

// Replaces the parameters and moves to a new epoch; workers rebuild their generator and plan
// round the points again.
void SetChunkJobGenerationParams(ChunkJobPool& pool, const GenerationParams& params);

// Replaces the generation queue; `budget` requests are taken before mesh jobs.
void EnqueueGenerationRequests(ChunkJobPool& pool, const std::vector<std::uint64_t>& keys,
                               const std::vector<std::int32_t>& masks, std::uint64_t budget);

// The generation requests no worker has taken yet.
std::size_t QueuedGenerationCount(ChunkJobPool& pool);

void EnqueueMeshJob(ChunkJobPool& pool, std::unique_ptr<MeshJob> job);

// Replaces the points to plan ahead round; once the columns nearest the player (the generation
// budget) are taken, one worker plans round them, once each time they change.
void SetPlanAheadPoints(ChunkJobPool& pool, const std::vector<PlanAheadPoint>& points);

// Runs a batch now with the workers' help and returns when every job is done; the caller
// keeps ownership of the jobs.
void RunUrgentMeshJobs(ChunkJobPool& pool, const std::vector<MeshJob*>& jobs);

// Runs the front queued mesh job on the calling thread as a worker would, and hands it back
// with the workers' finished ones; false when none was queued. A thread that would otherwise
// only wait for the workers (the loading screen's) takes a share of their meshing.
bool HelpWithQueuedMeshJob(ChunkJobPool& pool);

// Light, mesh, visibility and the distance meshes of one job; any thread.
void RunMeshJob(MeshJob& job, const SectionMesher& mesher);

// Reads and resets the process-wide mesh time (steady-clock nanoseconds) and job count;
// the profiler's mesh line reads it every 10 s.
void TakeMeshStatistics(std::uint64_t& totalNanoseconds, std::int32_t& count);

// Halves a grid: each target cell (i, j, k) below size / 2 takes the 2 x 2 x 2 source
// cells from (2i, shift + 2j, 2k); rows at or above size come from upper (air without).
void ReduceSectionGrid(const ChunkSection& source, const ChunkSection* upper, ChunkSection& target, int size,
                       int shift);
