// Waits and sleeps on the monotonic clock, precise to under a millisecond where the frame limiter
// and the loading screens need it; any thread may call them.
#pragma once

#include <cstdint>

namespace platform {

// The part of a wait left to the final spin: the kernel timer covers the rest.
inline constexpr double kPreciseTimerMarginSeconds = 0.001;
// With only a coarse millisecond sleep the spin covers more.
inline constexpr double kCoarseSleepMarginSeconds = 0.002;

// Returns after at least `seconds` (at once for 0 or less), accurate to well
// under a millisecond: an absolute kernel sleep to just before the deadline,
// then a spin that yields the processor between clock readings. Any thread.
void WaitPrecise(double seconds);

// Returns after at least `seconds`, all of it a kernel sleep without the final spin:
// for schedules where a late millisecond does not matter. Any thread.
void SleepSeconds(double seconds);

// How long the kernel sleeps before the spin of a wait of `seconds`, in
// nanoseconds: nothing when the wait is within the margin; with the coarse
// sleep, whole milliseconds only.
std::int64_t KernelWaitNanoseconds(double seconds, bool preciseTimer);

// The monotonic clock that waits are measured on, in nanoseconds.
std::int64_t SteadyNanoseconds();

}  // namespace platform
