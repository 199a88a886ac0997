/*
 * Runs typed chat commands through their whole path: the line is split and folded, the sender's
 * rights are checked, and the command is then carried out, refused with a reply or forwarded to
 * the host. The rights depend on three things set on a CommandRig before the run: the LAN role,
 * the world's switches and operators, and the sender's slot. RunFrom drives most tests, which then
 * read the result from the rig's handled commands, chat log, sent texts and ranking record. The
 * other tests call the helpers for operators, player names, positions and replies directly.
 */
#include "session/play/commands/chat_dispatch.h"

#include <gtest/gtest.h>

#include "session/command_rig.h"

namespace {

using testing_support::CommandRig;

// A host with one joined client, Bea, in slot 3, running the command she forwarded.
void SeatBeaWithHost(CommandRig& rig, bool beaIsOperator)
{
    rig.role = LanRole::kHost;
    rig.names[0] = "Aria";
    rig.names[3] = "Bea";
    // The list holds "BEA" while the player is "Bea", so each operator case also relies on names
    // being compared folded.
    if (beaIsOperator)
        rig.world.operators = {"BEA"};
}

// Slot 0 stands for the words typed on this machine and another slot for a command that came over
// the LAN. The context is built anew on each call, so changes made to the rig between two runs
// take effect.
void RunFrom(CommandRig& rig, std::int32_t slot, std::string_view line)
{
    ChatCommandContext context = rig.Context();
    context.senderSlot = slot;
    rig.Note(RunChatCommand(context, line));
}

// The table covers a space after the slash, doubled spaces, capitals, accents and Spanish
// synonyms. Folding applies to the command word alone: "/desbloquear ANA" keeps its argument as
// "ANA".
TEST(ChatCommand, WordsFoldAndFindTheirGroup)
{
    struct Case {
        const char* line;
        CommandGroup group;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"/ tp 1 2 3", CommandGroup::kTeleport, {"1", "2", "3"}},
        {"/TP  cama", CommandGroup::kTeleport, {"cama"}},
        {"/Teletransporté ~ ~10 ~", CommandGroup::kTeleport, {"~", "~10", "~"}},
        {"/Ayuda", CommandGroup::kHelp, {}},
        {"/?", CommandGroup::kHelp, {}},
        {"/evolución", CommandGroup::kEvolution, {}},
        {"/desbloquear ANA", CommandGroup::kUnblock, {"ANA"}},
        {"/tiempo lluvia", CommandGroup::kWeather, {"lluvia"}},
    };
    for (const Case& c : cases) {
        CommandRig rig;
        // With cheats on, the cheat gate cannot refuse a row, so a failure here points at the word
        // lookup.
        rig.world.cheats = true;
        RunFrom(rig, 0, c.line);
        // Stops the test when nothing was handled, since the next two lines index the first entry.
        ASSERT_EQ(rig.handled.size(), 1u) << c.line;
        EXPECT_EQ(rig.handled[0].group, c.group) << c.line;
        EXPECT_EQ(rig.handled[0].arguments, c.arguments) << c.line;
    }
}

TEST(ChatCommand, TheLocalPlayersWordsGoToTheRankingRecord)
{
    CommandRig rig;
    RunFrom(rig, 0, "/Teletransporté 1 2 3");
    RunFrom(rig, 0, "/nada");
    ASSERT_EQ(rig.ranking.commands.size(), 2u);
    // The record takes the folded word without its slash or arguments: "/Teletransporté 1 2 3" is
    // kept as "teletransporte".
    EXPECT_EQ(rig.ranking.commands[0].text, "teletransporte");
    EXPECT_EQ(rig.ranking.commands[1].text, "nada");  // unknown words count too
    EXPECT_EQ(rig.LastReply(), "Comando desconocido: /nada. Escribe /ayuda");

    CommandRig console;
    // On a dedicated server slot 0 is the console. Its words stay out of the ranking record, and
    // its replies go to the console text, one per line and in order.
    console.dedicated = true;
    RunFrom(console, 0, "/semilla");
    EXPECT_TRUE(console.ranking.commands.empty());
    RunFrom(console, 0, "/otra");
    EXPECT_EQ(console.console, "Semilla del mundo: 0\nComando desconocido: /otra. Escribe /ayuda\n");

    // A slash followed by spaces alone holds no word, so it is neither recorded nor answered as an
    // unknown command.
    CommandRig blank;
    RunFrom(blank, 0, "/   ");
    EXPECT_TRUE(blank.ranking.commands.empty());
    EXPECT_TRUE(blank.chatLog.empty());
}

