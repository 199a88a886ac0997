#include "core/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextEncoding, DroppingTheLastCharacterTakesAllOfItsBytes)
{
    struct Case {
        std::string text;
        std::string left;
    };
    const Case cases[] = {
        {"", ""},
        {"a", ""},
        {"ab", "a"},
        {"añ", "a"},  // two bytes
        {"a€", "a"},  // three bytes
        {"a\xF0\x9F\x8C\xB2", "a"},  // four bytes
        {"\x80\x80", ""},  // only continuation bytes: all of them go
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        DropLastUtf8Character(text);
        EXPECT_EQ(text, c.left) << c.text;
    }
}

TEST(TextEncoding, ValidUtf8KeepsEveryGoodSequenceAndMendsTheBrokenOnes)
{
    struct Case {
        std::string text;
        std::string valid;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"añ€\xF0\x9F\x8C\xB2", "añ€\xF0\x9F\x8C\xB2"},
        {"\xEF\xBF\xBD", "\xEF\xBF\xBD"},                      // a real U+FFFD stays one
        {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},                    // a byte no sequence starts with
        {"\xE9t\xE9", "\xEF\xBF\xBDt\xEF\xBF\xBD"},            // Latin-1 text
        {"\xE2\x82", "\xEF\xBF\xBD"},                          // cut inside a character
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},              // an overlong slash
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a lone surrogate
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) EXPECT_EQ(ValidUtf8(c.text), c.valid) << c.text;
}

}  // namespace

