/*
 * Plays the host's and the guest's side of a LAN session without a network: the tests queue
 * encoded messages or set the client state by hand, run one of two frame functions, and read the
 * flags, the chat and the log. RunGuestCommandsFrame empties the message queue, running guests'
 * lines on the host and obeying the host's messages on a client. RunPlayRecordAndHostLossFrame
 * depends on what its earlier calls saw, so the tests often call it more than once: a host can be
 * lost only after a connected frame, and play time counts only once the character's link is
 * settled.
 */
#include "session/frame/network/guest_commands_frame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "net/host_closing.h"
#include "net/server_config.h"
#include "session/panels_fixture.h"
#include "session/frame/loop/session_exit.h"
#include "session/frame/panels/menus_frame.h"
#include "session/frame/step/room_worlds.h"
#include "session/play/inventory/progression_seams.h"
#include "session/state/commands/command_messages.h"
#include "session/view/panels/session_dialogs.h"
#include "support/lan_loopback.h"

namespace {

using testing_support::PanelsRig;


// Seats a guest and names it. The port is 40000 plus the slot, 40001 for slot 1, so guests in
// different slots have different addresses.
void NameSlot(LanSession& lan, std::size_t slot, const char* name)
{
    SeatGuest(lan, slot, {kLoopbackAddress, static_cast<std::uint16_t>(40000 + slot)});
    // Copies at most one character less than the array holds and fills the rest of that range with
    // zeros; the last element is not written.
    std::strncpy(lan.slots[slot].name.data(), name, lan.slots[slot].name.size() - 1);
}

// The message goes in encoded, so the frame has to decode it. The line itself carries no name: the
// sender's slot is what leads to it.
void QueueCommandText(LanSession& lan, std::uint8_t slot, std::string text)
{
    CommandTextMessage message;
    message.kind = CommandTextKind::kCommandLine;
    message.senderSlot = slot;
    message.text = std::move(text);
    lan.queues.commandTexts.push_back(EncodeCommandText(message));
}

// The host runs a guest's slash line under the guest's own name, and the queue the network
// session filled is empty afterwards; a line without the slash is no command.
TEST(GuestCommandsFrame, TheHostRunsAGuestsCommandUnderItsName)
{
    PanelsRig rig;
    GameSession& session = *rig.session;
    GiveLanRole(session.lanSession, LanRole::kHost, LanClientState::kIdle);
    NameSlot(session.lanSession, 1, "Roble");
    // The same name as in slot 1, which makes the sender an operator of this world.
    session.world.info.operators = {"Roble"};
    QueueCommandText(session.lanSession, 1, "/hora 12");
    QueueCommandText(session.lanSession, 1, "hora 13");

    const testing_support::LogMarker mark;
    RunGuestCommandsFrame(session);
    EXPECT_EQ(mark.Count("Comando de Roble: /hora 12"), 1);
    // Looks for the bare words, so any log line that repeated the text without a slash would
    // count. The accepted command has 12 in it and cannot match.
    EXPECT_EQ(mark.Count("hora 13"), 0);
    EXPECT_TRUE(session.lanSession.queues.commandTexts.empty());
    // The frame moves the messages from the network's queue into this list. Both must end empty,
    // or the command could run again in the next frame.
    EXPECT_TRUE(session.commands.received.commandTexts.empty());
}

// A joined client takes the host's word on being an operator from the queue.
TEST(GuestCommandsFrame, AJoinedClientTakesItsOperatorFlag)
{
    PanelsRig rig;
    GameSession& session = *rig.session;
    GiveLanRole(session.lanSession, LanRole::kClient, LanClientState::kConnected);
    CommandTextMessage message;
    message.kind = CommandTextKind::kOperatorStatus;
    message.flag = 1;
    session.lanSession.queues.commandTexts.push_back(EncodeCommandText(message));
    RunGuestCommandsFrame(session);
    EXPECT_TRUE(session.commands.clientOperator);
}

// The host's teleport moves the local player to the point, a whole x and z in the middle of
// their blocks and the feet on the floor of the free cell; a point that is not finite moves
// nothing, and the text comes with it either way.
TEST(GuestCommandsFrame, TheHostsTeleportMovesTheLocalPlayerThere)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vector3 target;
        bool moves;
        Vector3 landed;
    };
    // The whole 5.0 and -3.0 go to 5.5 and -2.5, and the height 80.5 goes down to 80.0. The second
    // case needs no landing point, as the starting position is expected there.
    const Case cases[] = {{{5.0f, 80.5f, -3.0f}, true, {5.5f, 80.0f, -2.5f}}, {{nan, 80.0f, 0.0f}, false, {}}};
    for (const Case& c : cases) {
        // A new rig for each case, so the text and position left by the first cannot satisfy the
        // second.
        PanelsRig rig;
        GameSession& session = *rig.session;
        GiveLanRole(session.lanSession, LanRole::kClient, LanClientState::kConnected);
        // Differs from the landing point in all three coordinates, so a move that skips one of
        // them shows.
        const Vector3 before{1.0f, 70.0f, 1.0f};
        session.player.playerBody.position = before;
        CommandTextMessage message;
        message.kind = CommandTextKind::kTeleport;
        message.target = c.target;
        message.text = "Te lleva el anfitrión";
        session.lanSession.queues.commandTexts.push_back(EncodeCommandText(message));
        RunGuestCommandsFrame(session);
        const Vector3 expected = c.moves ? c.landed : before;
        // Exact comparison holds here because whole and half values of this size have an exact
        // float form.
        EXPECT_EQ(session.player.playerBody.position.x, expected.x);
        EXPECT_EQ(session.player.playerBody.position.y, expected.y);
        EXPECT_EQ(session.player.playerBody.position.z, expected.z);
        ASSERT_FALSE(session.commands.chat.log.empty());
        EXPECT_EQ(session.commands.chat.log.back().text, "Te lleva el anfitrión");
    }
}

