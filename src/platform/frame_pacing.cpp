/*
 * Measures time on the monotonic clock and waits on it, either with a kernel sleep alone or with a
 * shorter kernel sleep followed by a yielding spin up to the deadline. Both kinds of wait ask a
 * one-time probe whether absolute sleeps work and otherwise use relative ones.
 */
#include "platform/frame_pacing.h"

#include <errno.h>
#include <sched.h>
#include <time.h>

namespace platform {
namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
constexpr std::int64_t kNanosecondsPerMillisecond = 1'000'000;

// Expects a value of 0 or more, since a negative remainder is no valid tv_nsec. 1'500'000'000
// gives 1 second and 500'000'000 nanoseconds.
timespec ToTimespec(std::int64_t nanoseconds)
{
    timespec time{};
    time.tv_sec = static_cast<time_t>(nanoseconds / kNanosecondsPerSecond);
    time.tv_nsec = static_cast<long>(nanoseconds % kNanosecondsPerSecond);
    return time;
}

// Absolute sleeps on the monotonic clock are the precise timer; a system
// without them falls back to relative sleeps of whole milliseconds.
bool HasPreciseTimer()
{
    // Time zero has already passed, so the probe returns at once. The static keeps its answer, and
    // its initialisation is thread-safe.
    static const bool precise = [] {
        const timespec past{};
        return clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &past, nullptr) == 0;
    }();
    return precise;
}

void SleepUntil(std::int64_t deadline)
{
    const timespec until = ToTimespec(deadline);
    // The call returns its error instead of setting errno. The deadline is absolute, so resuming
    // after a signal does not lengthen the sleep.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

void SleepFor(std::int64_t nanoseconds)
{
    timespec remaining = ToTimespec(nanoseconds);
    // An interrupted sleep writes the time left back, so the next round sleeps only that.
    while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
    }
}

}  // namespace

std::int64_t SteadyNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * kNanosecondsPerSecond + now.tv_nsec;
}

std::int64_t KernelWaitNanoseconds(double seconds, bool preciseTimer)
{
    const double margin = preciseTimer ? kPreciseTimerMarginSeconds : kCoarseSleepMarginSeconds;
    // Written as a negation so that NaN also returns here and never reaches the integer casts.
    if (!(seconds > margin)) {
        return 0;
    }
    if (preciseTimer) {
        return static_cast<std::int64_t>((seconds - margin) * static_cast<double>(kNanosecondsPerSecond));
    }
    // The cast drops the fraction: 0.0167 seconds less the 0.002 margin is 14.7 ms, so the kernel
    // sleeps 14 ms and the spin covers the rest.
    const auto milliseconds = static_cast<std::int64_t>((seconds - margin) * 1000.0);
    return milliseconds * kNanosecondsPerMillisecond;
}

void WaitPrecise(double seconds)
{
    if (!(seconds > 0.0)) {
        return;
    }
    const std::int64_t start = SteadyNanoseconds();
    // The deadline is fixed before the timer probe, so the probe's time counts as part of the
    // wait.
    const std::int64_t deadline =
        start + static_cast<std::int64_t>(seconds * static_cast<double>(kNanosecondsPerSecond));
    const bool precise = HasPreciseTimer();
    const std::int64_t kernelWait = KernelWaitNanoseconds(seconds, precise);
    if (kernelWait > 0) {
        if (precise) {
            SleepUntil(start + kernelWait);
        } else {
            SleepFor(kernelWait);
        }
    }
    // Covers what the kernel sleep left, or ends at once when the sleep woke late.
    while (SteadyNanoseconds() < deadline) {
        sched_yield();
    }
}

void SleepSeconds(double seconds)
{
    if (!(seconds > 0.0)) {
        return;
    }
    const auto nanoseconds = static_cast<std::int64_t>(seconds * static_cast<double>(kNanosecondsPerSecond));
    if (HasPreciseTimer()) {
        SleepUntil(SteadyNanoseconds() + nanoseconds);
    } else {
        SleepFor(nanoseconds);
    }
}

}  // namespace platform
