#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_value.h"
#include "core/vector_math.h"
#include "world/placed_furniture.h"

// What the files of a world folder share: their paths, the world folder's creation,
// setting a damaged file aside with its problem line, and the block positions they hold.

// Results of the side files' loaders.
inline constexpr std::uint8_t kSideFileNone = 0;
inline constexpr std::uint8_t kSideFileLoaded = 1;
inline constexpr std::uint8_t kSideFileFailed = 2;

// The farthest block positions the furniture and crops files hold; all stay inside a BlockPosKey.
inline constexpr double kMaxSavedBlockXZ = 8000000.0;
inline constexpr double kMinSavedBlockY = -32768.0;
inline constexpr double kMaxSavedBlockY = 32767.0;

// The world folder joined with a file name.
std::string WorldFilePath(const std::string& worldFolder, std::string_view name);

// Creates the world folder and its parents; false with "no se pudo crear " + folder.
bool CreateWorldFolder(const std::string& worldFolder, std::string& error);

// True when something is at the path: a file, or a folder where a file should be.
bool WorldFileThere(const std::string& path);

// Moves a file that could not be loaded, or a folder in its place, to its ".damaged-"
// name and adds where it went to `line`, the file's one problem line: "; apartado como "
// and the new path, or "; no se pudo apartar y no se escribirá encima". True when the
// file's own name is free for a save afterwards.
bool SetDamagedWorldFileAside(const std::string& path, std::string& line);

// Parses a side file's text into an object; false with `source`, ": " and the reader's
// message (or "se esperaba un objeto") in `error`.
bool ParseWorldFileText(const std::string& text, const std::string& source, data::JsonValue& document,
                        std::string& error);

// Reads and parses a side file under `capBytes`; false with "<path>: no se pudo leer" or
// the parse error in `error`, and then the file is set aside as damaged (said in `error`).
bool ReadWorldFileOrSetAside(const std::string& path, std::uint64_t capBytes, data::JsonValue& document,
                             std::string& error);

// `x`, `y` and `z` of an object as whole numbers in the saved block ranges; false
// (outputs untouched) when one is missing, not whole or out of range.
bool ReadSavedBlockPosition(const data::JsonValue& object, std::int32_t& x, std::int32_t& y, std::int32_t& z);

// The position a BlockPosKey packs, x and z sign-extended from 24 bits.
Vector3i DecodeBlockPosKey(BlockPosKey key);
