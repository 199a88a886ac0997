/*
 * Each frame advances the weather in two halves: the climate step moves the intensities, wind and
 * season look toward targets taken from the mode, the automatic cycle, the ground and the boss
 * inputs, and the particle step then uses those values for precipitation, lightning, bubbles and
 * splashes. UpdateWeather samples the player's column once and runs both in that order. The season
 * fields and session inputs must be in the state beforehand, since the targets are built from
 * them.
 */
#include "scene/weather_update.h"

#include <algorithm>
#include <cmath>

#include "scene/weather_bubbles.h"
#include "scene/weather_precipitation.h"

namespace {

// After a long stall the weather moves on by a tenth of a second only, instead of leaping ahead.
constexpr float kMaxStepSeconds = 0.1f;

// Rates per second of the exponential approaches.
constexpr float kPrecipitationRate = 0.15f;
constexpr float kAridityRate = 0.3f;
constexpr float kSeasonalityRate = 0.1f;
constexpr float kSnowFractionRate = 0.4f;
constexpr float kStormRate = 0.25f;
// Snow cover builds with a time constant of 50 seconds and melts with one of about 83.
constexpr float kSnowCoverRiseRate = 0.02f;
constexpr float kSnowCoverFallRate = 0.012f;

// Biome ids of the column sample that change the weather.
constexpr std::uint8_t kSwampBiome = 4;
constexpr std::uint8_t kSnowyBiome = 6;
constexpr std::uint8_t kDesertBiome = 9;
constexpr std::uint8_t kClayCanyonBiome = 14;
constexpr std::uint8_t kMangroveBayouBiome = 17;

// Unscoped, so the values convert directly to the season numbers stored in the state.
enum Season : std::uint8_t { kSpring = 0, kSummer = 1, kAutumn = 2, kWinter = 3 };

struct SeasonLook {
    Vector3 tint;
    float amount = 0.0f;
};

// Indexed by season number, so the rows must keep the order of Season.
const std::array<SeasonLook, 4> kSeasonLooks = {{
    {{0.92f, 1.12f, 0.8f}, 0.35f},  // spring
    {{1.08f, 1.02f, 0.7f}, 0.25f},  // summer
    {{1.55f, 0.78f, 0.3f}, 0.8f},   // autumn
    {{0.82f, 0.86f, 0.84f}, 0.45f}, // winter
}};

// The exponential makes the result independent of the frame rate: two steps of dt / 2 land where
// one step of dt does. At rate 0.25 about 63 percent of the gap closes in 4 seconds, and a dt of 0
// changes nothing.
void Approach(float& value, float target, float rate, float dt)
{
    value += (target - value) * (1.0f - std::exp(-rate * dt));
}

// How much season s counts now, between the current season and the next one.
float SeasonWeight(const WeatherState& state, std::uint8_t s)
{
    return (state.season == s ? 1.0f - state.seasonBlend : 0.0f) + (state.nextSeason == s ? state.seasonBlend : 0.0f);
}

// The block column of a coordinate; positions that are not numbers or lie beyond the
// 32-bit range sample the nearest representable column instead of overflowing.
std::int32_t BlockColumn(float coordinate)
{
    if (!(coordinate == coordinate)) return 0;
    constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
    // Clamped before the cast, because converting a float outside the integer's range is undefined
    // behaviour.
    return static_cast<std::int32_t>(std::clamp(std::floor(coordinate), -kLimit, kLimit));
}

// Counts the current period down and, when it ends, flips between dry and wet and draws the next
// length. While a host is followed, the huge timer set by ApplyHostWeather keeps the flip from
// happening here.
void RunAutomaticCycle(WeatherState& state, float dt)
{
    state.autoTimer -= dt;
    if (state.autoTimer > 0.0f) return;
    const bool wasWet = state.autoWet != 0;
    state.autoWet = wasWet ? 0 : 1;
    const float spring = SeasonWeight(state, kSpring);
    const float summer = SeasonWeight(state, kSummer);
    const float winter = SeasonWeight(state, kWinter);
    if (!wasWet) {
        // The storm chance is 0.4, rising to 0.6 in full summer and falling to 0.25 in full
        // spring. It is drawn only when a wet period begins.
        state.autoStorm = NextWeatherRandom(state) < 0.4f + 0.2f * summer - 0.15f * spring ? 1 : 0;
    } else {
        state.autoStorm = 0;
    }
    const float r = NextWeatherRandom(state);
    // wasWet describes the period that just ended, so !wasWet picks the length of a new wet one.
    // Without season effects a wet period lasts 90 to 240 seconds and a dry one 180 to 480; full
    // summer makes that 58.5 to 156 and 270 to 720.
    state.autoTimer = !wasWet ? (r * 150.0f + 90.0f) * (1.0f + 0.5f * spring - 0.35f * summer + 0.2f * winter)
                              : (r * 300.0f + 180.0f) * (1.0f - 0.35f * spring + 0.5f * summer);
}

void UpdateSeasonLook(WeatherState& state, float dt)
{
    // The session writes the season fields; a value past winter wraps instead of reading off the table.
    const SeasonLook& from = kSeasonLooks[state.season & 3u];
    const SeasonLook& to = kSeasonLooks[state.nextSeason & 3u];
    const float blend = state.seasonBlend;
    state.seasonTint = from.tint + (to.tint - from.tint) * blend;
    // Hot climates have a seasonality near 0, which fades the tint out whatever the season.
    state.seasonTintAmount = (from.amount + (to.amount - from.amount) * blend) * state.seasonality;

    const float coverTarget = SeasonWeight(state, kWinter) * state.seasonality * 0.97f;
    // The first update takes the target directly; otherwise a session starting in winter would
    // begin on bare ground and whiten over minutes.
    if (state.initialised) {
        const float rate = coverTarget > state.snowCover ? kSnowCoverRiseRate : kSnowCoverFallRate;
        Approach(state.snowCover, coverTarget, rate, dt);
    } else {
        state.snowCover = coverTarget;
    }
}

}  // namespace

