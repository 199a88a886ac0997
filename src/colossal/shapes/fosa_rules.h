// The fosa's rules, block by block: the ground and the pit's wall, the eye, the pearl chamber,
// the whirlpool, the lighthouse, the ship, the anchor chain and the village, each a function
// over the column record and the block's marks, in that order; and the few plain blocks the run
// finder fills runs with, each what the whole rule gives where only its part stands.
#pragma once

#include <cstdint>

#include "colossal/colossal_definitions.h"
#include "colossal/shapes/fosa_column.h"

namespace fosa {

struct FosaCarve {
    const ColossalTheme* theme = nullptr;
    const FosaTables* tables = nullptr;
    bool keyRoom = false;
};

// The block the whole rule leaves at world height y over block `was`.
BlockId FosaBlock(const FosaCarve& k, FosaColumn& col, std::int32_t y, BlockId was);
// The block where only the ground and the pit's wall stand: FosaBlock without the other parts.
BlockId PlainFosaBlock(const FosaCarve& k, FosaColumn& col, std::int32_t y, BlockId was);
// The block the ground alone leaves below the sea floor: what GroundAndPit gives there away from the wall.
BlockId GroundBlock(const FosaCarve& k, const FosaColumn& col, std::int32_t y, BlockId was);
// The water every rule's water mark leaves at world height y: air above the sea, the deep
// water's rare specks below structure height -60.
BlockId WaterBlock(const FosaCarve& k, const FosaColumn& col, std::int32_t y);

// Which side of the pit's wall a column lies: the water, the lining, or the rock beyond.
enum class WallSide { kInside, kLining, kBeyond };
// Where the pit's wall stands in the heights bottom..top of one cell of its noise, whatever the
// noise there: the wall's radius grows with the base radius (which never shrinks going up) and
// with the noise, so the cell's lowest radius is at its bottom and its highest at its top.
WallSide SideOfPitWallInCell(const FosaTables& tables, FosaColumn& col, std::int32_t bottom, std::int32_t top);

// The eye's own answer at world height y within its water, where its shell, seal, floor and
// pillars stand apart: kAir in the bubble, kDeepWater in the water beyond the seal, kDetailed
// anywhere else (the whole rule then decides).
FosaRun EyeInsideRun(const FosaColumn& col, std::int32_t y);

}  // namespace fosa
