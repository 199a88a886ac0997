// What sleeping, the crops and the uniques ask of the session's weather: how the sleep rule
// reads it, how wet it is, and clearing it when the night is slept through.
#pragma once

#include "session/play/rules/sleep_window.h"

struct SessionSky;

// The weather as the sleep rule reads it.
SleepWeather CurrentSleepWeather(const SessionSky& sky);
// The precipitation 0..1.
float WeatherPrecipitation(const SessionSky& sky);
// Clear at once: back to the automatic cycle with a new dry period, unless it follows the host.
void ClearWeather(SessionSky& sky);
