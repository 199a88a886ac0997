#include "platform/frame_pacing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "support/wait_until.h"

namespace {

constexpr std::int64_t kHangBoundNanoseconds =
    std::chrono::duration_cast<std::chrono::nanoseconds>(testing_support::kHangBound).count();

TEST(FramePacing, KernelWaitLeavesTheMarginToTheSpin)
{
    const struct {
        double seconds;
        bool precise;
        std::int64_t nanoseconds;
    } cases[] = {
        {0.0005, true, 0},                // inside the margin: spin only
        {0.001, true, 0},
        {0.0166, true, 15'600'000},
        {0.0005, false, 0},
        {0.002, false, 0},
        {0.0166, false, 14'000'000},      // 14.6 ms truncated to whole milliseconds
        {0.0, true, 0},
        {-1.0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << (c.precise ? " precise" : " coarse"));
        // Within a microsecond: the subtraction is done in binary floating point.
        EXPECT_NEAR(static_cast<double>(platform::KernelWaitNanoseconds(c.seconds, c.precise)),
                    static_cast<double>(c.nanoseconds), 1000.0);
    }
}

TEST(FramePacing, WaitsAtLeastTheTimeAsked)
{
    // The precise wait and the plain sleep both return only once the time has passed.
    for (void (*wait)(double) : {platform::WaitPrecise, platform::SleepSeconds}) {
        for (double seconds : {0.0005, 0.003, 0.0166}) {
            const std::int64_t start = platform::SteadyNanoseconds();
            wait(seconds);
            const std::int64_t elapsed = platform::SteadyNanoseconds() - start;
            EXPECT_GE(elapsed, static_cast<std::int64_t>(seconds * 1e9)) << seconds;
        }
    }
}

TEST(FramePacing, NothingOrNegativeReturnsAtOnce)
{
    // So many calls that any wait in them, even 50 microseconds each, adds up past the hang
    // bound, while calls that return at once take a fraction of a second on any machine.
    const std::int64_t start = platform::SteadyNanoseconds();
    const auto elapsed = [start] { return platform::SteadyNanoseconds() - start; };
    for (int i = 0; i < 3'000'000 && elapsed() < kHangBoundNanoseconds; ++i) {
        platform::WaitPrecise(0.0);
        platform::WaitPrecise(-0.5);
        platform::SleepSeconds(0.0);
        platform::SleepSeconds(-0.5);
    }
    EXPECT_LT(elapsed(), kHangBoundNanoseconds);
}

TEST(FramePacing, ThirtyFramesAtSixtyTakeAtLeastHalfASecond)
{
    // How close to its deadline each wait ends is for the benchmark to measure; here only
    // that every wait is kept, under a bound that only a wait in the wrong unit reaches.
    const std::int64_t start = platform::SteadyNanoseconds();
    for (int frame = 0; frame < 30; ++frame) {
        platform::WaitPrecise(1.0 / 60.0);
    }
    const std::int64_t elapsed = platform::SteadyNanoseconds() - start;
    EXPECT_GE(elapsed, 30 * static_cast<std::int64_t>(1e9 / 60.0));
    EXPECT_LT(elapsed, kHangBoundNanoseconds);
}

TEST(FramePacing, SeveralThreadsMayWaitAtOnce)
{
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([] {
            for (int k = 0; k < 5; ++k) {
                platform::WaitPrecise(0.002);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

}  // namespace
