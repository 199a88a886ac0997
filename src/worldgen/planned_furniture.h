#pragma once

#include <cstdint>
#include <vector>

// A furniture piece a structure plan asks for: the carving pass places it when the
// column holding its origin is built.
struct PlannedFurniture {
    const char* name = "";  // static text
    std::int32_t x = 0;     // origin cell
    std::int32_t y = 0;
    std::int32_t z = 0;
    std::uint8_t rotation = 0;  // quarter turns 0..3
    std::uint8_t sizeX = 1;
    std::uint8_t sizeZ = 1;
    std::uint8_t height = 1;
    std::uint8_t lit = 0;
    const char* tag = "";  // static text
};

// Cell (i, j) of a footprint turned `turns` quarter turns by (a, b) -> (b, -a): its offset
// from the piece's origin cell.
struct FootprintOffset {
    std::int32_t dx = 0;
    std::int32_t dz = 0;
};

inline FootprintOffset TurnFootprintCell(std::int32_t i, std::int32_t j, std::uint8_t turns)
{
    FootprintOffset offset{i, j};
    for (int turn = 0; turn < (turns & 3); ++turn)
        offset = {offset.dz, -offset.dx};
    return offset;
}

inline void AppendPlannedFurniture(std::vector<PlannedFurniture>& pieces, const PlannedFurniture& piece)
{
    pieces.push_back(piece);
}
