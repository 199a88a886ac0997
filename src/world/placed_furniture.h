#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/hash.h"
#include "core/vector_math.h"

// Furniture pieces placed in the world: each covers a box of furniture cells and
// is described once, at its origin. Every block-entity store is keyed by BlockPosKey.

// x mod 2^24 in bits 63..40, z mod 2^24 in bits 39..16, (y + 32768) mod 2^16 in bits 15..0.
using BlockPosKey = std::uint64_t;

inline BlockPosKey MakeBlockPosKey(std::int32_t x, std::int32_t y, std::int32_t z)
{
    const std::uint64_t kx = static_cast<std::uint32_t>(x) & 0xFFFFFFu;
    const std::uint64_t kz = static_cast<std::uint32_t>(z) & 0xFFFFFFu;
    const std::uint64_t ky = static_cast<std::uint32_t>(y + 32768) & 0xFFFFu;
    return (kx << 40) | (kz << 16) | ky;
}

inline constexpr std::uint16_t kNoFurnitureItem = 0xFFFF;

struct PlacedFurniture {
    std::int32_t x = 0;  // origin: the cell with the smallest offsets before rotation
    std::int32_t y = 0;
    std::int32_t z = 0;
    std::uint16_t item = kNoFurnitureItem;
    std::uint8_t facing = 0;  // quarter turns applied to the footprint
    std::uint8_t width = 1;   // along x before rotation
    std::uint8_t depth = 1;   // along z before rotation
    std::uint8_t height = 1;
    std::uint8_t serviceMark = 0;  // a settlement's service piece
    std::uint8_t generated = 0;    // placed by the world generator, not by a player
    std::uint8_t open = 0;         // swung aside: its cells are air
};

// The cells a footprint covers: height outermost, then depth, then width; each
// offset (k, j) is turned (facing & 3) times by (a, b) -> (b, -a).
void ListPieceCells(const Vector3i& origin, std::uint8_t width, std::uint8_t depth, std::uint8_t height,
                    std::uint8_t facing, std::vector<Vector3i>& out);

// The facing that looks along a horizontal direction.
std::uint8_t FacingFromDirection(float dx, float dz);

struct PieceStore {
    std::unordered_map<BlockPosKey, PlacedFurniture, Fnv1aKeyHash> pieces;  // by origin
    std::unordered_map<BlockPosKey, BlockPosKey, Fnv1aKeyHash> pieceCells;  // covered cell -> origin
    std::unordered_set<BlockPosKey, Fnv1aKeyHash> openPieces;
    std::vector<Vector3i> cellScratch;

    // False, changing nothing, when a covered cell or the origin is taken already.
    bool Place(const PlacedFurniture& piece);
    // Removes the piece covering the cell; gives the record and every cell it covered.
    bool RemoveAt(std::int32_t x, std::int32_t y, std::int32_t z, PlacedFurniture& piece, std::vector<Vector3i>& cells);
};

// The piece covering a cell, or null; valid until that piece is removed.
PlacedFurniture* FindPieceAt(PieceStore& store, std::int32_t x, std::int32_t y, std::int32_t z);
const PlacedFurniture* FindPieceAt(const PieceStore& store, std::int32_t x, std::int32_t y, std::int32_t z);

// The growth record of a planted crop, as the crop save keeps it.
struct CropRecord {
    std::uint32_t crop = 0;  // crop index in the low 16 bits
    float growth = 0.0f;     // weighted minutes of growth
    std::int64_t lastUpdate = 0;  // wall-clock seconds
};

using CropRecords = std::unordered_map<BlockPosKey, CropRecord, Fnv1aKeyHash>;

// Adds the minutes since the last update, weighted by `ratePerMinute` (nothing for a
// negative or undefined rate, nothing when the clock went back), and stamps `now`.
void AdvanceCropGrowth(CropRecord& record, std::int64_t now, float ratePerMinute);
