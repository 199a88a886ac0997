/*
 * Frames a run of bytes with a trailer at the end of a buffer and finds it again by reading
 * backwards from the end, so the data before it needs no length of its own.
 */
#include "saves/character_block.h"

#include <cstring>

namespace {

constexpr std::size_t kMagicBytes = 4;

}  // namespace

void AppendCharacterBlock(std::vector<std::uint8_t>& snapshot, std::span<const std::uint8_t> character)
{
    snapshot.insert(snapshot.end(), character.begin(), character.end());
    const auto length = static_cast<std::uint32_t>(character.size());
    for (int i = 0; i < 4; ++i)
        snapshot.push_back(static_cast<std::uint8_t>((length >> (8 * i)) & 0xFFu));
    snapshot.insert(snapshot.end(), kCharacterBlockMagic, kCharacterBlockMagic + kMagicBytes);
}

std::optional<CharacterBlockView> FindCharacterBlock(std::span<const std::uint8_t> buffer)
{
    if (buffer.size() < kCharacterBlockTailBytes) return std::nullopt;
    const std::size_t tail = buffer.size() - kCharacterBlockTailBytes;
    if (std::memcmp(buffer.data() + tail + 4, kCharacterBlockMagic, kMagicBytes) != 0) return std::nullopt;
    std::uint32_t length = 0;
    // Highest byte first: tail bytes 2C 01 00 00 give 0x12C, which is 300.
    for (int i = 3; i >= 0; --i)
        length = (length << 8) | buffer[tail + static_cast<std::size_t>(i)];
    // `tail` is what lies before the trailer; a larger length would make `start` wrap around.
    if (length > tail) return std::nullopt;
    const std::size_t start = tail - length;
    return CharacterBlockView{buffer.subspan(start, length), start};
}
