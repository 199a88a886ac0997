/*
 * These functions read and change a WeatherState for the rest of the weather code: they step and
 * name the mode, rank the current weather, draw random numbers, derive the season from the day and
 * pack the mode and cycle flags into a host's byte. They keep no data of their own between calls.
 * ApplyHostWeather and ClearHostWeather switch hostSynced on and off, and ResetWeatherToAutomatic
 * respects that flag so that a client following a host does not start a period of its own.
 */
#include "scene/weather_state.h"

#include "core/random.h"

#include <algorithm>

namespace {

// Indexed by the WeatherMode value, so the order must match the enumerators.
constexpr std::array<std::string_view, 8> kModeNames = {
    "automatico", "despejado", "lluvia", "nieve", "tormenta electrica", "ventisca", "tormenta de arena", "lluvia acida",
};

// A kind needs a score above this to count as the dominant weather.
constexpr float kDominantThreshold = 0.5f;

constexpr std::uint32_t kDaysPerSeason = 7;
// Must stay four times kDaysPerSeason, or the year would no longer change together with the turn
// from winter to spring.
constexpr std::uint32_t kDaysPerYear = 28;

// Near 1e9 adjacent floats lie 64 apart, so subtracting a capped frame step leaves the timer
// exactly where it was.
constexpr float kHostSyncedTimerSeconds = 1e9f;  // a period that never runs out locally
constexpr float kAfterHostLostSeconds = 60.0f;
constexpr std::uint8_t kHostModeMask = 0x1F;
constexpr std::uint8_t kHostWetBit = 0x40;
constexpr std::uint8_t kHostStormBit = 0x80;

}  // namespace

void NextWeatherMode(WeatherMode& mode)
{
    // Mode 7 plus one is 8, which the mask turns into 0; this relies on there being exactly eight
    // modes.
    mode = static_cast<WeatherMode>((static_cast<unsigned>(mode) + 1u) & 7u);
}

std::string_view GetWeatherModeName(const WeatherMode& mode)
{
    const auto index = static_cast<std::size_t>(mode);
    return index < kModeNames.size() ? kModeNames[index] : std::string_view{};
}

WeatherKind DominantWeather(const WeatherState& state)
{
    const float p = state.precipitation;
    // Acid rain and thunder count only for the share that is neither over desert nor falling as
    // snow. Acid also damps thunder: with p and wetShare at 1 and both acid and storminess at 0.8,
    // acid rain scores 0.8 and the thunderstorm 0.16.
    const float wetShare = (1.0f - state.aridity) * (1.0f - state.snowFraction);
    // In order of precedence: a later kind must score strictly more to win.
    const std::array<std::pair<WeatherKind, float>, 4> scores = {{
        {WeatherKind::kSandstorm, p * state.sand},
        {WeatherKind::kBlizzard, p * state.blizzard * state.snowFraction},
        {WeatherKind::kAcidRain, p * state.acid * wetShare},
        {WeatherKind::kThunderstorm, p * state.storminess * wetShare * (1.0f - state.acid)},
    }};
    float best = kDominantThreshold;
    WeatherKind kind = WeatherKind::kNone;
    for (const auto& [candidate, score] : scores) {
        if (score > best) {
            best = score;
            kind = candidate;
        }
    }
    return kind;
}

// Leaves out wetShare and the acid damping used for the ranking, so the result can exceed the
// winning score: full precipitation, storminess 0.9 and aridity 0.3 score 0.63 but return 0.9.
float DominantWeatherIntensity(const WeatherState& state)
{
    const float p = state.precipitation;
    switch (DominantWeather(state)) {
    case WeatherKind::kThunderstorm: return p * state.storminess;
    case WeatherKind::kBlizzard: return p * state.blizzard * state.snowFraction;
    case WeatherKind::kSandstorm: return p * state.sand;
    case WeatherKind::kAcidRain: return p * state.acid;
    case WeatherKind::kNone: break;
    }
    return 0.0f;
}

float NextWeatherRandom(WeatherState& state)
{
    XorShift32 random{state.random};
    const float value = random.Unit();
    // The generator is a local copy; without this write-back the next call would repeat the same
    // draw.
    state.random = random.state;
    return value;
}

