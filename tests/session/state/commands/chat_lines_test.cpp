/*
 * Follows a chat line from sending or receiving to what the player sees: a log entry, a speech
 * bubble or a sticker over the player, an echo on the dedicated server's console, and the record
 * sent to peers. ChatRig owns the state that a ChatLineContext works on, so a test calls
 * AddChatLine or SendChatLine and then looks at the rig. The ageing functions are tested apart, on
 * hand-filled lists with frame times chosen to land near the limits.
 */
#include "session/state/commands/chat_lines.h"

#include <gtest/gtest.h>

#include "core/log.h"
#include "session/panels_fixture.h"
#include "support/lan_loopback.h"

namespace {

// Holds what the chat functions read and write. Blocked names and the dedicated flag are set
// before Context is called, because that is when they are handed over.
struct ChatRig {
    std::vector<std::string> blocked;
    screens::StickerList stickers{{"feliz", "", 1, 1, {}}, {"triste", "", 1, 1, {}}};
    ChatShowState shown;
    std::string console;
    LanSession lan;
    LanListeners listeners;
    bool dedicated = false;

    ChatLineContext Context()
    {
        CommandOutput output;
        // Both callbacks capture this rig, so it must stay alive and in place for as long as a
        // context made from it is in use.
        output.addChatLogLine = [this](std::string_view name, std::string_view text, std::uint32_t colour) {
            AppendChatLogLine(shown.log, name, text, colour);
        };
        output.consoleWrite = [this](std::string_view text) { console += text; };
        return ChatLineContext{blocked, stickers, shown, output, dedicated};
    }
    // Attaches the listeners to the LAN session before returning, so that whatever is sent through
    // the result is heard and SentRecords can read it.
    CommandNetwork Network(LanRole role, std::uint8_t ownSlot)
    {
        CommandNetwork network;
        network.role = role;
        network.ownSlot = ownSlot;
        network.lan = &lan;
        listeners.Listen(lan, role, LanClientState::kIdle);
        return network;
    }
    // The chat records sent, as the peers would read them.
    std::vector<ChatRecord> SentRecords()
    {
        std::vector<ChatRecord> records;
        // Heard records that do not decode as chat are skipped, so the result can be shorter than
        // the list of what was heard.
        for (const HeardRecord& sent : listeners.Heard())
            if (const std::optional<ChatRecord> record = DecodeChatRecord(sent.bytes))
                records.push_back(*record);
        return records;
    }
};

// Blocking compares names folded and trimmed: the entry "ANA" covers both "Ána" and " ána". A
// blocked line leaves no trace in the log list, the bubbles, the stickers or the log output.
TEST(ChatLines, BlockingAnaHidesAna)
{
    ChatRig rig;
    rig.blocked = {"ANA"};
    ChatLineContext context = rig.Context();
    // Taken before the first line is added, so the counts below cover just what this test logs.
    const testing_support::LogMarker mark;
    AddChatLine(context, kChatKindText, 2, "Ána", "hola");
    AddChatLine(context, kChatKindSticker, 2, " ána", "feliz");
    EXPECT_TRUE(rig.shown.log.empty());
    EXPECT_TRUE(rig.shown.bubbles.empty());
    EXPECT_TRUE(rig.shown.stickers.empty());
    EXPECT_EQ(mark.Count("Chat:"), 0);

    AddChatLine(context, kChatKindText, 3, "Bea", "hola");
    ASSERT_EQ(rig.shown.log.size(), 1u);
    EXPECT_EQ(rig.shown.log[0].name, "Bea");
    EXPECT_EQ(rig.shown.log[0].colour, ChatNameColour("Bea"));
    EXPECT_EQ(mark.Count("Chat: <Bea> hola"), 1);
}

// A second sticker or text from the same slot replaces the first and restarts its time, while
// another slot gets an entry of its own.
TEST(ChatLines, StickersAndBubblesKeepOneEntryPerPlayer)
{
    ChatRig rig;
    ChatLineContext context = rig.Context();
    AddChatLine(context, kChatKindSticker, 4, "Bea", "feliz");
    // Aged by hand, so that the 0 expected below proves a restart and not a value left over from
    // the first sticker.
    rig.shown.stickers[0].age = 2.0f;
    AddChatLine(context, kChatKindSticker, 4, "Bea", "triste");
    ASSERT_EQ(rig.shown.stickers.size(), 1u);
    // The number is the sticker's index in the rig's list, where "feliz" is 0 and "triste" is 1.
    EXPECT_EQ(rig.shown.stickers[0].sticker, 1);
    EXPECT_EQ(rig.shown.stickers[0].age, 0.0f);
    AddChatLine(context, kChatKindSticker, 4, "Bea", "desconocido");
    EXPECT_EQ(rig.shown.stickers[0].sticker, 1);  // an unknown sticker shows nothing

    AddChatLine(context, kChatKindText, 4, "Bea", "uno");
    // Lowered by hand for the same reason: the second text must bring the remaining time back to 6
    // seconds.
    rig.shown.bubbles[0].seconds = 1.0f;
    AddChatLine(context, kChatKindText, 4, "Bea", "dos");
    AddChatLine(context, kChatKindText, 5, "Cris", "tres");
    ASSERT_EQ(rig.shown.bubbles.size(), 2u);
    EXPECT_EQ(rig.shown.bubbles[0].text, "dos");
    EXPECT_EQ(rig.shown.bubbles[0].seconds, 6.0f);
    EXPECT_EQ(rig.shown.bubbles[0].totalSeconds, 6.0f);
    EXPECT_TRUE(rig.console.empty());  // only the dedicated server echoes
}

TEST(ChatLines, TheDedicatedServersConsole)
{
    ChatRig rig;
    // Set before Context, which passes the flag on.
    rig.dedicated = true;
    ChatLineContext context = rig.Context();
    AddChatLine(context, kChatKindText, 2, "Bea", "hola a todos");
    AddChatLine(context, kChatKindSticker, 2, "Bea", "feliz");
    AddChatLine(context, kChatKindSticker, 2, "Bea", "nada");
    // Texts and stickers have different forms on the console, and the unknown sticker "nada"
    // prints nothing.
    EXPECT_EQ(rig.console, "<Bea> hola a todos\n[sticker] Bea: feliz\n");
}

TEST(ChatLines, ColoursAreTheSameEverywhere)
{
    // FNV-1a of "a" is 0xE40C292C: low bits 4.
    EXPECT_EQ(ChatNameColour("a"), 0xFF78E6FFu);
    // The colour depends on the characters of the name alone. For the hash above, the last hex
    // digit C is 1100 in binary, and its low three bits give the 4.
    EXPECT_EQ(ChatNameColour("Bea"), ChatNameColour(std::string("Bea")));
    std::vector<ChatLogLine> log;
    for (int i = 0; i < 70; ++i)
        AppendChatLogLine(log, "", std::to_string(i), 0);
    // The log keeps the newest 60 lines: of 70 added, "0" to "9" are dropped from the front, which
    // leaves "10" as the oldest.
    ASSERT_EQ(log.size(), 60u);
    EXPECT_EQ(log.front().text, "10");
}

// The text is cleaned once for both uses, so the sender sees exactly what the peers receive. The
// tab goes and the 130 letters are cut to 120, in the log and in the record alike. The bubble and
// the record both carry the client's own slot, 6.
TEST(ChatLines, SendingCleansShowsAndSends)
{
    ChatRig rig;
    ChatLineContext context = rig.Context();
    SendChatLine(context, rig.Network(LanRole::kClient, 6), kChatKindText, "\t" + std::string(130, 'x'), "Bea");
    ASSERT_EQ(rig.shown.bubbles.size(), 1u);
    EXPECT_EQ(rig.shown.bubbles[0].slot, 6);
    EXPECT_EQ(rig.shown.log[0].text.size(), 120u);
    const std::vector<ChatRecord> sent = rig.SentRecords();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].senderSlot, 6);
    EXPECT_EQ(sent[0].name, "Bea");
    EXPECT_EQ(sent[0].text.size(), 120u);

    ChatRig solo;
    ChatLineContext alone = solo.Context();
    SendChatLine(alone, solo.Network(LanRole::kNone, 0), kChatKindText, "hola", "Aria");
    // This text is empty once cleaned, so it is not shown either: the log below still holds the
    // single line "hola". Without a LAN role a line is shown but not sent.
    SendChatLine(alone, solo.Network(LanRole::kNone, 0), kChatKindText, " \n ", "Aria");
    EXPECT_EQ(solo.shown.log.size(), 1u);
    EXPECT_TRUE(solo.SentRecords().empty());
}

