// The chunked .vox file format (version 150) as this game reads and writes it. Files are
// z-up, models y-up: file voxel (x, y, z) of a file sized (X, Y, Z) is model cell
// (X - 1 - x, z, Y - 1 - y). Both functions keep no state and may run on any thread.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "models/voxel_model.h"

// Reads a whole file in place. On success `out` is replaced whole and `error` untouched;
// on failure `out` is unchanged and `error` holds one Spanish problem text. Models with a
// side below 1 or above `maximumSide` are refused.
bool ReadVoxFile(std::span<const std::uint8_t> bytes, VoxelModel& out, std::string& error, int maximumSide);
bool ReadVoxFile(std::string_view bytes, VoxelModel& out, std::string& error, int maximumSide);

// Writes a complete .vox file into `bytes` (replacing what it held). Coordinates are stored
// as single bytes, so a model with a side above 256 (or below 1, or whose cells do not
// match its sizes) is refused: false, `bytes` left untouched.
bool WriteVoxFile(const VoxelModel& model, std::string& bytes);
