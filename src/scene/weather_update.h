#pragma once

#include "scene/weather_state.h"
#include "world/world.h"

// One weather step per drawn frame, after the session has written the season fields
// and its other inputs. dt above 0.1 s counts as 0.1 s, so the weather slows down
// after a hitch instead of jumping. player is the local player's position; the
// climate comes from the generated terrain column under it.
void UpdateWeather(WeatherState& state, float dt, World& world, const Vector3& player);

// The climate half of the step on a column sample already taken: the automatic cycle,
// the smoothed intensities, the wind, the season tint and the snow cover.
void UpdateWeatherClimate(WeatherState& state, float dt, const TerrainSample& ground, const Vector3& player);
