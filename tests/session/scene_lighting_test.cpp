/*
 * Checks the fog, cave darkness and carried light that a frame is drawn with. LightingFromDaylight
 * gives the open-air fog first; ApplySubmergedFog or ApplyCaveDarkness then changes that result,
 * so they are called after it. StepCaveFactor moves the darkness from frame to frame, and its
 * value between 0 and 1 is what ApplyCaveDarkness takes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "session/drawing/scene_lighting.h"

namespace {

// With three equal channels the luminance is the level itself, which keeps the expected shares
// easy to work out.
DaylightState GreyHorizon(float level)
{
    DaylightState daylight;
    daylight.horizonColor = {level, level, level};
    return daylight;
}

TEST(SceneLighting, WaterFogTakesTheDaylightsBrightnessAndClosesAtTheUnderwaterSight)
{
    struct Case {
        float horizon;
        float share;  // clamp(1.6 × luminance, 0.2, 1)
    };
    // One case inside the range and one beyond each end: 1.6 × 0.5 is 0.8, 1.6 × 0.05 is 0.08 and
    // rises to 0.2, 1.6 × 0.9 is 1.44 and drops to 1.
    const Case cases[] = {{0.5f, 0.8f}, {0.05f, 0.2f}, {0.9f, 1.0f}};
    for (const Case& c : cases) {
        SceneLighting lighting = LightingFromDaylight(GreyHorizon(c.horizon), 360.0f, 0.0f);
        ApplySubmergedFog(lighting, GreyHorizon(c.horizon), blocks::kWater, 12.0f);
        EXPECT_NEAR(lighting.fogColor.x, 0.06f * c.share, 1e-5f) << c.horizon;
        EXPECT_NEAR(lighting.fogColor.y, 0.24f * c.share, 1e-5f) << c.horizon;
        EXPECT_NEAR(lighting.fogColor.z, 0.36f * c.share, 1e-5f) << c.horizon;
        EXPECT_EQ(lighting.fogStart, 0.0f);
        EXPECT_EQ(lighting.fogEnd, 12.0f);
    }
}

TEST(SceneLighting, MagmaFogIsShortAndStartsAtTheCamera)
{
    SceneLighting lighting = LightingFromDaylight(GreyHorizon(0.5f), 360.0f, 2.0f);
    ApplySubmergedFog(lighting, GreyHorizon(0.5f), blocks::kMagma, 12.0f);
    EXPECT_FLOAT_EQ(lighting.fogColor.x, 0.85f);
    // The underwater sight of 12 passed above has no effect in magma.
    EXPECT_FLOAT_EQ(lighting.fogEnd, 1.6f);
    EXPECT_EQ(lighting.fogStart, 0.0f);
    EXPECT_TRUE(IsSubmergingBlock(blocks::kKelp));
    EXPECT_TRUE(IsSubmergingBlock(blocks::kSeaGrass));
    EXPECT_FALSE(IsSubmergingBlock(blocks::kStone));
}

TEST(SceneLighting, FogReachesTheViewAndTheHorizon)
{
    const SceneLighting lighting = LightingFromDaylight(GreyHorizon(0.5f), 370.0f, 2.0f);
    // The view distance of 370 plus 2000 for the horizon argument of 2.0; the fog starts at 45 %
    // of that.
    EXPECT_FLOAT_EQ(lighting.fogEnd, 2370.0f);
    EXPECT_FLOAT_EQ(lighting.fogStart, 2370.0f * 0.45f);
}

TEST(SceneLighting, StructureDarknessGrowsAtOnePointSixPerSecondOfSimulation)
{
    float factor = 0.0f;
    for (int step = 0; step < 60; ++step)
        factor = StepCaveFactor(factor, 1.0f, 1.0f / 60.0f);
    EXPECT_NEAR(factor, 1.0f - std::pow(1.0f - 1.6f / 60.0f, 60.0f), 1e-4f);  // about 0.8 after a second
    EXPECT_GT(factor, 0.75f);
    EXPECT_LT(factor, 0.85f);
    EXPECT_FLOAT_EQ(StepCaveFactor(0.3f, 1.0f, 0.0f), 0.3f);  // the paused simulation holds it
    // 1.6 × 1 s would overshoot to 0.96, so the share of the gap covered is capped at the whole of
    // it.
    EXPECT_FLOAT_EQ(StepCaveFactor(0.0f, 0.6f, 1.0f), 0.6f);  // a long frame reaches the target
    // The step leaves about 0.001995. Closing a share of the gap never quite reaches 0, so a
    // remainder this small is cleared once the target is 0.
    EXPECT_EQ(StepCaveFactor(0.00205f, 0.0f, 1.0f / 60.0f), 0.0f);  // a trace outside clears
    EXPECT_GT(StepCaveFactor(0.00205f, 0.001f, 1.0f / 60.0f), 0.0f);  // but not while inside
}

TEST(SceneLighting, DarknessClosesTheFogTowardsTheCaveColour)
{
    DaylightState daylight = GreyHorizon(0.5f);
    SceneLighting lighting = LightingFromDaylight(daylight, 370.0f, 0.0f);
    // Changes the daylight as well as the lighting. At full darkness the fog takes the cave colour
    // entirely, while the horizon goes 85 % of the way: blue ends near 0.515.
    ApplyCaveDarkness(1.0f, 370.0f, daylight, lighting);
    const float share = 0.7f;  // clamp(1.4 × 0.5, 0.25, 0.9)
    EXPECT_NEAR(lighting.fogColor.x, 0.58f * share, 1e-5f);
    EXPECT_NEAR(lighting.fogEnd, 46.0f, 1e-4f);
    EXPECT_NEAR(lighting.fogStart, 4.0f, 1e-4f);
    EXPECT_NEAR(daylight.horizonColor.z, 0.5f + (0.74f * share - 0.5f) * 0.85f, 1e-5f);
}

TEST(SceneLighting, CarriedLightTakesTheBrightestSource)
{
    EXPECT_EQ(CarriedLightRadius(0.0f, 0, false), 0.0f);
    EXPECT_FLOAT_EQ(CarriedLightRadius(0.0f, 15, false), 13.0f);
    EXPECT_FLOAT_EQ(CarriedLightRadius(20.0f, 15, false), 20.0f);
    // The sources do not add up: 3 from the first and 12 from the last give 12, not 15.
    EXPECT_FLOAT_EQ(CarriedLightRadius(3.0f, 0, true), 12.0f);
}

}  // namespace
