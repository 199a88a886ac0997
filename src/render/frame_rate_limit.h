#pragma once

#include <cstdint>

// The process-wide frame-rate limit in frames per second (0 or less: none).
// Start-up sets it from the settings, the options screen changes it, and the
// frame cap of the screens and of the game session reads it. Main thread only.
void SetFrameRateLimit(int framesPerSecond);
int FrameRateLimit();

// Frames per second of an unfocused front-end screen, unless the limit is lower.
inline constexpr int kUnfocusedScreenFrameRate = 15;
// Each deadline is this many frame periods after the last, so that a late
// wake-up does not lose a frame.
inline constexpr double kFramePeriodFraction = 0.995;

// The frame cap's deadline schedule on the steady nanosecond clock.
struct FrameCapSchedule {
    std::int64_t deadlineNanoseconds = 0;
    bool hasDeadline = false;
    int previousLimit = 0;
};

// The limit a screen runs at: the process limit while focused, or when it is 1
// to 14; 15 for an unfocused window otherwise.
int ScreenFrameRateLimit(int limit, bool focused);

// Moves the schedule to this frame's deadline and returns how long to wait
// until it, in nanoseconds: 0 without a limit, or when the deadline is not in
// the future (both restart the schedule from now).
std::int64_t NextFrameWaitNanoseconds(FrameCapSchedule& schedule, int limit, std::int64_t nowNanoseconds);

// The process-wide schedule that the front-end screens and the game session's
// frame cap share, so a new screen keeps the last deadline. Main thread only.
FrameCapSchedule& ProcessFrameCapSchedule();
