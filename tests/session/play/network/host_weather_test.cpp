/*
 * Feeds FollowHostSky a made-up HostSky and checks the clock and weather it writes, then checks
 * which weather changes LogWeatherChange puts in the log. The two meet in WeatherState: the first
 * fills its wet and storm flags, the second compares them with a byte the caller keeps. Log checks
 * read the newest line, so they must come right after the call they test.
 */
#include "session/play/network/host_weather.h"

#include <gtest/gtest.h>

#include <string>

#include "core/log.h"
#include "scene/weather_state.h"
#include "session/state/rules/world_clock.h"

namespace {

// These two high bits travel in the same byte as the weather mode, so kWet | 4 means rain together
// with mode 4.
constexpr std::uint8_t kWet = 0x40;
constexpr std::uint8_t kStorm = 0x80;

// With arrived false the result stands for a guest that has no state from its host, although the
// other fields are still filled in.
HostSky Host(std::uint8_t weather, bool arrived = true)
{
    HostSky host;
    host.guest = true;
    host.arrived = arrived;
    host.hour = 21.5f;
    host.day = 12;
    host.weather = weather;
    return host;
}

std::string LastLogLine()
{
    const std::vector<std::string> lines = GetRecentLogLines();
    // back() on an empty vector is undefined, so an empty log yields an empty string and the
    // caller's search simply fails.
    return lines.empty() ? std::string() : lines.back();
}

TEST(HostWeather, AGuestLivesInTheHostsHourAndHoldsItsWeather)
{
    struct Case {
        const char* what;
        std::uint8_t byte;
        WeatherMode mode;
        std::uint8_t wet;
        std::uint8_t storm;
    };
    const Case cases[] = {
        {"a storm", kWet | kStorm, WeatherMode::kAutomatic, 1, 1},
        {"no storm without rain", kStorm, WeatherMode::kAutomatic, 0, 0},
        {"rain under a set mode", kWet | 4, WeatherMode::kThunderstorm, 1, 0},
        {"a mode past the list", 9, WeatherMode::kAutomatic, 0, 0},
    };
    // The storm bit counts only together with rain: 0xC0 gives wet 1 and storm 1, while 0x80 alone
    // gives 0 and 0. Mode 9 is not in the list and falls back to automatic.
    for (const Case& test : cases) {
        WorldClock clock;
        WeatherState weather;
        FollowHostSky(clock, weather, Host(test.byte));
        EXPECT_FLOAT_EQ(clock.hour, 21.5f) << test.what;
        EXPECT_EQ(clock.day, 12u) << test.what;
        EXPECT_EQ(weather.mode, test.mode) << test.what;
        EXPECT_EQ(weather.autoWet, test.wet) << test.what;
        EXPECT_EQ(weather.autoStorm, test.storm) << test.what;
        EXPECT_EQ(weather.hostSynced, 1u) << test.what;
        // The automatic cycle waits for this timer, so a huge value keeps it from replacing the
        // held weather.
        EXPECT_GT(weather.autoTimer, 1e8f) << test.what << ": no change of its own";
    }
}

TEST(HostWeather, WithoutTheHostsStateAHeldWeatherChangesOfItsOwnAMinuteLater)
{
    WorldClock clock;
    WeatherState weather;
    FollowHostSky(clock, weather, Host(kWet));
    // This must follow a synced call on the same object: dropping hostSynced is what brings the
    // timer down from over 1e8 to 60.
    FollowHostSky(clock, weather, Host(kWet, false));
    EXPECT_EQ(weather.hostSynced, 0u);
    EXPECT_FLOAT_EQ(weather.autoTimer, 60.0f);
    EXPECT_FLOAT_EQ(clock.hour, 21.5f) << "the clock goes on from the host's hour";

    // A weather that was never held keeps its own period.
    WeatherState alone;
    alone.autoTimer = 33.0f;
    // arrived is still true here, so guest alone decides that the timer is left untouched.
    HostSky host = Host(kWet);
    host.guest = false;
    FollowHostSky(clock, alone, host);
    EXPECT_FLOAT_EQ(alone.autoTimer, 33.0f);
}

TEST(HostWeather, TheFirstFrameOfAGuestLogsTheHostsClearSkyOverItsOwnRain)
{
    WorldClock clock;
    WeatherState weather;
    // LogWeatherChange takes this byte by reference as the state last logged and updates it; 0x01
    // is rain and 0 is clear.
    std::uint8_t logged = 0x01;  // it rained here before joining
    weather.autoWet = 1;
    FollowHostSky(clock, weather, Host(0));
    LogWeatherChange(weather, true, logged);
    EXPECT_EQ(LastLogLine().find("Clima del anfitrión: despejado") != std::string::npos, true) << LastLogLine();
    EXPECT_EQ(logged, 0u);

    const std::size_t before = GetRecentLogLines().size();
    LogWeatherChange(weather, true, logged);
    EXPECT_EQ(GetRecentLogLines().size(), before) << "the same state is logged once";
}

TEST(HostWeather, TheLogNamesStormRainAndClearOnlyUnderTheAutomaticWeather)
{
    struct Case {
        std::uint8_t wet;
        std::uint8_t storm;
        const char* line;
    };
    const Case cases[] = {{1, 1, "Clima: temporal fuerte"}, {1, 0, "Clima: precipitación"}, {0, 0, "Clima: despejado"}};
    // The byte is carried through the loop, so every case differs from the one before it and must
    // log a line.
    std::uint8_t logged = 0x04;  // no state of these
    for (const Case& test : cases) {
        WeatherState weather;
        weather.autoWet = test.wet;
        weather.autoStorm = test.storm;
        LogWeatherChange(weather, false, logged);
        EXPECT_NE(LastLogLine().find(test.line), std::string::npos) << LastLogLine();
    }
    WeatherState set;
    set.mode = WeatherMode::kRain;
    set.autoWet = 1;
    // 0 is the clear state, so the rain set above would count as a change if the mode were
    // automatic.
    logged = 0;
    LogWeatherChange(set, false, logged);
    EXPECT_EQ(logged, 0u) << "a weather set by hand is not the cycle's";
}

}  // namespace
