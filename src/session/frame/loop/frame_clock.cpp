/*
 * Turns lap times into a frame time, a simulation time and a number of fixed steps, all kept in
 * the caller's FrameTiming. Each frame takes its lap, grows the accumulator, runs the steps and
 * only then asks for the interpolation offset, which depends on the remainder the steps left.
 */
#include "session/frame/loop/frame_clock.h"

#include <algorithm>

namespace {

constexpr double kNanosecondsPerSecond = 1e9;
constexpr float kTeleportBlocks = 2.0f;

}  // namespace

void StopwatchStart(Stopwatch& stopwatch, std::int64_t nowNanoseconds)
{
    stopwatch.startNanoseconds = nowNanoseconds;
    stopwatch.lapNanoseconds = nowNanoseconds;
}

double StopwatchLapSeconds(Stopwatch& stopwatch, std::int64_t nowNanoseconds)
{
    const double seconds = static_cast<double>(nowNanoseconds - stopwatch.lapNanoseconds) / kNanosecondsPerSecond;
    stopwatch.lapNanoseconds = nowNanoseconds;
    return seconds;
}

void ResetFrameTiming(FrameTiming& timing)
{
    timing.stepLength = kStepSeconds;
    timing.stepAccumulator = 0.0;
    timing.realTime = 0.0;
    timing.interpolationAlpha = 0.0;
    // At 0 both countdowns run out in the first frame, so presence and the memory return start at
    // once.
    timing.presenceCountdown = 0.0;
    timing.freeMemoryCountdown = 0.0;
    timing.titleStats = {};
    timing.profiler.bucketMs = {};
    timing.profiler.faunaMs = 0.0;
    timing.profiler.perfFrames = 0;
    timing.profiler.perfTime = 0.0;
}

void TakeFrameTime(FrameTiming& timing, double lapSeconds)
{
    // A negative lap counts as 0, so the accumulator never shrinks here.
    timing.measuredDt = std::max(lapSeconds, 0.0);
    timing.frameDt = std::min(timing.measuredDt, kLongestFrameSeconds);
}

void AdvanceSimulationTime(FrameTiming& timing, bool simulationFrozen)
{
    timing.simDt = simulationFrozen ? 0.0 : timing.frameDt;
    timing.stepAccumulator += timing.simDt;
    timing.realTime += timing.frameDt;
}

void BeginFrameTime(FrameTiming& timing, double lapSeconds, bool simulationFrozen)
{
    TakeFrameTime(timing, lapSeconds);
    AdvanceSimulationTime(timing, simulationFrozen);
}

std::int32_t RunFixedSteps(FrameTiming& timing, const std::function<void()>& step)
{
    timing.steps = 0;
    while (timing.stepAccumulator >= timing.stepLength && timing.steps < kMaxStepsPerFrame) {
        step();
        timing.stepAccumulator -= timing.stepLength;
        ++timing.steps;
    }
    // A whole step is left only when the step limit ended the loop; a smaller remainder carries
    // over. With 0.05 s steps, 0.12 s runs two and keeps 0.02.
    if (timing.stepAccumulator >= timing.stepLength)
        timing.stepAccumulator = 0.0;
    return timing.steps;
}

Vector3 InterpolationOffset(FrameTiming& timing, const Vector3& position, const Vector3& previousStepPosition)
{
    timing.interpolationAlpha = std::clamp(timing.stepAccumulator / timing.stepLength, 0.0, 1.0);
    const Vector3 moved{position.x - previousStepPosition.x, position.y - previousStepPosition.y,
                        position.z - previousStepPosition.z};
    if (moved.x * moved.x + moved.y * moved.y + moved.z * moved.z >= kTeleportBlocks * kTeleportBlocks)
        return {};
    // From -1 to 0, relative to the current position: alpha 0.25 gives -0.75, a quarter of the way
    // from the previous step.
    const float back = static_cast<float>(timing.interpolationAlpha - 1.0);
    return {moved.x * back, moved.y * back, moved.z * back};
}
