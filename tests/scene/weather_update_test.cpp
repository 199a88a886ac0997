/*
 * Steps the weather over hand-made ground samples and checks the numbers it reaches. Ground builds
 * a sample, RunFor feeds it to UpdateWeatherClimate in short frames, and the tests then read the
 * WeatherState those calls changed in place. One test goes through UpdateWeather instead, with a
 * World whose generator is a ClimateSource, to check which column gets sampled. Precipitation,
 * snow cover and similar values close in on their targets exponentially, so a test compares either
 * a single exact frame or the state after enough seconds to settle. The cycle test also depends on
 * the fixed random seed and on the order of the draws.
 */
#include "scene/weather_update.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// A generator that answers one climate for every column and remembers where it was asked.
class ClimateSource : public ColumnSource {
public:
    explicit ClimateSource(TerrainSample sample) : sample_(sample) {}
    void GenerateColumn(std::int32_t, std::int32_t, const std::array<ChunkSection*, kColumnSlotCount>&) override {}
    TerrainSample SampleTerrain(std::int32_t x, std::int32_t z) override
    {
        asked.push_back({x, 0, z});
        return sample_;
    }
    SpawnSearchShape SpawnShape() const override { return {}; }

    // Public so that a test can read the columns after the weather step; y is stored as 0 because
    // only x and z are asked for.
    std::vector<Vector3i> asked;

private:
    TerrainSample sample_;
};

constexpr std::uint8_t kPlains = 2;
constexpr std::uint8_t kSwamp = 4;
constexpr std::uint8_t kSnowy = 6;
constexpr std::uint8_t kDesert = 9;
constexpr std::uint8_t kClayCanyon = 14;
constexpr std::uint8_t kMangroveBayou = 17;

// The base biome comes first and both biomes have the same type, so swapped arguments would
// compile unnoticed. The default snow line of 200 is far above kPlayer at y = 72, so height alone
// brings no blizzard unless a test lowers the line.
TerrainSample Ground(std::uint8_t baseBiome, std::uint8_t biome, float temperature = 0.0f, std::int32_t snowLine = 200)
{
    TerrainSample sample;
    sample.surfaceHeight = 70;
    sample.biome = biome;
    sample.baseBiome = baseBiome;
    sample.temperature = temperature;
    sample.snowLine = snowLine;
    return sample;
}

const Vector3 kPlayer{10.5f, 72.0f, -3.5f};

// Runs the climate for a number of seconds in frames of 0.1 s.
void RunFor(WeatherState& state, const TerrainSample& ground, float seconds, const Vector3& player = kPlayer)
{
    // Rounding keeps the frame count exact where seconds * 10 lands just under a whole number; a
    // plain cast would then drop one frame.
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 10.0f)); i < n; ++i)
        UpdateWeatherClimate(state, 0.1f, ground, player);
}

TEST(WeatherUpdate, SamplesTheColumnUnderThePlayer)
{
    World world;
    auto source = std::make_unique<ClimateSource>(Ground(kDesert, kDesert));
    // Taken before the move: the world owns the source afterwards, but the object stays at the
    // same address, so the reference remains valid while the world lives.
    ClimateSource& seen = *source;
    world.generator = std::move(source);
    WeatherState state;
    // Coordinates are floored, not truncated: x = -0.5 belongs to column -1, where a cast would
    // give 0, and z = 31.99 stays in column 31.
    UpdateWeather(state, 0.1f, world, {-0.5f, 80.0f, 31.99f});
    ASSERT_EQ(seen.asked.size(), 1u);
    EXPECT_EQ(seen.asked[0], (Vector3i{-1, 0, 31}));
    EXPECT_GT(state.aridity, 0.0f);

    // A world without a generator still steps the weather, over a neutral climate.
    World bare;
    WeatherState plain;
    UpdateWeather(plain, 0.1f, bare, kPlayer);
    EXPECT_FLOAT_EQ(plain.elapsed, 0.1f);
    EXPECT_EQ(plain.aridity, 0.0f);
}

