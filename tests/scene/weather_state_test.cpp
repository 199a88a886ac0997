/*
 * Covers the parts of the weather that need no world: modes, the strongest weather, the byte a
 * host sends, the reset, the random numbers, the seasons and the wind. Each function takes a
 * WeatherState or plain values, so most tests are tables that fill in a state, call once and
 * compare. The host tests depend on order, because applying a host's byte changes what a later
 * clear or reset may touch.
 */
#include "scene/weather_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(WeatherModes, NamesFollowTheModesAndTheKeyStepsThroughAllEight)
{
    // The position in this list is the mode's numeric value. The host byte carries the same
    // number, so reordering the modes changes both.
    const std::vector<std::string> names = {"automatico", "despejado",         "lluvia",          "nieve",
                                            "tormenta electrica", "ventisca", "tormenta de arena", "lluvia acida"};
    WeatherMode mode = WeatherMode::kAutomatic;
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(mode), i);
        EXPECT_EQ(GetWeatherModeName(mode), names[i]);
        NextWeatherMode(mode);
    }
    EXPECT_EQ(mode, WeatherMode::kAutomatic);  // wraps after acid rain
    EXPECT_EQ(GetWeatherModeName(static_cast<WeatherMode>(8)), "");
    EXPECT_EQ(GetWeatherModeName(static_cast<WeatherMode>(255)), "");
    WeatherMode unknown = static_cast<WeatherMode>(13);
    NextWeatherMode(unknown);
    EXPECT_EQ(unknown, WeatherMode::kSandstorm);  // (13 + 1) & 7
}

// The first seven numbers are the inputs; kind and intensity are the answers of two separate
// functions that have to agree.
struct DominantCase {
    const char* name;
    float precipitation, sand, blizzard, snowFraction, acid, aridity, storminess;
    WeatherKind kind;
    float intensity;
};

TEST(DominantWeather, TheEarlierKindWinsATieAndEveryKindNeedsMoreThanAHalf)
{
    // Strengths are products: sand 0.9 in precipitation 0.8 gives 0.72, while 0.8 in 0.6 gives
    // 0.48 and falls short of a half. Acid 1.0 at aridity 0.6 keeps 0.4. Thunder with acid 0.5
    // comes to exactly 0.5, which is not enough. Snow only switches thunder off: at a fraction of
    // 0.1 the strength is still the full 0.9.
    const std::vector<DominantCase> cases = {
        {"calm", 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, WeatherKind::kNone, 0.0f},
        {"sand and blizzard tie", 1.0f, 0.7f, 0.7f, 1.0f, 0.0f, 0.0f, 0.0f, WeatherKind::kSandstorm, 0.7f},
        {"a stronger blizzard beats sand", 1.0f, 0.7f, 0.8f, 1.0f, 0.0f, 0.0f, 0.0f, WeatherKind::kBlizzard, 0.8f},
        {"exactly a half is not enough", 1.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, WeatherKind::kNone, 0.0f},
        {"too little precipitation", 0.6f, 0.8f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, WeatherKind::kNone, 0.0f},
        {"sand in light rain", 0.8f, 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, WeatherKind::kSandstorm, 0.72f},
        {"blizzard needs snow", 1.0f, 0.0f, 1.0f, 0.4f, 0.0f, 0.0f, 0.0f, WeatherKind::kNone, 0.0f},
        {"acid rain", 0.9f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, WeatherKind::kAcidRain, 0.9f},
        {"acid dries out over desert", 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.6f, 0.0f, WeatherKind::kNone, 0.0f},
        {"thunder", 1.0f, 0.0f, 0.0f, 0.1f, 0.0f, 0.0f, 0.9f, WeatherKind::kThunderstorm, 0.9f},
        {"thunder is damped by acid", 1.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 1.0f, WeatherKind::kNone, 0.0f},
        {"thunder falls as snow", 1.0f, 0.0f, 0.0f, 0.6f, 0.0f, 0.0f, 1.0f, WeatherKind::kNone, 0.0f},
    };
    for (const DominantCase& c : cases) {
        SCOPED_TRACE(c.name);
        WeatherState state;
        state.precipitation = c.precipitation;
        state.sand = c.sand;
        state.blizzard = c.blizzard;
        state.snowFraction = c.snowFraction;
        state.acid = c.acid;
        state.aridity = c.aridity;
        state.storminess = c.storminess;
        EXPECT_EQ(DominantWeather(state), c.kind);
        EXPECT_NEAR(DominantWeatherIntensity(state), c.intensity, 1e-6f);
    }
}

