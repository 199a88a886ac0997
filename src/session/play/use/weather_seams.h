// What sleeping, the crops and the uniques ask of the weather before its own step is in
// the session: they read the sky's weather record as it stands and clearing it does nothing.
#pragma once

#include "session/play/rules/sleep_window.h"

struct SessionSky;

// The weather as the sleep rule reads it, its precipitation 0..1, and clearing it at once.
// Reads the session's weather once «The living world: weather, sound, hordes, incursions, uniques and meteors» lands.
SleepWeather CurrentSleepWeather(const SessionSky& sky);
// Reads the session's weather once «The living world: weather, sound, hordes, incursions, uniques and meteors» lands.
float WeatherPrecipitation(const SessionSky& sky);
// Clears the session's weather once «The living world: weather, sound, hordes, incursions, uniques and meteors» lands.
void ClearWeather(SessionSky& sky);
