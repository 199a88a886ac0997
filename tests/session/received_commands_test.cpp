/*
 * Feeds encoded command, teleport, operator-status and chat records through the receiving side and
 * checks what is run, shown, logged or dropped. The tests put byte vectors in a queue;
 * DrainCommandTexts or DrainChatRecords decodes them, strips control characters and acts on what
 * is left. For command texts, the rig's role, names and player state decide what a record may do.
 * The host's periodic status messages are driven through RunOperatorStatus, whose state is carried
 * from call to call, so the order of those calls matters.
 */
#include "session/play/commands/received_command_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "command_rig.h"
#include "core/log.h"
#include "panels_fixture.h"
#include "session/play/commands/teleport_command.h"

namespace {

using testing_support::CommandRig;

// Turns the encoder's result into the vector form that the queue holds, which also lets a test
// alter single bytes afterwards.
std::vector<std::uint8_t> Bytes(const CommandTextMessage& message)
{
    const auto bytes = EncodeCommandText(message);
    return {bytes.begin(), bytes.end()};
}

CommandTextMessage Line(std::uint8_t slot, std::string text)
{
    CommandTextMessage message;
    message.kind = CommandTextKind::kCommandLine;
    message.senderSlot = slot;
    message.text = std::move(text);
    return message;
}

TEST(ReceivedCommands, TheHostRunsAForwardedLineCleaned)
{
    CommandRig rig;
    rig.role = LanRole::kHost;
    rig.names[0] = "Aria";
    rig.names[3] = "Bea";
    ChatCommandContext context = rig.Context();
    std::vector<std::vector<std::uint8_t>> queue;
    // The newline and the escape byte are removed with no space in their place, so "spam" and
    // "[00:00:00]" join into one word and the text cannot start a log line of its own. What
    // follows stays in the same command: "/op" is one more argument of "/reportar" and is not run.
    queue.push_back(Bytes(Line(3, "/reportar Aria spam\n[00:00:00] Comando: /op Bea\x1b[2J")));
    queue.push_back(Bytes(Line(0, "/reportar Aria spam")));  // not from a client
    queue.push_back(Bytes(Line(3, "hola")));                 // not a command
    auto far = Bytes(Line(3, "/reportar Aria x"));
    // Changed after encoding, so the record arrives with a byte that Line did not give it; the log
    // count below shows that it is dropped.
    far[6] = 40;
    queue.push_back(far);
    // The drain empties the queue, so the records are copied for the direct call to
    // HandleHostCommandText further down.
    const std::vector<std::vector<std::uint8_t>> queueCopy = queue;
    const testing_support::LogMarker mark;
    DrainCommandTexts(context, queue, {});
    EXPECT_TRUE(queue.empty());
    // Bea's report passed her rights: her one answer is the report's, no refusal.
    const auto sent = rig.SentTexts();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].slot, 3);
    EXPECT_EQ(sent[0].message.text, "Reporte de Aria apuntado. Gracias por avisar");
    // Running Bea's line must not leave the context speaking for slot 3, as the same context is
    // used again below.
    EXPECT_EQ(context.senderSlot, 0);
    EXPECT_EQ(mark.Count("Comando de Bea: /reportar Aria spam[00:00:00]"), 1);
    EXPECT_EQ(mark.Count("Comando de "), 1);  // the other three were dropped

    rig.Note(HandleHostCommandText(context, DecodeCommandText(queueCopy[0]).value()));
    ASSERT_EQ(rig.handled.size(), 1u);
    EXPECT_EQ(rig.handled[0].group, CommandGroup::kReport);
    EXPECT_EQ(rig.handled[0].arguments,
              (std::vector<std::string>{"Aria", "spam[00:00:00]", "Comando:", "/op", "Bea[2J"}));
    for (const std::string& line : GetRecentLogLines())
        EXPECT_EQ(line.find('\x1b'), std::string::npos);
}