// One received byte and the mode and flags that a client must hold afterwards.
struct HostByteCase {
    std::uint8_t byte;
    WeatherMode mode;
    std::uint8_t wet;
    std::uint8_t storm;
};

TEST(HostWeather, AJoinedClientFollowsTheHostsByte)
{
    // The low five bits hold the mode, bit 6 the wet flag and bit 7 the storm flag. 0x47 is
    // therefore mode 7 and wet. 0x08 carries mode 8, one past the last, and falls back to
    // automatic.
    const std::vector<HostByteCase> cases = {
        {0xFF, WeatherMode::kAutomatic, 1, 1},  // mode 31 is no mode
        {0x08, WeatherMode::kAutomatic, 0, 0},
        {0x47, WeatherMode::kAcidRain, 1, 0},
        {0x85, WeatherMode::kBlizzard, 0, 0},  // a storm only counts in a wet period
        {0xC0, WeatherMode::kAutomatic, 1, 1},
        {0x21, WeatherMode::kClear, 0, 0},     // bit 5 is not part of the mode
    };
    for (const HostByteCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        WeatherState state;
        ApplyHostWeather(state, c.byte);
        EXPECT_EQ(state.mode, c.mode);
        EXPECT_EQ(state.autoWet, c.wet);
        EXPECT_EQ(state.autoStorm, c.storm);
        EXPECT_EQ(state.hostSynced, 1);
        // A timer this long keeps the client's own cycle from ending the period while the host is
        // in charge.
        EXPECT_GE(state.autoTimer, 1e9f);
        // What the client now holds is what a host in its place would send.
        WeatherState host;
        host.mode = c.mode;
        host.autoWet = c.wet;
        host.autoStorm = c.storm;
        // The comparison is with a host built from the expected values and not with the received
        // byte, since decoding tidies it: 0x85 loses its storm bit and goes out again as 0x05.
        EXPECT_EQ(EncodeHostWeather(state), EncodeHostWeather(host));
    }

    WeatherState host;
    host.mode = WeatherMode::kThunderstorm;
    host.autoWet = 1;
    host.autoStorm = 1;
    // Thunderstorm is mode 4, so the byte is 4 + 0x40 + 0x80 = 0xC4.
    EXPECT_EQ(EncodeHostWeather(host), 0xC4);
}

TEST(HostWeather, LosingTheHostRunsTheCycleLocallyAMinuteLater)
{
    WeatherState state;
    ClearHostWeather(state);  // never synced: the own timer stays
    // 150 seconds is the default of a new state.
    EXPECT_FLOAT_EQ(state.autoTimer, 150.0f);

    ApplyHostWeather(state, 0x40);
    ClearHostWeather(state);
    EXPECT_EQ(state.hostSynced, 0);
    EXPECT_FLOAT_EQ(state.autoTimer, 60.0f);
    // A second clear finds the state no longer synced and leaves the timer alone. If it set the
    // minute again, repeated calls would hold the cycle back forever.
    ClearHostWeather(state);
    EXPECT_FLOAT_EQ(state.autoTimer, 60.0f);
}

TEST(WeatherReset, BackToAutomaticCalmsTheStormsAndStartsADryPeriod)
{
    WeatherState state;
    state.mode = WeatherMode::kSandstorm;
    state.autoWet = 1;
    state.autoStorm = 1;
    state.precipitation = state.storminess = state.blizzard = state.sand = state.acid = 0.9f;
    ResetWeatherToAutomatic(state);
    EXPECT_EQ(state.mode, WeatherMode::kAutomatic);
    EXPECT_EQ(state.autoWet, 0);
    EXPECT_EQ(state.autoStorm, 0);
    for (float value : {state.precipitation, state.storminess, state.blizzard, state.sand, state.acid})
        EXPECT_EQ(value, 0.0f);
    // The first draw of the weather's own seed, 0.1095713, gives 0.1095713 * 300 + 180 seconds.
    EXPECT_NEAR(state.autoTimer, 212.8714f, 1e-3f);

    // A client following the host keeps the host's period and flags.
    WeatherState client;
    // 0xC0 is automatic mode with both flags set, so a reset that ignored the host would be
    // visible in autoWet.
    ApplyHostWeather(client, 0xC0);
    ResetWeatherToAutomatic(client);
    EXPECT_GE(client.autoTimer, 1e9f);
    EXPECT_EQ(client.autoWet, 1);
    // The unchanged seed shows that no new dry period was drawn for a synced client.
    EXPECT_EQ(client.random, kWeatherRandomSeed);
}