TEST(WeatherCycle, StaysDryForTheFirst150SecondsThenTurnsWet)
{
    const TerrainSample plains = Ground(kPlains, kPlains);
    WeatherState state;
    // The timer starts at 150 s, so half a second of dry weather is left after this run; the next
    // run of 1 s crosses the change and ends 0.5 s into the wet period.
    RunFor(state, plains, 149.5f);
    EXPECT_EQ(state.autoWet, 0);
    EXPECT_EQ(state.precipitation, 0.0f);
    EXPECT_EQ(state.random, kWeatherRandomSeed);  // nothing drawn yet
    RunFor(state, plains, 1.0f);
    EXPECT_EQ(state.autoWet, 1);
    // Spring: the first draw 0.1096 is below the storm chance 0.4 - 0.15; the second,
    // 0.4983, sets the wet period to (0.4983 * 150 + 90) * 1.5 seconds.
    EXPECT_EQ(state.autoStorm, 1);
    // The tolerance of 0.15 covers one frame more or less, since over 1500 float subtractions of
    // 0.1 may shift the change by a frame.
    EXPECT_NEAR(state.autoTimer, 247.12f - 0.5f, 0.15f);
    EXPECT_GT(state.precipitation, 0.0f);

    // A change to wet takes two draws, storm and then length, and a change to dry takes one. An
    // extra draw anywhere would shift the later values and break the expected timers. The run ends
    // about 0.4 s into the dry period, which the tolerance of 0.6 below allows for.
    RunFor(state, plains, 247.0f);  // the wet period ends in a dry one without a storm draw
    EXPECT_EQ(state.autoWet, 0);
    EXPECT_EQ(state.autoStorm, 0);
    // Third draw 0.8350: (0.8350 * 300 + 180) * (1 - 0.35) seconds of dry weather.
    EXPECT_NEAR(state.autoTimer, 279.82f, 0.6f);
}

TEST(WeatherCycle, OnlyTheAutomaticModeRunsTheTimer)
{
    WeatherState state;
    state.mode = WeatherMode::kClear;
    // 200 s is longer than the 150 s on the timer, so a timer that ran in this mode would have
    // turned the weather wet.
    RunFor(state, Ground(kPlains, kPlains), 200.0f);
    EXPECT_FLOAT_EQ(state.autoTimer, 150.0f);
    EXPECT_EQ(state.autoWet, 0);
    EXPECT_EQ(state.precipitation, 0.0f);
}

TEST(WeatherUpdate, ALongFrameCountsAsATenthOfASecond)
{
    WeatherState state;
    state.mode = WeatherMode::kRain;
    UpdateWeatherClimate(state, 5.0f, Ground(kPlains, kPlains), kPlayer);
    EXPECT_FLOAT_EQ(state.elapsed, 0.1f);
    EXPECT_FLOAT_EQ(state.autoTimer, 150.0f);  // rain mode: the cycle waits
    // Precipitation approaches 1 at a rate of 0.15 per second, so a 0.1 s frame gives 1 -
    // exp(-0.015), about 0.0149. Taking the full 5 s would give about 0.53.
    EXPECT_NEAR(state.precipitation, 1.0f - std::exp(-0.015f), 1e-6f);
    EXPECT_NEAR(state.wind.x, std::sin(0.005f) * 2.5f, 1e-6f);
    EXPECT_NEAR(state.wind.z, std::cos(0.0037f) * 1.8f, 1e-6f);

    WeatherState automatic;
    UpdateWeatherClimate(automatic, 5.0f, Ground(kPlains, kPlains), kPlayer);
    EXPECT_FLOAT_EQ(automatic.autoTimer, 149.9f);
    // A negative or NaN frame time must count as no time at all. A NaN that got into the timer or
    // the elapsed time would stay there, as any sum with it is NaN again.
    for (float broken : {-1.0f, std::nanf("")}) {
        UpdateWeatherClimate(automatic, broken, Ground(kPlains, kPlains), kPlayer);
        EXPECT_FLOAT_EQ(automatic.autoTimer, 149.9f);
        EXPECT_FLOAT_EQ(automatic.elapsed, 0.1f);
    }
}

struct StormCase {
    const char* name;
    TerrainSample ground;
    float playerY;
    WeatherKind kind;
};

