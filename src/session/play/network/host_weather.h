// A guest lives in its host's time and weather: the clock and the wet and storm periods
// follow the host's last state; without it the weather goes its own way again. Every
// instance logs the automatic weather's changes.
#pragma once

#include <cstdint>

struct WeatherState;
struct WorldClock;

// What a guest heard of its host's clock and weather.
struct HostSky {
    bool guest = false;    // this player joined another's game
    bool arrived = false;  // the host's clock and weather came at least once
    float hour = 0.0f;
    std::uint32_t day = 0;
    std::uint8_t weather = 0;  // bits 0-4 the mode, bit 6 wet, bit 7 storm
};

// A guest with the host's state takes its hour, day and weather and holds the weather there;
// otherwise a held weather is let go, to change of its own a minute later.
void FollowHostSky(WorldClock& clock, WeatherState& weather, const HostSky& host);

// The rain and storm bits as the weather reports them (bit 0 rain, bit 1 storm).
std::uint8_t WeatherLogState(const WeatherState& weather);
// While the weather is automatic, a state other than the one last logged is logged
// ("Clima del anfitrión: ..." on a guest) and remembered.
void LogWeatherChange(const WeatherState& weather, bool guest, std::uint8_t& loggedWeather);
