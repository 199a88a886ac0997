/*
 * Sums frame time per bucket and turns the sums into log lines. ProfilerLap works like a stopwatch
 * with one shared mark: a call charges the time since the previous call to the bucket it names, so
 * it belongs at the end of the section it measures. LogSessionPerformance counts the frame and,
 * once enough time is summed, gathers the world, player and meshing counts and has TakePerfLines
 * write the lines and clear the sums.
 */
#include "session/frame/loop/profiler.h"

#include <algorithm>
#include <cstdio>

#include "core/log.h"
#include "creatures/ambient/critter_field.h"
#include "creatures/world/creature_world.h"
#include "session/frame/game_session.h"
#include "world/chunk_job_pool.h"

namespace {

constexpr double kNanosecondsPerMs = 1e6;

template <typename... Args>
std::string Format(const char* pattern, Args... args)
{
    // A line longer than 511 bytes is cut, as snprintf stops at the buffer's size and ends the
    // text with a zero.
    char text[512];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

// Clamps at 0, because a difference such as 3 - 5 = -2 would otherwise become 4294967294 as
// unsigned.
std::uint32_t CountOf(std::int32_t count) { return static_cast<std::uint32_t>(std::max(count, 0)); }

}  // namespace

void ProfilerLap(FrameProfiler& profiler, std::size_t bucket, std::int64_t nowNanoseconds)
{
    if (!profiler.enabled)
        return;
    // A mark of 0 means that no lap was taken yet, so the first call only sets it. The time of a
    // bucket out of range is dropped, but the mark still moves, which keeps that time out of the
    // next bucket.
    if (profiler.lapNanoseconds != 0 && bucket < kProfilerBuckets)
        profiler.bucketMs[bucket] += static_cast<double>(nowNanoseconds - profiler.lapNanoseconds) / kNanosecondsPerMs;
    profiler.lapNanoseconds = nowNanoseconds;
}

void ProfilerAddFauna(FrameProfiler& profiler, std::int64_t startNanoseconds, std::int64_t endNanoseconds)
{
    if (!profiler.enabled)
        return;
    profiler.faunaMs += static_cast<double>(endNanoseconds - startNanoseconds) / kNanosecondsPerMs;
}

PerfCounts CountLivingThings(const creatures::CreatureWorld* creatureWorld, const creatures::CritterField& critters)
{
    PerfCounts counts;
    if (creatureWorld != nullptr) {
        // The step counts the citizens it kept active among the creatures whose AI ran, and
        // the citizens it froze among the frozen ones.
        counts.villagersAwake = CountOf(creatureWorld->villagerNearCount);
        counts.villagersAsleep = CountOf(creatureWorld->villagerFrozenCount);
        counts.creaturesAwake = CountOf(creatureWorld->aiCount - creatureWorld->villagerNearCount);
        counts.creaturesAsleep = CountOf(creatureWorld->frozenCount - creatureWorld->villagerFrozenCount);
    }
    counts.critterGroups = static_cast<std::uint32_t>(critters.colonies.size());
    counts.critters = static_cast<std::uint32_t>(critters.critterList.size());
    return counts;
}

bool CountPerfFrame(FrameProfiler& profiler, double measuredSeconds)
{
    if (!profiler.enabled)
        return false;
    ++profiler.perfFrames;
    profiler.perfTime += measuredSeconds;
    // The sums are not cleared here: the answer stays true frame after frame until TakePerfLines
    // runs.
    return profiler.perfTime >= kPerfLogSeconds;
}

std::vector<std::string> TakePerfLines(FrameProfiler& profiler, const PerfCounts& counts)
{
    // With 600 frames in 10 s and 1200 ms in a bucket, the first line shows 60.0 FPS and 2.00 ms.
    // The lower limits keep the divisions defined when nothing was summed.
    const double frames = std::max<double>(profiler.perfFrames, 1.0);
    const double seconds = std::max(profiler.perfTime, 1e-9);
    const auto& ms = profiler.bucketMs;
    const double meshMs = static_cast<double>(counts.meshNanoseconds) / kNanosecondsPerMs;
    std::vector<std::string> lines;
    lines.push_back(Format("Rendimiento: %.1f FPS; ms por fotograma: antes %.2f, física %.2f (fauna %.2f), red %.2f, "
                           "mundo %.2f, dibujo %.2f, espera %.2f, resto %.2f; %u jugadores",
                           profiler.perfFrames / seconds, ms[kBucketBefore] / frames, ms[kBucketPhysics] / frames,
                           profiler.faunaMs / frames, ms[kBucketNetwork] / frames, ms[kBucketWorld] / frames,
                           ms[kBucketDrawing] / frames, ms[kBucketWait] / frames, ms[kBucketRest] / frames,
                           counts.remotePlayers));
    lines.push_back(Format("Rendimiento: aldeanos y guardias: %u despiertos, %u dormidos; criaturas: %u despiertas, "
                           "%u dormidas; ambiente %u grupos, %u bichitos",
                           counts.villagersAwake, counts.villagersAsleep, counts.creaturesAwake,
                           counts.creaturesAsleep, counts.critterGroups, counts.critters));
    // For example, 40 layers that took 500 ms of thread time over 10 s give 12.50 ms per layer and
    // 50.0 ms per second.
    lines.push_back(Format("Rendimiento: mallado: %u capas en 10 s, %.2f ms de media por capa, %.1f ms de hilo por "
                           "segundo",
                           counts.meshLayers, counts.meshLayers != 0 ? meshMs / counts.meshLayers : 0.0,
                           meshMs / seconds));
    // The lap mark is left alone, so the next lap still measures from the last one.
    profiler.bucketMs = {};
    profiler.faunaMs = 0.0;
    profiler.perfFrames = 0;
    profiler.perfTime = 0.0;
    return lines;
}

void LogSessionPerformance(GameSession& session)
{
    FrameProfiler& profiler = session.timing.profiler;
    if (!CountPerfFrame(profiler, session.timing.measuredDt))
        return;
    PerfCounts counts = CountLivingThings(session.world.creatureWorld.get(), session.ambient.critters);
    counts.remotePlayers = session.lanSession.RemotePlayerCount();
    std::int32_t meshLayers = 0;
    TakeMeshStatistics(counts.meshNanoseconds, meshLayers);
    counts.meshLayers = CountOf(meshLayers);
    for (const std::string& line : TakePerfLines(profiler, counts))
        LogPrintf("%s", line.c_str());
}
