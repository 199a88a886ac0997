// When a player may lie down and when the night passes: inside the sleep window, or outside
// it in bad weather when the rules allow it.
#pragma once

#include <cstdint>

namespace game {
struct SleepRules;
}  // namespace game
struct WeatherState;

// The weather as the sleep rule reads it.
struct SleepWeather {
    std::uint8_t mode = 0;  // the weather mode: 0 automatic, 4 to 7 the storms
    bool autoWet = false;   // the automatic cycle is in a wet period ...
    bool autoStorm = false; // ... and that period is a storm
};

SleepWeather SleepWeatherOf(const WeatherState& weather);

// The hour lies in [sleepFrom, wakeAt), wrapping past midnight when sleepFrom is the later
// hour; a negative bound puts every hour inside.
bool IsSleepHourInWindow(const game::SleepRules& rules, float hour);

// In the window; outside it only in a thunderstorm, blizzard, sandstorm or acid rain (or an
// automatic storm) when the rules let players sleep through bad weather.
bool CanSleepNow(const game::SleepRules& rules, float hour, const SleepWeather& weather);
