// The fosa's rules, block by block: the ground and the pit's wall, the eye, the pearl chamber,
// the whirlpool, the lighthouse, the ship, the anchor chain and the village, each a function
// over the column record and the block's marks, in that order; and the few plain blocks the run
// finder fills runs with, each what the whole rule gives where only its part stands.
#pragma once

#include <cstdint>

#include "colossal/colossal_definitions.h"
#include "colossal/shapes/fosa_column.h"
#include "core/random.h"

namespace fosa {

struct FosaCarve {
    const ColossalTheme* theme = nullptr;
    const FosaTables* tables = nullptr;
    bool keyRoom = false;
};

// The block the whole rule leaves at world height y over block `was`.
BlockId FosaBlock(const FosaCarve& k, FosaColumn& col, std::int32_t y, BlockId was);
// The slab of the village's terrace at structure height Rk in a column on its platform: trim
// along the platform's inner edge, marble elsewhere. Nothing else changes it but the houses.
BlockId TerraceSlabBlock(const FosaCarve& k, const FosaColumn& col, float Rk);
// FosaBlock where only the ground and the pit's wall stand and the block lies in the wall's
// lining, below the sea floor.
BlockId PitLiningBlock(const FosaCarve& k, FosaColumn& col, std::int32_t y, BlockId was);

// The ground and water blocks below are inline: the run finder's runs ask them of every height.

// The block the ground alone leaves below the sea floor: what GroundAndPit gives there away from the wall.
inline BlockId GroundBlock(const FosaCarve& k, const FosaColumn& col, std::int32_t y, BlockId was)
{
    const float c = static_cast<float>(y - 64) + 0.5f;
    if (c > col.sandBelow)
        return k.theme->sand;
    if (c > col.grassBelow)
        return blocks::kGrass;
    return IsReplaceableForCarving(was) ? DeepRockOfNoise(col.rockNoise, y) : was;
}

// The water a water mark leaves at world height y and structure height c: air above the sea.
inline BlockId WaterAt(const FosaCarve& k, const FosaColumn& col, std::int32_t y, float c)
{
    if (c >= 0.5f)
        return blocks::kAir;
    if (c >= -60.0f)
        return blocks::kWater;
    // Rare glowing specks in the deep water, always at the same world cells.
    const float speck = static_cast<float>(HashCoordinates(col.wx, y, col.wz, 33) & 0xFFFFu) / 65535.0f;
    return speck > 0.9997f ? k.theme->glyph : blocks::kWater;
}

inline BlockId WaterBlock(const FosaCarve& k, const FosaColumn& col, std::int32_t y)
{
    return WaterAt(k, col, y, static_cast<float>(y - 64) + 0.5f);
}

// Which side of the pit's wall a column lies: the water, the lining, or the rock beyond.
enum class WallSide { kInside, kLining, kBeyond };

// The lining, 2.5 thick, is the host rock between these structure heights, as the ground beyond
// it is: there only whether a block lies inside the wall matters.
inline constexpr float kRockLiningBottomH = -200.0f;
inline constexpr float kRockLiningTopH = -60.0f;

// The pit wall's least and greatest radius over the heights bottom..top of one cell of its
// noise, whatever the noise there: the radius grows with the base radius (which never shrinks
// going up) and with the noise, so the least is at the cell's bottom and the greatest at its top.
struct PitWallInCell {
    float lowest = 0.0f;
    float highest = 0.0f;
};
PitWallInCell PitWallRadiiInCell(const FosaTables& tables, FosaColumn& col, std::int32_t bottom, std::int32_t top);

// Whether the block at world height y lies inside the pit's ragged wall.
bool InsidePitWall(const FosaTables& tables, FosaColumn& col, std::int32_t y);

// FosaBlock where only the ground and the pit's wall stand, at world height y below the sea
// floor, above structure height -360 and within the wall's reach (dP under its base radius and
// 7.5): the side of the wall first, from the noise's bounds where they settle it, then only that
// side's rule.
BlockId PitWallCrossingBlock(const FosaCarve& k, FosaColumn& col, std::int32_t y, BlockId was);

// The eye's own answer at world height y within its water, where its shell, seal, floor and
// pillars stand apart: kAir in the bubble, kDeepWater in the water beyond the seal, kDetailed
// anywhere else (the whole rule then decides).
FosaRun EyeInsideRun(const FosaColumn& col, std::int32_t y);

}  // namespace fosa
