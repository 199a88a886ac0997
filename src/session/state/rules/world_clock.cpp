/*
 * Turns real seconds into world hours and carries full days out of the hour; Tick scales the time
 * and Advance does the wrapping.
 */
#include "session/state/rules/world_clock.h"

#include <cmath>

namespace {

constexpr float kHoursPerDay = 24.0f;
constexpr float kMinSecondsPerDay = 60.0f;
constexpr float kMaxSecondsPerDay = 86400.0f;
constexpr float kDefaultSecondsPerDay = 1200.0f;

}  // namespace

void WorldClock::SetSecondsPerDay(float seconds)
{
    // NaN fails both comparisons, so it takes the default too.
    const bool fits = seconds >= kMinSecondsPerDay && seconds <= kMaxSecondsPerDay;
    secondsPerDay = fits ? seconds : kDefaultSecondsPerDay;
}

void WorldClock::Advance(float hours)
{
    const float x = hour + hours;
    if (x >= kHoursPerDay) {
        // Counted before wrapping: hour 23 plus 50 is 73, so 3 days pass and hour 1 remains.
        day += static_cast<std::uint32_t>(std::floor(x / kHoursPerDay));
    }
    float wrapped = std::fmod(x, kHoursPerDay);
    // fmod keeps the sign of its first argument.
    if (wrapped < 0.0f) {
        wrapped += kHoursPerDay;
    }
    // A remainder just below 0 can round up to 24 when 24 is added.
    hour = wrapped < kHoursPerDay ? wrapped : 0.0f;
}

void WorldClock::Tick(float seconds)
{
    if (!paused) {
        Advance(kHoursPerDay / secondsPerDay * seconds);
    }
}
