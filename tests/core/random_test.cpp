/*
 * Fixes the exact output of the random generators and bit-mixing functions, so that a change in
 * any tested sequence shows up. Expected values are either literal numbers or come from
 * ReferenceStep, which repeats the XorShift32 step separately. StateBefore runs that step
 * backwards, which lets a test set a state whose next draw is a chosen extreme.
 */
#include "core/random.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// An independent reference of the generator step in 64-bit arithmetic, masked to 32 bits.
std::uint32_t ReferenceStep(std::uint64_t x)
{
    constexpr std::uint64_t kMask = 0xFFFFFFFFull;
    // The mask must come before the right shift, or bits pushed above 32 would slide back into the
    // result. From 1 the three lines give 8193, 8193 and 270369, the first value of the known
    // sequence.
    x = (x ^ (x << 13)) & kMask;
    x = (x ^ (x >> 17)) & kMask;
    x = (x ^ (x << 5)) & kMask;
    return static_cast<std::uint32_t>(x);
}

// Undoes one generator step, so a test can choose what Next returns.
std::uint32_t StateBefore(std::uint32_t next)
{
    // The lowest shift bits of y are already those of x, and each pass makes at least shift more
    // of them right, so 32 passes are enough for any shift from 1 up. undoRight works the same way
    // from the top bit down.
    auto undoLeft = [](std::uint32_t y, int shift) {
        std::uint32_t x = y;
        for (int i = 0; i < 32; ++i)
            x = y ^ (x << shift);
        return x;
    };
    auto undoRight = [](std::uint32_t y, int shift) {
        std::uint32_t x = y;
        for (int i = 0; i < 32; ++i)
            x = y ^ (x >> shift);
        return x;
    };
    // The shifts are undone in reverse order: 5, 17, then 13.
    return undoLeft(undoRight(undoLeft(next, 5), 17), 13);
}

