#pragma once

#include <functional>

#include "scene/weather_state.h"
#include "world/world.h"

// Lightning: strikes with their bolt shape, the flash and the thunder.

inline constexpr float kBoltLifeSeconds = 0.36f;

// A sound the weather asks for at a place; the audio engine plays it when the session
// connects one.
struct WeatherSound {
    int sound = 0;  // 30 thunder, 31 the zap of a near strike
    Vector3 position;
    float volume = 1.0f;
    float pitch = 1.0f;
    float referenceDistance = 0.0f;
    float maxDistance = 0.0f;
};
using WeatherSoundHook = std::function<void(const WeatherSound&)>;

inline constexpr int kThunderSound = 30;
inline constexpr int kLightningZapSound = 31;

// A strike at (x, z): a bolt from high above down to the first blocking block, the flash
// and the thunder.
void CreateLightningBolt(WeatherState& state, const World& world, const Vector3& player, float x, float z,
                         const WeatherSoundHook& sound = {});
// A strike the session decides itself; returns the ground height there (player.y when
// nothing in the column blocks).
float StrikeLightningAt(WeatherState& state, const World& world, const Vector3& player, float x, float z,
                        const WeatherSoundHook& sound = {});

// Flash fading, bolt ageing, the cosmic level and the automatic strikes. visible is the
// share of precipitation that shows, biome the sampled biome under the player.
void UpdateLightning(WeatherState& state, float dt, const World& world, const Vector3& player, float visible,
                     std::uint8_t biome, const WeatherSoundHook& sound = {});