// One way for a client's connection to go: what the first frame saw, what the second one finds,
// and what that one must leave behind. Only silence after a connection counts as a lost host; a
// host that closed or refused the guest makes the session leave with a notice instead.
struct HostLossCase {
    const char* name;
    bool connectedBefore;       // a frame saw the connected state first
    bool leaving;               // the session already ends
    LanClientState stateAfter;
    bool silent;                // the host said nothing for longer than the limit
    bool refused;
    const char* status;
    bool hostLost;
    bool leaves;
    // Empty expects no notice. Any other text must be in the log once as well; for the kicked
    // guest it is the status text itself.
    const char* notice;
};

TEST(GuestCommandsFrame, AJoinedClientNoticesItsHostGoing)
{
    const HostLossCase cases[] = {
        {"never connected", false, false, LanClientState::kSearching, true, false, "Conexion perdida antes de entrar", false, false, ""},
        {"silence", true, false, LanClientState::kSearching, true, false, "Conexion perdida con el host", true, true, ""},
        {"closed by the host", true, false, LanClientState::kSearching, false, false, "Buscando partidas en la LAN...", false, true,
         kLanHostClosedText},
        {"kicked", true, false, LanClientState::kIdle, false, true, "El servidor te ha echado", false, true, "El servidor te ha echado"},
        {"already leaving", true, true, LanClientState::kSearching, true, false, "Conexion perdida al salir", false, true, ""},
        {"still connected", true, false, LanClientState::kConnected, false, false, "CLIENTE id 1", false, false, ""},
    };
    for (const HostLossCase& c : cases) {
        SCOPED_TRACE(c.name);
        PanelsRig rig;
        GameSession& session = *rig.session;
        session.flow.joinedAsClient = true;
        GiveLanRole(session.lanSession, LanRole::kClient, c.connectedBefore ? LanClientState::kConnected : LanClientState::kJoining);
        // The first frame lets the session note whether it was connected. With the joining state
        // there is nothing to lose, so the same silence later changes nothing.
        RunPlayRecordAndHostLossFrame(session);
        // Set between the two frames, so the second is the first to find the session already
        // ending.
        session.flow.leaveRequested = c.leaving;
        session.lanSession.clientState = c.stateAfter;
        session.lanSession.joinRefused = c.refused;
        // Half a second past the limit, or a short pause that does not count as silence.
        session.lanSession.hostSilence = c.silent ? kLanHostSilenceLimit + 0.5f : 0.1f;
        session.lanSession.SetStatus(c.status);

        // Made after the first frame, so only the lines of the second are counted.
        const testing_support::LogMarker mark;
        RunPlayRecordAndHostLossFrame(session);
        EXPECT_EQ(session.flow.hostLost, c.hostLost);
        EXPECT_EQ(session.flow.leaveRequested, c.leaves);
        EXPECT_EQ(session.app.notice, c.notice);
        const std::string lost = std::string("LAN: se perdió al anfitrión (") + c.status +
                                 "); se le espera para volver a entrar";
        EXPECT_EQ(mark.Count(lost), c.hostLost ? 1 : 0);
        if (*c.notice != '\0')
            EXPECT_EQ(mark.Count(std::string("LAN: ") + c.notice), 1);
        // Ties the flags to the exit they lead to. In the case that was already leaving, the
        // silence does not turn an ordinary return to the menu into a lost host.
        if (c.hostLost)
            EXPECT_EQ(ChooseGameExit(session.flow), GameExit::HostLost);
        else if (c.leaves)
            EXPECT_EQ(ChooseGameExit(session.flow), GameExit::BackToMenu);
    }
}