TEST(XorShift32, SeedFoldsTheHalvesAndIsNeverZero)
{
    struct Case {
        std::uint64_t value;
        std::uint32_t state;
    };
    // The state is the XOR of both halves with the lowest bit set, so 42 gives 43 and equal halves
    // give 1. A zero state would stay zero at every step.
    const Case cases[] = {
        {0, 1},
        {0x0000000100000001ull, 1},
        {42, 43},
        {0x123456789ABCDEF0ull, 2290649225u},
        {0xFFFFFFFF00000000ull, 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        XorShift32 random;
        random.Seed(c.value);
        EXPECT_EQ(random.state, c.state) << std::hex << c.value;
    }
}

TEST(XorShift32, NextMatchesKnownSequenceAndReference)
{
    XorShift32 random;
    random.state = 1;
    const std::uint32_t expected[] = {270369u, 67634689u, 2647435461u, 307599695u, 2398689233u};
    for (std::uint32_t value : expected) {
        EXPECT_EQ(random.Next(), value);
        EXPECT_EQ(random.state, value);
    }

    random.Seed(0xC0FFEE1234ull);
    std::uint32_t reference = random.state;
    for (int i = 0; i < 1000; ++i) {
        reference = ReferenceStep(reference);
        ASSERT_EQ(random.Next(), reference) << i;
    }
}

TEST(XorShift32, RangeStaysInsideAndFollowsTheSequence)
{
    XorShift32 random;
    random.Seed(12345);
    // The first two draws leave 2 and 7 modulo 8, the width of 3 to 10, which gives 3 + 2 = 5 and
    // 3 + 7 = 10. Both ends can occur.
    const std::uint32_t expected[] = {5, 10, 3, 5, 6};
    for (std::uint32_t value : expected)
        EXPECT_EQ(random.Range(3, 10), value);

    random.state = 99;
    for (int i = 0; i < 500; ++i) {
        const std::uint32_t value = random.Range(7, 9);
        EXPECT_GE(value, 7u);
        EXPECT_LE(value, 9u);
    }
    EXPECT_EQ(random.Range(4, 4), 4u);
}

TEST(XorShift32, UnitReachesBothEnds)
{
    struct Case {
        std::uint32_t next;
        float unit;
    };
    // The top byte varies to show that it has no effect. Dividing by 16777215, not 2^24, is what
    // lets the result reach exactly 1.
    const Case cases[] = {
        {0xABFFFFFFu, 1.0f},  // low 24 bits all ones
        {0x5F000000u, 0.0f},  // low 24 bits all zeros
        {0x007FFFFFu, 8388607.0f / 16777215.0f},
    };
    for (const Case& c : cases) {
        XorShift32 random;
        random.state = StateBefore(c.next);
        ASSERT_EQ(ReferenceStep(random.state), c.next);
        EXPECT_EQ(random.Unit(), c.unit) << std::hex << c.next;
    }

    XorShift32 random;
    random.state = StateBefore(0x00FFFFFFu);
    EXPECT_EQ(random.Between(-2.0f, 6.0f), 6.0f);
    random.state = StateBefore(0x007FFFFFu);
    EXPECT_EQ(random.Between(2.0f, 4.0f), 8388607.0f / 16777215.0f * 2.0f + 2.0f);
}

TEST(HashCoordinates, KnownValues)
{
    struct Case {
        std::int32_t x, y, z;
        std::uint32_t seed;
        std::uint32_t hash;
    };
    // The rows with a single 1 show the effect of each input alone. HashUnit uses the low 16 bits:
    // 0x999B is 39323, and 39323 / 65535 is about 0.6.
    const Case cases[] = {
        {0, 0, 0, 0, 0u},
        {1, 0, 0, 0, 0x3C9A999Bu},
        {0, 1, 0, 0, 0xC062D376u},
        {0, 0, 1, 0, 0xD85BA626u},
        {0, 0, 0, 1, 0xBA688FF9u},
        {-1, -1, -1, 0xFFFFFFFFu, 0xCE4AC8F0u},
        {123, -456, 789, 1337, 0xBEDD16E5u},
        {INT32_MIN, INT32_MAX, 0, 0xDEADBEEFu, 0xD2EB3710u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HashCoordinates(c.x, c.y, c.z, c.seed), c.hash) << c.x << ' ' << c.y << ' ' << c.z << ' ' << c.seed;
        EXPECT_EQ(HashUnit(c.x, c.y, c.z, c.seed), static_cast<float>(c.hash & 0xFFFFu) / 65535.0f);
    }
    EXPECT_EQ(HashUnit(0, 0, 0, 0), 0.0f);
}

TEST(SessionRandom, StepsTheStateAndGivesItsTopBitsBelowOne)
{
    struct Case {
        std::uint32_t state;
        std::uint32_t next;
    };
    // The new state shifted right by 8 leaves 24 bits, which a float holds exactly. The largest
    // draw is therefore 16777215 / 16777216 and is not rounded up to 1.
    const Case cases[] = {
        {1, 270369u},
        {0, ReferenceStep(0x9E3779B9u)},  // a zero state starts from the fixed word
        {0x9E3779B9u, ReferenceStep(0x9E3779B9u)},
        {StateBefore(0xFFFFFFFFu), 0xFFFFFFFFu},
        {StateBefore(0x000000FFu), 0x000000FFu},
    };
    for (const Case& c : cases) {
        std::uint32_t state = c.state;
        const float u = DrawSessionRandom(state);
        EXPECT_EQ(state, c.next) << c.state;
        EXPECT_EQ(u, static_cast<float>(c.next >> 8) / 16777216.0f) << c.state;
        EXPECT_LT(u, 1.0f);
    }
    std::uint32_t state = StateBefore(0xFFFFFFFFu);
    EXPECT_EQ(DrawSessionRandom(state), 16777215.0f / 16777216.0f);
    state = StateBefore(0x000000FFu);
    EXPECT_EQ(DrawSessionRandom(state), 0.0f);
}

TEST(LinearCongruentialDraw, StepsTheStateAndGivesItsTopTwentyFourBitsBelowOne)
{
    LinearCongruentialDraw random{1};
    // 1015568748 >> 8 is 3967065, so the result comes from the state after the step, not from the
    // starting 1.
    EXPECT_EQ(random.Next(), 3967065.0f / 16777216.0f);
    EXPECT_EQ(random.state, 1015568748u);
    EXPECT_EQ(random.Next(), 6195333.0f / 16777216.0f);
    EXPECT_EQ(random.state, 1586005467u);
    // The step wraps around 2^32.
    LinearCongruentialDraw top{0xFFFFFFFFu};
    EXPECT_EQ(top.Next(), static_cast<float>(1012239698u >> 8) / 16777216.0f);
    EXPECT_EQ(top.state, 1012239698u);
}

TEST(MixBits32, KnownValues)
{
    struct Case {
        std::uint32_t in;
        std::uint32_t out;
    };
    const Case cases[] = {{0, 0}, {1, 1753845952u}, {0x9E3779B9u, 33350994u}, {0xFFFFFFFFu, 1734902346u}};
    for (const Case& c : cases)
        EXPECT_EQ(MixBits32(c.in), c.out) << c.in;
}

}  // namespace
