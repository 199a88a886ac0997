// crops.json of a world folder: one entry per planted crop block with its growth
// in minutes and its wall-clock time stamp. Growth itself belongs to the gameplay code.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "saves/world_file_support.h"
#include "world/placed_furniture.h"

namespace game {
struct CropBook;
}

inline constexpr const char* kCropsFileName = "crops.json";
inline constexpr unsigned kCropsFormatVersion = 1;
// The source of the host's crops in messages when a snapshot is applied.
inline constexpr const char* kHostCropsSource = "cultivos del anfitrión";

// The crop index of a saved crop id, negative when no crop has it; the session binds
// CropIndexOf to its crop book.
using CropIndexLookup = std::function<std::int32_t(std::string_view id)>;
// The id text of a crop index, empty when the index has no definition.
using CropNameLookup = std::function<std::string_view(std::uint16_t index)>;

// Loads the world folder's crops.json into `crops` (0 no file, 1 loaded, 2 failed
// with the line in `error`, crops untouched). A file that cannot be read or parsed is
// set aside under its ".damaged-" name with a line in `problems`; a newer one stays.
std::uint8_t LoadCropsFile(const std::string& worldFolder, const CropIndexLookup& lookup, CropRecords& crops,
                           std::vector<std::string>& problems, std::string& error);

// Reads a crops text; `source` begins the error line. 1 loaded, 2 failed.
// A joining player applies the world snapshot's crops with it.
std::uint8_t LoadCropsJson(const std::string& text, const std::string& source, const CropIndexLookup& lookup,
                           CropRecords& crops, std::vector<std::string>& problems, std::string& error);

// Writes crops.json; nothing (true) for a world without crops and without a file.
bool SaveCropsFile(const std::string& worldFolder, const CropRecords& crops, const game::CropBook& book,
                   std::string& error);

// The whole file's text; crops whose index has no name are left out.
std::string SaveCropsJson(const CropRecords& crops, const CropNameLookup& nameOf);
