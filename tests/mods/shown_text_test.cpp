// What a pack's or an archive's own text looks like once the player reads it: one line of
// valid UTF-8, whatever bytes were in the file, and never longer than the line it is given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mods/shown_text.h"

namespace {

struct Utf8Case {
    const char* label;
    std::string text;
    bool valid;
};

TEST(ShownText, OnlyWellFormedUtf8IsValid)
{
    const std::vector<Utf8Case> cases = {
        {"plain and accented text", "Añadido «Pack» ü €", true},
        {"a four-byte character", "\xF0\x9F\x8E\xAE", true},
        {"bytes that are no UTF-8 at all", "\xff\xfe", false},
        {"an overlong dot", "\xc0\xae", false},
        {"a character cut short", "pack\xC3", false},
        {"a surrogate spelled in UTF-8", "\xED\xA0\x80", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
    };
    for (const Utf8Case& row : cases)
        EXPECT_EQ(mods::IsValidUtf8(row.text), row.valid) << row.label;
}

struct ShownCase {
    const char* label;
    std::string text;
    std::size_t maxBytes;
    std::string shown;
};

TEST(ShownText, ControlCharactersAndBrokenBytesAreReplacedAndLongTextIsCut)
{
    const std::vector<ShownCase> cases = {
        {"a name as it is", "Mi Pack", 20, "Mi Pack"},
        {"tabs, line breaks, escapes and C1 controls become spaces", "Mi\tPack\r\n\x1b[31m\xC2\x85!", 40,
         "Mi Pack   [31m !"},
        {"broken bytes become U+FFFD", "a\xff" "b", 20, "a\xEF\xBF\xBD" "b"},
        {"cut with a mark within the limit", "abcdefghij", 8, "abcde…"},
        {"never in the middle of a character", "ññññ", 7, "ññ…"},
    };
    for (const ShownCase& row : cases) {
        SCOPED_TRACE(row.label);
        const std::string shown = mods::ShownText(row.text, row.maxBytes);
        EXPECT_EQ(shown, row.shown);
        EXPECT_LE(shown.size(), row.maxBytes);
        EXPECT_TRUE(mods::IsValidUtf8(shown));
    }
}

}  // namespace