void UpdateWeatherClimate(WeatherState& state, float dt, const TerrainSample& ground, const Vector3& player)
{
    // A negative or non-numeric step would run the timers backwards or poison every value.
    dt = dt > 0.0f ? std::min(dt, kMaxStepSeconds) : 0.0f;
    state.elapsed += dt;

    const WeatherMode mode = state.mode;
    const bool automatic = mode == WeatherMode::kAutomatic;
    // Runs before the targets are worked out, so a flip of the wet flag takes effect in the same
    // frame.
    if (automatic) RunAutomaticCycle(state, dt);

    // A boss brings precipitation in any mode, even clear.
    const bool boss = state.bossStorm != 0 || state.bossPresence > 0.0f;
    const bool activeMode = static_cast<std::uint8_t>(mode) >= 2 && static_cast<std::uint8_t>(mode) <= 7;
    const bool precipitating = activeMode || (automatic && state.autoWet) || boss;
    Approach(state.precipitation, precipitating ? 1.0f : 0.0f, kPrecipitationRate, dt);

    Approach(state.aridity, ground.baseBiome == kDesertBiome ? 1.0f : 0.0f, kAridityRate, dt);

    const float temperature = ground.temperature;
    // Temperatures up to 0.35 keep full seasons and 0.65 or more has none; 0.5 gives a hotness of
    // 0.5.
    const float hotness = Clamp01((temperature - 0.35f) / 0.3f);
    if (state.initialised) {
        Approach(state.seasonality, 1.0f - hotness, kSeasonalityRate, dt);
    } else {
        state.seasonality = 1.0f - hotness;
    }

    // Any one condition is enough. Height counts from 6 blocks below the snow line, so with a line
    // at 90 it snows from y = 84.
    const bool snowy = ground.baseBiome == kSnowyBiome || temperature < -0.35f ||
                       player.y >= static_cast<float>(ground.snowLine) - 6.0f ||
                       (SeasonWeight(state, kWinter) > 0.5f && temperature < 0.35f);
    // The ground decides only in automatic and clear mode. Rain, thunderstorm, sandstorm and acid
    // rain stay free of snow on snowy ground unless a boss is present.
    const bool snowing = mode == WeatherMode::kSnow || mode == WeatherMode::kBlizzard ||
                         ((automatic || mode == WeatherMode::kClear) && snowy) || state.bossPresence > 0.0f;
    Approach(state.snowFraction, snowing ? 1.0f : 0.0f, kSnowFractionRate, dt);

    const bool desert = ground.baseBiome == kDesertBiome || ground.biome == kClayCanyonBiome;
    const bool acidic = ground.baseBiome == kSwampBiome || ground.biome == kMangroveBayouBiome;
    const bool autoStormNow = automatic && state.autoWet && state.autoStorm;
    // An automatic storm is a sandstorm over desert, else a blizzard where it snows,
    // else acid rain over swamps, else a thunderstorm.
    const bool sandTarget = mode == WeatherMode::kSandstorm || (autoStormNow && desert);
    const bool blizzardTarget = mode == WeatherMode::kBlizzard || (autoStormNow && snowy && !desert);
    const bool acidTarget = mode == WeatherMode::kAcidRain || (autoStormNow && acidic && !snowy);
    // Plain rain mode also raises storminess, and a boss's storm attack adds thunder to any mode.
    const bool thunderTarget = mode == WeatherMode::kRain || mode == WeatherMode::kThunderstorm ||
                               (autoStormNow && !desert && !acidic && !snowy) || state.bossStorm;
    Approach(state.sand, sandTarget ? 1.0f : 0.0f, kStormRate, dt);
    // Boss presence sets a floor for the target: 0.4 pulls the blizzard toward 0.4 even when no
    // blizzard is due.
    Approach(state.blizzard, std::max(state.bossPresence, blizzardTarget ? 1.0f : 0.0f), kStormRate, dt);
    Approach(state.acid, acidTarget ? 1.0f : 0.0f, kStormRate, dt);
    Approach(state.storminess, thunderTarget ? 1.0f : 0.0f, kStormRate, dt);

    const float autumnGust = 1.0f + 0.8f * SeasonWeight(state, kAutumn);
    // The two periods, about 126 and 170 seconds, differ, so the wind direction keeps wandering.
    // Full autumn raises the peaks from 2.5 and 1.8 to 4.5 and 3.24.
    state.wind = {std::sin(0.05f * state.elapsed) * 2.5f * autumnGust, 0.0f,
                  std::cos(0.037f * state.elapsed) * 1.8f * autumnGust};

    // Comes after the seasonality step, whose result it uses, and before initialised is set, which
    // would end the first-update snap too early.
    UpdateSeasonLook(state, dt);
    state.initialised = 1;
}

void UpdateWeatherParticles(WeatherState& state, float dt, const World& world, const Vector3& player,
                            std::uint8_t biome, const WeatherSoundHook& sound)
{
    // The same cap as in the climate step, repeated because this function receives the raw dt.
    dt = dt > 0.0f ? std::min(dt, kMaxStepSeconds) : 0.0f;
    UpdatePrecipitation(state, dt, world, player);
    // The share of the precipitation left outside desert and blown sand: full precipitation with
    // sand at 0.75 and no aridity gives 0.25.
    const float visible = (1.0f - state.aridity) * state.precipitation * (1.0f - state.sand);
    UpdateLightning(state, dt, world, player, visible, biome, sound);
    UpdateBubbles(state, dt, world, player);
    UpdateSplashes(state, dt);
}

void UpdateWeather(WeatherState& state, float dt, World& world, const Vector3& player, const WeatherSoundHook& sound)
{
    TerrainSample ground;
    // BlockColumn keeps a broken player position from overflowing the column lookup.
    world.SampleColumn(BlockColumn(player.x), BlockColumn(player.z), ground);
    UpdateWeatherClimate(state, dt, ground, player);
    UpdateWeatherParticles(state, dt, world, player, ground.biome, sound);
}
