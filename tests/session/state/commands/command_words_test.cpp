/*
 * Checks the text helpers that the command and chat code build on: folding and comparing names,
 * splitting a line into words, removing control bytes, cutting chat text and reading coordinates.
 * The functions keep no state, so most tests are tables or single calls with an input and its
 * expected result.
 */
#include "session/state/commands/command_words.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandWords, FoldingAndNames)
{
    struct Case {
        const char* text;
        const char* folded;
    };
    const Case cases[] = {
        {"Teletransporté", "teletransporte"},
        {"ÁÉÍÓÚÑ áéíóúüñ", "aeioun aeiouun"},
        {"Über", "\xC3\x9c" "ber"},  // Ü is not among the folded letters
        {"TP", "tp"},
        {"ç", "ç"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToLowerAscii(c.text), c.folded) << c.text;
    EXPECT_EQ(NormalizeName("  Ána  "), "ana");
    EXPECT_TRUE(NameListContains({"Ána"}, "ANA"));
    // Both sides are trimmed and folded before they are compared. The whole name must match, so
    // "Ána" does not cover "Anabel", and an empty name matches nothing, not even an empty entry.
    EXPECT_TRUE(NameListContains({"bea", " ana "}, "Ána"));
    EXPECT_FALSE(NameListContains({"Ána"}, "Anabel"));
    EXPECT_FALSE(NameListContains({}, "Ana"));
    EXPECT_FALSE(NameListContains({""}, ""));
}

TEST(CommandWords, SplittingALine)
{
    // The slash is dropped, and runs of spaces give no empty words.
    EXPECT_EQ(SplitCommandWords("/ tp 1  2 3 "), (std::vector<std::string>{"tp", "1", "2", "3"}));
    EXPECT_EQ(SplitCommandWords("/dar\ttabla"), std::vector<std::string>{"dar\ttabla"});  // only spaces split
    EXPECT_TRUE(SplitCommandWords("/").empty());
    EXPECT_TRUE(SplitCommandWords("").empty());
    EXPECT_EQ(JoinArguments({"a", "b", "c"}), "a b c");
    EXPECT_EQ(JoinArguments({"a", "b", "c"}, 1), "b c");
}

TEST(CommandWords, ControlBytesAreRemoved)
{
    // Control bytes vanish without a space in their place, so a name containing a line break
    // cannot begin a new log line. The printable rest of an escape sequence, "[2J", stays.
    EXPECT_EQ(RemoveControlBytes("Ana\n[12:00:00] Comando: /op Bea\x1b[2J\x7f\tfin"), "Ana[12:00:00] Comando: /op Bea[2Jfin");
    // Bytes above 0x7F are kept, because accented letters are made of them in UTF-8.
    EXPECT_EQ(RemoveControlBytes("ñandú ok"), "ñandú ok");
}

TEST(CommandWords, AChatLineIsCleanedAndCut)
{
    EXPECT_EQ(CleanChatText(std::string(130, 'a')).size(), 120u);
    // A two-byte letter at bytes 119-120 goes whole.
    const std::string straddling = std::string(119, 'a') + "ñ" + std::string(10, 'b');
    // The limit of 120 bytes would split the letter, so the result is 119 bytes and not half a
    // character.
    const std::string cut = CleanChatText(straddling);
    EXPECT_EQ(cut.size(), 119u);
    EXPECT_EQ(cut, std::string(119, 'a'));
    // The two-byte letter ending at byte 120 stays.
    EXPECT_EQ(CleanChatText(std::string(118, 'a') + "ñ" + "zz").size(), 120u);
    // Control bytes go before the spaces are trimmed. In the other order the spaces around "\r\n"
    // could be left behind.
    EXPECT_EQ(CleanChatText("  hola\r\n  "), "hola");
    EXPECT_EQ(CleanChatText(" \x01 "), "");
}

TEST(CommandWords, RelativeCoordinatesTakeOnlyWholeFiniteNumbers)
{
    struct Case {
        const char* word;
        bool parsed;
        float value;
    };
    // The base is 10, so "~-2.5" gives 7.5, while a word without the tilde is absolute. The whole
    // word must be one finite decimal number: "5m" has a rest, "1e39" exceeds a float, and "nan"
    // and "inf" are refused although common parsers take them.
    const Case cases[] = {
        {"~", true, 10.0f},     {"~-2.5", true, 7.5f}, {"~+3", true, 13.0f},  {"-3", true, -3.0f},
        {"1e2", true, 100.0f},  {"+4", true, 4.0f},    {"", false, 0.0f},     {"~x", false, 0.0f},
        {"5m", false, 0.0f},    {"nan", false, 0.0f},  {"~nan", false, 0.0f}, {"inf", false, 0.0f},
        {"-infinity", false, 0.0f}, {"1e39", false, 0.0f}, {"~~", false, 0.0f}, {" 5", false, 0.0f},
        {"0x10", false, 0.0f},  {"+", false, 0.0f},
    };
    for (const Case& c : cases) {
        // A value no row produces, so that a write on refusal would show.
        float value = -99.0f;
        EXPECT_EQ(ParseRelativeCoordinate(c.word, 10.0f, value), c.parsed) << c.word;
        EXPECT_EQ(value, c.parsed ? c.value : -99.0f) << c.word << ": a refused word leaves the value";
    }
}

}  // namespace
