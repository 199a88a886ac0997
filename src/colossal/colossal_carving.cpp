/*
 * Carves the colossal structures that reach one 32 by 32 column. The plans near the column's
 * middle are collected, each is handed to the carver its shape byte selects, and with column
 * heights given the clean-up then runs over the same list of plans. The remaining functions are
 * tools for the carvers: a block writer that keeps each section's count in step, lattice noise,
 * span merging, deep rock, and the stamping of props.
 */
#include "colossal/colossal_carving.h"

#include <algorithm>
#include <cmath>

#include "colossal/colossal_cleanup.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/colossal_siting.h"
#include "colossal/shapes/anillo.h"
#include "colossal/shapes/atlantida.h"
#include "colossal/shapes/caldera.h"
#include "colossal/shapes/canon.h"
#include "colossal/shapes/cantera.h"
#include "colossal/shapes/cielo.h"
#include "colossal/shapes/ciudad.h"
#include "colossal/shapes/columnata.h"
#include "colossal/shapes/crater.h"
#include "colossal/shapes/dunas.h"
#include "colossal/shapes/ferrocarril.h"
#include "colossal/shapes/forja.h"
#include "colossal/shapes/fosa.h"
#include "colossal/shapes/guarida.h"
#include "colossal/shapes/jotunn.h"
#include "colossal/shapes/maelstrom.h"
#include "colossal/shapes/nido.h"
#include "colossal/shapes/raiz.h"
#include "colossal/shapes/roble.h"
#include "colossal/shapes/santuario.h"
#include "colossal/shapes/taller.h"
#include "colossal/shapes/templo.h"
#include "worldgen/noise.h"