// Sets the two facts that the link check compares, the world's challenge and the character's link.
// Saving at exit starts out on, so a test can see the check turn it off.
void EnterDarkVelkWorld(GameSession& session, bool darkVelk, bool linked)
{
    session.rules.challenge.challenge = darkVelk ? game::kHardChallenge : 0;
    session.character.hero.ranking.hardLinkPresent = linked;
    session.character.load.saveCharacterAtExit = true;
}

TEST(GuestCommandsFrame, ALinkedCharacterLeavesAWorldThatIsNotDarkVelkUnsaved)
{
    PanelsRig rig;
    GameSession& session = *rig.session;
    EnterDarkVelkWorld(session, false, true);
    const testing_support::LogMarker mark;
    // One frame is enough: this session has not joined a host, so the check does not wait for a
    // connection.
    RunPlayRecordAndHostLossFrame(session);
    EXPECT_TRUE(session.flow.leaveRequested);
    // Turned off together with the request to leave, so the end of the session does not write this
    // character.
    EXPECT_FALSE(session.character.load.saveCharacterAtExit);
    EXPECT_EQ(session.app.notice, "«Aria» está enlazado a Dark Velk: solo puede jugar en mundos Dark Velk");
    EXPECT_EQ(mark.Count("Dark Velk: Aria está enlazado y este mundo es Aventurero: al menú"), 1);
    EXPECT_EQ(session.network.guestCommands.link.state, DarkVelkLinkState::kRefused);
}

// An unlinked character in a Dark Velk world is asked, kept from harm while it decides, and
// once it links its play time counts.
TEST(GuestCommandsFrame, AnUnlinkedCharacterIsAskedAndPlaysOnceLinked)
{
    PanelsRig rig;
    GameSession& session = *rig.session;
    EnterDarkVelkWorld(session, true, false);
    session.timing.simDt = 0.5;
    const testing_support::LogMarker mark;
    RunPlayRecordAndHostLossFrame(session);
    const SessionDialog& dialog = session.menus.dialog;
    ASSERT_TRUE(dialog.open);
    EXPECT_EQ(dialog.purpose, DialogPurpose::kDarkVelkLink);
    EXPECT_EQ(dialog.title, "Dark Velk: enlazar el personaje");
    EXPECT_EQ(mark.Count("Dark Velk: aviso de enlace para Aria"), 1);
    // At least the length of one simulation step, 0.5 s, so the protection does not run out within
    // the step in which the question appears.
    EXPECT_GE(session.player.playerCombat.graceTimer, 0.5f);
    EXPECT_FALSE(session.flow.leaveRequested);

    session.menus.dialog.open = false;
    // Takes the place of the player's click: the dialog is closed by hand and answer 0, the one
    // that links, is passed on directly.
    AnswerSessionDialog(DialogWorldOf(session), DialogPurpose::kDarkVelkLink, 0);
    // This frame takes up the answer and settles the link, and adds nothing to the play time; the
    // next one is the first to count its 0.5 s.
    RunPlayRecordAndHostLossFrame(session);
    EXPECT_EQ(session.network.guestCommands.link.state, DarkVelkLinkState::kSettled);
    EXPECT_EQ(session.character.hero.ranking.seconds, 0.0) << "the time of the question does not count";
    RunPlayRecordAndHostLossFrame(session);
    EXPECT_DOUBLE_EQ(session.character.hero.ranking.seconds, 0.5);
    EXPECT_DOUBLE_EQ(session.character.hero.ranking.secondsBy[2], 0.5);
}

