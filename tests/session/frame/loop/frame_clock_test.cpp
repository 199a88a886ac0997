/*
 * Times are passed in as plain numbers, so no test sleeps or reads a real clock. BeginFrameTime
 * adds a frame's time, RunFixedSteps spends it in whole steps, and InterpolationOffset uses what
 * is left over.
 */
#include "session/frame/loop/frame_clock.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t kSecond = 1'000'000'000;

TEST(FrameClock, TheFirstLapCountsFromTheStopwatchStart)
{
    Stopwatch stopwatch;
    StopwatchStart(stopwatch, 5 * kSecond);
    EXPECT_DOUBLE_EQ(StopwatchLapSeconds(stopwatch, 5 * kSecond + kSecond / 4), 0.25);
    // Each lap starts where the last one ended: 6 - 5.25 = 0.75.
    EXPECT_DOUBLE_EQ(StopwatchLapSeconds(stopwatch, 6 * kSecond), 0.75);
}

TEST(FrameClock, ATwoSecondFrameRunsFourStepsAndDropsTheRest)
{
    FrameTiming timing;
    ResetFrameTiming(timing);
    BeginFrameTime(timing, 2.0, false);
    EXPECT_DOUBLE_EQ(timing.frameDt, kLongestFrameSeconds);
    int steps = 0;
    EXPECT_EQ(RunFixedSteps(timing, [&steps] { ++steps; }), 4);
    EXPECT_EQ(steps, 4);
    // The backlog is thrown away; if kept, one slow frame would burden the frames after it.
    EXPECT_DOUBLE_EQ(timing.stepAccumulator, 0.0);
    EXPECT_DOUBLE_EQ(timing.realTime, kLongestFrameSeconds);

    // The next frame starts with less than one step of backlog.
    BeginFrameTime(timing, 0.02, false);
    EXPECT_EQ(RunFixedSteps(timing, [] {}), 1);
    EXPECT_LT(timing.stepAccumulator, timing.stepLength);
    EXPECT_NEAR(timing.stepAccumulator, 0.02 - kStepSeconds, 1e-12);
}

TEST(FrameClock, AFrozenSimulationRunsNoStepButRealTimeGoesOn)
{
    FrameTiming timing;
    ResetFrameTiming(timing);
    BeginFrameTime(timing, 0.1, true);
    EXPECT_DOUBLE_EQ(timing.simDt, 0.0);
    EXPECT_EQ(RunFixedSteps(timing, [] { FAIL() << "no step while frozen"; }), 0);
    EXPECT_DOUBLE_EQ(timing.realTime, 0.1);
}

TEST(FrameClock, TheDrawnPositionLiesBetweenTheLastTwoStepsUnlessTeleported)
{
    FrameTiming timing;
    ResetFrameTiming(timing);
    timing.stepAccumulator = timing.stepLength / 4;
    // A quarter into the step, the drawn x is 0.25, which is 0.75 short of the newest position 1.
    const Vector3 offset = InterpolationOffset(timing, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    EXPECT_DOUBLE_EQ(timing.interpolationAlpha, 0.25);
    EXPECT_FLOAT_EQ(offset.x, -0.75f);
    // A jump of 2 in one step counts as a teleport; blending it would give -1.5.
    const Vector3 teleport = InterpolationOffset(timing, {2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(teleport.x, 0.0f);
}

}  // namespace
