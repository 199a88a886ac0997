/*
 * Covers what surrounds the single chat commands: submitting a typed line, the per-frame work of
 * RunSessionCommands, ranking milestones, and the console's own ways into the commands. Tests on
 * PanelsRig use a whole GameSession and look at its log, bubbles and character. Tests on
 * CommandRig hand a ChatCommandContext to the console functions and look at what the rig recorded.
 */
#include "session/play/commands/session_commands.h"

#include <gtest/gtest.h>

#include "session/command_rig.h"
#include "session/panels_fixture.h"
#include "session/play/commands/console_commands.h"
#include "session/state/commands/ranking_marks.h"
#include "session/view/panels/chat_line.h"
#include "session/frame/panels/menus_frame.h"
#include "session/frame/panels/pause_menu.h"
#include "session/view/panels/session_dialogs.h"
#include "session/frame/step/room_worlds.h"
#include "support/lan_loopback.h"

namespace {

using testing_support::CommandRig;
using testing_support::PanelsRig;

// An empty log gives an empty string, because back() on an empty container is undefined; the
// comparison then fails with a readable message instead.
std::string LastLogText(const GameSession& session)
{
    const auto& log = session.commands.chat.log;
    return log.empty() ? std::string() : log.back().text;
}

TEST(SessionCommands, TheChatInputRunsCommandsAndSendsLines)
{
    PanelsRig rig;
    GameSession& session = *rig.session;
    RunSessionCommands(CommandsOf(session), static_cast<float>(session.timing.frameDt));  // binds the chat input's calls

    session.menus.chat.open = true;
    // The spaces before the slash do not turn the command into chat. Although the cheat gate
    // refuses it, the ranking record still notes it, as the bare word "dar" without slash or
    // argument.
    session.menus.chat.text = "  /dar iron_ingot";
    SubmitChatLine(ChatLineWorldOf(session));
    EXPECT_EQ(LastLogText(session), "Los trucos están desactivados en este mundo: actívalos con /trucos si");
    ASSERT_EQ(session.character.hero.ranking.commands.size(), 1u);
    EXPECT_EQ(session.character.hero.ranking.commands[0].text, "dar");

    // The space after \x01 also ends the hex escape: written without it, the following "a" would
    // be read as another hex digit. The control byte is dropped and the rest is sent.
    session.menus.chat.text = "hola\x01 a todos";
    SubmitChatLine(ChatLineWorldOf(session));
    ASSERT_FALSE(session.commands.chat.log.empty());
    EXPECT_EQ(session.commands.chat.log.back().name, "Aria");
    EXPECT_EQ(LastLogText(session), "hola a todos");
    // One bubble after two submitted lines: the command left none.
    ASSERT_EQ(session.commands.chat.bubbles.size(), 1u);
    EXPECT_FALSE(session.menus.chat.open);

    // The list holds "ARIA" and the sender is "Aria", so names match whatever their case. "otra"
    // then never reaches the log, whose last line stays the earlier one.
    session.character.hero.blocked = {"ARIA"};  // even one's own line obeys the list
    session.menus.chat.text = "otra";
    SubmitChatLine(ChatLineWorldOf(session));
    EXPECT_EQ(LastLogText(session), "hola a todos");
}

TEST(SessionCommands, BubblesAgeWithTheFrame)
{
    PanelsRig rig;
    GameSession& session = *rig.session;
    SendLocalChatLine(CommandsOf(session), kChatKindText, "hola");
    // One frame of 4 seconds leaves the bubble standing and a second one, 8 seconds in total,
    // removes it, so its life ends somewhere between the two.
    session.timing.frameDt = 4.0;
    RunSessionCommands(CommandsOf(session), static_cast<float>(session.timing.frameDt));
    ASSERT_EQ(session.commands.chat.bubbles.size(), 1u);
    RunSessionCommands(CommandsOf(session), static_cast<float>(session.timing.frameDt));
    EXPECT_TRUE(session.commands.chat.bubbles.empty());
}

TEST(SessionCommands, TheDarkVelkAnswersWriteTheRankingRecord)
{
    PanelsRig rig;
    GameSession& session = *rig.session;
    session.character.hero.level = 12;
    AnswerSessionDialog(DialogWorldOf(session), DialogPurpose::kDarkVelkLink, 0);
    EXPECT_TRUE(session.character.hero.ranking.hardLinkPresent);
    EXPECT_EQ(session.character.hero.ranking.hardLinkLevel, 12);
    // The expected value is read from the switch instead of being written as true or false, so the
    // check holds whether or not the tests run with it set.
    EXPECT_EQ(PauseMenuFactsOf(session).testCheatsAllowed, TestCheatsSwitchSet());
}

TEST(SessionCommands, MilestonesAtTheStartAndOncePerSecond)
{
    PanelsRig rig;
    GameSession& session = *rig.session;
    Character& hero = session.character.hero;
    hero.level = 150;
    hero.evoTiers = {"a"};
    // The first call checks at once, though just 0.6 seconds have passed. The second brings the
    // total to 1.2, past the one-second interval, so it checks again; with a step of 0.4 it would
    // not, and level200 would be missing.
    session.timing.simDt = 0.6;
    RunRankingMilestones(session.commands, session.character.hero, session.timing.simDt);
    ASSERT_EQ(hero.ranking.milestones.size(), 2u);  // a record started now: seconds -1
    EXPECT_EQ(hero.ranking.milestones[0].second, -1.0);
    hero.level = 210;
    // A milestone reached while the record is running takes the record's seconds at that moment,
    // 77 here, unlike the -1 of those already met at the start.
    hero.ranking.seconds = 77.0;
    RunRankingMilestones(session.commands, session.character.hero, session.timing.simDt);
    ASSERT_EQ(hero.ranking.milestones.size(), 3u);
    EXPECT_EQ(hero.ranking.milestones[2].first, "level200");
    EXPECT_EQ(hero.ranking.milestones[2].second, 77.0);
}

TEST(SessionCommands, TheConsoleFindsThePlayerToSpawnBeside)
{
    CommandRig rig;
    rig.role = LanRole::kHost;
    rig.dedicated = true;
    rig.names[2] = "Ana";
    rig.names[5] = "Ana Maria";
    rig.positionKnown[5] = true;
    rig.positions[5] = {100, 80, -40};
    rig.world.cheats = false;
    struct Case {
        const char* argument;
        std::int32_t slot;
        const char* rest;
    };
    // The longest player name that fits whole words wins: "ANA maria lobo 30" is slot 5, not "Ana"
    // in slot 2. In "Ana Mariano" the name "Ana Maria" would end inside a word, so the match falls
    // back to "Ana" and "Mariano lobo" is left over. With no match the slot is -1 and the rest is
    // empty.
    const Case cases[] = {
        {"ANA maria lobo 30", 5, "lobo 30"},
        {"ana lobo", 2, "lobo"},
        {"Ana Mariano lobo", 2, "Mariano lobo"},
        {"nadie lobo", -1, ""},
        {"ana", 2, ""},
    };
    ChatCommandContext context = rig.Context();
    for (const Case& c : cases) {
        std::string rest;
        EXPECT_EQ(FindConsolePlayer(context, c.argument, rest), c.slot) << c.argument;
        EXPECT_EQ(rest, c.rest) << c.argument;
    }

    const testing_support::LogMarker mark;
    EXPECT_EQ(RunConsoleSpawn(context, "ana MARIA lobo 30"), "");
    // It ran as the creature part alone, and the cheat gate let it through.
    EXPECT_EQ(mark.Count("Comando: /invocar lobo 30"), 1);
    EXPECT_EQ(rig.console, "");
    EXPECT_EQ(rig.body.x, 1.0f);  // both put back
    EXPECT_FALSE(rig.world.cheats);
    // A spawn from the console does not count as a command used by the player, so the ranking
    // record stays clean.
    EXPECT_TRUE(rig.ranking.commands.empty());
    // The full name takes every word, which leaves no creature to spawn, hence the usage text.
    EXPECT_EQ(RunConsoleSpawn(context, "Ana Maria"), kConsoleSpawnUsage);
    EXPECT_EQ(RunConsoleSpawn(context, "Nadie lobo"), "No hay nadie que se llame «Nadie». Mira con list.\n");
}

TEST(SessionCommands, TheConsolesWorldCommandsRunWithCheats)
{
    CommandRig rig;
    rig.dedicated = true;
    ChatCommandContext context = rig.Context();
    // The console form has no slash and passes the cheat gate without leaving the world's cheats
    // on. The same command typed as chat is then refused, so the handled list stays at one entry.
    rig.Note(RunConsoleWorldCommand(context, "hora 12"));
    ASSERT_EQ(rig.handled.size(), 1u);
    EXPECT_EQ(rig.handled[0].group, CommandGroup::kTime);
    EXPECT_FALSE(rig.world.cheats);
    rig.Note(RunChatCommand(context, "/hora 12"));  // without the console's switch
    EXPECT_EQ(rig.handled.size(), 1u);
    EXPECT_EQ(rig.console, "Los trucos están desactivados en este mundo: actívalos con /trucos si\n");
    rig.Note(RunConsoleOperatorCommand(context, "operador Bea"));
    EXPECT_EQ(rig.handled.back().group, CommandGroup::kOperator);
}

TEST(SessionCommands, ReceivedRecordsAreDrainedEachFrame)
{
    PanelsRig rig;
    GameSession& session = *rig.session;
    // The session has to be a connected client here: operator status and chat lines are what a
    // host sends to it.
    GiveLanRole(session.lanSession, LanRole::kClient, LanClientState::kConnected);
    CommandTextMessage status;
    status.kind = CommandTextKind::kOperatorStatus;
    status.flag = 1;
    const auto statusBytes = EncodeCommandText(status);
    ChatRecord line;
    line.senderSlot = 2;
    line.name = "Bea";
    line.text = "hola";
    const auto lineBytes = EncodeChatRecord(line);
    // Records wait in the queues as encoded bytes, so the test encodes them as well and the frame
    // has to decode them.
    session.commands.received.commandTexts.emplace_back(statusBytes.begin(), statusBytes.end());
    session.commands.received.chatRecords.emplace_back(lineBytes.begin(), lineBytes.end());
    RunSessionCommands(CommandsOf(session), static_cast<float>(session.timing.frameDt));
    EXPECT_TRUE(session.commands.clientOperator);
    EXPECT_TRUE(session.commands.received.commandTexts.empty());
    // One log line from two records: the operator status sets its flag without writing in the
    // chat.
    ASSERT_EQ(session.commands.chat.log.size(), 1u);
    EXPECT_EQ(session.commands.chat.log[0].name, "Bea");
}

}  // namespace
