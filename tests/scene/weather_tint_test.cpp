/*
 * Feeds hand-picked skies and weather into ApplyWeatherTint and compares the colours,
 * visibilities, ambient light and fog it leaves behind. The function changes the DaylightState and
 * the SceneLighting in place, so each case builds fresh ones. Its stages run in sequence, greying
 * by rain before the blizzard, and later stages work on what earlier ones left; several expected
 * values depend on that order.
 */
#include "scene/weather_tint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A hand-made day sky, so expected values can be worked out by hand.
DaylightState BaseDaylight()
{
    DaylightState d;
    d.skyColor = {0.3f, 0.5f, 0.9f};
    d.horizonColor = {0.6f, 0.7f, 0.9f};
    d.lightColor = {1.0f, 1.0f, 1.0f};
    d.ambient = 0.5f;
    d.sunVisibility = 1.0f;
    d.moonVisibility = 0.5f;
    d.starVisibility = 0.2f;
    return d;
}

// The fog starts out equal to the base horizon colour. The ambient is a parameter so that a case
// can be set at night while the sky colours stay the same.
SceneLighting BaseLighting(float ambient)
{
    SceneLighting l;
    l.lightColor = {1.0f, 1.0f, 1.0f};
    l.fogColor = {0.6f, 0.7f, 0.9f};
    l.ambient = ambient;
    l.fogStart = 40.0f;
    l.fogEnd = 200.0f;
    return l;
}

// The label says which colour failed, since a single case compares four of them.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Weather inputs and the incoming ambient come first, followed by what the sky and the lighting
// must hold afterwards.
struct TintCase {
    const char* name;
    float precipitation, aridity, sand, cosmicLevel, flash;
    float ambientIn;
    Vector3 sky, horizon;
    float sun, moon, star;
    Vector3 light;
    float ambient, fogStart, fogEnd;
};

TEST(WeatherTint, EachWeatherBlendsTheSkyAndLightAsWorkedOutByHand)
{
    // Full rain takes the ambient from 0.5 to 0.44 and the fog end from 200 to 120. The sandstorm
    // row has aridity 1, which turns the rain's greying off, and lifts a night ambient of 0.05 to
    // 0.17. The cosmic storm keeps 0.3 of the moon and half of the stars. The flash pushes the
    // light above 1, to 1.7 in blue, so the result must not be clamped.
    const std::vector<TintCase> cases = {
        {"clear leaves the sky alone", 0, 0, 0, 0, 0, 0.5f,
         {0.3f, 0.5f, 0.9f}, {0.6f, 0.7f, 0.9f}, 1.0f, 0.5f, 0.2f, {1, 1, 1}, 0.5f, 40, 200},
        {"full rain greys the sky and pulls the fog in", 1, 0, 0, 0, 0, 0.5f,
         {0.362016f, 0.402016f, 0.4940966f}, {0.596584f, 0.626584f, 0.7032474f}, 0, 0, 0,
         {0.45f, 0.45f, 0.45f}, 0.44f, 22, 120},
        {"a night sandstorm is a dim brown, not black", 1, 1, 1, 0, 0, 0.05f,
         {0.1524f, 0.188f, 0.2646f}, {0.19965f, 0.19425f, 0.1911f}, 0, 0, 0,
         {0.85f, 0.85f, 0.85f}, 0.17f, 2, 26},
        {"the cosmic storm turns violet", 0, 0, 0, 1, 0, 0.5f,
         {0.1215f, 0.1005f, 0.2795f}, {0.33f, 0.2425f, 0.48f}, 0, 0.15f, 0.1f,
         {0.652f, 0.568f, 0.772f}, 0.5f, 40, 200},
        {"a full flash brightens everything", 0, 0, 0, 0, 1, 0.5f,
         {0.39f, 0.456f, 0.84f}, {0.645f, 0.619f, 0.945f}, 1.0f, 0.5f, 0.2f,
         {1.49f, 1.364f, 1.7f}, 0.85f, 40, 200},
    };
    for (const TintCase& c : cases) {
        SCOPED_TRACE(c.name);
        WeatherState state;
        state.precipitation = c.precipitation;
        state.aridity = c.aridity;
        state.sand = c.sand;
        state.cosmicLevel = c.cosmicLevel;
        state.flash = c.flash;
        DaylightState daylight = BaseDaylight();
        SceneLighting lighting = BaseLighting(c.ambientIn);
        ApplyWeatherTint(state, daylight, lighting);
        ExpectNear(daylight.skyColor, c.sky, "sky");
        ExpectNear(daylight.horizonColor, c.horizon, "horizon");
        // Fog and horizon must end up the same colour, or distant terrain would stand out against
        // the sky behind it.
        ExpectNear(lighting.fogColor, c.horizon, "fog follows the horizon");
        EXPECT_NEAR(daylight.sunVisibility, c.sun, 1e-5f);
        EXPECT_NEAR(daylight.moonVisibility, c.moon, 1e-5f);
        EXPECT_NEAR(daylight.starVisibility, c.star, 1e-5f);
        ExpectNear(lighting.lightColor, c.light, "light");
        EXPECT_NEAR(lighting.ambient, c.ambient, 1e-5f);
        EXPECT_NEAR(lighting.fogStart, c.fogStart, 1e-4f);
        EXPECT_NEAR(lighting.fogEnd, c.fogEnd, 1e-4f);
    }
}

