/*
 * Pins the bit layouts of 64-bit list keys, the count of closed gates in a mask, and the spelling
 * rule for lowercase ids.
 */
#include "core/list_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ListKeys, TagsAndLegacyForms)
{
    // The whole signed number picks the case before the low byte is used: -7 has the low byte 0xF9
    // yet gives the same marker as 0 and 1.
    EXPECT_EQ(ColossalVersionMarker(0), 0x5E00000000000000ull);
    EXPECT_EQ(ColossalVersionMarker(1), 0x5E00000000000000ull);
    EXPECT_EQ(ColossalVersionMarker(2), 0x7F00000000000002ull);
    EXPECT_EQ(ColossalVersionMarker(258), 0x7F00000000000002ull);  // only the low byte
    EXPECT_EQ(ColossalVersionMarker(-7), 0x5E00000000000000ull);

    EXPECT_EQ(TagColossalRegionKey(0x123ull), 0x4000000000000123ull);
    // Only keys whose top five bits read 00001 pass; 0x18 also sets bit 60, and 0x07 lacks bit 59.
    EXPECT_TRUE(IsKindOneKey(0x0800000000000000ull));
    EXPECT_TRUE(IsKindOneKey(0x0FFFFFFFFFFFFFFFull));
    EXPECT_FALSE(IsKindOneKey(0x1800000000000000ull));
    EXPECT_FALSE(IsKindOneKey(0x07FFFFFFFFFFFFFFull));

    // The legacy form sets the top four bits. Going back clears them only when all four are set,
    // so 0xE is left alone; bit 59 lies below them and survives the round trip.
    EXPECT_EQ(ToLegacyKey(0x0800000000000100ull), 0xF800000000000100ull);
    EXPECT_EQ(FromLegacyKey(0xF000000000000123ull), 0x123ull);
    EXPECT_EQ(FromLegacyKey(0xE000000000000123ull), 0xE000000000000123ull);
    EXPECT_EQ(FromLegacyKey(ToLegacyKey(0x0800000000000100ull)), 0x0800000000000100ull);
}

TEST(ListKeys, ClosedGatesCountTheThreeLowBits)
{
    EXPECT_EQ(CountClosedGates(0xFFu), 3);
    EXPECT_EQ(CountClosedGates(0x08u), 0);
    EXPECT_EQ(CountClosedGates(0x05u), 2);
    EXPECT_EQ(CountClosedGates(0u), 0);
}

TEST(ListKeys, LowercaseIds)
{
    struct Case {
        std::string text;
        bool ok;
    };
    // Accepted ids have 1 to 32 characters from a to z and underscore, with both length limits
    // tested from each side.
    const Case cases[] = {
        {"lobo_gris", true},      {"a", true},
        {std::string(32, 'z'), true},
        {"", false},              {std::string(33, 'a'), false},
        {"lobo2", false},         {"Lobo", false},
        {"lobo gris", false},     {"ni\xC3\xB1o", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsLowercaseId(c.text), c.ok) << c.text;
}

}  // namespace
