/*
 * Puts a guest's clock and weather under the host's last state, and logs changes of the automatic
 * weather. The host's byte goes to ApplyHostWeather as it came; the log has its own two-bit
 * layout, built by WeatherLogState.
 */
#include "session/play/network/host_weather.h"

#include "core/log.h"
#include "scene/weather_state.h"
#include "session/state/rules/world_clock.h"

namespace {

constexpr std::uint8_t kRainBit = 0x01;
constexpr std::uint8_t kStormBit = 0x02;

const char* WeatherWords(std::uint8_t state)
{
    // Storm is tested first, so a state with both bits is named as a storm.
    if ((state & kStormBit) != 0) return "temporal fuerte";
    if ((state & kRainBit) != 0) return "precipitación";
    return "despejado";
}

}  // namespace

void FollowHostSky(WorldClock& clock, WeatherState& weather, const HostSky& host)
{
    // The clock is not touched here, so HostSky's zero defaults never reach it.
    if (!host.guest || !host.arrived) {
        ClearHostWeather(weather);
        return;
    }
    clock.hour = host.hour;
    clock.day = host.day;
    ApplyHostWeather(weather, host.weather);
}

std::uint8_t WeatherLogState(const WeatherState& weather)
{
    std::uint8_t state = 0;
    if (weather.autoWet != 0) state |= kRainBit;
    if (weather.autoStorm != 0) state |= kStormBit;
    return state;
}

void LogWeatherChange(const WeatherState& weather, bool guest, std::uint8_t& loggedWeather)
{
    if (weather.mode != WeatherMode::kAutomatic) return;
    const std::uint8_t state = WeatherLogState(weather);
    if (state == loggedWeather) return;
    loggedWeather = state;
    LogPrintf("Clima%s: %s", guest ? " del anfitrión" : "", WeatherWords(state));
}
