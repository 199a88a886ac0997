/*
 * Steps the session's weather and sky events with the clock set by hand, and checks what they
 * leave in the world and on the HUD. The sky events are compared with a twin calendar that has the
 * same seed and gets the same day, hour and seconds. Both must be updated once per hour, or their
 * announcements drift apart.
 */
#include "session/frame/weather/session_weather.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/translation.h"
#include "scene/sky_events.h"
#include "session/frame/game_session.h"
#include "session/state/hud/hud_messages.h"
#include "world/world.h"

namespace {

// A session with an empty world whose sky events follow the given seed.
struct SkySession {
    AppContext app;
    GameStart start;
    // The session is built from app and start, so it has to be declared after them.
    GameSession session{app, start};

    explicit SkySession(std::uint32_t seed)
    {
        session.world.world = std::make_unique<World>();
        InitSkyEvents(session.world.sky.events);
        session.world.sky.events.worldSeed = seed;
    }

    void At(std::uint32_t day, float hour, double seconds)
    {
        // The clock is set outright, not advanced; the seconds go only to the step's length.
        session.world.clock.day = day;
        session.world.clock.hour = hour;
        session.timing.simDt = seconds;
    }
};

TEST(SessionWeather, TheWeatherStepWritesTheSeasonOfTheWorldsDay)
{
    SkySession rig(7);
    rig.At(3, 12.0f, 0.1);
    StepSessionWeather(rig.session);
    EXPECT_EQ(rig.session.world.sky.weather.dayOfSeason, 3u);
}

// A month of hours: every announcement the calendar makes reaches the HUD, once and in order.
TEST(SessionWeather, EveryAnnouncementOfTheCalendarReachesTheHud)
{
    constexpr std::uint32_t kSeed = 12345;
    constexpr float kSeconds = 0.05f;
    SkySession rig(kSeed);
    SkyEvents twin;
    InitSkyEvents(twin);
    twin.worldSeed = kSeed;
    std::vector<std::string> said;
    std::vector<std::string> expected;
    for (std::uint32_t day = 0; day < 30; ++day) {
        // 30 days of 24 hours make 720 steps.
        for (int hour = 0; hour < 24; ++hour) {
            rig.At(day, static_cast<float>(hour), kSeconds);
            StepSessionSkyEvents(rig.session);
            HudMessageList& messages = rig.session.panels.hudMessages;
            for (const HudMessage& message : messages.entries) said.push_back(message.text);
            // Emptied after each step, so a text seen again was really announced twice.
            messages.entries.clear();

            UpdateSkyEvents(twin, kSeconds, day, static_cast<float>(hour), IsSkyNight(static_cast<float>(hour)),
                            false, 1.0f - rig.session.world.sky.weather.precipitation);
            // One step may leave several announcements, so the twin is drained until none is left,
            // and each is translated as the HUD's are.
            std::string text;
            while (TakeSkyAnnouncement(twin, text)) expected.push_back(TranslateString(text));
        }
    }
    // Two empty lists would also be equal and prove nothing.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(said, expected);
}

}  // namespace
