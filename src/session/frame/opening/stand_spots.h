// Where the player stands after getting up from a bed or seat, and after
// arriving at a travel menhir: the first free, floored spot around it.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "world/placed_furniture.h"

struct World;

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
