#pragma once

#include <cstdint>
#include <functional>

#include "core/vector_math.h"
#include "session/state/loop/frame_state.h"

// The frame's clocks: the stopwatch, the frame and simulation time, the fixed steps and
// the drawn position between the last two steps. Pure over the given times.

// Both the start and the previous lap become `nowNanoseconds`.
void StopwatchStart(Stopwatch& stopwatch, std::int64_t nowNanoseconds);
// Seconds since the previous lap; that lap becomes `nowNanoseconds`.
double StopwatchLapSeconds(Stopwatch& stopwatch, std::int64_t nowNanoseconds);

// The loop's start: accumulator, real time, interpolation and title sums at 0.
void ResetFrameTiming(FrameTiming& timing);

// frameDt from the lap, capped at 0.25 s: longer frames count as 0.25 s for the
// simulation; measuredDt keeps the lap as it was, for what the player is shown.
void TakeFrameTime(FrameTiming& timing, double lapSeconds);
// simDt (0 while the simulation is frozen); the accumulator grows by it and the real time
// by frameDt.
void AdvanceSimulationTime(FrameTiming& timing, bool simulationFrozen);
// Both, in that order.
void BeginFrameTime(FrameTiming& timing, double lapSeconds, bool simulationFrozen);

// Runs at most four steps of stepLength while the accumulator holds one; a backlog left
// after four is dropped, never caught up. Returns the steps run.
std::int32_t RunFixedSteps(FrameTiming& timing, const std::function<void()>& step);

// The drawn position's offset: between the last two step positions, zero after a teleport
// (a step of 2 blocks or more).
Vector3 InterpolationOffset(FrameTiming& timing, const Vector3& position, const Vector3& previousStepPosition);