// The expected values pin both the seed and the generator. Changing either one shifts everything
// drawn from it, such as bolts, spawn positions and the length of a dry period.
TEST(WeatherRandom, DrawsFromTheWeathersOwnSeedInOrder)
{
    WeatherState state;
    const float expected[] = {0.1095713f, 0.4983119f, 0.8349755f, 0.6873275f, 0.0376671f};
    for (float value : expected) EXPECT_NEAR(NextWeatherRandom(state), value, 1e-6f);
}

struct SeasonCase {
    std::uint32_t day;
    float hour;
    std::uint8_t season, nextSeason;
    float blend;
    std::uint32_t dayOfSeason, year;
};

TEST(WeatherInputs, SeasonsLastSevenDaysAndBlendOnTheirLastDay)
{
    // A year has 4 * 7 = 28 days: day 59 is 2 * 28 + 3, so year 2, first season, day 3. The blend
    // is 3t² - 2t³ over the last day, so 18:00 gives t = 0.75 and 0.84375. Day 5 at 23.9 is still
    // 0 because only day 6 of a season blends.
    const std::vector<SeasonCase> cases = {
        {0, 12.0f, 0, 1, 0.0f, 0, 0},
        {5, 23.9f, 0, 1, 0.0f, 5, 0},
        {6, 0.0f, 0, 1, 0.0f, 6, 0},
        {6, 6.0f, 0, 1, 0.15625f, 6, 0},  // smooth(0.25)
        {6, 12.0f, 0, 1, 0.5f, 6, 0},
        {13, 18.0f, 1, 2, 0.84375f, 6, 0},
        {27, 12.0f, 3, 0, 0.5f, 6, 0},  // winter blends into the next spring
        {28, 12.0f, 0, 1, 0.0f, 0, 1},
        {59, 3.0f, 0, 1, 0.0f, 3, 2},
    };
    for (const SeasonCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << " hour " << c.hour);
        WeatherState state;
        WriteWeatherSeason(state, c.day, c.hour);
        EXPECT_EQ(state.season, c.season);
        EXPECT_EQ(state.nextSeason, c.nextSeason);
        EXPECT_NEAR(state.seasonBlend, c.blend, 1e-6f);
        EXPECT_EQ(state.dayOfSeason, c.dayOfSeason);
        EXPECT_EQ(state.year, c.year);
    }
}

TEST(WeatherInputs, DensityIsKeptInRangeAndRainStrengthensTheWind)
{
    WeatherState state;
    SetWeatherDensity(state, 0.6f);
    EXPECT_FLOAT_EQ(state.density, 0.6f);
    SetWeatherDensity(state, 0.0f);
    // Density is clamped to 0.1 at the bottom, so a setting of zero thins the weather but does not
    // switch it off.
    EXPECT_FLOAT_EQ(state.density, 0.1f);
    SetWeatherDensity(state, 4.0f);
    EXPECT_FLOAT_EQ(state.density, 1.0f);

    state.wind = {2.0f, 0.0f, -1.0f};
    state.precipitation = 0.5f;
    state.storminess = 0.25f;
    // The factor of 1.5 applies to both components, 2 to 3 and -1 to -1.5, so the wind grows
    // stronger without turning.
    const Vector3 wind = EffectiveWind(state);  // factor 0.3 + 1 + 0.2
    EXPECT_FLOAT_EQ(wind.x, 3.0f);
    EXPECT_FLOAT_EQ(wind.z, -1.5f);
}

}  // namespace

TEST(SeasonWeights, ASeasonCountsFullyDuringItAndHandsOverOnItsLastDay)
{
    struct Case {
        std::uint32_t day;
        float hour;
        std::uint8_t season;
        float weight;
    };
    // On the last day the two seasons share a total of 1: at noon each has 0.5. Hour 24 of day 6
    // already gives the next season its full weight, so there is no jump at midnight. Day 27 hands
    // over from season 3 to season 0.
    const Case cases[] = {
        {0, 12.0f, 0, 1.0f}, {3, 5.0f, 1, 0.0f},  {6, 0.0f, 0, 1.0f},  {6, 12.0f, 0, 0.5f},
        {6, 12.0f, 1, 0.5f}, {6, 24.0f, 1, 1.0f}, {27, 12.0f, 3, 0.5f}, {27, 12.0f, 0, 0.5f},
    };
    for (const Case& c : cases) {
        // The cast makes the season print as a number; a std::uint8_t would be streamed as a
        // character.
        SCOPED_TRACE(testing::Message() << "day " << c.day << " hour " << c.hour << " season " << int(c.season));
        EXPECT_FLOAT_EQ(SeasonWeightOn(c.day, c.hour, c.season), c.weight);
    }
}
