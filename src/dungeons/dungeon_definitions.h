#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/json_value.h"
#include "worldgen/structure_definitions.h"

// The dungeon files of "mods/dungeons/": one JSON object per file defines one kind of
// dungeon. Problems are Spanish lines beginning with "mods/dungeons/" and the file name.

inline constexpr std::uint64_t kDungeonFileCapBytes = 262144;
// The levels a dungeon file may give; another level refuses the file.
inline constexpr std::int32_t kLeastDungeonLevel = 1;
inline constexpr std::int32_t kMostDungeonLevel = 500;

// Parses one dungeon file; false with one problem text in `error`.
bool ParseDungeonDefinition(std::string_view text, DungeonDefinition& out, std::string& error);

// Reads one entry of a `theme` object: a missing, non-string or empty entry takes the
// fallback; a name that is no block fails with "theme.<key>: bloque desconocido '<name>'".
bool ParseBlockTheme(const data::JsonValue& theme, std::string_view key, BlockId fallback, BlockId& out,
                     std::string& error);

// Replaces `out` with every valid definition of <dataFolder>/dungeons, ordered by id
// (definitions sharing an id keep the order of their file names), and appends one
// problem line per rejected file, in file-name order.
void LoadDungeonDefinitions(std::vector<DungeonDefinition>& out, const std::string& dataFolder,
                            std::vector<std::string>& problems);