TEST(ReceivedCommands, AClientTakesRepliesTeleportsAndItsOperatorStatus)
{
    CommandRig rig;
    rig.role = LanRole::kClient;
    rig.clientState = LanClientState::kConnected;
    ChatCommandContext context = rig.Context();
    int creativeEnded = 0;
    const std::function<void()> endCreative = [&creativeEnded] { ++creativeEnded; };

    CommandTextMessage reply;
    // The bell byte is dropped and the space after it stays. kind is left at its default, which
    // the client shows as a chat line.
    reply.text = "Mundo\x07 guardado (operador)";
    CommandTextMessage move;
    move.kind = CommandTextKind::kTeleport;
    move.target = {1, 2, 3};
    move.text = "Aria te lleva junto a Cris";
    CommandTextMessage lost = move;
    // NaN in one coordinate is enough to refuse the whole target. The text is emptied too, so this
    // record adds no chat line.
    lost.target.y = std::numeric_limits<float>::quiet_NaN();
    lost.text.clear();
    CommandTextMessage status;
    status.kind = CommandTextKind::kOperatorStatus;
    status.flag = 1;
    CommandTextMessage forged = Line(0, "/dar oro");  // a client runs no command lines
    std::vector<std::vector<std::uint8_t>> queue{Bytes(reply), Bytes(move), Bytes(lost), Bytes(status),
                                                 Bytes(forged)};
    const testing_support::LogMarker mark;
    DrainCommandTexts(context, queue, endCreative);
    EXPECT_EQ(rig.chatLog, (std::vector<std::string>{"Mundo guardado (operador)", "Aria te lleva junto a Cris"}));
    ASSERT_TRUE(HostTeleportTarget(move).has_value());
    EXPECT_EQ(HostTeleportTarget(move)->z, 3.0f);
    EXPECT_FALSE(HostTeleportTarget(lost).has_value());
    EXPECT_FALSE(HostTeleportTarget(reply).has_value());
    EXPECT_TRUE(rig.clientOperator);
    EXPECT_EQ(mark.Count("Comando: /dar oro"), 0);
    EXPECT_EQ(mark.Count("Operador: sí (lo dice el anfitrión)"), 1);

    status.flag = 0;
    // Two equal records make one change: the first takes the status away and ends creative mode,
    // the second finds nothing to do. As the count is 1 over both drains, the earlier granting did
    // not call endCreative.
    queue = {Bytes(status), Bytes(status)};
    DrainCommandTexts(context, queue, endCreative);
    EXPECT_FALSE(rig.clientOperator);
    EXPECT_EQ(creativeEnded, 1);
    EXPECT_EQ(mark.Count("Operador: no"), 1);
}

// The host's move of a dead client: the body stays where it fell, and the client reads that
// it cannot teleport rather than that the host took it somewhere.
TEST(ReceivedCommands, ADeadClientIsNotToldTheHostMovedIt)
{
    // x is where the body must end: the target's 7.0 becomes 7.5, the middle of the block, while
    // 1.0 is the place it had before. chat is the whole log, so the dead case also shows that the
    // host's text was left out.
    struct Case {
        bool dead;
        float x;
        std::vector<std::string> chat;
    };
    const Case cases[] = {
        {false, 7.5f, {"Aria te lleva junto a Cris"}},
        {true, 1.0f, {kDeadTeleportReply}},
    };
    for (const Case& c : cases) {
        CommandRig rig;
        rig.role = LanRole::kClient;
        rig.clientState = LanClientState::kConnected;
        rig.player.playerDead = c.dead;
        ChatCommandContext context = rig.Context();
        CommandTextMessage move;
        move.kind = CommandTextKind::kTeleport;
        move.target = {7.0f, 100.0f, 7.0f};
        move.text = "Aria te lleva junto a Cris";
        std::vector<std::vector<std::uint8_t>> queue{Bytes(move)};
        DrainCommandTexts(context, queue, {});
        EXPECT_EQ(rig.body.x, c.x) << c.dead;
        EXPECT_EQ(rig.chatLog, c.chat) << c.dead;
    }
}

