// The crater carver's rules for one block: what a block column measures once (its ground, its
// spire, the ramp's and the stair's turns, the stones, cones and rocks it meets) and the rules of
// the ground, the spires, the dome, the shaft, the cavern with its dais, cones and rocks, the
// stair and the vault, in order, with the host-rock fill round them.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "colossal/colossal_definitions.h"
#include "colossal/shapes/shape_blocks.h"
#include "core/vector_math.h"

namespace crater {

inline constexpr float kRimOuter = 220.0f;  // where the rim weight reaches 0: the natural ground stays beyond
inline constexpr float kCavernReach = 148.0f;
inline constexpr float kSpireCell = 9.0f;

struct SteppingStone {
    float u, top, v, radius;
};
inline constexpr std::array<SteppingStone, 9> kStones = {{{-8, -96, 6, 6},
                                                   {10, -110, -6, 5},
                                                   {-6, -124, -10, 6},
                                                   {8, -138, 8, 5},
                                                   {-10, -152, 2, 6},
                                                   {6, -166, -8, 5},
                                                   {-4, -180, 10, 5},
                                                   {10, -194, 0, 5},
                                                   {-6, -206, -6, 4}}};

// sqrt(squared) < limit without the root where the square is clearly on one side; the same
// answer as the root's to the bit, since the root is taken near the limit.
inline bool RootBelow(float squared, float limit)
{
    const float square = limit * limit;
    if (squared < square * 0.9999f)
        return true;
    if (squared > square * 1.0001f)
        return false;
    return std::sqrt(squared) < limit;
}

// The bowl's ground as a structure height: a raised rim at 160 round a sunken floor.
float CraterHeight(float u, float v);

template <std::size_t N>
struct NearList {
    std::array<std::uint8_t, N> index{};
    std::array<float, N> reach{};
    std::size_t count = 0;
    void Add(std::size_t i, float e)
    {
        index[count] = static_cast<std::uint8_t>(i);
        reach[count++] = e;
    }
};

// What stays the same up one block column.
struct CraterColumn {
    float u = 0.0f;
    float v = 0.0f;
    float r = 0.0f;
    std::int32_t iu = 0;
    std::int32_t iv = 0;
    std::int32_t worldX = 0;
    std::int32_t worldZ = 0;
    bool heights = false;
    float w = 0.0f;
    float H = -64.0f;
    float T = -64.0f;
    bool spire = false;
    float spireBase = 0.0f;
    float spireHeight = 0.0f;
    float spireRadius = 0.0f;
    float spireDistance = 0.0f;
    bool spireGlyph = false;
    float rampTurn = 0.0f;   // the helical ramp's angle as a fraction of a turn
    float stairTurn = 0.0f;  // the cavern stair's, round its own axis
    float planeSquared = 0.0f;
    // The stepping stones, crystal cones and floating rocks this column passes through, in
    // order, with their distances: few columns meet more than one.
    NearList<9> stones;
    NearList<10> cones;
    NearList<6> rocks;
    float stairReach = 0.0f;
    float vaultReach = 0.0f;
};

struct CraterCarve {
    WorldGenerator* generator = nullptr;
    const DungeonPlan* plan = nullptr;
    const ColossalTheme* theme = nullptr;
    // The cavern's cones and rocks round the dais, worked out once per chunk column.
    std::array<float, 10> coneU{};
    std::array<float, 10> coneV{};
    std::array<float, 6> rockU{};
    std::array<float, 6> rockV{};
    std::array<float, 6> rockTop{};
};

// The height of cone i over the dais' top.
inline float ConeHeight(std::size_t i) { return 10.0f + 8.0f * static_cast<float>(i % 3); }

// Places the cavern's cones and rocks round the dais.
void PlaceCavernFeatures(CraterCarve& k);

// The voxel under the rules: its block and whether any rule set it. A rule that writes air
// into a natural cave leaves the block as it was, yet the voxel is the structure's and the
// host-rock fill must not close it.
struct CraterVoxel {
    BlockId block = blocks::kAir;
    bool set = false;
    void Put(BlockId id)
    {
        block = id;
        set = true;
    }
};

// The per-voxel noises up one column, each made when its rule first asks.
struct CraterNoises {
    float u = 0.0f;
    float v = 0.0f;
    std::array<ColumnNoise, 6> noise{};
    std::array<bool, 6> made{};
    ColumnNoise& Of(std::size_t slot, float cell, std::uint32_t seed)
    {
        if (!made[slot]) {
            noise[slot] = ColumnNoise(u, v, cell, seed);
            made[slot] = true;
        }
        return noise[slot];
    }
    float At(std::size_t slot, float c, float cell, std::uint32_t seed) { return Of(slot, cell, seed).At(c); }
    bool Over(std::size_t slot, float c, float cell, std::uint32_t seed, float threshold)
    {
        return Of(slot, cell, seed).Over(c, threshold);
    }
};

enum NoiseSlot : std::size_t { kDoorNoise, kDomeNoise, kShaftNoise, kCoralNoise, kCoralDarkNoise, kDaisNoise };

// Measures what stays the same up the column at (col.u, col.v, col.r).
void MeasureColumn(const CraterCarve& k, CraterColumn& col, const std::int32_t* columnHeights, std::int32_t index);

// The block centre of world height y as the rules see it.
inline float RuleHeight(std::int32_t y) { return static_cast<float>(y - 64) + 0.5f; }

// The heights each rule can reach, as the rules test them (c a block centre's structure height).
// Each holds on one run of heights; the rule also asks for the column's reach beside it.
inline float DomeRise(float c) { return 1.05f * (c + 30.0f); }
inline bool InDomeHeights(float c) { return std::fabs(DomeRise(c)) < 57.0f; }     // with r < 57
inline bool InRampHeights(float c) { return c > -76.0f && c < -8.0f; }            // with r > 41
inline bool InCavernHeights(float c) { return c > -407.0f && c < -198.0f; }       // with r < kCavernReach
// Where the host-rock fill may act: round the shaft and under the slope, below ground only.
inline bool FillsRock(const CraterColumn& col) { return !col.heights && col.r > 23.0f && col.r < kCavernReach; }

// The helical ramp's block at height c of a column of the dome's hollow; air off the ramp.
BlockId HollowRampBlock(const CraterCarve& k, const CraterColumn& col, float c);

// The dais under the cones: a slab at c = -330 deepening toward the axis.
bool InDais(const CraterColumn& col, float c);

BlockId DaisBlock(const CraterCarve& k, const CraterColumn& col, float c, CraterNoises& noises);

// Whether the stair, the vault, its chests or its gated corridor may stand in the column.
bool StairOrVaultMayReach(const CraterColumn& col);

// The squared reach of the cavern's ellipsoid (radius 140, half-height 95 round c = -305).
inline float CavernReachSquared(float r, float c)
{
    const float ru = r / 140.0f;
    const float rc = (c + 305.0f) / 95.0f;
    return ru * ru + rc * rc;
}

inline bool CavernOpen(float r, float c) { return RootBelow(CavernReachSquared(r, c), 1.0f); }

// The host rock closing caves and water round the structure. Inline: the fill asks it of every
// block it reaches.
inline BlockId FillBlock(const CraterCarve& k, const CraterColumn& col, std::int32_t y, BlockId was)
{
    return IsReplaceableForCarving(was) ? DeepRockBlock(*k.generator, col.worldX, y, col.worldZ) : was;
}

// The block at world height y under every rule, given the block there now.
BlockId CraterBlock(const CraterCarve& k, const CraterColumn& col, std::int32_t y, BlockId was, CraterNoises& noises);

}  // namespace crater