TEST(WeatherCycle, AnAutomaticStormTakesItsKindFromTheGround)
{
    // The rows also fix the order in which the grounds are tested: sand wins over cold (snowy
    // desert), and cold wins over acid (cold swamp). The canyon and the bayou keep plains as base
    // biome, so the biome itself must be looked at too. With the snow line at 100, a player at 94
    // gets a blizzard and one at 93.5 does not, so the limit lies about 6 below the line.
    const std::vector<StormCase> cases = {
        {"plains: thunderstorm", Ground(kPlains, kPlains), 72.0f, WeatherKind::kThunderstorm},
        {"desert: sandstorm", Ground(kDesert, kDesert), 72.0f, WeatherKind::kSandstorm},
        {"clay canyon: sandstorm", Ground(kPlains, kClayCanyon), 72.0f, WeatherKind::kSandstorm},
        {"snowy: blizzard", Ground(kSnowy, kSnowy), 72.0f, WeatherKind::kBlizzard},
        {"cold swamp: blizzard before acid", Ground(kSwamp, kSwamp, -0.5f), 72.0f, WeatherKind::kBlizzard},
        {"swamp: acid rain", Ground(kSwamp, kSwamp), 72.0f, WeatherKind::kAcidRain},
        {"mangrove bayou: acid rain", Ground(kPlains, kMangroveBayou), 72.0f, WeatherKind::kAcidRain},
        {"near the snow line: blizzard", Ground(kPlains, kPlains, 0.0f, 100), 94.0f, WeatherKind::kBlizzard},
        {"below the snow line: thunderstorm", Ground(kPlains, kPlains, 0.0f, 100), 93.5f, WeatherKind::kThunderstorm},
        {"snowy desert: sandstorm", Ground(kDesert, kDesert, -0.6f), 72.0f, WeatherKind::kSandstorm},
    };
    for (const StormCase& c : cases) {
        SCOPED_TRACE(c.name);
        WeatherState state;
        state.autoWet = 1;
        state.autoStorm = 1;
        // Floats near 1e9 are 64 apart, so subtracting 0.1 changes nothing and the storm set up
        // here cannot end during the run.
        state.autoTimer = 1e9f;
        RunFor(state, c.ground, 60.0f, {0.0f, c.playerY, 0.0f});
        EXPECT_EQ(DominantWeather(state), c.kind);
        EXPECT_GT(DominantWeatherIntensity(state), 0.95f);
        // One storm at a time: the others stay calm.
        int raised = 0;
        for (float intensity : {state.storminess, state.blizzard, state.sand, state.acid}) {
            if (intensity > 0.01f) ++raised;
        }
        EXPECT_EQ(raised, 1);
    }
}

// The numbers are the settled values, in the order in which the table rows below fill them.
struct ModeCase {
    WeatherMode mode;
    float precipitation, snow, storminess, blizzard, sand, acid;
};

TEST(WeatherModes, EachModeDrivesItsOwnTargets)
{
    // Over plains in spring; a wet automatic period without a storm only rains.
    const std::vector<ModeCase> cases = {
        {WeatherMode::kAutomatic, 1, 0, 0, 0, 0, 0},
        {WeatherMode::kClear, 0, 0, 0, 0, 0, 0},
        {WeatherMode::kRain, 1, 0, 1, 0, 0, 0},
        {WeatherMode::kSnow, 1, 1, 0, 0, 0, 0},
        {WeatherMode::kThunderstorm, 1, 0, 1, 0, 0, 0},
        {WeatherMode::kBlizzard, 1, 1, 0, 1, 0, 0},
        {WeatherMode::kSandstorm, 1, 0, 0, 0, 1, 0},
        {WeatherMode::kAcidRain, 1, 0, 0, 0, 0, 1},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(GetWeatherModeName(c.mode));
        WeatherState state;
        state.mode = c.mode;
        // Set for every mode on purpose: kClear must still end at 0, which shows that a fixed mode
        // ignores the automatic period.
        state.autoWet = 1;
        state.autoTimer = 1e9f;
        // At 0.15 per second, 80 s leave precipitation about exp(-12), or 0.000006, from its
        // target, well inside the tolerance of 0.001.
        RunFor(state, Ground(kPlains, kPlains), 80.0f);
        EXPECT_NEAR(state.precipitation, c.precipitation, 1e-3f);
        EXPECT_NEAR(state.snowFraction, c.snow, 1e-3f);
        EXPECT_NEAR(state.storminess, c.storminess, 1e-3f);
        EXPECT_NEAR(state.blizzard, c.blizzard, 1e-3f);
        EXPECT_NEAR(state.sand, c.sand, 1e-3f);
        EXPECT_NEAR(state.acid, c.acid, 1e-3f);
    }
}

TEST(WeatherModes, ABossBringsItsWeatherEvenUnderAClearSky)
{
    WeatherState state;
    state.mode = WeatherMode::kClear;
    state.bossPresence = 0.6f;
    RunFor(state, Ground(kPlains, kPlains), 80.0f);
    EXPECT_NEAR(state.precipitation, 1.0f, 1e-3f);
    EXPECT_NEAR(state.snowFraction, 1.0f, 1e-3f);
    // The blizzard settles at the boss's presence, 0.6, while precipitation and snow go all the
    // way to 1.
    EXPECT_NEAR(state.blizzard, 0.6f, 1e-3f);
    EXPECT_EQ(state.storminess, 0.0f);

    WeatherState storm;
    storm.mode = WeatherMode::kClear;
    storm.bossStorm = 1;
    RunFor(storm, Ground(kPlains, kPlains), 80.0f);
    EXPECT_NEAR(storm.precipitation, 1.0f, 1e-3f);
    EXPECT_NEAR(storm.storminess, 1.0f, 1e-3f);
    EXPECT_EQ(DominantWeather(storm), WeatherKind::kThunderstorm);
}