Vector3 EffectiveWind(const WeatherState& state)
{
    return state.wind * (state.precipitation * 0.6f + 1.0f + state.storminess * 0.8f);
}

void SetWeatherDensity(WeatherState& state, float density)
{
    // A value that is not a number falls back to full density rather than poisoning the counts.
    state.density = density == density ? std::clamp(density, 0.1f, 1.0f) : 1.0f;
}

namespace {
// The move from the season to the next one: 0 but on a season's last day, where it rises
// by the smoothstep of the hour.
float SeasonBlendOn(std::uint32_t day, float hour)
{
    if (day % kDaysPerSeason != kDaysPerSeason - 1)
        return 0.0f;
    // Hour 6 gives t = 0.25 and a blend of about 0.16, hour 12 gives 0.5. At hour 24 the blend
    // reaches 1, which matches the next day's new season at blend 0, so nothing jumps at midnight.
    const float t = std::clamp(hour / 24.0f, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}
}  // namespace

void WriteWeatherSeason(WeatherState& state, std::uint32_t day, float hour)
{
    // Day 27 gives season 3, next season 0 and year 0; day 28 gives season 0 and year 1.
    state.season = static_cast<std::uint8_t>((day / kDaysPerSeason) & 3u);
    state.nextSeason = static_cast<std::uint8_t>((state.season + 1u) & 3u);
    state.dayOfSeason = day % kDaysPerSeason;
    state.year = day / kDaysPerYear;
    state.seasonBlend = SeasonBlendOn(day, hour);
}

float SeasonWeightOn(std::uint32_t day, float hour, std::uint8_t season)
{
    const std::uint8_t current = static_cast<std::uint8_t>((day / kDaysPerSeason) & 3u);
    const std::uint8_t next = static_cast<std::uint8_t>((current + 1u) & 3u);
    const float blend = SeasonBlendOn(day, hour);
    // The weights of the four seasons add up to 1; at noon on day 6 spring and summer count 0.5
    // each.
    return (current == season ? 1.0f - blend : 0.0f) + (next == season ? blend : 0.0f);
}

void ResetWeatherToAutomatic(WeatherState& state)
{
    state.mode = WeatherMode::kAutomatic;
    state.autoStorm = 0;
    state.precipitation = 0.0f;
    state.storminess = 0.0f;
    state.blizzard = 0.0f;
    state.sand = 0.0f;
    state.acid = 0.0f;
    if (!state.hostSynced) {
        // A dry period: leaving autoWet set would bring the rain straight back.
        state.autoWet = 0;
        // Between 180 and 480 seconds.
        state.autoTimer = NextWeatherRandom(state) * 300.0f + 180.0f;
    }
}

std::uint8_t EncodeHostWeather(const WeatherState& state)
{
    std::uint8_t byte = static_cast<std::uint8_t>(state.mode) & kHostModeMask;
    if (state.autoWet) byte |= kHostWetBit;
    if (state.autoStorm) byte |= kHostStormBit;
    return byte;
}

void ApplyHostWeather(WeatherState& state, std::uint8_t hostByte)
{
    const std::uint8_t mode = hostByte & kHostModeMask;
    state.mode = mode < 8 ? static_cast<WeatherMode>(mode) : WeatherMode::kAutomatic;
    state.autoWet = (hostByte & kHostWetBit) ? 1 : 0;
    // The storm bit counts only together with the wet bit, so a dry period can't carry a storm.
    state.autoStorm = (hostByte & kHostWetBit) && (hostByte & kHostStormBit) ? 1 : 0;
    state.autoTimer = kHostSyncedTimerSeconds;
    state.hostSynced = 1;
}

void ClearHostWeather(WeatherState& state)
{
    // Only the first call after a sync sets the timer, so repeated calls don't keep restarting the
    // minute. The last wet and storm flags from the host hold until it runs out.
    if (state.hostSynced) state.autoTimer = kAfterHostLostSeconds;
    state.hostSynced = 0;
}
