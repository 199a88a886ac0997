#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "render/mesh_data.h"
#include "render/render_device.h"
#include "scene/weather_particles.h"

// The weather of one play session. It is local and visual: every machine computes it
// from the mode, the season, the ground under the player and the inputs the session
// writes here; only the automatic cycle's wet and storm flags follow the host on a
// joined client.

enum class WeatherMode : std::uint8_t {
    kAutomatic = 0,  // dry and wet periods, the kind chosen by biome and season
    kClear = 1,
    kRain = 2,
    kSnow = 3,
    kThunderstorm = 4,
    kBlizzard = 5,
    kSandstorm = 6,
    kAcidRain = 7,
};

enum class WeatherKind : std::uint8_t {
    kNone = 0,
    kThunderstorm = 1,
    kBlizzard = 2,
    kSandstorm = 3,
    kAcidRain = 4,
};

inline constexpr float kFirstDryPeriodSeconds = 150.0f;
inline constexpr std::uint32_t kWeatherRandomSeed = 0x6C8E9CF5u;
inline constexpr std::size_t kWeatherMeshCount = 12;

// Intensities are 0..1 and smoothed toward their targets each frame.
struct WeatherState {
    WeatherMode mode = WeatherMode::kAutomatic;
    std::uint8_t autoWet = 0;       // automatic cycle: 1 in a wet period
    float autoTimer = kFirstDryPeriodSeconds;  // seconds left in the current period
    float precipitation = 0.0f;
    float snowFraction = 0.0f;      // share of the precipitation that falls as snow
    float density = 1.0f;           // particle density 0.1..1 (SetWeatherDensity)
    float range = 1.0f;             // particle range factor
    float aridity = 0.0f;           // 1 over the desert base biome
    std::uint8_t autoStorm = 0;     // the current wet period is a storm
    std::uint8_t hostSynced = 0;    // the automatic cycle follows the host
    std::uint8_t bossStorm = 0;     // session input: a boss in its storm attack is overhead
    float bossPresence = 0.0f;      // session input: presence 0..1 of an awake boss nearby
    float storminess = 0.0f;        // thunder
    float blizzard = 0.0f;
    float sand = 0.0f;
    float acid = 0.0f;

    // Season fields, rewritten by the session from the world clock before each update.
    std::uint8_t season = 0;        // 0 spring, 1 summer, 2 autumn, 3 winter
    std::uint8_t nextSeason = 1;    // (season + 1) & 3
    float seasonBlend = 0.0f;       // 0..1 from season to nextSeason
    std::uint32_t dayOfSeason = 0;  // 0..6
    std::uint32_t year = 0;

    float seasonality = 1.0f;       // 1 where the climate has seasons, 0 in hot climates
    float snowCover = 0.0f;         // snow lying on the ground (shader input)
    Vector3 seasonTint{1.0f, 1.0f, 1.0f};  // shader input
    float seasonTintAmount = 0.0f;
    std::uint8_t initialised = 0;   // the first update snaps instead of smoothing
    float elapsed = 0.0f;           // weather time: the sum of the capped steps
    Vector3 wind;                   // (x, 0, z) in blocks per second

    std::vector<PrecipitationParticle> rainDrops;
    std::vector<PrecipitationParticle> snowflakes;
    std::vector<SandGrain> sandGrains;
    std::uint32_t sandCount = 0;    // live grains at the front of sandGrains
    std::vector<DustDevil> dustDevils;
    float dustDevilTimer = 4.0f;
    std::vector<SplashDrop> splashes;
    std::uint32_t rainCount = 0;    // live drops at the front of rainDrops
    std::uint32_t snowCount = 0;    // live flakes at the front of snowflakes
    std::vector<MeshInstance> instanceScratch;  // rebuilt by each draw

    std::uint8_t cosmicStorm = 0;   // session input: a cosmic storm is active
    float cosmicLevel = 0.0f;
    float lightningTimer = 2.0f;    // seconds to the next automatic strike
    float flash = 0.0f;             // lightning flash 0..1
    std::vector<LightningBolt> bolts;
    std::vector<Bubble> bubbles;
    std::vector<Vector3> bubbleSources;  // bubble-coral vents near the player
    float bubbleScanTimer = 0.0f;
    float bubbleAccumulator = 0.0f;
    float breathTimer = 0.5f;
    Vector3 breathPosition;         // session input: where the breath bubbles start
    std::uint8_t underwater = 0;    // session input, written with breathPosition

    std::array<GpuMesh, kWeatherMeshCount> meshes{};
    std::uint32_t random = kWeatherRandomSeed;  // xorshift state of the weather's own draws
};

// mode = (mode + 1) & 7.
void NextWeatherMode(WeatherMode& mode);
// The mode's identifier text ("automatico", "despejado", ...); empty for an unknown value.
std::string_view GetWeatherModeName(const WeatherMode& mode);

// The strongest weather above an intensity of 0.5; a tie keeps the earlier of
// sandstorm, blizzard, acid rain, thunderstorm.
WeatherKind DominantWeather(const WeatherState& state);
float DominantWeatherIntensity(const WeatherState& state);

// One draw of the weather's xorshift (shifts 13, 17, 5): (state & 0xFFFFFF) / 16777215,
// a value in [0, 1] with both ends reachable.
float NextWeatherRandom(WeatherState& state);

// The wind the session applies to things it blows: stronger in rain and storms.
Vector3 EffectiveWind(const WeatherState& state);
// The session's setter of the particle density, kept within 0.1..1.
void SetWeatherDensity(WeatherState& state, float density);

// The season fields from the world clock, as the session writes them before each update:
// seasons of 7 days, years of 28; on a season's last day the blend into the next one
// follows the hour smoothly.
void WriteWeatherSeason(WeatherState& state, std::uint32_t day, float hour);
// How much season s (0 spring .. 3 winter) counts on the day at the hour: 1 during it, 0
// otherwise, moving to the next season over the last day of each.
float SeasonWeightOn(std::uint32_t day, float hour, std::uint8_t season);

// Back to the automatic cycle with every storm calmed; a new dry period starts unless
// the cycle follows the host.
void ResetWeatherToAutomatic(WeatherState& state);

// The weather byte a host shares with the clock: bits 0-4 the mode, bit 6 wet, bit 7 storm.
std::uint8_t EncodeHostWeather(const WeatherState& state);
// A joined client follows the host's byte; modes of 8 and above read as automatic.
void ApplyHostWeather(WeatherState& state, std::uint8_t hostByte);
// No host state available: the cycle runs locally again, a minute after losing the host.
void ClearHostWeather(WeatherState& state);
