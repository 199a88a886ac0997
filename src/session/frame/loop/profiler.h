#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "session/state/loop/frame_state.h"

// The frame profiler: one clock read per lap, always called; the laps count and the log
// lines come only with VELK_PERF set.

struct GameSession;

namespace creatures {
class CreatureWorld;
struct CritterField;
}  // namespace creatures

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

// Adds the time since the previous lap to the bucket; nothing while the profiler is off.
void ProfilerLap(FrameProfiler& profiler, std::size_t bucket, std::int64_t nowNanoseconds);
// Adds one creature tick, from its start to its end, to the fauna time.
void ProfilerAddFauna(FrameProfiler& profiler, std::int64_t startNanoseconds, std::int64_t endNanoseconds);

// The counts behind the second and third performance lines.
struct PerfCounts {
    std::uint32_t remotePlayers = 0;
    std::uint32_t villagersAwake = 0, villagersAsleep = 0;
    std::uint32_t creaturesAwake = 0, creaturesAsleep = 0;
    std::uint32_t critterGroups = 0, critters = 0;
    std::uint32_t meshLayers = 0;
    std::uint64_t meshNanoseconds = 0;  // the meshing threads' time for those layers
};

// The creature world's last step (citizens and guards apart from the other creatures; none
// without a creature world) and the critters with their colonies.
PerfCounts CountLivingThings(const creatures::CreatureWorld* creatureWorld, const creatures::CritterField& critters);

// Counts one frame of the time it was measured to take; true once 10 s are summed, when
// the lines are due. Always false while the profiler is off.
bool CountPerfFrame(FrameProfiler& profiler, double measuredSeconds);
// The three "Rendimiento:" lines over the summed frames; then every sum restarts.
std::vector<std::string> TakePerfLines(FrameProfiler& profiler, const PerfCounts& counts);

// The session's performance log: the frame counted, and every 10 s the three lines with
// the players, the creature world, the critters and the meshing since the last lines.
void LogSessionPerformance(GameSession& session);