TEST(ChatCommand, TheCheatGateOfTheOwnGame)
{
    // This rig keeps its default switches, which leave cheats off. A refused command must not mark
    // the record as cheated.
    CommandRig off;
    RunFrom(off, 0, "/dar iron_ingot");
    EXPECT_TRUE(off.handled.empty());
    EXPECT_EQ(off.LastReply(), "Los trucos están desactivados en este mundo: actívalos con /trucos si");
    EXPECT_FALSE(off.ranking.cheated);

    CommandRig creative;
    // Creative alone opens the gate, without the cheats switch, but the run still counts as
    // cheating in the record.
    creative.world.creative = true;
    RunFrom(creative, 0, "/dar iron_ingot");
    ASSERT_EQ(creative.handled.size(), 1u);
    EXPECT_EQ(creative.handled[0].room, CommandRoom::kCheat);
    EXPECT_TRUE(creative.ranking.cheated);

    // Commands for everyone need no cheats.
    CommandRig seed;
    RunFrom(seed, 0, "/semilla");
    ASSERT_EQ(seed.handled.size(), 1u);
    EXPECT_EQ(seed.handled[0].room, CommandRoom::kPlayerAndWorld);

    CommandRig server;
    server.dedicated = true;
    server.world.cheats = true;
    RunFrom(server, 0, "/hora 12");
    EXPECT_EQ(server.handled.size(), 1u);
    EXPECT_FALSE(server.ranking.cheated);  // the console marks no character
}

// Commands arriving from slot 3 are judged by the sender's rights, not the host's. A player who is
// no operator may still report someone, while "/semilla", free to everyone in their own game, is
// refused.
TEST(ChatCommand, ARemoteSendersRights)
{
    struct Case {
        bool beaIsOperator;
        const char* line;
        bool runs;
    };
    const Case cases[] = {
        {false, "/hora 12", false},
        {true, "/hora 12", true},
        {true, "/volar", false},  // not a world command, not on the allowed list
        {true, "/dar iron_ingot", false},
        {true, "/guardar", true},
        {true, "/tp Aria Bea", true},
        {false, "/reportar Aria insultos en el chat", true},
        {false, "/semilla", false},
    };
    for (const Case& c : cases) {
        CommandRig rig;
        SeatBeaWithHost(rig, c.beaIsOperator);
        RunFrom(rig, 3, c.line);
        EXPECT_EQ(rig.handled.size(), c.runs ? 1u : 0u) << c.line;
        // A refusal travels back to the sender as one reply text addressed to slot 3. The count is
        // asserted first because the following lines index that text.
        if (!c.runs) {
            ASSERT_EQ(rig.SentTexts().size(), 1u) << c.line;
            EXPECT_EQ(rig.SentTexts()[0].slot, 3);
            EXPECT_EQ(rig.SentTexts()[0].message.kind, CommandTextKind::kReply);
            EXPECT_EQ(rig.SentTexts()[0].message.text, "Eso sólo lo pueden hacer el anfitrión y los operadores (/op)");
        }
        EXPECT_TRUE(rig.chatLog.empty()) << c.line;  // the host's own chat shows nothing
        EXPECT_TRUE(rig.ranking.commands.empty()) << c.line;
        EXPECT_FALSE(rig.ranking.cheated) << c.line;
    }
}

// A world command typed on a client is not run there. It is refused on the spot for lack of
// rights, refused for lack of a connection, or sent to the host.
TEST(ChatCommand, AJoinedClientSendsWorldCommandsToTheHost)
{
    struct Case {
        bool isOperator;
        LanClientState state;
        const char* reply;  // nullptr: forwarded
    };
    const Case cases[] = {
        {false, LanClientState::kConnected, "Eso sólo lo pueden hacer el anfitrión y los operadores (/op)"},
        {true, LanClientState::kConnected, nullptr},
        {true, LanClientState::kSearching, "Sin conexión con el anfitrión"},
    };
    for (const Case& c : cases) {
        CommandRig rig;
        rig.role = LanRole::kClient;
        rig.clientState = c.state;
        rig.ownSlot = 4;
        rig.names[4] = "Bea";
        rig.clientOperator = c.isOperator;
        // The words are typed locally, hence sender slot 0, although this client sits in slot 4 on
        // the LAN. The capital H shows that the forwarded line is the original and not the folded
        // one.
        RunFrom(rig, 0, "/Hora 12");
        EXPECT_TRUE(rig.handled.empty());
        if (c.reply == nullptr) {
            EXPECT_EQ(rig.Forwarded(), std::vector<std::string>{"/Hora 12"});  // as typed
            EXPECT_EQ(rig.listeners.Heard()[0].toSlot, 0);  // to the host, from Bea's slot
            EXPECT_EQ(DecodeCommandText(rig.listeners.Heard()[0].bytes)->senderSlot, 4);
            EXPECT_TRUE(rig.chatLog.empty());
        } else {
            EXPECT_TRUE(rig.Forwarded().empty());
            EXPECT_EQ(rig.LastReply(), c.reply);
        }
        // The word is recorded in all three cases, refused or forwarded, and marked as used in a
        // network game.
        ASSERT_EQ(rig.ranking.commands.size(), 1u);
        EXPECT_TRUE(rig.ranking.commands[0].net);
    }
}

