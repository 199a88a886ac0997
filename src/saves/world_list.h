#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "saves/world_info.h"

// The worlds of the saves folder, one row per folder that holds a world.json.

inline constexpr std::uint8_t kWorldOpenable = 1;
inline constexpr std::uint8_t kWorldNotOpenable = 2;

struct WorldListEntry {
    std::string folder;      // full path of the world folder
    std::string folderName;  // its last component
    std::uint8_t state = kWorldNotOpenable;
    WorldInfo info;          // as read; defaults when world.json was refused
    std::string message;     // why it cannot be opened, else empty
};

// The worlds of `savesFolder`: openable ones first, each group by lastSaved,
// newest first. A generator version of 0 skips the version check (the main
// menu's count); the worlds screen passes the current version.
std::vector<WorldListEntry> ListWorlds(const std::string& savesFolder, std::int32_t currentGeneratorVersion);

// True for the generator versions this game opens (23 is migrated on opening).
bool IsSupportedGeneratorVersion(std::int32_t version);
