// Sculpt cuts: voxels of forge materials stuck onto a weapon's model, their text form (kept in
// the item stack), the forge's rules that keep a sculpture attached and bounded, and the
// sculpted voxel model. Plain data and pure functions.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/vector_math.h"
#include "models/voxel_model.h"

// One stuck-on voxel: a cell of the weapon model's grid (it may lie outside the model's own
// box) and a row 1..8 of the material table.
struct SculptCut {
    std::int8_t x = 0;
    std::int8_t y = 0;
    std::int8_t z = 0;
    std::uint8_t material = 0;

    bool operator==(const SculptCut&) const = default;
};

struct SculptMaterial {
    std::string_view item;  // consumed by one cut, given back when it is removed
    std::string_view name;
    std::array<std::uint8_t, 4> colour{};  // R, G, B, A
    std::uint8_t glow = 0;                 // the palette entry's emission byte
};

inline constexpr std::size_t kSculptMaterialCount = 8;
inline constexpr std::size_t kMaxSculptCuts = 64;
inline constexpr std::size_t kMaxSculptTextLength = kMaxSculptCuts * 8;
inline constexpr int kSculptCellMin = -64;
inline constexpr int kSculptCellMax = 63;
inline constexpr int kMaxSculptExtent = 32;  // cells along each axis, weapon and cuts together

// Eight upper-case hexadecimal characters per cut: x, y, z as unsigned bytes, then material.
std::string EncodeSculptCuts(const std::vector<SculptCut>& cuts);
// The cuts of a stored text, accepted only as the forge could have made them: length a
// multiple of 8 and at most 512, hexadecimal digits, materials 1..8, every cell within
// -64..63, no two cuts on one cell nor one on a voxel of the weapon, every cut attached to the
// weapon face to face (directly or through other cuts), the whole box at most 32 cells on
// each axis. False with an empty list otherwise. Without a
// base model (null) only the shape of the text, the materials and the cell range count.
bool DecodeSculptCuts(std::string_view text, std::vector<SculptCut>& cuts, const VoxelModel* base = nullptr);

// Rows 1..8; row 0 (empty) for 0 and for 9 and above.
const SculptMaterial& GetSculptMaterial(std::size_t index);
// The most cuts a weapon of the rarity may carry, 6 more for a dwarf.
std::uint32_t SculptBudget(std::uint8_t rarity, bool dwarf);

// The cell holds a voxel of the base model or a cut.
bool IsSculptCellFilled(const VoxelModel& base, const std::vector<SculptCut>& cuts, int x, int y, int z);
// In range, empty, touching a filled cell face to face, and keeping the box within 32.
bool CanAddSculptCut(const VoxelModel& base, const std::vector<SculptCut>& cuts, int x, int y, int z);
// The forge's rules over a whole list: each cell once, none on a voxel of the weapon, every
// cut attached to it face to face (directly or through other cuts), the box within 32.
bool IsSculptBuildable(const VoxelModel& base, const std::vector<SculptCut>& cuts);
// A cut is there and every other cut stays attached to the weapon without it.
bool CanRemoveSculptCut(const VoxelModel& base, const std::vector<SculptCut>& cuts, int x, int y, int z);

// The base model grown to hold every cut, each cut in its material's palette slot.
void ApplySculptCuts(VoxelModel& out, const VoxelModel& base, const std::vector<SculptCut>& cuts, Vector3& offset);
