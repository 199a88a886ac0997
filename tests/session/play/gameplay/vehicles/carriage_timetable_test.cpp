/*
 * Checks a timetable that places a carriage from the road and the world time alone, with no state
 * kept between calls. TravelTime and TravelDistance describe one run between the posts,
 * CarriagePeriod adds the waits at both ends, and CarriageScheduleAt turns a time into a position,
 * a heading and a post. The roads are straight ones from the fixture, and the key given as second
 * argument shifts the phase.
 */
#include "core/vector_math.h"
#include "session/play/gameplay/vehicles/carriage_timetable.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/carriage_road_fixture.h"

namespace {

struct RoadCase {
    float length;
    float usable;
    float travel;
    float period;
};

TEST(CarriageTimetable, RoadLengthGivesUsableStretchTravelAndPeriod)
{
    // Each post takes 13 blocks, and at least 1 block stays usable. Reaching 6 b/s at 2 b/s² takes
    // 3 s and 9 blocks, and so does braking, so 74 blocks need 6 s + 56 / 6 s = 15.33 s. Two runs
    // and two waits of 40 s make the period of 110.67 s. A run of 1 block never reaches top speed
    // and takes 2 x sqrt(1 / 2) s.
    const RoadCase cases[] = {
        {100.0f, 74.0f, 15.3333f, 110.6667f},
        {20.0f, 1.0f, 1.4142f, 82.8284f},  // shorter than both post margins
        {44.0f, 18.0f, 6.0f, 92.0f},       // just reaches top speed
    };
    for (const RoadCase& c : cases) {
        const RoadPathPtr road = carriage_testing::StraightRoad(c.length);
        EXPECT_FLOAT_EQ(UsableRoadLength(*road), c.usable) << c.length;
        EXPECT_NEAR(TravelTime(c.usable), c.travel, 1e-3f) << c.length;
        EXPECT_NEAR(CarriagePeriod(*road), c.period, 1e-3f) << c.length;
    }
}

TEST(CarriageTimetable, TravelAcceleratesCruisesAndBrakesToTheEnd)
{
    const float d = 74.0f;
    const float total = TravelTime(d);
    EXPECT_FLOAT_EQ(TravelDistance(d, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(TravelDistance(d, 2.0f), 4.0f);               // 2 b/s² from rest
    EXPECT_FLOAT_EQ(TravelDistance(d, 3.0f), 9.0f);               // top speed reached
    EXPECT_FLOAT_EQ(TravelDistance(d, 5.0f), 21.0f);              // 6 b/s on from there
    // One second before the end, braking at 2 b/s² leaves 1 block to go.
    EXPECT_NEAR(TravelDistance(d, total - 1.0f), d - 1.0f, 1e-4f);  // braking
    EXPECT_FLOAT_EQ(TravelDistance(d, total + 10.0f), d);
    // Never going backwards over the whole run.
    float last = 0.0f;
    for (float t = 0.0f; t <= total; t += 0.05f) {
        const float now = TravelDistance(d, t);
        EXPECT_GE(now, last - 1e-4f) << t;
        last = now;
    }
}

TEST(CarriageTimetable, ShortRoadShuttlesBetweenTheTwoPosts)
{
    const RoadPathPtr road = carriage_testing::StraightRoad(20.0f, 0);
    float nearest = 1e9f;
    float farthest = -1e9f;
    // The long waits at both ends make sure that steps of 0.1 s meet the exact extremes, 13 and 13
    // + 1.
    for (double t = 0.0; t < CarriagePeriod(*road); t += 0.1) {
        const CarriagePoint point = CarriageScheduleAt(*road, t);
        nearest = std::min(nearest, point.distance);
        farthest = std::max(farthest, point.distance);
        EXPECT_FLOAT_EQ(point.z, point.distance + carriage_testing::kRoadZ);
    }
    EXPECT_FLOAT_EQ(nearest, 13.0f);
    EXPECT_FLOAT_EQ(farthest, 14.0f);
}

TEST(CarriageTimetable, WaitsTurnsAndLeavesEachPost)
{
    // Key 0 has no phase of its own: the cycle starts at world time 0 at post A.
    const RoadPathPtr road = carriage_testing::StraightRoad(100.0f, 0);
    // For key 0 the cycle is a wait at A until 40 s, the run out until 55.33 s, a wait at B until
    // 95.33 s and the run back until 110.67 s.
    const float travel = TravelTime(74.0f);
    const CarriagePoint waiting = CarriageScheduleAt(*road, 10.0);
    EXPECT_TRUE(waiting.atPost);
    EXPECT_FALSE(waiting.atPostB);
    EXPECT_FLOAT_EQ(waiting.distance, 13.0f);
    // Pi and -pi are the same direction, so the sign is dropped.
    EXPECT_NEAR(std::fabs(waiting.heading), kPi, 1e-4f);  // still facing the way it came
    EXPECT_NEAR(CarriageScheduleAt(*road, 37.0).heading, -kPi / 2.0f, 1e-4f);  // half way round
    EXPECT_NEAR(CarriageScheduleAt(*road, 39.999).heading, 0.0f, 1e-3f);

    const CarriagePoint out = CarriageScheduleAt(*road, 40.0 + 5.0);
    EXPECT_FALSE(out.atPost);
    EXPECT_FLOAT_EQ(out.distance, 13.0f + 21.0f);
    EXPECT_NEAR(out.heading, 0.0f, 1e-4f);

    const CarriagePoint atB = CarriageScheduleAt(*road, 40.0 + travel + 1.0);
    EXPECT_TRUE(atB.atPost);
    EXPECT_TRUE(atB.atPostB);
    EXPECT_FLOAT_EQ(atB.distance, 87.0f);

    const CarriagePoint back = CarriageScheduleAt(*road, 80.0 + travel + 5.0);
    EXPECT_FALSE(back.atPost);
    EXPECT_NEAR(back.distance, 87.0f - 21.0f, 1e-3f);
    EXPECT_NEAR(std::fabs(back.heading), kPi, 1e-4f);
    // The cycle repeats, and each road keeps its own phase.
    EXPECT_FLOAT_EQ(CarriageScheduleAt(*road, 45.0 + CarriagePeriod(*road)).distance, out.distance);
    // Key 5 runs 5 x 1.37 = 6.85 s ahead, so at 38.15 s it stands where key 0 is at 45 s.
    const RoadPathPtr other = carriage_testing::StraightRoad(100.0f, 5);
    EXPECT_NEAR(CarriageScheduleAt(*other, 45.0 - 5 * 1.37).distance, out.distance, 1e-3f);
}

}  // namespace
