/*
 * Checks the text setting that freezes or loops a creature pose for inspection. ParsePoseTestProbe
 * turns "name,time,value,speed" into a probe, and the name and time helpers then answer from that
 * probe and a clock passed in by the caller.
 */
#include "creatures/drawing/pose_test_probe.h"

#include <gtest/gtest.h>

#include <string>

#include "creatures/world/creature_world.h"

namespace creatures {
namespace {

TEST(PoseTestProbe, ParsesTheNameThenTimeValueAndSpeed)
{
    struct Case {
        const char* value;
        std::uint8_t enabled;
        const char* name;
        float time;
        std::int32_t number;
        float speed;
    };
    // Missing or unreadable parts keep their defaults: time -1, value 0, speed 1. A speed of 0,
    // below 0 or NaN also becomes 1. Names are cut to 15 characters, leaving room for the
    // terminator checked below.
    const Case cases[] = {
        {nullptr, 0, "", -1.0f, 0, 1.0f},
        {"", 0, "", -1.0f, 0, 1.0f},
        {"parried", 1, "parried", -1.0f, 0, 1.0f},
        {"telegraph,0.3", 1, "telegraph", 0.3f, 0, 1.0f},
        {"roll,-1,2", 1, "roll", -1.0f, 2, 1.0f},
        {"parried,-1,0,0", 1, "parried", -1.0f, 0, 1.0f},
        {"parried,-1,0,-2", 1, "parried", -1.0f, 0, 1.0f},
        {"parried,-1,0,nan", 1, "parried", -1.0f, 0, 1.0f},
        {"parried,0.5,3,2.5", 1, "parried", 0.5f, 3, 2.5f},
        {"parried,abc", 1, "parried", -1.0f, 0, 1.0f},
        {"abcdefghijklmnopqrst", 1, "abcdefghijklmno", -1.0f, 0, 1.0f},
        {",0.2", 1, "", 0.2f, 0, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value != nullptr ? c.value : "(unset)");
        const PoseTestProbe probe = ParsePoseTestProbe(c.value);
        EXPECT_EQ(probe.enabled, c.enabled);
        EXPECT_EQ(std::string(probe.name.data()), c.name);
        EXPECT_EQ(probe.name.back(), '\0');
        EXPECT_EQ(probe.time, c.time);
        EXPECT_EQ(probe.value, c.number);
        EXPECT_EQ(probe.speed, c.speed);
    }
}

TEST(PoseTestProbe, NamesMatchExactlyAndOnlyWhileOn)
{
    const PoseTestProbe on = ParsePoseTestProbe("parried,0.2");
    EXPECT_TRUE(PoseTestNameIs(on, "parried"));
    EXPECT_FALSE(PoseTestNameIs(on, "Parried"));
    EXPECT_FALSE(PoseTestNameIs(on, "parrie"));
    EXPECT_FALSE(PoseTestNameIs(on, "parried "));
    EXPECT_FALSE(PoseTestNameIs(ParsePoseTestProbe("Parried"), "parried"));
    // An empty setting leaves the probe off, so even an equal empty name fails to match. The long
    // name fails because the stored copy was cut and no longer equals it.
    EXPECT_FALSE(PoseTestNameIs(ParsePoseTestProbe(""), ""));
    EXPECT_FALSE(PoseTestNameIs(ParsePoseTestProbe("abcdefghijklmnopqrst"), "abcdefghijklmnopqrst"));
}

TEST(PoseTestProbe, AFixedTimeHoldsAndOtherwiseTheClockLoops)
{
    const PoseTestProbe fixed = ParsePoseTestProbe("telegraph,0.3");
    // A time of 0 or more wins over both the clock (7.0) and the loop length (1.2).
    EXPECT_EQ(PoseTestTime(fixed, 7.0f, 1.2f), 0.3f);
    EXPECT_FLOAT_EQ(PoseTestTelegraphTime(fixed, 7.0f), 0.3f);

    const PoseTestProbe looping = ParsePoseTestProbe("parried,-1,0,2");
    EXPECT_NEAR(PoseTestTime(looping, 1.5f, 2.2f), 0.8f, 1e-5f) << "3.0 s of clock at double speed";
    // The parried time runs downwards: at double speed, 0.25 of clock counts as 0.5 and leaves
    // 1.0, while 1.0 counts as 2.0 and is past the end.
    EXPECT_NEAR(PoseTestParriedTime(looping, 0.25f), 1.0f, 1e-5f);
    EXPECT_NEAR(PoseTestParriedTime(looping, 1.0f), 0.01f, 1e-5f) << "held at its end for the rest of the cycle";

    CreatureWorld world;
    SetPoseTestClock(world, 12.5f);
    EXPECT_EQ(world.poseTestClock, 12.5f);
}

}  // namespace
}  // namespace creatures
