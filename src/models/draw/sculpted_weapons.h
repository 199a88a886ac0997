#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/vector_math.h"
#include "models/assets/held_model.h"
#include "models/voxel_model.h"

class IRenderDevice;
struct ModelLibrary;

// Sculpted weapons: voxels of forge materials stuck onto a weapon's model. The cuts of an
// item live in its stack as hexadecimal text; drawers get the sculpted model through a cache
// keyed by the base model and that text.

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
// The cache is emptied when a new key arrives while it holds more than this many entries.
inline constexpr std::size_t kSculptCacheLimit = 256;

// A sculpted model in the library and where its voxel origin lies from the base model's.
struct SculptCacheEntry {
    std::uint16_t model = 0xFFFF;
    Vector3 offset{0.0f, 0.0f, 0.0f};
};

// The sculpted models by key: the base model id in decimal, ':', the encoded cuts. The
// generated models are freed from the library when the cache is emptied, so a long game
// with many sculptures keeps a bounded number of them.
struct SculptCache {
    std::unordered_map<std::string, SculptCacheEntry> entries;
};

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
// A cut is there and every other cut stays attached to the weapon without it.
bool CanRemoveSculptCut(const VoxelModel& base, const std::vector<SculptCut>& cuts, int x, int y, int z);

// The base model grown to hold every cut, each cut in its material's palette slot.
void ApplySculptCuts(VoxelModel& out, const VoxelModel& base, const std::vector<SculptCut>& cuts, Vector3& offset);

// The placement drawn with the sculpted model (made once per key, uploaded at once when a
// device is given), grip and tip moved with it; the placement itself without cuts or model,
// or for cuts the forge could not have made on that model.
HeldModel SculptedModel(SculptCache& cache, ModelLibrary& library, IRenderDevice* device, const HeldModel& placement,
                        const std::vector<SculptCut>& cuts);