// Cheats that act on the client's own player run locally, but need operator rights first. Even
// then some stay closed: "/volar" passes and "/curar" does not.
TEST(ChatCommand, AJoinedClientsOwnCheats)
{
    CommandRig rig;
    rig.role = LanRole::kClient;
    rig.clientState = LanClientState::kConnected;
    rig.world.cheats = true;  // the host's world switch does not count on a client
    RunFrom(rig, 0, "/volar");
    EXPECT_TRUE(rig.handled.empty());
    EXPECT_EQ(rig.LastReply(), "En LAN, de momento los comandos de trucos sólo los usa el anfitrión");

    rig.clientOperator = true;
    RunFrom(rig, 0, "/volar");
    EXPECT_EQ(rig.handled.size(), 1u);
    EXPECT_TRUE(rig.ranking.cheated);
    RunFrom(rig, 0, "/curar");  // not an operator's own cheat
    // The count is still 1 from "/volar", so "/curar" added nothing.
    EXPECT_EQ(rig.handled.size(), 1u);
}

// Folding works on both sides: the stored "Ána" matches "ANA" and the stored "bruno" matches
// "Bruno".
TEST(ChatCommand, OperatorsCompareFolded)
{
    WorldInfo world;
    world.operators = {"Ána", "bruno"};
    EXPECT_TRUE(IsOperator(world, "ANA"));
    EXPECT_TRUE(IsOperator(world, "Bruno"));
    EXPECT_FALSE(IsOperator(world, "Carla"));
    EXPECT_FALSE(IsOperator(world, ""));
    // An empty entry in the list must not match an empty name, or a player without a name would
    // gain operator rights.
    world.operators.push_back("");
    EXPECT_FALSE(IsOperator(world, ""));
}

// MatchPlayerName looks at the words from index from up to, but not including, to, and returns how
// many of them form a name. The longest match wins: "ana maria" gives slot 5 with two words,
// although "ana" alone is slot 2. With to at 1 the second word is out of reach, so slot 2 is
// found.
TEST(ChatCommand, PlayerNamesOfOneOrMoreWords)
{
    CommandRig rig;
    rig.role = LanRole::kHost;
    rig.names[0] = "Aria";
    rig.names[2] = "Ana";
    rig.names[5] = "Ana Maria";
    rig.names[7] = "Bo\x1b[2J";
    const ChatCommandContext context = rig.Context();
    struct Case {
        std::vector<std::string> words;
        std::size_t from, to, count;
        std::int32_t slot;
    };
    const Case cases[] = {
        {{"ana", "maria", "spam"}, 0, 2, 2, 5},
        {{"ana", "maria", "spam"}, 0, 1, 1, 2},
        {{"ÁNA", "insultos"}, 0, 1, 1, 2},
        {{"x", "aria"}, 1, 2, 1, 0},
        {{"nadie", "spam"}, 0, 2, 0, -1},
        {{"bo[2j"}, 0, 1, 1, 7},  // the escape byte is gone from the name
    };
    for (const Case& c : cases) {
        // Starts at -1, the value the row without a match expects together with a count of 0.
        std::int32_t slot = -1;
        EXPECT_EQ(MatchPlayerName(context, c.words, c.from, c.to, slot), c.count) << c.words[0];
        EXPECT_EQ(slot, c.slot) << c.words[0];
    }
    // Without a role or names set here, the rig's lone player is still found by name, at slot 0.
    CommandRig solo;
    const ChatCommandContext alone = solo.Context();
    std::int32_t slot = -1;
    EXPECT_EQ(MatchPlayerName(alone, {"aria"}, 0, 1, slot), 1u);
    EXPECT_EQ(slot, 0);
}

// The height of 70 for slot 0 is the rig's own player, while slot 3 answers from the positions
// marked as known. A slot with no known position and one past the last slot, 31, both give false.
TEST(ChatCommand, PlayerPositions)
{
    CommandRig rig;
    SeatBeaWithHost(rig, false);
    rig.positionKnown[3] = true;
    rig.positions[3] = {5, 6, 7};
    const ChatCommandContext context = rig.Context();
    Vector3 at;
    ASSERT_TRUE(PlayerPositionBySlot(context, 0, at));
    EXPECT_EQ(at.y, 70.0f);
    ASSERT_TRUE(PlayerPositionBySlot(context, 3, at));
    EXPECT_EQ(at.x, 5.0f);
    EXPECT_FALSE(PlayerPositionBySlot(context, 4, at));
    EXPECT_FALSE(PlayerPositionBySlot(context, 32, at));

    rig.dedicated = true;  // the server hosts without a body
    // The context is built again here because the earlier one was made before the dedicated flag
    // was set.
    EXPECT_FALSE(PlayerPositionBySlot(rig.Context(), 0, at));
}

TEST(ChatCommand, ARemoteRepliesTextIsCutToItsField)
{
    CommandRig rig;
    SeatBeaWithHost(rig, false);
    ChatCommandContext context = rig.Context();
    context.senderSlot = 3;
    ReplyToCommand(context, std::string(200, 'x'));
    ASSERT_EQ(rig.SentTexts().size(), 1u);
    // The reply is encoded and decoded again, so the length checked is what a receiver would read:
    // 200 characters come out as 123, which leaves room for the closing zero.
    const auto bytes = EncodeCommandText(rig.SentTexts()[0].message);
    const auto decoded = DecodeCommandText(bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->text.size(), 123u);
}

}  // namespace
