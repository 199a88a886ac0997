/*
 * Checks that a character's bytes appended behind a world snapshot can be found again from the
 * tail, and that a buffer without a whole block is refused. An empty character still makes a valid
 * block.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "saves/character_block.h"

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

TEST(CharacterBlock, RoundTripsAndRefusesWhatIsNoWholeBlock)
{
    const std::vector<std::uint8_t> world = {'V', 'O', 'W', 'T', 1, 2, 3};
    for (const std::string& character : {std::string(), std::string(R"({"nuevo": true, "wallet": 500})")}) {
        std::vector<std::uint8_t> buffer = world;
        AppendCharacterBlock(buffer, Bytes(character));
        ASSERT_EQ(buffer.size(), world.size() + character.size() + kCharacterBlockTailBytes);
        const auto block = FindCharacterBlock(buffer);
        ASSERT_TRUE(block.has_value());
        EXPECT_EQ(std::string(block->character.begin(), block->character.end()), character);
        EXPECT_EQ(block->snapshotBytes, world.size());
    }
    struct Case {
        std::vector<std::uint8_t> buffer;
        const char* why;
    };
    // The 7-byte row is one short of a tail. In the last row, length plus an 8-byte tail would
    // wrap to 7 in 32 bits and seem to fit, so the length has to be compared without wrapping.
    const Case refused[] = {
        {{0, 0, 0, 0, 'V', 'P', 'J'}, "shorter than the tail"},
        {{0, 0, 0, 0, 'V', 'P', 'J', 'X'}, "another magic"},
        {{9, 0, 0, 0, 'V', 'P', 'J', 'S'}, "a length past the start"},
        {{0xFF, 0xFF, 0xFF, 0xFF, 'V', 'P', 'J', 'S'}, "the largest length"},
    };
    for (const Case& c : refused) EXPECT_FALSE(FindCharacterBlock(c.buffer).has_value()) << c.why;
}
