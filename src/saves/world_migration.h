#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "saves/world_info.h"

// Migration of a world of generator version 23 (no levels below y = 0): a
// complete, verified backup of its region files and world.json, then the
// generator version in world.json changes from 23 to 124 and nothing else.
// The region files stay; their reader moves old edits up by 448 levels.

inline constexpr int kMigrationDone = 0;
inline constexpr int kMigrationCancelled = 1;
inline constexpr int kMigrationFailed = 2;

// Called before each copied file with (done, total) and once at the end with
// (total, total); false cancels the copy.
using MigrationProgress = std::function<bool(unsigned done, unsigned total)>;

// 0 migrated (info's generatorVersion becomes 124), 1 cancelled, 2 failed (error set).
int MigrateWorld024(const std::string& worldFolder, WorldInfo& info, const MigrationProgress& progress,
                    std::string& error);

// True when `folder` holds, for every file, one of the same name and size.
bool VerifyCopiedFiles(const std::vector<std::string>& files, const std::string& folder);

// Replaces the one generatorVersion value 23 in world.json's text with 124,
// leaving every other byte; false when the key is missing, repeated or not 23.
bool RewriteGeneratorVersion(std::string& text);
