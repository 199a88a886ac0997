/*
 * Keeps the process's frame limit and turns it into a wait per frame by chaining each deadline to
 * the one before.
 */
#include "render/frame_rate_limit.h"

namespace {

constexpr double kNanosecondsPerSecond = 1e9;
constexpr int kLowestKeptLimit = 14;  // limits from 1 to this are kept while unfocused

int frameRateLimit = 0;
FrameCapSchedule processFrameCapSchedule;

}  // namespace

void SetFrameRateLimit(int framesPerSecond)
{
    frameRateLimit = framesPerSecond;
}

int FrameRateLimit()
{
    return frameRateLimit;
}

int ScreenFrameRateLimit(int limit, bool focused)
{
    if (focused || (limit >= 1 && limit <= kLowestKeptLimit)) {
        return limit;
    }
    return kUnfocusedScreenFrameRate;
}

std::int64_t NextFrameWaitNanoseconds(FrameCapSchedule& schedule, int limit, std::int64_t nowNanoseconds)
{
    // A changed limit starts afresh from now, since the old deadline belongs to another pace.
    const bool sameLimit = schedule.hasDeadline && limit == schedule.previousLimit;
    schedule.previousLimit = limit;
    if (limit <= 0) {
        schedule.deadlineNanoseconds = nowNanoseconds;
        schedule.hasDeadline = true;
        return 0;
    }
    // Counting from the old deadline absorbs a late wake-up. At limit 50 the step is 0.995 / 50 s,
    // or 19.9 ms.
    const std::int64_t from = sameLimit ? schedule.deadlineNanoseconds : nowNanoseconds;
    schedule.deadlineNanoseconds =
        from + static_cast<std::int64_t>(kFramePeriodFraction / limit * kNanosecondsPerSecond);
    schedule.hasDeadline = true;
    if (schedule.deadlineNanoseconds <= nowNanoseconds) {
        // A missed deadline is dropped, so frames after a stall are not rushed to catch up.
        schedule.deadlineNanoseconds = nowNanoseconds;
        return 0;
    }
    return schedule.deadlineNanoseconds - nowNanoseconds;
}

FrameCapSchedule& ProcessFrameCapSchedule()
{
    return processFrameCapSchedule;
}
