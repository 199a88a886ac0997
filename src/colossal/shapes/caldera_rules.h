// The caldera's rules block by block: what one block column keeps up its height (measured
// once), and the block each rule leaves at a height, in their order from the cone's ground and
// the rift down to the heart chamber.
#pragma once

#include <array>
#include <cstdint>

#include "colossal/colossal_definitions.h"
#include "colossal/shapes/caldera_fields.h"
#include "colossal/shapes/caldera_layout.h"
#include "colossal/shapes/shape_blocks.h"
#include "worldgen/world_generator.h"

namespace caldera {

// The cone's stone: its noise's cell (the noise q9 shared by several rules) and the value over
// which the stone is the dark marble.
inline constexpr float kStoneNoiseCell = 9.0f;
inline constexpr float kDarkStoneOver = 0.62f;

// The heights the gated corridor and the heart chamber reach, inclusive.
inline constexpr std::int32_t kHeartLowH = -102;
inline constexpr std::int32_t kHeartHighH = -88;

// The groups of rules whose reach holds a block column: a group outside it leaves every block of
// the column as it found it.
struct RuleReach {
    bool rift = false;      // the rift cut through the cone, its middle and its sides
    bool approach = false;  // the crack trench, the antechamber, the passages and the vent
    bool depths = false;    // the lava tube and the magma chamber
    bool shaft = false;     // the heart shaft and the plugged tunnel
    bool hall = false;      // the hall's sphere, its shell, floor, pit and rocks
    bool heart = false;     // the gated corridor and the heart chamber
};

// What stays the same up one block column.
struct CalderaColumn {
    float u = 0.0f;
    float v = 0.0f;
    float rho = 0.0f;
    std::int32_t iu = 0;
    std::int32_t iv = 0;
    std::int32_t wx = 0;
    std::int32_t wz = 0;
    bool heights = false;
    float H = -64.0f;
    float T = -64.0f;
    float t = 0.0f;
    float dV = 0.0f;
    float dH = 0.0f;
    float dC = 0.0f;
    float tubeTurn = 0.0f;   // f: the tube's angle round its axis as a fraction of a turn
    float shaftTurn = 0.0f;  // the heart shaft stair's
    float trenchFloor = 0.0f;
    float plainAbove = -400.0f;  // above it only the ground and the rift shape the column
    RuleReach reach;
    float approachFloor = 0.0f;  // no rule of the approach reaches this height or below
    bool islandZone = false;
    std::array<std::uint8_t, 9> islands{};  // the islands whose body, stair or walkway reach the column
    std::int32_t islandCount = 0;
    std::array<float, 9> islandReach{};
    std::array<float, 9> stairReach{};
    std::array<float, 9> stairTurn{};
    std::array<float, 9> walkReach{};
    std::array<Rock, 10> rocks{};  // the rocks over the column, their horizontal reach squared below
    std::int32_t rockCount = 0;
    std::array<float, 10> rockReach2{};
    float rocksLow = 0.0f;  // every rock over the column lies within these heights
    float rocksHigh = 0.0f;
    float floorNoise = -1.0f;  // the hall floor's noise, once per column where it is read
    ColumnNoise q9;
    ColumnNoise rift;
    ColumnNoise riftEmber;
    ColumnNoise hallShell;
};

struct CalderaCarve {
    const WorldGenerator* generator = nullptr;
    const std::array<Stair, 9>* stairs = nullptr;
    const std::array<Rock, 10>* rocks = nullptr;
    const ColossalTheme* theme = nullptr;
    bool plugOpen = false;
    bool keyRoom = false;
    float trenchHeight = 0.0f;
};

// What a carve of the plan reads throughout: the generator, the tables, the theme, the plug's
// stage and the trench's outer ground.
CalderaCarve CalderaCarveOf(const WorldGenerator& generator, const DungeonPlan& plan, const CalderaFields& fields);

// Measures the column: every field beyond u, v, rho, wx and wz, which the caller sets; the
// surface heights are the call's (null below the surface), index the column's within them.
void MeasureColumn(const CalderaCarve& k, CalderaColumn& col, const std::int32_t* columnHeights, std::int32_t index);

// True for the columns whose rules reach below the ground band: the hall, the tube, the heart
// chamber, the shaft and the tunnel.
bool IsDeepColumn(const CalderaColumn& col);

// The lava tube's turn nearest height c, where the column's tube band reaches c: c's height over
// the turn's axis and its distance from the ring the axis draws.
struct TubeCut {
    bool near = false;
    float overAxis = 0.0f;
    float fromAxisRing = 0.0f;
};
TubeCut TubeAt(const CalderaColumn& col, float c);

// True where the lava tube leaves air at structure height c whatever the rules before it left;
// the magma chamber may change it, and no other rule after it reaches a column the shaft, the
// hall and the heart chamber miss.
bool TubeAirAt(const CalderaColumn& col, float c);
// True where the lava tube's floor lies at structure height c, and the floor's block there:
// settled whatever the rules before it left, as the tube's air is.
bool TubeFloorAt(const CalderaColumn& col, float c);
BlockId TubeFloorBlock(const CalderaCarve& k, const CalderaColumn& col);
// The hall floor's block west of the walkway, and the glyph or roof of the pit's floor east of it.
BlockId HallFloorBlock(const CalderaCarve& k, const CalderaColumn& col);
BlockId PitFloorBlock(const CalderaCarve& k, const CalderaColumn& col);
// True where the magma chamber, the last rule of the depths, leaves air at structure height c.
bool MagmaAirAt(const CalderaColumn& col, float c);

// The block at world height y of the column, `was` the block there now.
BlockId CalderaBlock(const CalderaCarve& k, CalderaColumn& col, std::int32_t y, BlockId was);

}  // namespace caldera
