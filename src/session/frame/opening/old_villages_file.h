#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// aldeas_viejas.bin in the world folder: the cells of villages, dungeons and
// colossal structures that keep the state they had under an older generator,
// and marker keys for the compatibility passes already run. Little-endian:
// "VOAV", a 32-bit count N, then N sorted 64-bit keys.

inline constexpr char kOldVillagesFileName[] = "aldeas_viejas.bin";
inline constexpr std::uint64_t kOldVillagesReadCapBytes = 64ull * 1024 * 1024;

// Marker keys: all bytes 0 but the top byte (and, for later catalogue versions, the low byte).
inline constexpr std::uint64_t kDungeonPassMarker = 0x5Bull << 56;
inline constexpr std::uint64_t kColossalTidyMarker = 0x5Full << 56;
inline constexpr std::uint64_t kColossalCatalogueEarlyMarker = 0x5Eull << 56;  // versions 0 and 1
constexpr std::uint64_t ColossalCatalogueMarker(std::uint8_t version)
{
    return version <= 1 ? kColossalCatalogueEarlyMarker : (0x7Full << 56) | version;
}

// How the file was found when the world opened.
enum class OldVillagesState : std::uint8_t {
    Loaded,     // valid; its keys were taken
    Missing,    // no file
    SetAside,   // unusable; moved to its damaged name, so a new one may be written
    Stuck,      // unusable and could not be moved: it is not written over this session
};

// The keys of a valid file, else false (shorter than 8 bytes, another magic,
// or shorter than 8 + 8 × N).
bool ParseOldVillageKeys(std::span<const std::uint8_t> bytes, std::vector<std::uint64_t>& keys);
// The file's bytes for a sorted, unique key list.
std::vector<std::uint8_t> OldVillagesFileBytes(std::span<const std::uint64_t> keys);
// Sorts the list and drops repeated keys.
void SortUniqueKeys(std::vector<std::uint64_t>& keys);

// Reads the world's file. One that is there but unusable is moved aside under
// its damaged name first, with a problem line, so rebuilding the list never
// writes over it.
OldVillagesState LoadOldVillages(const std::string& worldFolder, std::vector<std::uint64_t>& keys,
                                 std::vector<std::string>& problems);

// Writes the sorted list atomically; false with the error text.
bool SaveOldVillages(const std::string& worldFolder, std::span<const std::uint64_t> keys, std::string& error);
