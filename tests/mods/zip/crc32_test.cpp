/*
 * Checks mods::Crc32 against published check values, then against a bit-by-bit reference over many
 * slices of one buffer, so that a fault in the faster folding shows up as a mismatch.
 */
#include "mods/zip/crc32.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Crc32, KnownValues)
{
    EXPECT_EQ(mods::Crc32(""), 0u);
    EXPECT_EQ(mods::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(mods::Crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
    // One zero byte must not give the 0 of empty input.
    EXPECT_EQ(mods::Crc32(std::string(1, '\0')), 0xD202EF8Du);
}

// Eight bytes are folded in per step: every length and alignment must give what one byte at
// a time gives.
TEST(Crc32, EveryLengthAndAlignmentMatchesTheBytewiseChecksum)
{
    std::string bytes;
    // 37 is odd, so the 80 bytes all differ and a swapped or skipped one changes the input.
    for (int i = 0; i < 80; ++i)
        bytes.push_back(static_cast<char>(i * 37 + 11));
    auto bytewise = [](std::string_view text) {
        std::uint32_t crc = 0xFFFFFFFFu;
        for (char c : text) {
            crc ^= static_cast<std::uint8_t>(c);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 1u) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
        }
        return crc ^ 0xFFFFFFFFu;
    };
    // Starts 0 to 7 cover each offset within an eight-byte step.
    for (std::size_t start = 0; start < 8; ++start)
        for (std::size_t length = 0; start + length <= bytes.size(); ++length) {
            const std::string_view piece = std::string_view(bytes).substr(start, length);
            ASSERT_EQ(mods::Crc32(piece), bytewise(piece)) << start << " " << length;
        }
}

}  // namespace
