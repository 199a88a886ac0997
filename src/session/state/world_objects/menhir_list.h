#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The world's travel menhirs and their file menhirs.bin in the world folder.

inline constexpr char kMenhirsFileName[] = "menhirs.bin";
inline constexpr std::size_t kMenhirNameBytes = 31;
inline constexpr std::size_t kMenhirOwnerBytes = 23;
inline constexpr std::size_t kMenhirSharedNamesMax = 4096;

struct TravelMenhir {
    std::int32_t x = 0;  // the block of the menhir piece; two records never share one
    std::int32_t y = 0;
    std::int32_t z = 0;
    std::string name = "Menhir";
    std::string owner;  // empty for a menhir found in the world
    bool isPublic = false;
    std::vector<std::string> shared;  // who discovered it, in discovery order
};

// In the order the menhirs entered it (file order after a load).
using MenhirList = std::vector<TravelMenhir>;

// Empties the list and fills it from the file. True when the file is missing or read
// whole; false with the error text otherwise, keeping the records read before the fault.
bool LoadMenhirs(MenhirList& list, const std::string& path, std::string& error);

// The whole file's bytes: names and owners cut to 255 bytes, at most 4096 shared names.
std::vector<std::uint8_t> BuildMenhirsFile(const MenhirList& list);
// Writes the file in one piece (queued inside a deferred-writes scope); false with the writer's text.
bool SaveMenhirs(const MenhirList& list, const std::string& path, std::string& error);

// The first record at that position, or null.
TravelMenhir* FindMenhirAt(MenhirList& list, std::int32_t x, std::int32_t y, std::int32_t z);
// The record at that position unchanged, else a new one appended with the owner and
// name cut ("Menhir" for an empty name).
TravelMenhir& FindOrAddMenhir(MenhirList& list, std::int32_t x, std::int32_t y, std::int32_t z,
                              std::string_view owner, std::string_view name);
// The owner by exact bytes, or a player who discovered it; the public flag plays no part.
bool MenhirAllowsPlayer(const TravelMenhir& menhir, std::string_view player);
// The player may travel to it: it is public, or the player's own or discovered.
bool MenhirOpenToPlayer(const TravelMenhir& menhir, std::string_view player);
// The menhir listed at that cell is open to the player: such a menhir glows.
bool IsMenhirOpenAt(const MenhirList& list, std::int32_t x, std::int32_t y, std::int32_t z, std::string_view player);
// At most `limit` bytes, never ending inside a multi-byte character.
std::string CutUtf8(std::string_view text, std::size_t limit);

// The session's load of the world folder's file: a file that did not load adds its line
// to `problems` and is moved aside under its damaged name, so the next save does not
// write over it; false (with a line) when the move failed and the file must not be written.
bool LoadWorldMenhirs(const std::string& worldFolder, MenhirList& list, std::vector<std::string>& problems);
