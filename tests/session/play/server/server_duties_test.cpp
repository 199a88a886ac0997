// The dedicated server's duties between frames: who came and went, the event focus, the sleep
// vote and its own body.
#include "session/play/server/server_duties.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "content/day_length.h"
#include "core/log.h"
#include "net/lan_session.h"
#include "net/server_config.h"
#include "session/log_marker.h"
#include "session/play/server/connected_players.h"
#include "session/play/server/event_focus.h"
#include "session/play/server/server_roster.h"
#include "session/play/server/sleep_vote.h"
#include "session/state/network/server_duties_state.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/session_server.h"

namespace {

using testing_support::LogMarker;

// A host's slot taken by a named player at a position, in bed or not, as the pump lists it.
void SeatPlayer(LanSession& lan, std::size_t slot, const char* name, Vector3 position, bool inBed = false)
{
    lan.role = LanRole::kHost;
    LanPeerSlot& peer = lan.slots[slot];
    peer.used = true;
    std::strncpy(peer.name.data(), name, peer.name.size() - 1);
    peer.position = position;
    peer.stateFlags = inBed ? kInBedStateFlag : 0;
    LanPlayerListEntry& entry = lan.playerList[slot];
    entry = {};
    entry.used = true;
    entry.slot = static_cast<std::uint8_t>(slot);
    entry.position = position;
    entry.stateFlags = peer.stateFlags;
}

std::vector<ConnectedPlayer> Players(std::initializer_list<bool> inBed)
{
    std::vector<ConnectedPlayer> players;
    std::uint8_t slot = 1;
    for (bool lying : inBed)
        players.push_back({slot++, "p", {}, lying});
    return players;
}

TEST(SleepVote, SleepersNeededIsTheShareRoundedUpAndNeverNone)
{
    struct Case {
        std::uint32_t connected, percent, needed;
    };
    const Case cases[] = {
        {3, 50, 2}, {1, 1, 1}, {2, 50, 1}, {4, 100, 4}, {31, 1, 1}, {31, 100, 31}, {0, 50, 1}, {30, 34, 11},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SleepersNeeded(c.connected, c.percent), c.needed) << c.connected << " at " << c.percent << " %";
}

struct NightRig {
    WorldClock clock;
    SessionSky sky;
    game::SleepRules rules;  // 18:00 to 6:00, a fade of 2 s
    float timer = 0.0f;

    NightRig()
    {
        clock.hour = 23.0f;
        clock.day = 4;
        sky.weather.mode = WeatherMode::kRain;
        sky.weather.autoWet = 1;
        sky.weather.precipitation = 1.0f;
    }

