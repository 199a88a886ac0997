/*
 * Tests the choice of a frame limit for focused and unfocused screens, the limit stored for the
 * whole process, and the waits that space frames out. NextFrameWaitNanoseconds takes the current
 * time as an argument, so the timing tests feed it made-up clocks and never sleep. The
 * FrameCapSchedule passed to it carries the deadline from one call to the next.
 */
#include "render/frame_rate_limit.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t kSecond = 1000000000;

TEST(FrameRateLimit, UnfocusedScreensDropToFifteenUnlessTheLimitIsLower)
{
    // Without focus the smaller of the limit and 15 is used. Zero and negative limits mean
    // unlimited, so they become 15 rather than winning as the smaller number.
    const struct {
        int limit;
        bool focused;
        int used;
    } cases[] = {
        {60, true, 60}, {60, false, 15}, {10, false, 10}, {1, false, 1},   {14, false, 14},
        {15, false, 15}, {0, true, 0},   {0, false, 15},  {-3, false, 15}, {240, false, 15},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScreenFrameRateLimit(c.limit, c.focused), c.used) << c.limit << (c.focused ? " focused" : "");
    }
}

TEST(FrameRateLimit, ProcessWideLimitIsKept)
{
    const int before = FrameRateLimit();
    SetFrameRateLimit(75);
    EXPECT_EQ(FrameRateLimit(), 75);
    // The value outlives this test, so it is put back for whatever runs next in the process.
    SetFrameRateLimit(before);
}

TEST(FrameRateLimit, DeadlinesFollowEachOtherAtTheLimit)
{
    FrameCapSchedule schedule;
    // The period is 0.5 % shorter than 1/60 s: 16,583,333 ns after truncation.
    const std::int64_t period = static_cast<std::int64_t>(0.995 / 60 * 1e9);
    EXPECT_EQ(NextFrameWaitNanoseconds(schedule, 60, 5 * kSecond), period);
    // Waking a little early or late keeps the schedule, not the clock.
    const std::int64_t firstDeadline = 5 * kSecond + period;
    // Waking 1000 ns late shortens the next wait by the same 1000 ns, so small errors do not add
    // up.
    EXPECT_EQ(NextFrameWaitNanoseconds(schedule, 60, firstDeadline + 1000), period - 1000);
    EXPECT_EQ(schedule.deadlineNanoseconds, firstDeadline + period);
}

TEST(FrameRateLimit, LateFramesAndLimitChangesRestartFromNow)
{
    FrameCapSchedule schedule;
    NextFrameWaitNanoseconds(schedule, 60, 0);
    // Two periods late: no wait, and the next deadline counts from this frame.
    EXPECT_EQ(NextFrameWaitNanoseconds(schedule, 60, kSecond), 0);
    EXPECT_EQ(schedule.deadlineNanoseconds, kSecond);
    const std::int64_t fifteen = static_cast<std::int64_t>(0.995 / 15 * 1e9);
    EXPECT_EQ(NextFrameWaitNanoseconds(schedule, 15, kSecond + 10), fifteen);
    // A limit of zero asks for no wait, and the return to 15 then gets a full period instead of
    // resuming the old deadline.
    EXPECT_EQ(NextFrameWaitNanoseconds(schedule, 0, kSecond + 20), 0);
    EXPECT_EQ(NextFrameWaitNanoseconds(schedule, 15, kSecond + 30), fifteen);
}

TEST(FrameRateLimit, FifteenFramesTakeAlmostASecond)
{
    for (int limit : {15, 10}) {
        FrameCapSchedule schedule;
        std::int64_t now = 0;
        for (int frame = 0; frame < limit; ++frame) {
            now += NextFrameWaitNanoseconds(schedule, limit, now);
        }
        // Fifteen truncated periods of 66,333,333 ns add up to 994,999,995 ns, well inside the
        // tolerance.
        EXPECT_NEAR(static_cast<double>(now) / 1e9, 0.995, 1e-6) << limit;
    }
}

}  // namespace
