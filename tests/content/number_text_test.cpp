/*
 * Pins down the edge cases of turning JSON numbers into 32-bit integers, range tests and text.
 */
#include "content/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(NumberText, ClampsToThe32BitRangeBeforeTruncating)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();
    struct Case {
        double number;
        std::int32_t whole;
    };
    // Clamping comes first because casting a double outside the target range is undefined in C++.
    // 2147483648 is one above the highest value and clamps to it; NaN gives the lowest.
    const Case cases[] = {
        {0.0, 0},         {1.9, 1},          {-1.9, -1},         {2147483647.0, kHighest}, {2147483648.0, kHighest},
        {1e300, kHighest}, {kInfinity, kHighest}, {-2147483648.0, kLowest}, {-1e300, kLowest}, {-kInfinity, kLowest},
        {std::nan(""), kLowest},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClampToInt32(c.number), c.whole) << c.number;
    }
}

TEST(NumberText, RangeTestsRefuseNaNAndOtherKinds)
{
    EXPECT_TRUE(IsWithin(1.0, 1.0, 2.0));
    EXPECT_TRUE(IsWithin(2.0, 1.0, 2.0));
    EXPECT_FALSE(IsWithin(std::nan(""), -1e308, 1e308));
    EXPECT_FALSE(IsWithin(std::numeric_limits<double>::infinity(), 0.0, 1e308));

    data::JsonValue value;
    value.kind = data::kJsonString;
    value.number = 1.5;
    // 1.5 lies inside the range, so it is the string kind alone that refuses it.
    EXPECT_FALSE(IsNumberWithin(value, 0.0, 2.0));
    value.kind = data::kJsonNumber;
    EXPECT_TRUE(IsNumberWithin(value, 0.0, 2.0));
}

// FormatGeneral keeps six significant digits, which hides the float error in 0.3f and turns
// 1000000 into 1e+06. FormatWhole rounds halves to the even neighbour: 0.5 gives 0 and 1.5 gives
// 2.
TEST(NumberText, FormatsAsPrintfDoesInTheCLocale)
{
    EXPECT_EQ(FormatGeneral(100000), "100000");
    EXPECT_EQ(FormatGeneral(1000000), "1e+06");
    EXPECT_EQ(FormatGeneral(0.95), "0.95");
    EXPECT_EQ(FormatGeneral(-0.9), "-0.9");
    EXPECT_EQ(FormatGeneral(3600), "3600");
    EXPECT_EQ(FormatGeneral(static_cast<double>(0.3f)), "0.3");
    EXPECT_EQ(FormatWhole(25.0), "25");
    EXPECT_EQ(FormatWhole(69.99999), "70");
    EXPECT_EQ(FormatWhole(0.5), "0");
    EXPECT_EQ(FormatWhole(1.5), "2");
}

}  // namespace
