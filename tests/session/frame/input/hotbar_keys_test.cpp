#include "session/frame/input/hotbar_keys.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(HotbarKeys, ASlotKeyTakesItsSlotElseTheWheelStepsRoundTheNine)
{
    struct Case {
        std::uint32_t current;
        std::int32_t pressed;
        float wheel;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {4, 0, 0.0f, 0},           // key 1
        {0, 8, 3.0f, 8},           // a key wins over the wheel
        {4, -1, 0.0f, 4},          // nothing pressed
        {4, -1, -1.0f, 5},         // down a notch: the next slot
        {4, -1, 1.0f, 3},          // up a notch: the one before
        {8, -1, -1.0f, 0},         // past the last wraps to the first
        {0, -1, 1.0f, 8},          // before the first wraps to the last
        {2, -1, 20.0f, 0},         // many notches at once
        {3, 9, 0.0f, 3},           // no such slot key
        {3, -1, NAN, 3},           // a wheel that is not a number
        {40, -1, 0.0f, 4},         // a stored slot past the hotbar comes back on it
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextHotbarSlot(c.current, c.pressed, c.wheel), c.expected)
            << c.current << " " << c.pressed << " " << c.wheel;
}

}  // namespace
