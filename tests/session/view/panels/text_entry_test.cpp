// Typing into the chat line and the naming entry: whole UTF-8 characters only, within
// the byte limit, surrogate pairs joined and lone surrogates dropped.
#include "session/view/panels/text_entry.h"

#include <gtest/gtest.h>

#include "session/state/panels/session_menus.h"

namespace {

TEST(TextEntry, ChatTypingKeepsWholeCharactersWithinOneHundredTwentyBytes)
{
    // One line at the limit and one a byte below it, so that a two-byte character fails where a
    // one-byte character fits.
    const std::string full(120, 'a');
    const std::string almost(119, 'a');
    // Lone surrogates are built apart from the "b" that follows, because b is a hex digit and
    // would be read as part of a \x escape.
    const struct {
        const char* what;
        std::string before;
        std::u16string typed;
        std::string after;
    } cases[] = {
        {"the 121st byte is ignored", full, u"b", full},
        {"a two-byte character that does not fit is dropped", almost, u"ñ", almost},
        {"a one-byte character still fits after it", almost, u"ñb", almost + "b"},
        {"backspace removes a whole two-byte character", "añ", u"\b", "a"},
        {"backspace removes a whole four-byte character", "a\xF0\x9F\x98\x80", u"\b", "a"},
        {"backspace on an empty line does nothing", "", u"\b\b", ""},
        {"a character beyond the basic plane enters whole", "a", u"\U0001F600", "a\xF0\x9F\x98\x80"},
        {"a lone high surrogate is dropped", "a", std::u16string(1, u'\xD83D') + u"b", "ab"},
        {"a lone low surrogate is dropped", "a", std::u16string(1, u'\xDE00') + u"b", "ab"},
        {"a high surrogate at the end is dropped", "a", std::u16string(1, u'\xD83D'), "a"},
        {"controls are dropped", "a", u"\t\r\x1F", "a"},
    };
    for (const auto& c : cases) {
        std::string text = c.before;
        // With false as the last argument a return does not end the typing; it is dropped like
        // other controls, and the answer stays kNone.
        EXPECT_EQ(EditTypedText(text, c.typed, kChatTextMaxBytes, false), TypedKey::kNone) << c.what;
        EXPECT_EQ(text, c.after) << c.what;
    }
}

TEST(TextEntry, ANameStopsAtReturnAndKeepsWhatWasTypedBefore)
{
    std::string name;
    // With true the return ends the entry, and "tail" after it is ignored.
    EXPECT_EQ(EditTypedText(name, u"Rex\rtail", kNamingTextMaxBytes, true), TypedKey::kEnter);
    EXPECT_EQ(name, "Rex");
    std::string longName(39, 'x');
    // The accent needs two bytes, and 39 + 2 = 41 exceeds 40. The newline still counts as Enter.
    EXPECT_EQ(EditTypedText(longName, u"\u00e9\n", kNamingTextMaxBytes, true), TypedKey::kEnter);
    EXPECT_EQ(longName, std::string(39, 'x')) << "a two-byte character past 40 bytes is dropped";
}

}  // namespace
