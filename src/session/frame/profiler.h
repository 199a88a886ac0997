#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "session/frame/frame_state.h"

// The frame profiler: one clock read per lap, always called; its log lines only with
// VELK_PERF set.

enum ProfilerBucket : std::size_t {
    kBucketBefore = 0,
    kBucketPhysics = 1,
    kBucketNetwork = 2,
    kBucketWorld = 3,
    kBucketDrawing = 4,
    kBucketWait = 5,
    kBucketRest = 6,
};

inline constexpr double kPerfLogSeconds = 10.0;

// Adds the time since the previous lap to the bucket.
void ProfilerLap(FrameProfiler& profiler, std::size_t bucket, std::int64_t nowNanoseconds);

// The counts behind the second and third performance lines.
struct PerfCounts {
    std::uint32_t remotePlayers = 0;
    std::uint32_t villagersAwake = 0, villagersAsleep = 0;
    std::uint32_t creaturesAwake = 0, creaturesAsleep = 0;
    std::uint32_t critterGroups = 0, critters = 0;
    std::uint32_t meshLayers = 0;
    double meshMsPerLayer = 0.0;
    double meshThreadMsPerSecond = 0.0;
};

// Counts the frame; once 10 s are summed returns the three "Rendimiento:" lines and
// restarts every sum. Nothing while the profiler is off.
std::vector<std::string> TakePerfLines(FrameProfiler& profiler, double frameDt, const PerfCounts& counts);
