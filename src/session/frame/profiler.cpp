/*
 * Sums time per bucket and turns the sums into log lines. ProfilerLap charges the time since the
 * last lap to one bucket, so a lap belongs at the end of the work it measures. TakePerfLines
 * counts one frame per call and, once enough time has passed, prints averages and starts the sums
 * again.
 */
#include "session/frame/profiler.h"

#include <cstdio>

namespace {

constexpr double kNanosecondsPerMs = 1e6;

// Text beyond 511 characters is cut off. The arguments must match the pattern's types, as with
// printf.
template <typename... Args>
std::string Format(const char* pattern, Args... args)
{
    char text[512];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

}  // namespace

void ProfilerLap(FrameProfiler& profiler, std::size_t bucket, std::int64_t nowNanoseconds)
{
    // A stored time of 0 means no lap yet, so the first call only starts the clock. Laps at
    // 5000000 and 7500000 ns add 2.5 ms. An unknown bucket loses its time, but the clock still
    // moves on.
    if (profiler.lapNanoseconds != 0 && bucket < kProfilerBuckets)
        profiler.bucketMs[bucket] += static_cast<double>(nowNanoseconds - profiler.lapNanoseconds) / kNanosecondsPerMs;
    profiler.lapNanoseconds = nowNanoseconds;
}

std::vector<std::string> TakePerfLines(FrameProfiler& profiler, double frameDt, const PerfCounts& counts)
{
    if (!profiler.enabled)
        return {};
    ++profiler.perfFrames;
    profiler.perfTime += frameDt;
    if (profiler.perfTime < kPerfLogSeconds)
        return {};
    // At least 1, as this call has just counted a frame. With 600 frames in 10 s and 1200 ms of
    // drawing, the line says 60.0 FPS and 2.00 ms.
    const double frames = profiler.perfFrames;
    const auto& ms = profiler.bucketMs;
    std::vector<std::string> lines;
    lines.push_back(Format("Rendimiento: %.1f FPS; ms por fotograma: antes %.2f, física %.2f (fauna %.2f), red %.2f, "
                           "mundo %.2f, dibujo %.2f, espera %.2f, resto %.2f; %u jugadores",
                           frames / profiler.perfTime, ms[kBucketBefore] / frames, ms[kBucketPhysics] / frames,
                           profiler.faunaMs / frames, ms[kBucketNetwork] / frames, ms[kBucketWorld] / frames,
                           ms[kBucketDrawing] / frames, ms[kBucketWait] / frames, ms[kBucketRest] / frames,
                           counts.remotePlayers));
    // These counts are printed as handed in, not averaged over the frames.
    lines.push_back(Format("Rendimiento: aldeanos y guardias: %u despiertos, %u dormidos; criaturas: %u despiertas, "
                           "%u dormidas; ambiente %u grupos, %u bichitos",
                           counts.villagersAwake, counts.villagersAsleep, counts.creaturesAwake,
                           counts.creaturesAsleep, counts.critterGroups, counts.critters));
    lines.push_back(Format("Rendimiento: mallado: %u capas en 10 s, %.2f ms de media por capa, %.1f ms de hilo por "
                           "segundo",
                           counts.meshLayers, counts.meshMsPerLayer, counts.meshThreadMsPerSecond));
    // The lap clock is left alone, so the lap now running is still measured in full.
    profiler.bucketMs = {};
    profiler.faunaMs = 0.0;
    profiler.perfFrames = 0;
    profiler.perfTime = 0.0;
    return lines;
}
