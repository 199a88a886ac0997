#pragma once

#include <cstdint>
#include <string>

#include "world/column_source.h"
#include "worldgen/structure_definitions.h"

// One furniture piece a settlement asks the World to place, with what the settlement
// itself needs to know of it.
struct FurniturePlacement : WorldFurniturePlacement {
    std::string merchantKind;  // goods of a merchant counter; empty for other pieces
};

// The footprint of `definition` turned by `rotation`: odd turns swap x and z.
inline void FootprintSize(const StructureDefinition& definition, std::uint8_t rotation, std::int32_t& width,
                          std::int32_t& depth)
{
    const bool odd = (rotation & 1u) != 0;
    width = odd ? definition.sizeZ : definition.sizeX;
    depth = odd ? definition.sizeX : definition.sizeZ;
}
