/*
 * Paces frames against a stored deadline instead of a fixed sleep, so the time a frame spent
 * working shortens its wait. LimitFrameRate reads the clock, lets AdvanceFrameDeadline move the
 * schedule, then waits out the returned seconds.
 */
#include "session/state/loop/frame_limiter.h"

#include <cmath>

#include "platform/frame_pacing.h"

namespace {

constexpr double kDeadlineShare = 0.995;
constexpr double kNanosecondsPerSecond = 1e9;

}  // namespace

std::int32_t EffectiveFrameLimit(std::int32_t limit, bool focused, bool networked)
{
    if (focused)
        return limit;
    const std::int32_t cap = networked ? kUnfocusedNetworkCap : kUnfocusedCap;
    return limit <= 0 || limit >= cap ? cap : limit;
}

std::int32_t ServerFrameLimit(std::int32_t settingsLimit, std::uint32_t connectedPlayers)
{
    return connectedPlayers == 0 ? kIdleServerFrameRate : settingsLimit;
}

double AdvanceFrameDeadline(FrameLimiter& limiter, bool focused, bool networked, std::int64_t nowNanoseconds)
{
    const std::int32_t limit = EffectiveFrameLimit(limiter.limit, focused, networked);
    if (limit <= 0) {
        limiter.deadline = nowNanoseconds;
        return 0.0;
    }
    // Continuing from the old deadline keeps wait errors from adding up; a changed limit or an
    // unset deadline starts from now.
    std::int64_t deadline =
        limit == limiter.lastLimit && limiter.deadline != 0 ? limiter.deadline : nowNanoseconds;
    limiter.lastLimit = limit;
    // At limit 60 this adds 16,583,333 ns; the division is in double, so no fraction is lost
    // before rounding.
    deadline += static_cast<std::int64_t>(std::llround(kDeadlineShare / limit * kNanosecondsPerSecond));
    if (deadline > nowNanoseconds) {
        limiter.deadline = deadline;
        return static_cast<double>(deadline - nowNanoseconds) / kNanosecondsPerSecond;
    }
    limiter.deadline = nowNanoseconds;  // late: the schedule restarts from the present
    return 0.0;
}

void LimitFrameRate(FrameLimiter& limiter, bool focused, bool networked, bool precise)
{
    const double wait = AdvanceFrameDeadline(limiter, focused, networked, platform::SteadyNanoseconds());
    if (wait > 0.0 && precise)
        platform::WaitPrecise(wait);
    else if (wait > 0.0)
        platform::SleepSeconds(wait);
}
