// The models drawn in code rather than read from .vox files. Each row's name has the form
// of a model file name ("human/head"), so a file of that name replaces the built-in model.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "models/voxel_model.h"

// Paints one built-in model into a fresh model; it sizes the model itself.
using BuiltinModelBuilder = void (*)(VoxelModel& model);

struct BuiltinModelEntry {
    std::string_view name;  // its size() is the name's length in bytes
    BuiltinModelBuilder build = nullptr;
};

inline constexpr int kBuiltinModelCount = 79;

// The rows in table order (the export walks them in this order).
std::span<const BuiltinModelEntry> CopyBuiltinModelTable();
// The first row whose name is exactly `name` (case-sensitive), or null.
const BuiltinModelEntry* FindBuiltinModel(std::string_view name);
// Builds the named model into `out` (replaced by a fresh model, palette[0] cleared
// afterwards); false with `out` untouched when no row has that name.
bool BuildBuiltinModel(std::string_view name, VoxelModel& out);

// The speckle hash of the builders (32-bit arithmetic with wrap-around).
constexpr std::uint32_t CellHash(std::int32_t x, std::int32_t y, std::int32_t z)
{
    std::uint32_t h = (static_cast<std::uint32_t>(x) * 73856093u) ^ (static_cast<std::uint32_t>(y) * 19349663u) ^
                      (static_cast<std::uint32_t>(z) * 83492791u);
    h ^= h >> 13;
    h *= 1540483477u;
    h ^= h >> 15;
    return h;
}