    // Frames of half a second until the night passes; how many it took, 0 when it never did.
    int FramesToPass(const std::vector<ConnectedPlayer>& players, std::uint32_t percent, int frames = 12)
    {
        for (int frame = 1; frame <= frames; ++frame) {
            if (RunSleepVote({timer, percent}, players, {clock, sky, rules}, 0.5f))
                return frame;
        }
        return 0;
    }
};

TEST(SleepVote, PassesTheNightToTheWakingHourOfTheNextDayAndClearsTheWeather)
{
    NightRig rig;
    const LogMarker mark;
    // The fade of 2 s and half a second more of darkness: the fifth half-second frame.
    EXPECT_EQ(rig.FramesToPass(Players({true, false, true}), 50), 5);
    EXPECT_FLOAT_EQ(rig.clock.Hour(), 6.0f);
    EXPECT_EQ(rig.clock.Day(), 5u);
    EXPECT_EQ(rig.sky.weather.mode, WeatherMode::kAutomatic);
    EXPECT_EQ(rig.sky.weather.autoWet, 0);
    EXPECT_EQ(rig.sky.weather.precipitation, 0.0f);
    EXPECT_EQ(mark.Count("Servidor: duermen 2 de 3 conectados (hacía falta el 50 %: 2); pasa la noche"),
              1);
    EXPECT_EQ(rig.timer, 0.0f);
}

TEST(SleepVote, TooFewInBedNobodyOnOrDaytimeKeepTheClock)
{
    struct Case {
        const char* what;
        std::vector<ConnectedPlayer> players;
        std::uint32_t percent;
        float hour;
    };
    const Case cases[] = {
        {"one of three at 50 %", Players({true, false, false}), 50, 23.0f},
        {"one of two when all must sleep", Players({false, true}), 100, 23.0f},
        {"nobody connected", {}, 1, 23.0f},
        {"noon in clear weather", Players({true, true}), 50, 12.0f},
    };
    for (const Case& c : cases) {
        NightRig rig;
        rig.clock.hour = c.hour;
        rig.sky.weather = {};
        EXPECT_EQ(rig.FramesToPass(c.players, c.percent), 0) << c.what;
        EXPECT_FLOAT_EQ(rig.clock.Hour(), c.hour) << c.what;
        EXPECT_EQ(rig.clock.Day(), 4u) << c.what;
    }
}

TEST(SleepVote, ASleeperGettingUpStartsTheWaitAgain)
{
    NightRig rig;
    EXPECT_EQ(rig.FramesToPass(Players({true, true}), 100, 4), 0);
    EXPECT_EQ(rig.FramesToPass(Players({true, false}), 100, 1), 0);
    EXPECT_EQ(rig.timer, 0.0f);
    EXPECT_EQ(rig.FramesToPass(Players({true, true}), 100), 5);
}

TEST(JoinAndLeaveLines, ASlotLeftAndRetakenInOneFrameGivesBothLines)
{
    SlotNames remembered;
    SlotNames now;
    now[1] = "Ana";
    now[4] = "Roble";
    const LogMarker first;
    // Players already on when the session starts are reported as joining.
    EXPECT_EQ(ReportJoinsAndLeaves(remembered, now), (std::vector<std::string>{"Ana", "Roble"}));
    EXPECT_EQ(first.Count("Servidor: entra Ana (hueco 1)"), 1);
    EXPECT_EQ(first.Count("Servidor: entra Roble (hueco 4)"), 1);

    const LogMarker second;
    EXPECT_TRUE(ReportJoinsAndLeaves(remembered, now).empty());  // nothing changed: no line
    now[1] = "Bea";
    now[4].clear();
    EXPECT_EQ(ReportJoinsAndLeaves(remembered, now), std::vector<std::string>{"Bea"});
    EXPECT_EQ(second.Count("Servidor: sale Ana"), 1);
    EXPECT_EQ(second.Count("Servidor: entra Bea (hueco 1)"), 1);
    EXPECT_EQ(second.Count("Servidor: sale Roble"), 1);
    EXPECT_EQ(second.Count("Servidor: entra"), 1);
    EXPECT_EQ(remembered, now);
}

TEST(JoinAndLeaveLines, TheNamesComeFromTheHostsSlots)
{
    LanSession lan;
    SeatPlayer(lan, 3, "Roble", {});
    const SlotNames names = CurrentSlotNames(lan);
    EXPECT_EQ(names[3], "Roble");
    EXPECT_TRUE(names[1].empty());
}

TEST(EventFocus, EachConnectedPlayerHasAMinuteAndNobodyMeansNoFocus)
{
    float timer = 0.0f;
    std::uint32_t counter = 0;
    EXPECT_FALSE(RotateEventFocus({timer, counter}, 0.1f, {}).valid);
    EXPECT_EQ(counter, 1u);  // the first frame starts a turn

    std::vector<ConnectedPlayer> players = Players({false, false});
    players[0].position = {1.0f, 2.0f, 3.0f};
    players[1].position = {-5.0f, 70.0f, 9.0f};
    EventFocus focus = RotateEventFocus({timer, counter}, 30.0f, players);
    ASSERT_TRUE(focus.valid);
    EXPECT_EQ(focus.point.x, -5.0f);  // turn 1 of two players
    focus = RotateEventFocus({timer, counter}, 29.75f, players);
    EXPECT_EQ(focus.point.x, -5.0f);
    focus = RotateEventFocus({timer, counter}, 0.25f, players);  // the minute ran out
    EXPECT_EQ(focus.point.x, 1.0f);
    EXPECT_EQ(timer, kFocusTurnSeconds);
}

TEST(ConnectedPlayers, InBedCountsOnlyOthersWithTheBedFlag)
{
    LanSession lan;
    SeatPlayer(lan, 1, "Ana", {}, true);
    SeatPlayer(lan, 2, "Bea", {}, false);
    SeatPlayer(lan, 5, "Roble", {}, true);
    EXPECT_EQ(PlayersInBed(ConnectedPlayers(lan)), 2u);
    // A client finds itself in the list too: its own bed is not another's.
    lan.role = LanRole::kClient;
    lan.mySlot = 5;
    EXPECT_EQ(ConnectedPlayers(lan).size(), 2u);
    EXPECT_EQ(PlayersInBed(ConnectedPlayers(lan)), 1u);
}

struct DutiesRig {
    ServerDutiesState duties;
    SessionServer server;
    SessionPlayer player;
    LanSession lan;
    WorldClock clock;
    SessionSky sky;
    game::SleepRules rules;
    ServerConfig config;

