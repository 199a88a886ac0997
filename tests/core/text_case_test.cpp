#include "core/text_case.h"

#include <gtest/gtest.h>

namespace {

TEST(LowerAscii, OnlyAsciiCapitalsChange)
{
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"", ""},
        {"Items/Sword.JSON", "items/sword.json"},
        {"@AZ[`az{", "@az[`az{"},
        // U+00C1 and U+00D1 keep their UTF-8 bytes, including the 0xC3 lead byte.
        {"\xC3\x81RBOL \xC3\x91U", "\xC3\x81rbol \xC3\x91u"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LowerAscii(c.in), c.out) << c.in;
}

}  // namespace
