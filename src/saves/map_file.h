#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "saves/world_map.h"

// The map on disk: a base file ("VOMP", version 1, column and marker counts, the
// columns as runs of equal samples, the markers, an FNV-1a 32 checksum) and beside it
// a journal, the base path followed by ".cambios", of appended records: a uint32
// length and a whole map image of the columns changed since the save before and of
// every marker. Loading replays the records over the base file in order.

inline constexpr std::uint64_t kMapFileCapBytes = 2147483648ull;
inline constexpr std::uint64_t kEmptyMapFileBytes = 20;

// The journal's path for a base file's path.
std::string MapJournalPath(const std::string& basePath);

void AppendU32(std::vector<std::uint8_t>& out, std::uint32_t value);

// The image of the given columns (every column when keys is null) and of all markers.
void WriteMapFile(const WorldMap& map, const MapColumnKeys* keys, std::vector<std::uint8_t>& out);

// Reads one image; the map changes only on success. Without merge the map's columns
// become the file's, with merge the file's columns overwrite or join them; the markers
// are always replaced. The map's dirty, changed and size fields are left alone.
bool ReadMapFile(WorldMap& map, const std::vector<std::uint8_t>& bytes, std::string& error, bool merge);

// Loads the base file and replays its journal. A damaged or unreadable base file or journal
// is moved aside under ".damaged-" and its time stamp (a line in the log names it); false
// leaves an empty map that the next save writes whole.
bool LoadWorldMap(WorldMap& map, const std::string& path, std::string& error);

// Appends the changed columns to the journal, or writes the base file whole (no base
// yet, a full write due, or with allowFold a journal past half the base file's size),
// deleting the journal after it. The delete is queued behind the write, and the disk
// writer keeps the journal when that write fails.
bool SaveWorldMap(WorldMap& map, const std::string& path, std::string& error, bool allowFold);
