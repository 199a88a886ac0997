/*
 * Passes the sky's weather on to the weather rules, so callers need only a forward declaration of
 * SessionSky.
 */
#include "session/play/use/weather_seams.h"

#include "session/state/opening/session_world.h"

SleepWeather CurrentSleepWeather(const SessionSky& sky) { return SleepWeatherOf(sky.weather); }
float WeatherPrecipitation(const SessionSky& sky) { return sky.weather.precipitation; }
void ClearWeather(SessionSky& sky) { ResetWeatherToAutomatic(sky.weather); }
