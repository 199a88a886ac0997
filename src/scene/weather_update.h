#pragma once

#include "scene/weather_lightning.h"
#include "scene/weather_state.h"
#include "world/world.h"

// One weather step per drawn frame, after the session has written the season fields
// and its other inputs. dt above 0.1 s counts as 0.1 s, so the weather slows down
// after a hitch instead of jumping. player is the local player's position; the
// climate comes from the generated terrain column under it.
// sound, when set, plays the thunder of the strikes.
void UpdateWeather(WeatherState& state, float dt, World& world, const Vector3& player,
                   const WeatherSoundHook& sound = {});

// The climate half of the step on a column sample already taken: the automatic cycle,
// the smoothed intensities, the wind, the season tint and the snow cover.
void UpdateWeatherClimate(WeatherState& state, float dt, const TerrainSample& ground, const Vector3& player);

// The particle half of the step, after the climate: precipitation, sand and dust devils,
// the cosmic level, the flash, lightning, bubbles and splashes. biome is the sampled
// biome under the player.
void UpdateWeatherParticles(WeatherState& state, float dt, const World& world, const Vector3& player,
                            std::uint8_t biome, const WeatherSoundHook& sound = {});
