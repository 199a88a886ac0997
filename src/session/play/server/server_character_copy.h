// The heroes a dedicated server keeps for its players: reading the kept copy, storing an
// accepted upload over it with its save count raised, and the character block that ends the
// world snapshot a joining player receives.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

inline constexpr std::uint64_t kKeptCopyReadCapBytes = 8u * 1024u * 1024u;
inline constexpr char kCharacterBlockMagic[] = "VPJS";
inline constexpr std::size_t kCharacterBlockTailBytes = 8;  // the length and the magic
inline constexpr char kServerSavesMember[] = "serverSaves";

// The kept copy of one player: none yet, its bytes, or a file that is there but cannot be
// read whole within the cap (which is never overwritten and never sent).
enum class KeptCopyState : std::uint8_t { Missing, Read, Unreadable };
KeptCopyState ReadKeptCharacterCopy(const std::string& path, std::vector<std::uint8_t>& bytes);

// The hero copy of `name` in `playersFolder`.
std::string KeptCopyPath(const std::string& playersFolder, const std::string& name);

// What a character new to the server receives: {"nuevo": true, "wallet": <copper>}.
std::string NewPlayerGrantText(std::uint64_t copper);

// Appends the character bytes, their length (u32 little-endian) and "VPJS".
void AppendCharacterBlock(std::vector<std::uint8_t>& snapshot, std::span<const std::uint8_t> character);
// The character bytes of a buffer that ends in a character block, and the length of what
// comes before them; nothing when the buffer has no whole block.
struct CharacterBlockView {
    std::span<const std::uint8_t> character;
    std::size_t snapshotBytes = 0;
};
std::optional<CharacterBlockView> FindCharacterBlock(std::span<const std::uint8_t> buffer);

// The kept copy's text made from an upload: `keptSaves` + 1 as the first and only top-level
// "serverSaves" (the upload's own ones go), edited as a JSON document, so a member of that
// name anywhere deeper is left alone; a correctly signed upload is signed again after the
// edit. False with the reason in `error` when the upload is no JSON object.
bool EditServerCopyText(std::span<const std::uint8_t> upload, double keptSaves, std::string& text, std::string& error);

// Writes the uploaded character text to `path` as the new kept copy: its "serverSaves" is
// the old copy's count (a whole number, at least 0; 0 without one) plus one, the first
// member of the top-level object (see EditServerCopyText). False with the reason in `error`
// when the upload is no JSON object, the old copy exists but cannot be read (it is kept),
// or the write fails.
bool StoreServerCharacterCopy(const std::string& path, std::span<const std::uint8_t> upload, std::string& error);
