#pragma once

#include <array>
#include <cstdint>

#include "core/vector_math.h"

// The session's flow flags and frame timing: what ends the loop and chooses the exit
// value, and the clocks of one frame.

// The exit flags. `hostLost` and `quitRequested` only choose the exit value; whoever sets
// them sets `leaveRequested` too, which ends the loop after the current frame.
struct SessionFlow {
    bool loadAborted = false;
    bool leaveRequested = false;
    bool hostLost = false;
    bool quitRequested = false;
    bool connectedOnce = false;
    bool closedWhileLoading = false;  // the window was closed during a loading screen
    bool noSave = false;              // the program runs with --no-save
    bool joinedAsClient = false;
    bool deathHandled = false;        // the death hand-off ran for the current death
};

// The stopwatch of the frame loop: monotonic nanoseconds of the start and of the last lap.
struct Stopwatch {
    std::int64_t startNanoseconds = 0;
    std::int64_t lapNanoseconds = 0;
};

// The profiler's buckets: before, physics, network, world, drawing, wait, rest.
inline constexpr std::size_t kProfilerBuckets = 7;

struct FrameProfiler {
    bool enabled = false;  // VELK_PERF
    std::int64_t lapNanoseconds = 0;
    std::array<double, kProfilerBuckets> bucketMs{};
    double faunaMs = 0.0;
    std::uint32_t perfFrames = 0;
    double perfTime = 0.0;
};

// The sums behind the window title, restarted every 0.25 s.
struct TitleStats {
    std::uint32_t frames = 0;
    double seconds = 0.0;
    double longestFrameMs = 0.0;
    double workSeconds = 0.0;
    double workMaxSeconds = 0.0;
    double presentSeconds = 0.0;
    double presentMaxSeconds = 0.0;
};

// The averages and maxima of the last title period.
struct FrameTimeStats {
    double framesPerSecond = 0.0;
    double averageFrameMs = 0.0;
    double longestFrameMs = 0.0;
    double workMs = 0.0;
    double workMaxMs = 0.0;
    double presentMs = 0.0;
    double presentMaxMs = 0.0;
};

inline constexpr double kStepSeconds = 1.0 / 60.0;
inline constexpr double kLongestFrameSeconds = 0.25;
inline constexpr std::int32_t kMaxStepsPerFrame = 4;

struct FrameTiming {
    double frameDt = 0.0;     // capped at 0.25 s: the simulation's frame time
    double measuredDt = 0.0;  // the frame as measured: what the title and the profiler show
    double simDt = 0.0;    // 0 while the pause menu freezes a game without a network role
    double realTime = 0.0;
    double stepAccumulator = 0.0;
    double stepLength = kStepSeconds;
    double interpolationAlpha = 0.0;
    std::int32_t steps = 0;
    bool focused = true;
    float lastFocusGain = 1.0f;  // the audio gain last handed to the engine
    std::int64_t frameStartTime = 0;    // monotonic nanoseconds
    std::int64_t presentStartTime = 0;  // monotonic nanoseconds
    std::int64_t sessionStartNanoseconds = 0;  // monotonic: when the game was asked for
    std::int64_t sessionStartUnixSeconds = 0;  // the same moment, seconds since 1970 (the presence shows it)
    bool firstFrameLogged = false;
    double presenceCountdown = 0.0;
    double freeMemoryCountdown = 0.0;  // seconds until the allocator's free memory goes back
    Stopwatch frameStopwatch;
    FrameProfiler profiler;
    TitleStats titleStats;
    FrameTimeStats frameStats;
};