// Each frame ages the log, the bubbles and the shows; a bubble leaves when its time runs out,
// a show at 3.2 s, and the one moved into a freed place is aged in the same pass.
TEST(ChatLines, AgeingRemovesSpentBubblesAndShows)
{
    ChatShowState shown;
    AppendChatLogLine(shown.log, "", "a", 0);
    AgeChatLines(shown.log, 9.5f);
    AppendChatLogLine(shown.log, "", "b", 0);
    // The first line has now aged in both passes, 9.5 + 0.5 = 10, and the second in the latter
    // alone.
    AgeChatLines(shown.log, 0.5f);
    EXPECT_FLOAT_EQ(shown.log[0].age, 10.0f);
    EXPECT_FLOAT_EQ(shown.log[1].age, 0.5f);

    // Each entry gives slot, text, seconds left and total seconds. After 0.5 s the first falls
    // below zero and the third reaches exactly zero, and both leave. The second goes from 5.0 to
    // 4.5.
    shown.bubbles = {{1, "uno", 0.4f, 6.0f}, {2, "dos", 5.0f, 6.0f}, {3, "tres", 0.5f, 6.0f}};
    AgeSpeechBubbles(shown.bubbles, 0.5f);
    ASSERT_EQ(shown.bubbles.size(), 1u);
    EXPECT_EQ(shown.bubbles[0].slot, 2);
    EXPECT_FLOAT_EQ(shown.bubbles[0].seconds, 4.5f);

    // The last value is the age, which counts up. The first show reaches 3.3 and leaves, the
    // second 1.2, and the third 3.19, just under the limit.
    shown.stickers = {{1, 0, 3.1f}, {2, 0, 1.0f}, {3, 0, 2.99f}};
    AgeStickerShows(shown.stickers, 0.2f);
    // The last show took the first one's place and was aged there.
    ASSERT_EQ(shown.stickers.size(), 2u);
    EXPECT_EQ(shown.stickers[0].slot, 3) << "3.19 s is still shown";
    EXPECT_FLOAT_EQ(shown.stickers[0].age, 3.19f);
    EXPECT_EQ(shown.stickers[1].slot, 2);
    EXPECT_FLOAT_EQ(shown.stickers[1].age, 1.2f);
    // Slot 3 now reaches 3.24 and leaves, while slot 2, at 1.25, stays.
    AgeStickerShows(shown.stickers, 0.05f);
    EXPECT_EQ(shown.stickers.size(), 1u);
}

}  // namespace
