#include "session/state/rules/world_clock.h"

#include <gtest/gtest.h>

namespace {

TEST(WorldClock, StartsAtHalfPastSevenOnDayZero)
{
    const WorldClock clock;
    EXPECT_FLOAT_EQ(clock.Hour(), 7.5f);
    EXPECT_EQ(clock.Day(), 0u);
    EXPECT_FALSE(clock.IsPaused());
    EXPECT_FLOAT_EQ(clock.SecondsPerDay(), 1200.0f);
}

TEST(WorldClock, DayLengthsOutsideAMinuteToADayFallBackTo1200)
{
    struct Case {
        float seconds;
        float stored;
    };
    const Case cases[] = {{60.0f, 60.0f}, {86400.0f, 86400.0f}, {59.0f, 1200.0f}, {86401.0f, 1200.0f},
                          {-5.0f, 1200.0f}, {300.0f, 300.0f}};
    for (const Case& c : cases) {
        WorldClock clock;
        clock.SetSecondsPerDay(c.seconds);
        EXPECT_FLOAT_EQ(clock.SecondsPerDay(), c.stored) << c.seconds;
    }
}

TEST(WorldClock, AdvancingWrapsTheHourAndCountsWholeDays)
{
    WorldClock clock;
    clock.hour = 20.0f;
    clock.Advance(30.0f);
    EXPECT_FLOAT_EQ(clock.Hour(), 2.0f);
    EXPECT_EQ(clock.Day(), 2u);  // 50 hours: two days from hour 20 of day 0
    clock.Advance(6.0f);
    EXPECT_FLOAT_EQ(clock.Hour(), 8.0f);
    EXPECT_EQ(clock.Day(), 2u);
    clock.Advance(-9.0f);
    EXPECT_FLOAT_EQ(clock.Hour(), 23.0f);
    EXPECT_EQ(clock.Day(), 2u);  // going back never lowers the day
    clock.hour = 20.0f;
    clock.Advance(6.0f);
    EXPECT_FLOAT_EQ(clock.Hour(), 2.0f);
    EXPECT_EQ(clock.Day(), 3u);
    clock.hour = 2.0f;
    clock.Advance(-3.0f);
    EXPECT_FLOAT_EQ(clock.Hour(), 23.0f);
    EXPECT_EQ(clock.Day(), 3u);
    clock.Advance(1.0f);
    EXPECT_FLOAT_EQ(clock.Hour(), 0.0f);
    EXPECT_EQ(clock.Day(), 4u);
}

// 30 hours from 20:00 pass midnight twice (at 24 and at 48 hours from the day's start), so the
// clock stands at 02:00 two days on, whether the hours come at once or hour by hour.
TEST(WorldClock, ThirtyHoursFromEightInTheEveningAreTwoDaysOnAtOneStepOrMany)
{
    WorldClock once;
    once.hour = 20.0f;
    once.Advance(30.0f);
    WorldClock hourly;
    hourly.hour = 20.0f;
    for (int h = 0; h < 30; ++h) {
        hourly.Advance(1.0f);
    }
    for (const WorldClock* clock : {&once, &hourly}) {
        EXPECT_FLOAT_EQ(clock->Hour(), 2.0f);
        EXPECT_EQ(clock->Day(), 2u);
    }
    WorldClock back;
    back.hour = 1.0f;
    back.Advance(-3.0f);
    EXPECT_FLOAT_EQ(back.Hour(), 22.0f);
    EXPECT_EQ(back.Day(), 0u);
}

TEST(WorldClock, TicksFollowTheDayLengthUnlessPaused)
{
    WorldClock clock;
    clock.SetSecondsPerDay(240.0f);  // ten real seconds per hour
    clock.Tick(25.0f);
    EXPECT_FLOAT_EQ(clock.Hour(), 10.0f);
    clock.TogglePause();
    clock.Tick(1000.0f);
    EXPECT_FLOAT_EQ(clock.Hour(), 10.0f);
    clock.TogglePause();
    clock.Tick(140.0f);
    EXPECT_FLOAT_EQ(clock.Hour(), 0.0f);
    EXPECT_EQ(clock.Day(), 1u);
}

}  // namespace