TEST(ReceivedCommands, TheHostTellsOperatorsTheirStatus)
{
    CommandRig rig;
    rig.role = LanRole::kHost;
    rig.names[0] = "Aria";
    rig.names[3] = "Bea";
    rig.names[31] = "Cris";
    // Stored in lower case while the player is called "Bea", so the match ignores case.
    rig.world.operators = {"bea"};
    ChatCommandContext context = rig.Context();
    OperatorStatusState state;
    // Reads the slot and flag pairs and then clears them, so a check covers just the messages sent
    // since the one before.
    const auto sentTo = [&rig] {
        std::vector<std::pair<std::int32_t, int>> sent;
        for (const auto& s : rig.SentTexts())
            sent.emplace_back(s.slot, s.message.flag);
        rig.ClearSent();
        return sent;
    };
    // The first run tells both guests, Cris with a 0 included. Slot 0 is the host itself and gets
    // no message.
    RunOperatorStatus(context, state, 0.1f);
    EXPECT_EQ(sentTo(), (std::vector<std::pair<std::int32_t, int>>{{3, 1}, {31, 0}}));
    RunOperatorStatus(context, state, 5.0f);
    EXPECT_TRUE(sentTo().empty());
    // 5.0 + 5.4 passes the interval counted from the first run. The repeat goes to operators
    // alone, so Cris's 0 is not sent again.
    RunOperatorStatus(context, state, 5.4f);  // the timer restarts: operators hear it again
    EXPECT_EQ(sentTo(), (std::vector<std::pair<std::int32_t, int>>{{3, 1}}));
    EXPECT_FLOAT_EQ(state.timer, kOperatorStatusSeconds);

    // A lost status goes out at the next run, after 0.1 seconds, without waiting for the timer.
    // The emptied slot 31 gets nothing.
    rig.world.operators.clear();
    context.network.playerNames[31].clear();  // Cris left
    RunOperatorStatus(context, state, 0.1f);
    EXPECT_EQ(sentTo(), (std::vector<std::pair<std::int32_t, int>>{{3, 0}}));
    // The name and status are the same as before, yet they are sent: the run with an empty name
    // made the state forget the slot.
    context.network.playerNames[31] = "Cris";  // a slot taken again hears its status afresh
    RunOperatorStatus(context, state, 0.1f);
    EXPECT_EQ(sentTo(), (std::vector<std::pair<std::int32_t, int>>{{31, 0}}));
    for (const auto& s : rig.SentTexts())
        EXPECT_EQ(s.message.kind, CommandTextKind::kOperatorStatus);

    // The role is left at its default here, so nothing is sent even though 20 seconds go past the
    // interval.
    CommandRig solo;
    ChatCommandContext alone = solo.Context();
    RunOperatorStatus(alone, state, 20.0f);
    EXPECT_TRUE(solo.SentTexts().empty());
}

TEST(ReceivedCommands, ChatRecordsAreCheckedAndCleaned)
{
    // This entry also blocks "Ána" below, so names are compared without regard to case or accent.
    std::vector<std::string> blocked{"ana"};
    screens::StickerList stickers;
    ChatShowState shown;
    CommandOutput output;
    // The callback appends to shown.log, so that list holds just what the drain let through.
    output.addChatLogLine = [&shown](std::string_view name, std::string_view text, std::uint32_t colour) {
        AppendChatLogLine(shown.log, name, text, colour);
    };
    ChatLineContext context{blocked, stickers, shown, output, false};
    const auto record = [](std::uint8_t slot, std::string name, std::string text) {
        ChatRecord r;
        r.senderSlot = slot;
        r.name = std::move(name);
        r.text = std::move(text);
        const auto bytes = EncodeChatRecord(r);
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    };
    auto far = record(3, "Bea", "lejos");
    far[6] = 200;
    // Three records go in and one is shown. The control bytes go, while the printable rest of the
    // sequence, "]0;x", stays in the text.
    std::vector<std::vector<std::uint8_t>> queue{record(3, "Be\na", "ho\x1b]0;x\x07la"), record(4, "Ána", "oculto"),
                                                 far};
    DrainChatRecords(context, queue);
    ASSERT_EQ(shown.log.size(), 1u);
    EXPECT_EQ(shown.log[0].name, "Bea");
    EXPECT_EQ(shown.log[0].text, "ho]0;xla");
    EXPECT_TRUE(queue.empty());
}

}  // namespace
