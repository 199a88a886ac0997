/*
 * Checks how the session's network list of players reaches two readers: the creature world,
 * through the frame's hand-over, and the drawing, through RemotePlayerOf. The fixture fills the
 * list and also presets the creature world's own copy, so a test sees whether the hand-over
 * cleared, replaced or left that copy. The outcome depends on the LAN role given before the call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "creatures/world/creature_world.h"
#include "session/frame/creatures/creature_frame_records.h"
#include "session/frame/game_session.h"
#include "session/view/drawing/character_frame.h"
#include "models/draw/character_state.h"
#include "support/lan_loopback.h"

namespace {

// A session with a creature world and two other players in its network list, at slots 2 and 5.
struct HandedSession {
    AppContext app;
    GameStart start;
    // Declared last because app and start are passed to its constructor and members are built in
    // order.
    GameSession session{app, start};

    HandedSession()
    {
        session.world.creatureWorld = std::make_unique<creatures::CreatureWorld>();
        // This position matches neither slot, so it marks the old copy.
        session.world.creatureWorld->remotePlayers = {{1.0f, 2.0f, 3.0f}};
        LanSession& lan = session.lanSession;
        lan.slots[2].used = true;
        lan.slots[2].position = {20.0f, 64.0f, 0.0f};
        lan.slots[5].used = true;
        lan.slots[5].position = {-8.0f, 70.0f, 4.0f};
    }
    // Runs one hand-over per call and returns the live list, so calling it repeatedly must give
    // the same result.
    const std::vector<Vector3>& Handed()
    {
        HandFrameToCreatureWorld(CreatureRecordsOf(session));
        return session.world.creatureWorld->remotePlayers;
    }
};

TEST(RemotePlayersHanded, TheCreaturesSeeTheHostsGuestsNoOneAloneAndAGuestKeepsItsCopies)
{
    {
        // The slots are marked used here too; with no role given, the copy is emptied all the
        // same.
        HandedSession alone;
        EXPECT_TRUE(alone.Handed().empty());
    }
    {
        HandedSession host;
        GiveLanRole(host.session.lanSession, LanRole::kHost, LanClientState::kIdle);
        const std::vector<Vector3> expected{{20.0f, 64.0f, 0.0f}, {-8.0f, 70.0f, 4.0f}};
        ASSERT_EQ(host.Handed().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(host.Handed()[i].x, expected[i].x) << i;
    }
    {
        HandedSession guest;
        GiveLanRole(guest.session.lanSession, LanRole::kClient, LanClientState::kConnected);
        ASSERT_EQ(guest.Handed().size(), 1u);
        EXPECT_FLOAT_EQ(guest.Handed()[0].z, 3.0f);
    }
}

TEST(RemotePlayersHanded, ThePlayersListedStateIsWhatTheirDrawingReads)
{
    LanPlayerListEntry entry;
    entry.used = true;
    entry.position = {4.0f, 65.0f, -2.0f};
    entry.yaw = 1.5f;
    entry.pitch = -0.25f;
    entry.stateFlags = 0x84;
    entry.stateWord = 3;
    entry.heldItem = 17;
    // The last byte is read as signed: 0x81 is 129, and 129 - 256 = -127.
    entry.stateBytes = {5, 9, 0x21, 0x43, 0x81};
    const RemotePlayerState player = RemotePlayerOf(entry);
    EXPECT_EQ(player.active, 1);
    EXPECT_FLOAT_EQ(player.position.z, -2.0f);
    EXPECT_FLOAT_EQ(player.yaw, 1.5f);
    EXPECT_FLOAT_EQ(player.pitch, -0.25f);
    EXPECT_EQ(player.flags, 0x84);
    EXPECT_EQ(player.race, 3);
    EXPECT_EQ(player.heldItem, 17);
    EXPECT_EQ(player.emote, 5);
    EXPECT_EQ(player.emoteSequence, 9);
    EXPECT_EQ(player.eventCounters[0], 0x21);
    EXPECT_EQ(player.eventCounters[1], 0x43);
    EXPECT_EQ(player.hitYaw, -127);

    // -1 comes out as its low 16 bits, 0xFFFF, while a negative race is raised to 0 instead of
    // wrapping.
    entry.heldItem = -1;
    entry.stateWord = -4;
    EXPECT_EQ(RemotePlayerOf(entry).heldItem, 0xFFFF);
    EXPECT_EQ(RemotePlayerOf(entry).race, 0);
    entry.used = false;
    EXPECT_EQ(RemotePlayerOf(entry).active, 0);
}

}  // namespace
