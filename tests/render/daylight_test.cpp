/*
 * Checks the lighting record that ComputeDaylight returns for an hour of the day, first at noon
 * and midnight and then at the horizon crossing. The hour alone drives each result, so the tests
 * share no state and can run in any order. ExpectVector compares three components, while
 * ExpectSameSky flattens two records through Fields and compares them float by float. Expected
 * values near sunrise come from a smoothstep worked out by hand in the trailing comments.
 */
#include "render/daylight.h"

#include <gtest/gtest.h>

#include <array>

namespace {

void ExpectVector(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Every field of the record, in its order, so that two hours can be compared whole.
std::array<float, 21> Fields(const DaylightState& s)
{
    // The order must stay that of the record, because a failed comparison reports just the index:
    // "field 15" is ambient.
    return {s.skyColor.x,       s.skyColor.y,       s.skyColor.z,       s.horizonColor.x, s.horizonColor.y,
            s.horizonColor.z,   s.sunDirection.x,   s.sunDirection.y,   s.sunDirection.z, s.lightDirection.x,
            s.lightDirection.y, s.lightDirection.z, s.lightColor.x,     s.lightColor.y,   s.lightColor.z,
            s.ambient,          s.sunVisibility,    s.moonVisibility,   s.starVisibility, s.dayFactor,
            s.redMoon};
}

void ExpectSameSky(const DaylightState& a, const DaylightState& b, float tolerance)
{
    const std::array<float, 21> fa = Fields(a);
    const std::array<float, 21> fb = Fields(b);
    for (std::size_t i = 0; i < fa.size(); ++i) EXPECT_NEAR(fa[i], fb[i], tolerance) << "field " << i;
}

TEST(DaylightLight, NoonIsLitByAWhiteSunAndMidnightByTheMoon)
{
    // Adding a float to the record stops compilation here until Fields and its 21 entries are
    // extended too, so a new value cannot slip past ExpectSameSky.
    static_assert(sizeof(DaylightState) == 21 * sizeof(float));

    const DaylightState noon = ComputeDaylight(12.0f);
    ExpectVector(noon.lightDirection, noon.sunDirection, 0.0f);
    ExpectVector(noon.lightColor, {1.0f, 0.98f, 0.92f});
    EXPECT_FLOAT_EQ(noon.ambient, 0.45f);
    EXPECT_FLOAT_EQ(noon.dayFactor, 1.0f);
    EXPECT_FLOAT_EQ(noon.redMoon, 0.0f);

    const DaylightState midnight = ComputeDaylight(0.0f);
    EXPECT_NEAR(midnight.sunDirection.y, -0.952f, 1e-3f);
    // Zero tolerance is possible because the moon's direction is expected to be the exact negation
    // of the sun's.
    ExpectVector(midnight.lightDirection, midnight.sunDirection * -1.0f, 0.0f);
    EXPECT_GT(midnight.lightDirection.y, 0.95f);  // the moon stands high
    ExpectVector(midnight.lightColor, {0.14f, 0.18f, 0.32f});
    EXPECT_FLOAT_EQ(midnight.ambient, 0.06f);
    EXPECT_FLOAT_EQ(midnight.dayFactor, 0.0f);
    EXPECT_FLOAT_EQ(midnight.sunVisibility, 0.0f);
    EXPECT_FLOAT_EQ(midnight.moonVisibility, 1.0f);
}

TEST(DaylightLight, TheMoonTakesOverAtSunriseAndSunsetWhileTheSunIsStillHalfSeen)
{
    for (float hour : {6.0f, 18.0f}) {
        SCOPED_TRACE(hour);
        const DaylightState sky = ComputeDaylight(hour);
        // At both hours the sun height is zero or a rounding error below it, and the moon already
        // lights the scene at exactly zero.
        EXPECT_LE(sky.sunDirection.y, 0.0f);
        ExpectVector(sky.lightDirection, sky.sunDirection * -1.0f, 0.0f);
        ExpectVector(sky.lightColor, {0.14f, 0.18f, 0.32f});
        EXPECT_NEAR(sky.sunVisibility, 0.3936f, 1e-3f);  // smooth(0.06 / 0.14)
        // With t = 0.353, 3t² - 2t³ gives 0.374 - 0.088 = 0.286.
        EXPECT_NEAR(sky.dayFactor, 0.2857f, 1e-3f);      // smooth(0.12 / 0.34)
        // Ambient runs from 0.06 at night to 0.45 at noon, so here it is about 0.171.
        EXPECT_NEAR(sky.ambient, 0.06f + 0.39f * 0.2857f, 1e-3f);
    }
    // A moment after sunrise the warm low sun lights the world from just above the horizon.
    const DaylightState risen = ComputeDaylight(6.01f);
    ExpectVector(risen.lightDirection, risen.sunDirection, 0.0f);
    ExpectVector(risen.lightColor, {1.08f, 0.6f, 0.28f}, 1e-3f);
}

TEST(DaylightLight, OnlyTheMainLightJumpsWhenTheSunCrossesTheHorizon)
{
    const DaylightState before = ComputeDaylight(5.9999f);
    const DaylightState after = ComputeDaylight(6.0001f);
    ExpectVector(before.skyColor, after.skyColor, 1e-3f);
    ExpectVector(before.horizonColor, after.horizonColor, 1e-3f);
    EXPECT_NEAR(before.ambient, after.ambient, 1e-3f);
    EXPECT_NEAR(before.sunVisibility, after.sunVisibility, 1e-3f);
    EXPECT_NEAR(before.starVisibility, after.starVisibility, 1e-3f);
    EXPECT_NEAR(before.lightDirection.x, -after.lightDirection.x, 1e-3f);
    // Red goes from the moon's 0.14 to the low sun's 1.08, a step of 0.94.
    EXPECT_GT(after.lightColor.x - before.lightColor.x, 0.9f);
}

TEST(DaylightLight, HoursOutsideTheDayContinueTheCircle)
{
    ExpectSameSky(ComputeDaylight(24.0f), ComputeDaylight(0.0f), 1e-5f);
    // Negative hours wrap upward: -3 + 24 = 21.
    ExpectSameSky(ComputeDaylight(-3.0f), ComputeDaylight(21.0f), 1e-5f);
    ExpectSameSky(ComputeDaylight(37.5f), ComputeDaylight(13.5f), 1e-5f);
}

}  // namespace