TEST(WeatherSeasons, TheFirstUpdateSnapsSeasonalityAndSnowCoverThenTheyDrift)
{
    WeatherState winter;
    winter.season = 3;
    winter.nextSeason = 0;
    UpdateWeatherClimate(winter, 0.1f, Ground(kPlains, kPlains, 0.0f), kPlayer);
    // Without the snap, one frame would bring seasonality only to 1 - exp(-0.01), about 0.01, and
    // a world loaded in winter would start without its snow cover.
    EXPECT_FLOAT_EQ(winter.seasonality, 1.0f);
    EXPECT_FLOAT_EQ(winter.snowCover, 0.97f);
    EXPECT_EQ(winter.initialised, 1);
    // Winter makes a mild place snowy: snow falls in the automatic mode.
    RunFor(winter, Ground(kPlains, kPlains, 0.0f), 30.0f);
    EXPECT_GT(winter.snowFraction, 0.99f);

    // A hot climate has no seasons: no tint and no snow; then winter comes to a
    // temperate place and the cover grows slowly.
    WeatherState hot;
    hot.season = 3;
    hot.nextSeason = 0;
    UpdateWeatherClimate(hot, 0.1f, Ground(kPlains, kPlains, 0.8f), kPlayer);
    EXPECT_FLOAT_EQ(hot.seasonality, 0.0f);
    EXPECT_FLOAT_EQ(hot.snowCover, 0.0f);
    EXPECT_FLOAT_EQ(hot.seasonTintAmount, 0.0f);
    // The second update no longer snaps. Seasonality moves first, at 0.1 per second, and the snow
    // cover then aims at 0.97 times that new value at 0.02 per second, which gives about 0.00002
    // after one frame. The result is that small, hence the tolerance of 1e-7.
    UpdateWeatherClimate(hot, 0.1f, Ground(kPlains, kPlains, 0.0f), kPlayer);
    const float seasonality = 1.0f - std::exp(-0.01f);
    EXPECT_NEAR(hot.seasonality, seasonality, 1e-6f);
    EXPECT_NEAR(hot.snowCover, 0.97f * seasonality * (1.0f - std::exp(-0.002f)), 1e-7f);
}

TEST(WeatherSeasons, TheTintBlendsIntoTheNextSeasonOnItsLastDay)
{
    WeatherState state;
    state.season = 2;  // autumn into winter, halfway through the last day
    state.nextSeason = 3;
    state.seasonBlend = 0.5f;
    UpdateWeatherClimate(state, 0.1f, Ground(kPlains, kPlains, 0.2f), kPlayer);
    // Tint and strength are plain averages at a blend of 0.5: x is (1.55 + 0.82) / 2 = 1.185 and
    // the amount is 0.625. Being a first update, it snaps, so the snow cover is already at half of
    // winter's 0.97.
    EXPECT_NEAR(state.seasonTint.x, (1.55f + 0.82f) / 2.0f, 1e-6f);
    EXPECT_NEAR(state.seasonTint.y, (0.78f + 0.86f) / 2.0f, 1e-6f);
    EXPECT_NEAR(state.seasonTint.z, (0.3f + 0.84f) / 2.0f, 1e-6f);
    EXPECT_NEAR(state.seasonTintAmount, (0.8f + 0.45f) / 2.0f, 1e-6f);
    EXPECT_NEAR(state.snowCover, 0.5f * 0.97f, 1e-6f);
    // Autumn gusts: the wind is stronger by 1 + 0.8 * 0.5.
    EXPECT_NEAR(state.wind.z, std::cos(0.0037f) * 1.8f * 1.4f, 1e-5f);

    // Season values past winter wrap onto the table.
    WeatherState odd;
    // 6 wraps to 2, autumn, so the tint must be autumn's 1.55 again; without the wrap the lookup
    // would run past the four seasons.
    odd.season = 6;
    odd.nextSeason = 7;
    UpdateWeatherClimate(odd, 0.1f, Ground(kPlains, kPlains), kPlayer);
    EXPECT_NEAR(odd.seasonTint.x, 1.55f, 1e-6f);
}

}  // namespace
