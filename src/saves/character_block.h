// The character block that ends the world snapshot a host keeping characters sends to a
// joining player: the character file's bytes, their length (u32 little-endian) and "VPJS".
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

inline constexpr char kCharacterBlockMagic[] = "VPJS";
inline constexpr std::size_t kCharacterBlockTailBytes = 8;  // the length and the magic
// The member of a new hero's grant that says the host set the kept copy aside as unreadable.
inline constexpr char kSetAsideCopyMember[] = "apartada";

// Appends the character bytes, their length and the magic.
void AppendCharacterBlock(std::vector<std::uint8_t>& snapshot, std::span<const std::uint8_t> character);

// The character bytes of a buffer that ends in a character block, and the length of what
// comes before them; nothing when the buffer has no whole block.
struct CharacterBlockView {
    std::span<const std::uint8_t> character;
    std::size_t snapshotBytes = 0;
};
std::optional<CharacterBlockView> FindCharacterBlock(std::span<const std::uint8_t> buffer);
