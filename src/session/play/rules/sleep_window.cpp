/*
 * Decides whether a player may lie down, from the hour and a reduced copy of the weather. The hour
 * is tested first, so the weather counts only outside the sleep window.
 */
#include "session/play/rules/sleep_window.h"

#include "content/day_length.h"
#include "scene/weather_state.h"

namespace {

constexpr std::uint8_t kFirstStormMode = static_cast<std::uint8_t>(WeatherMode::kThunderstorm);
constexpr std::uint8_t kLastStormMode = static_cast<std::uint8_t>(WeatherMode::kAcidRain);

bool IsBadWeather(const SleepWeather& weather)
{
    if (weather.mode >= kFirstStormMode && weather.mode <= kLastStormMode)
        return true;
    // In the automatic mode both flags are needed: a storm flag without a wet period does not
    // count.
    return weather.mode == static_cast<std::uint8_t>(WeatherMode::kAutomatic) && weather.autoWet &&
           weather.autoStorm;
}

}  // namespace

SleepWeather SleepWeatherOf(const WeatherState& weather)
{
    return {static_cast<std::uint8_t>(weather.mode), weather.autoWet != 0, weather.autoStorm != 0};
}

bool IsSleepHourInWindow(const game::SleepRules& rules, float hour)
{
    if (rules.sleepFrom < 0.0f || rules.wakeAt < 0.0f)
        return true;
    // Equal bounds take this branch and give an empty window: from 8 to 8, no hour passes.
    if (rules.sleepFrom <= rules.wakeAt)
        return hour >= rules.sleepFrom && hour < rules.wakeAt;
    // With 20 and 6, hour 23 passes the first test and hour 3 the second, while 12 fails both.
    return hour >= rules.sleepFrom || hour < rules.wakeAt;
}

bool CanSleepNow(const game::SleepRules& rules, float hour, const SleepWeather& weather)
{
    return IsSleepHourInWindow(rules, hour) || (rules.sleepInStorm && IsBadWeather(weather));
}
