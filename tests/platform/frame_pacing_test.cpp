#include "platform/frame_pacing.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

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
    for (double seconds : {0.0005, 0.003, 0.0166}) {
        const std::int64_t start = platform::SteadyNanoseconds();
        platform::WaitPrecise(seconds);
        const std::int64_t elapsed = platform::SteadyNanoseconds() - start;
        EXPECT_GE(elapsed, static_cast<std::int64_t>(seconds * 1e9)) << seconds;
    }
}

TEST(FramePacing, NothingOrNegativeReturnsAtOnce)
{
    const std::int64_t start = platform::SteadyNanoseconds();
    for (int i = 0; i < 1000; ++i) {
        platform::WaitPrecise(0.0);
        platform::WaitPrecise(-0.5);
    }
    // Loose on purpose: a loaded machine may stall, but never for a frame's worth per call.
    EXPECT_LT(platform::SteadyNanoseconds() - start, 500'000'000);
}

TEST(FramePacing, ThirtyFramesAtSixtyTakeAboutHalfASecond)
{
    const std::int64_t start = platform::SteadyNanoseconds();
    for (int frame = 0; frame < 30; ++frame) {
        platform::WaitPrecise(1.0 / 60.0);
    }
    const double seconds = static_cast<double>(platform::SteadyNanoseconds() - start) / 1e9;
    EXPECT_GE(seconds, 0.4);
    EXPECT_LE(seconds, 1.5);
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