    std::vector<std::string> Frame(float seconds)
    {
        return KeepServerDuties({duties, server, player, lan, {clock, sky, rules}, &config}, seconds);
    }
};

TEST(ServerDuties, TheBodyStaysAboveTheGroundAliveWhateverHappensToIt)
{
    struct Case {
        float y, spectatorY;
    };
    for (const Case c : {Case{70.0f, 118.0f}, Case{290.0f, kSpectatorTop}}) {
        DutiesRig rig;
        rig.player.playerBody.position = {10.0f, c.y, -4.0f};
        rig.Frame(0.1f);
        EXPECT_EQ(rig.player.playerBody.position.y, c.spectatorY);
        // Knocked about, hurt to death: the next frame puts it back, whole.
        rig.player.playerBody.position = {50.0f, 3.0f, 50.0f};
        rig.player.playerBody.velocity = {0.0f, -20.0f, 0.0f};
        rig.player.playerCombat.health = 0.0f;
        rig.player.playerDead = true;
        rig.Frame(0.1f);
        EXPECT_EQ(rig.player.playerBody.position.x, 10.0f);
        EXPECT_EQ(rig.player.playerBody.position.y, c.spectatorY);
        EXPECT_EQ(rig.player.playerBody.velocity.y, 0.0f);
        EXPECT_EQ(rig.player.playerCombat.health, rig.player.playerCombat.maxHealth);
        EXPECT_FALSE(rig.player.playerDead);
    }
}

TEST(ServerDuties, OneOfTwoInBedPassesTheNightAtTheConfiguredShare)
{
    DutiesRig rig;
    rig.config.sleepPercent = 50;
    rig.clock.hour = 23.0f;
    SeatPlayer(rig.lan, 1, "Ana", {4.0f, 64.0f, 4.0f});
    SeatPlayer(rig.lan, 2, "Roble", {8.0f, 64.0f, 8.0f}, true);
    EXPECT_EQ(rig.Frame(0.5f), (std::vector<std::string>{"Ana", "Roble"}));
    EXPECT_EQ(rig.duties.sleepPercent, 50u);
    EXPECT_TRUE(rig.server.eventFocusValid);
    for (int frame = 0; frame < 4; ++frame)
        rig.Frame(0.5f);
    EXPECT_FLOAT_EQ(rig.clock.Hour(), 6.0f);
    EXPECT_EQ(rig.clock.Day(), 1u);
}

TEST(ServerDuties, WithNobodyOnWorldEventsWait)
{
    DutiesRig rig;
    rig.server.eventFocusValid = true;
    rig.Frame(0.1f);
    EXPECT_FALSE(rig.server.eventFocusValid);
}

}  // namespace
