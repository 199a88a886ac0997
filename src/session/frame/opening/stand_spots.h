// Where the player stands after getting up from a bed or seat, and after
// arriving at a travel menhir: the first free, floored spot around it.
#pragma once

#include <cstdint>
#include <optional>

#include "core/vector_math.h"
#include "world/placed_furniture.h"

struct World;
namespace game {
struct FurnitureCatalog;
}  // namespace game

// A piece's size in blocks, from its furniture definition.
struct PieceFootprint {
    std::uint8_t width = 1;
    std::uint8_t depth = 1;
    std::uint8_t height = 1;
};

// Beside the piece: front, one side, the other side, back, each along the
// occupied cells of its base; on top of the piece when no side is free.
Vector3 FindStandSpotBesideFurniture(const World& world, const PlacedFurniture& piece, const PieceFootprint& footprint);

// Around a menhir block: the front, then the eight neighbours, at the same
// height, one higher, then one lower; dry, floored and clear of pieces. Two
// blocks above the menhir when nothing fits.
Vector3 FindStandSpotAround(const World& world, const Vector3i& block, std::uint8_t facing);

// Beside the bed, or the travel menhir a hero rested at, whose piece stands at the cell;
// none when no such piece stands there any more (or there is no catalog to tell).
std::optional<Vector3> StandSpotBesideBed(const World& world, const game::FurnitureCatalog* furniture,
                                          const Vector3i& cell);