namespace {

constexpr std::int32_t kColumnEdge = 32;
// Half a column edge, measured from the column's middle: column 2 has its middle at 80, and the
// reach spans 64 to 96.
constexpr std::int32_t kCollectReach = 16;

using Carver = void (*)(WorldGenerator&, const DungeonPlan&, std::int32_t, std::int32_t, const ColumnSectionPointers&,
                        std::int32_t, std::int32_t, const std::int32_t*);

// Indexed by the shape byte; any byte past the table carves as a raiz.
constexpr std::array<Carver, kColossalShapeCount> kCarvers = {
    CarveRaiz,     CarveCielo,   CarveAnillo,  CarveMaelstrom, CarveAtlantida, CarveFerrocarril,
    CarveTemplo,   CarveFosa,    CarveCaldera, CarveColumnata, CarveCanon,     CarveCrater,
    CarveTaller,   CarveCiudad,  CarveRoble,   CarveGuarida,   CarveNido,      CarveDunas,
    CarveCantera,  CarveForja,   CarveSantuario, CarveJotunn};

// Hashes a lattice point and the seed to 0..1, both ends included. The arithmetic is unsigned so
// that negative coordinates and overflow wrap in a defined way; altering a constant or a shift
// changes the noise everywhere.
float LatticeValue(std::int32_t i, std::int32_t j, std::int32_t k, std::uint32_t seed)
{
    std::uint32_t h = static_cast<std::uint32_t>(i) * 0x8DA6B343u ^ static_cast<std::uint32_t>(j) * 0xD8163841u ^
                      static_cast<std::uint32_t>(k) * 0xCB1AB31Fu ^ seed * 0x9E3779B9u;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}

// Expects t in 0..1. Its slope is zero at both ends, which keeps the noise free of creases where
// lattice cells meet.
float SmoothStep01(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

void SetCarvedBlock(const ColumnSectionPointers& sections, std::int32_t x, std::int32_t y, std::int32_t z, BlockId id)
{
    // The slot is computed only for heights the column holds; anything else would index past it.
    if (y < kCarveLowestY || y >= kCarveTopY)
        return;
    // The shift rounds down, so height -448 gives slot 0, -1 gives slot 13 and 319 gives slot 23.
    ChunkSection* section = sections[static_cast<std::size_t>((y >> 5) + 14)];
    if (section == nullptr || static_cast<std::uint32_t>(x) >= 32u || static_cast<std::uint32_t>(z) >= 32u)
        return;
    // Blocks run along x first, then y, then z, and the mask gives the height within the section
    // even below zero: x 3, y -1, z 2 is 3 + 32 * 31 + 2048 = 3043.
    BlockId& cell = section->blocks[static_cast<std::size_t>(x + 32 * (y & 31) + 1024 * z)];
    // The count moves only when a cell changes between id 0 and another id, so the old value must
    // be compared before it is overwritten.
    if (cell != 0 && id == 0)
        --section->nonAirCount;
    else if (cell == 0 && id != 0)
        ++section->nonAirCount;
    cell = id;
    section->dirty = 1;
}

float ColossalNoise3D(float x, float y, float z, float cell, std::uint32_t seed)
{
    const float fx = x / cell;
    const float fy = y / cell;
    const float fz = z / cell;
    // Floor rather than truncation keeps cells even across zero: -0.5 belongs to cell -1 with
    // fraction 0.5.
    const float X = std::floor(fx);
    const float Y = std::floor(fy);
    const float Z = std::floor(fz);
    const float sx = SmoothStep01(fx - X);
    const float sy = SmoothStep01(fy - Y);
    const float sz = SmoothStep01(fz - Z);
    const std::int32_t ix = static_cast<std::int32_t>(X);
    const std::int32_t iy = static_cast<std::int32_t>(Y);
    const std::int32_t iz = static_cast<std::int32_t>(Z);
    float sum = 0.0f;
    // Blends the cell's eight corners. Their weights add up to 1, so the result stays within the
    // corners' own range.
    for (int c = 0; c < 2; ++c)
        for (int b = 0; b < 2; ++b)
            for (int a = 0; a < 2; ++a)
                sum += LatticeValue(ix + a, iy + b, iz + c, seed) * (a != 0 ? sx : 1.0f - sx) *
                       (b != 0 ? sy : 1.0f - sy) * (c != 0 ? sz : 1.0f - sz);
    return sum;
}

void MergeSpans(SpanList& list)
{
    // The clamp keeps a wrong count from indexing past the array. With fewer than two spans there
    // is nothing to sort or merge, and the list is left untouched.
    const std::int32_t count = std::clamp(list.count, 0, kMaxSpans);
    if (count < 2)
        return;
    // Insertion sort by start, done in place; the merge below compares each span with the last one
    // kept and so relies on this order.
    for (std::int32_t i = 1; i < count; ++i) {
        const Span moving = list.spans[static_cast<std::size_t>(i)];
        std::int32_t j = i;
        for (; j > 0 && list.spans[static_cast<std::size_t>(j - 1)].start > moving.start; --j)
            list.spans[static_cast<std::size_t>(j)] = list.spans[static_cast<std::size_t>(j - 1)];
        list.spans[static_cast<std::size_t>(j)] = moving;
    }
    std::int32_t current = 0;
    for (std::int32_t i = 1; i < count; ++i) {
        const Span next = list.spans[static_cast<std::size_t>(i)];
        Span& held = list.spans[static_cast<std::size_t>(current)];
        // Spans 1..3, 4..6 and 9..10 become 1..6 and 9..10, as 4 touches 3 but 9 leaves a gap
        // after 6. The sum is done in 64 bits so that an end at the largest 32-bit value cannot
        // overflow.
        if (static_cast<std::int64_t>(next.start) > static_cast<std::int64_t>(held.end) + 1)
            list.spans[static_cast<std::size_t>(++current)] = next;
        else
            held.end = std::max(held.end, next.end);
    }
    list.count = current + 1;
}

float DeepRockNoise(const WorldGenerator& generator, std::int32_t x, std::int32_t z)
{
    return SimplexNoise2D(generator, 0.015f * static_cast<float>(x) + 311.0f, 0.015f * static_cast<float>(z) - 77.0f);
}

BlockId DeepRockBlock(const WorldGenerator& generator, std::int32_t x, std::int32_t y, std::int32_t z)
{
    if (y >= 0)
        return blocks::kStone;
    // The carvers ask block after block up one column; the noise depends on the column and the
    // seed (the generator's permutation) alone, so the last column's is kept.
    struct LastColumn {
        bool known = false;
        std::int32_t seed = 0;
        std::int32_t x = 0;
        std::int32_t z = 0;
        float noise = 0.0f;
    };
    // One record per thread needs no lock. The seed is part of the match because one thread may
    // serve generators of different worlds.
    thread_local LastColumn last;
    if (!last.known || last.seed != generator.seed || last.x != x || last.z != z)
        last = {true, generator.seed, x, z, DeepRockNoise(generator, x, z)};
    return DeepRockOfNoise(last.noise, y);
}

void StampPlanProps(const WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                    const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax)
{
    if (!generator.settlementHook)
        return;
    for (const PlannedFurniture& prop : plan.pieces) {
        for (std::int32_t h = 0; h < prop.height; ++h) {
            const std::int32_t y = prop.y + h;
            if (y < yMin || y >= yMax)
                continue;
            // Only the top block of a lit prop is the light: at height 3 that is h = 2.
            const BlockId id = prop.lit != 0 && h == prop.height - 1 ? blocks::kFurnitureLight : blocks::kFurniture;
            for (std::int32_t j = 0; j < prop.sizeZ; ++j) {
                for (std::int32_t i = 0; i < prop.sizeX; ++i) {
                    const FootprintOffset cell = TurnFootprintCell(i, j, prop.rotation);
                    const std::int32_t lx = prop.x + cell.dx - kColumnEdge * cx;
                    const std::int32_t lz = prop.z + cell.dz - kColumnEdge * cz;
                    // A prop may straddle column borders, so each column writes just the cells
                    // that fall inside it.
                    if (lx >= 0 && lx < kColumnEdge && lz >= 0 && lz < kColumnEdge)
                        SetCarvedBlock(sections, lx, y, lz, id);
                }
            }
        }
    }
}

void CarveColossal(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                   const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax,
                   const std::int32_t* columnHeights)
{
    if (plan.colossal == nullptr || plan.colossal->definition == nullptr)
        return;
    const std::uint8_t shape = plan.colossal->definition->shape;
    // The comparison guards the table look-up against a shape byte beyond its end.
    const Carver carve = shape < kCarvers.size() ? kCarvers[shape] : CarveRaiz;
    carve(generator, plan, cx, cz, sections, yMin, yMax, columnHeights);
}

void CarveColossalsInColumn(WorldGenerator& generator, std::int32_t cx, std::int32_t cz,
                            const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax,
                            const std::int32_t* columnHeights)
{
    // One list per thread, reused, so a column costs no allocation once the list has grown.
    thread_local std::vector<std::shared_ptr<const DungeonPlan>> plans;
    plans.clear();
    CollectColossalsNear(generator, kColumnEdge * cx + kColumnEdge / 2, kColumnEdge * cz + kColumnEdge / 2,
                         kCollectReach, plans);
    for (const std::shared_ptr<const DungeonPlan>& plan : plans)
        CarveColossal(generator, *plan, cx, cz, sections, yMin, yMax, columnHeights);
    // Runs after every plan has been carved, because it judges support and openness from the
    // finished blocks.
    if (columnHeights != nullptr)
        CleanUpAfterColossalCarve(generator, plans, cx, cz, sections, yMin, yMax, columnHeights);
    // Drops the shared pointers, so an idle thread does not keep plans alive, yet keeps the list's
    // capacity.
    plans.clear();
}
