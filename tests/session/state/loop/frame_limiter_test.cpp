/*
 * Works out the frame cap from focus, network role and player count, then the seconds to wait for
 * the next deadline. Times are passed in as nanoseconds, so no real clock is read. The limiter
 * keeps its deadline and last limit between calls, so the order of calls within a test matters.
 */
#include "session/state/loop/frame_limiter.h"

#include "session/frame/loop/frame_clock.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t kSecond = 1'000'000'000;

TEST(FrameLimiter, UnfocusedCapsAreFifteenAndThirtyWithANetworkRole)
{
    struct Case {
        std::int32_t limit;
        bool focused, networked;
        std::int32_t effective;
    };
    // A cap only lowers the rate: 10 stays 10 when unfocused. Zero and -5 both count as no limit,
    // so they take the cap whole.
    const Case cases[] = {
        {0, true, false, 0},    {0, false, false, 15},  {0, false, true, 30},  {144, false, false, 15},
        {144, false, true, 30}, {10, false, false, 10}, {15, false, false, 15}, {-5, false, true, 30},
        {144, true, true, 144},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EffectiveFrameLimit(c.limit, c.focused, c.networked), c.effective)
            << c.limit << " " << c.focused << " " << c.networked;
}

TEST(FrameLimiter, ADedicatedServerWithNobodyOnRunsAtTheIdleRate)
{
    EXPECT_EQ(ServerFrameLimit(60, 0), kIdleServerFrameRate);
    EXPECT_EQ(ServerFrameLimit(0, 0), kIdleServerFrameRate);
    EXPECT_EQ(ServerFrameLimit(60, 1), 60);
    EXPECT_EQ(ServerFrameLimit(0, 3), 0);
    // An idle frame is never cut to the longest counted frame: the clock keeps real time.
    FrameLimiter limiter;
    limiter.limit = kIdleServerFrameRate;
    EXPECT_LT(AdvanceFrameDeadline(limiter, true, true, kSecond), kLongestFrameSeconds);
    FrameTiming timing;
    TakeFrameTime(timing, 0.995 / kIdleServerFrameRate);
    EXPECT_DOUBLE_EQ(timing.frameDt, 0.995 / kIdleServerFrameRate);
}

TEST(FrameLimiter, DeadlinesAdvanceByNearlyOneFrameAndALateFrameRestartsTheSchedule)
{
    FrameLimiter limiter;
    limiter.limit = 100;
    const std::int64_t step = 9'950'000;  // 0.995 / 100 s
    EXPECT_NEAR(AdvanceFrameDeadline(limiter, true, false, kSecond), 0.00995, 1e-12);
    EXPECT_EQ(limiter.deadline, kSecond + step);
    // On time: the next deadline follows the stored one, not the present.
    EXPECT_NEAR(AdvanceFrameDeadline(limiter, true, false, kSecond + step + 1'000'000), 0.00895, 1e-12);
    EXPECT_EQ(limiter.deadline, kSecond + 2 * step);
    // Late by far: no wait, and the schedule starts again from now.
    const std::int64_t late = kSecond + kSecond / 2;
    // Now is 1.5 s and the deadline was 1.0199 s. Catching up frame by frame would give a run of
    // frames without a wait.
    EXPECT_EQ(AdvanceFrameDeadline(limiter, true, false, late), 0.0);
    EXPECT_EQ(limiter.deadline, late);
    EXPECT_NEAR(AdvanceFrameDeadline(limiter, true, false, late), 0.00995, 1e-12);
}

TEST(FrameLimiter, NoCapMeansNoWaitAndAChangedLimitStartsFromNow)
{
    FrameLimiter limiter;
    limiter.limit = 0;
    EXPECT_EQ(AdvanceFrameDeadline(limiter, true, false, kSecond), 0.0);
    EXPECT_EQ(limiter.deadline, kSecond);
    // Unfocused, the same zero limit becomes the cap of 15.
    EXPECT_NEAR(AdvanceFrameDeadline(limiter, false, false, kSecond), 0.995 / 15, 1e-9);
    EXPECT_EQ(limiter.lastLimit, 15);
    limiter.limit = 60;
    // A late frame under an unchanged limit would wait 0. Going from 15 to 60 gives a whole
    // frame's wait instead.
    EXPECT_NEAR(AdvanceFrameDeadline(limiter, true, false, 2 * kSecond), 0.995 / 60, 1e-9);
}

}  // namespace