// The spread between the largest and smallest channel is zero for a pure grey, whatever its
// brightness. The base sky gives 0.9 - 0.3 = 0.6.
float Saturation(const Vector3& c)
{
    return std::max({c.x, c.y, c.z}) - std::min({c.x, c.y, c.z});
}

TEST(WeatherTint, RainIsGreyerThanClearAndGreyerTheHarderItRains)
{
    // Starts so high that the clear sky passes at once and becomes the value the first rain has to
    // beat. From there each step must be strictly greyer, down to about 0.13 in full rain.
    float previous = 1e9f;
    for (const float precipitation : {0.0f, 0.3f, 0.6f, 1.0f}) {
        WeatherState state;
        state.precipitation = precipitation;
        DaylightState daylight = BaseDaylight();
        SceneLighting lighting = BaseLighting(0.5f);
        ApplyWeatherTint(state, daylight, lighting);
        const float saturation = Saturation(daylight.skyColor);
        EXPECT_LT(saturation, previous) << precipitation;
        previous = saturation;
    }
    // Over a desert the same rain does not grey anything: it is sand, not cloud.
    WeatherState desert;
    desert.precipitation = 1.0f;
    desert.aridity = 1.0f;
    DaylightState daylight = BaseDaylight();
    SceneLighting lighting = BaseLighting(0.5f);
    ApplyWeatherTint(desert, daylight, lighting);
    // Aridity 1 cancels the greying completely, so the sky must match an untouched base and not
    // just come close to it.
    ExpectNear(daylight.skyColor, BaseDaylight().skyColor, "desert sky");
}

TEST(WeatherTint, TheSeasonAndSnowCoverAlwaysReachTheLighting)
{
    WeatherState state;
    // There is no precipitation in this state, so the values have to be passed on even when no
    // weather effect is active.
    state.seasonTint = {0.9f, 0.7f, 0.4f};
    state.seasonTintAmount = 0.35f;
    state.snowCover = 0.6f;
    DaylightState daylight = BaseDaylight();
    SceneLighting lighting = BaseLighting(0.5f);
    ApplyWeatherTint(state, daylight, lighting);
    EXPECT_FLOAT_EQ(lighting.seasonTintR, 0.9f);
    EXPECT_FLOAT_EQ(lighting.seasonTintG, 0.7f);
    EXPECT_FLOAT_EQ(lighting.seasonTintB, 0.4f);
    EXPECT_FLOAT_EQ(lighting.seasonAmount, 0.35f);
    EXPECT_FLOAT_EQ(lighting.snowCover, 0.6f);
}

TEST(WeatherTint, TheBlizzardHazeTakesItsColourFromTheAmbientLeftByTheGreying)
{
    // Rain at a = 1 lowers the ambient 0.5 to 0.44, so k = 0.704 and the full blizzard's
    // horizon lands near (0.74, 0.79, 0.86) * 0.704 mixed with 15 % of the greyed horizon.
    WeatherState state;
    state.precipitation = 1.0f;
    state.snowFraction = 1.0f;
    state.blizzard = 1.0f;
    DaylightState daylight = BaseDaylight();
    SceneLighting lighting = BaseLighting(0.5f);
    ApplyWeatherTint(state, daylight, lighting);
    // The order shows here: with the incoming ambient of 0.5 the factor would be 0.8, and the haze
    // would come out brighter than expected.
    const float k = 0.44f * 1.6f;
    // The same greyed horizon as in the full rain row of the table above.
    const Vector3 greyed{0.596584f, 0.626584f, 0.7032474f};
    // Moves 85 % of the way from the greyed horizon to the haze colour. For red that is 0.5966
    // toward 0.5210, which gives about 0.532.
    const Vector3 expected{greyed.x + 0.85f * (0.74f * k - greyed.x), greyed.y + 0.85f * (0.79f * k - greyed.y),
                           greyed.z + 0.85f * (0.86f * k - greyed.z)};
    ExpectNear(daylight.horizonColor, expected, "horizon");
    EXPECT_NEAR(lighting.ambient, 0.54f, 1e-5f);  // 0.44 + 0.1
    // Fog start: greying caps 40 at 22 - 8 = 14, then the blizzard at 1.
    EXPECT_NEAR(lighting.fogStart, 1.0f, 1e-5f);
    // The fog ends at 16 blocks, far inside the 120 that rain alone leaves.
    EXPECT_NEAR(lighting.fogEnd, 16.0f, 1e-4f);
    ExpectNear(lighting.lightColor, Vector3{0.3375f, 0.3375f, 0.3375f}, "light");  // 0.45 * 0.75
}

}  // namespace
