#pragma once

#include "render/daylight.h"
#include "render/render_device.h"
#include "scene/weather_state.h"

// Blends one frame's sky and scene light toward the weather: overcast greying, the
// sandstorm, blizzard and acid-rain hazes, the cosmic storm's violet and the lightning
// flash. Called once per frame after the daylight is computed and the scene lighting is
// filled from it, before the lighting goes to the device. The sky colours and the
// visibilities change in the daylight; light colour, ambient and fog in the lighting.
void ApplyWeatherTint(const WeatherState& state, DaylightState& daylight, SceneLighting& lighting);