// A joined client asks only after more than a second connected.
TEST(GuestCommandsFrame, AJoinedClientAsksAfterASecondConnected)
{
    PanelsRig rig;
    GameSession& session = *rig.session;
    EnterDarkVelkWorld(session, true, false);
    session.flow.joinedAsClient = true;
    GiveLanRole(session.lanSession, LanRole::kClient, LanClientState::kJoining);
    session.timing.frameDt = 0.6;
    // Spent while still joining, so its 0.6 s do not count towards the wait.
    RunPlayRecordAndHostLossFrame(session);
    session.lanSession.clientState = LanClientState::kConnected;
    // The first connected frame brings the wait to 0.6 s, which is not enough; the second brings
    // it to 1.2 s and the question opens.
    RunPlayRecordAndHostLossFrame(session);
    RunPlayRecordAndHostLossFrame(session);
    EXPECT_TRUE(session.menus.dialog.open) << "1.2 s connected";
}

TEST(GuestCommandsFrame, ThePlayRecordCountsFramesOfThisWorldOnly)
{
    PanelsRig rig;
    GameSession& session = *rig.session;
    session.hosting.worldId = 0xAB;
    session.world.info.creative = true;
    session.timing.simDt = 0.5;
    RunPlayRecordAndHostLossFrame(session);  // settles the link: not yet counted
    RunPlayRecordAndHostLossFrame(session);
    session.timing.simDt = 6.0;  // a stall of the program counts nothing
    RunPlayRecordAndHostLossFrame(session);
    // A reference to the hero's own record, so the checks after the last frame see its changes
    // without reading it again.
    const RankingRecord& ranking = session.character.hero.ranking;
    // Of the three frames so far only the second counts: the first settles the link and the third
    // is too long.
    EXPECT_DOUBLE_EQ(ranking.seconds, 0.5);
    ASSERT_EQ(ranking.worlds.size(), 1u);
    // The id is written as eight lowercase hexadecimal digits, so 0xAB is filled up with zeros on
    // the left.
    EXPECT_EQ(ranking.worlds[0].id, "000000ab");
    EXPECT_EQ(ranking.worlds[0].challenge, "adventurer");
    EXPECT_FALSE(ranking.worlds[0].net);
    EXPECT_FALSE(ranking.creative) << "the world's creative mode is marked at the check of each second";
    // 0.5 + 0.6 = 1.1 s of counted play passes the first full second, so the check runs in this
    // frame.
    session.timing.simDt = 0.6;
    RunPlayRecordAndHostLossFrame(session);
    EXPECT_TRUE(ranking.creative);
    // Playing in a creative world marks the record as cheated too, though no command was used
    // here.
    EXPECT_TRUE(ranking.cheated);
}

TEST(GuestCommandsFrame, ADedicatedServerKeepsNoPlayRecord)
{
    PanelsRig rig;
    GameSession& session = *rig.session;
    ServerConfig config;
    // Having a configuration is what makes this session a dedicated server; its values stay at
    // their defaults.
    session.server.config = &config;
    session.timing.simDt = 0.5;
    RunPlayRecordAndHostLossFrame(session);
    // The first frame would add no time in an ordinary session either, so it takes this second one
    // to show that nothing is counted.
    RunPlayRecordAndHostLossFrame(session);
    EXPECT_EQ(session.character.hero.ranking.seconds, 0.0);
    EXPECT_TRUE(session.character.hero.ranking.worlds.empty());
}

TEST(GuestCommandsFrame, TheLocalReplyReachesTheChatLog)
{
    PanelsRig rig;
    GameSession& session = *rig.session;
    const testing_support::LogMarker mark;
    // No LAN role is given here: the reply goes straight to this session's own chat and log,
    // without passing through the message queue.
    SendLocalReply(CommandsOf(session), "¡Puedes evolucionar! Escalón 100");
    // Ends the test if the log is empty, since calling back on an empty container is undefined.
    ASSERT_FALSE(session.commands.chat.log.empty());
    EXPECT_EQ(session.commands.chat.log.back().text, "¡Puedes evolucionar! Escalón 100");
    EXPECT_EQ(mark.Count("Comando: ¡Puedes evolucionar! Escalón 100"), 1);
}

}  // namespace
