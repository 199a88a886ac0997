// The heroes a dedicated server keeps for its players: reading the kept copy, storing an
// accepted upload over it with its save count raised, and the character block that ends the
// world snapshot a joining player receives.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "saves/character_block.h"

inline constexpr std::uint64_t kKeptCopyReadCapBytes = 8u * 1024u * 1024u;
inline constexpr char kServerSavesMember[] = "serverSaves";

// The kept copy of one player: none yet, its bytes, or a file that is there but cannot be
// read whole within the cap (which is never overwritten and never sent).
enum class KeptCopyState : std::uint8_t { Missing, Read, Unreadable };
KeptCopyState ReadKeptCharacterCopy(const std::string& path, std::vector<std::uint8_t>& bytes);

// The hero copy of `name` in `playersFolder`.
std::string KeptCopyPath(const std::string& playersFolder, const std::string& name);

// What a character new to the server receives: {"nuevo": true, "wallet": <copper>}.
std::string NewPlayerGrantText(std::uint64_t copper);

// What a player receives whose kept copy was set aside as unreadable: the grant with
// "apartada": true, so the player's game plays the copy it keeps of this server's hero
// (a game that does not know the member takes it as a new hero's grant).
std::string SetAsideCopyGrantText(std::uint64_t copper);

// True when the kept copy's bytes read as a JSON object, the least a hero file is.
bool KeptCopyReadsAsObject(std::span<const std::uint8_t> bytes);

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
