#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "world/edit_lists.h"

// Region files: the edit lists of 16 x 16 columns in one file "regions/r.X.Z.bin".
//
// Version 3, little-endian, no padding:
//   "VNRG", version u32, region X i32, region Z i32, column count u32 (<= 256),
//   per column: cx i32, cz i32, edit count u32, then per edit index u32 and
//   block u16 (id in the first byte), and last an FNV-1a 32 of every byte before it.
// Versions 1 (4-byte edits: id in the low byte, index above) and 2 (6-byte edits)
// count y from 0 and are read with their indexes moved up by 448 levels.

inline constexpr std::uint32_t kRegionFileVersion = 3;
inline constexpr std::size_t kEmptyRegionFileBytes = 24;
inline constexpr std::int32_t kRegionEdgeColumns = 16;
inline constexpr std::uint32_t kRegionMaxColumns = 256;

// One column handed to SerializeRegion; the list must outlive the call.
struct RegionColumn {
    std::int32_t cx = 0;
    std::int32_t cz = 0;
    const EditList* edits = nullptr;
};

// What a process remembers between saves so unchanged regions are not written
// again: the fingerprint of the bytes last written to (or found at) each path,
// the disk writer's failure count last seen, and damaged files that could not
// be moved aside (never overwritten until they are). Owned by the program and
// used from the main thread only.
struct RegionSaveState {
    std::unordered_map<std::string, std::uint64_t> fingerprints;
    std::int32_t seenFailureCount = 0;
    std::set<std::string> notSetAside;
};

// The region of a column (floor division by 16).
inline std::int32_t RegionOfColumn(std::int32_t c) { return c >> 4; }

// The file bytes of version 3; the columns are sorted by cx, then cz.
std::vector<std::uint8_t> SerializeRegion(std::int32_t regionX, std::int32_t regionZ,
                                          std::vector<RegionColumn> columns);
// Every non-empty column of the region in `lists`; 24 bytes when there is none.
// The world snapshot sent to a joining player packs its regions with it.
std::vector<std::uint8_t> SerializeRegionFromEdits(std::int32_t regionX, std::int32_t regionZ,
                                                   const EditLists& lists);

// Checks the whole file, then replaces the edit lists of the columns it holds.
// False with the reason in `error` (and the lists untouched) for any fault.
// `ignored` counts edits of block values 250 and above, which are skipped.
bool ReadRegionFile(std::span<const std::uint8_t> bytes, std::int32_t regionX, std::int32_t regionZ,
                    EditLists& lists, std::string& error, std::uint32_t& ignored);

// Loads every region file of the world; damaged ones are set aside and named
// in `problems`, and never stop the others.
void LoadRegions(const std::string& worldFolder, EditLists& lists, std::vector<std::string>& problems,
                 RegionSaveState& state);

// The first step of a world save: writes the region files whose bytes changed
// (queued inside a deferred-writes scope). False with `error` set when the world
// awaits migration, the folder cannot be made or a write fails.
bool WriteChangedRegions(const std::string& worldFolder, std::int32_t generatorVersion, const EditLists& lists,
                         RegionSaveState& state, std::string& error);

// The fingerprint of a region's bytes, as the save state keeps it.
std::uint64_t RegionFingerprint(std::span<const std::uint8_t> bytes);
