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

}  // namespace
