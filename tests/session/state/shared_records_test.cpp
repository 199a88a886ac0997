/*
 * Checks the packed red, green and blue colour that UpgradeGlowColour gives for a level and a
 * time: fixed bands up to level 15, then a cycle that depends on the time.
 */
#include "session/state/shared_records.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(UpgradeGlowColour, ColoursByLevel)
{
    const struct {
        int level;
        std::uint32_t colour;
    } cases[] = {
        {0, 0}, {6, 0}, {7, 0xFFD700}, {8, 0xFFD700}, {9, 0x00E5FF}, {10, 0x00E5FF}, {11, 0xBF00FF},
        {12, 0xBF00FF}, {13, 0xFF3300}, {14, 0xFF3300}, {15, 0xFFF0AA},
    };
    for (const auto& c : cases) {
        // Three unrelated times must agree, so these levels may not depend on the clock.
        for (float seconds : {0.0f, 0.37f, 5.0f}) {
            EXPECT_EQ(UpgradeGlowColour(static_cast<std::uint8_t>(c.level), seconds), c.colour)
                << c.level << " at " << seconds;
        }
    }
}

TEST(UpgradeGlowColour, FromSixteenARainbowThatRepeatsEveryTwoThirdsOfASecond)
{
    for (int level : {16, 20, 255}) {
        const auto colour = [level](float t) { return UpgradeGlowColour(static_cast<std::uint8_t>(level), t); };
        // At the start of a turn: red and green half lit and blue from sin(4.188).
        EXPECT_EQ(colour(0.0f), 0x7FED11u) << level;
        EXPECT_NE(colour(0.1f), colour(0.0f)) << level;
        EXPECT_NE(colour(0.3f), colour(0.1f)) << level;
        for (float t : {0.1f, 0.25f, 0.5f}) {
            const std::uint32_t now = colour(t);
            const std::uint32_t later = colour(t + 2.0f / 3.0f);
            // Channels are compared one by one, because a difference of 1 in red is 65536 in the
            // packed number. For example, 0x7FED11 splits into 0x11, 0xED and 0x7F.
            for (int shift : {0, 8, 16}) {
                const int a = static_cast<int>((now >> shift) & 0xFF);
                const int b = static_cast<int>((later >> shift) & 0xFF);
                EXPECT_LE(std::abs(a - b), 1) << level << " at " << t;  // float rounding of the time
            }
        }
    }
}

}  // namespace
