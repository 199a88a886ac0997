// The fingerprint of the data folder: two instances compare their game content
// with it and, when it differs, name the top-level folders that differ.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace data {

struct ModsPrintEntry {
    std::string name;        // the folder's name in ASCII lower case; empty for the loose files
    std::uint64_t hash = 0;  // FNV-1a 64 over the records of the entry's files
    std::uint32_t files = 0;
    bool media = false;      // models, audio, lang, stickers or skins
};

struct ModsPrint {
    std::uint64_t contentHash = 0;  // over the entries that are not media folders
    std::uint64_t mediaHash = 0;    // over the media folders
    std::int32_t totalFiles = 0;
    std::vector<ModsPrintEntry> entries;  // sorted by name, the loose files first
};

// One file met during the walk.
struct ContentFile {
    std::string relativePath;  // lower case, '/' between folders, below its top-level folder
    std::string fullPath;
};

// One row of the short summary a host announces.
struct ModsSummaryRow {
    std::string label;  // at most 15 bytes
    std::uint32_t hash = 0;
};

inline constexpr std::size_t kModsSummaryMaxRows = 40;
inline constexpr std::size_t kModsSummaryMaxLabelBytes = 15;

ModsPrint ComputeModsPrint(const std::string& dataFolder);
// Appends every content file below `folder` (recursively, hidden folders skipped).
void CollectContentFiles(const std::string& folder, const std::string& prefix, std::vector<ContentFile>& files);
// Names (in lower case) that never count: system litter and editor leftovers.
bool IsIgnoredContentFile(const std::string& lowerName);
// Feeds one file's record (relative path, length and contents) into a running FNV-1a 64 hash.
void HashContentFile(std::uint64_t& hash, const ContentFile& file);

// The LAN identity lists the packs with it.
std::vector<ModsSummaryRow> BuildModsSummary(const ModsPrint& print);
// The names of the rows that differ between this fingerprint and another instance's rows.
// The join screen names the differing packs with it.
std::vector<std::string> DiffModsSummary(const ModsPrint& print, const std::vector<ModsSummaryRow>& other);
// "a", "a y b", "a, b y c", "a, b, c y 2 más".
// The join screen names the differing packs with it.
std::string JoinNames(const std::vector<std::string>& names);

}  // namespace data
