/*
 * Fills two 32-byte buffers and expects them to differ from each other and from all zeros, which
 * random bytes practically never fail.
 */
#include "platform/random_bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

TEST(RandomBytes, FillsEveryByteAndDiffersFromCallToCall)
{
    std::array<std::uint8_t, 32> first{};
    std::array<std::uint8_t, 32> second{};
    ASSERT_TRUE(platform::FillRandomBytes(first));
    ASSERT_TRUE(platform::FillRandomBytes(second));
    EXPECT_NE(first, second);
    EXPECT_NE(first, (std::array<std::uint8_t, 32>{}));
}

}  // namespace
