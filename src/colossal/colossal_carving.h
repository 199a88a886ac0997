// The frame every colossal carver runs in: which plans reach a column and in which order, the
// dispatch by shape, the one primitive that writes a carved block, the shared value noise,
// span lists, block rules, and the closing pass that stamps a plan's props.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "world/chunk_section.h"
#include "world/world_coords.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/world_generator.h"

// The column under construction: slot i holds world heights -448 + 32i .. -417 + 32i, or null.
using ColumnSectionPointers = std::array<ChunkSection*, kColumnSlotCount>;

inline constexpr std::int32_t kCarveLowestY = kMinBlockY;
inline constexpr std::int32_t kCarveTopY = 320;  // exclusive

// Writes one block: x, z local to the column, y a world height. An absent section, x or z
// outside 0..31 or y outside -448..319 writes nothing.
void SetCarvedBlock(const ColumnSectionPointers& sections, std::int32_t x, std::int32_t y, std::int32_t z, BlockId id);

// Seeded value noise on a cubic lattice of `cell` blocks, trilinear with smoothstep weights; 0..1.
float ColossalNoise3D(float x, float y, float z, float cell, std::uint32_t seed);

struct Span {
    std::int32_t start = 0;  // both inclusive
    std::int32_t end = 0;
};

inline constexpr int kMaxSpans = 24;

struct SpanList {
    std::array<Span, kMaxSpans> spans{};
    std::int32_t count = 0;
};

// Sorts by start and merges overlapping and touching spans, in place.
void MergeSpans(SpanList& list);

// Air, water, kelp, sea grass, magma, and anything passable or leafy. Inline: the carvers ask
// it of nearly every block they visit.
inline bool IsReplaceableForCarving(BlockId id)
{
    return id == blocks::kAir || id == blocks::kWater || id == blocks::kKelp || id == blocks::kSeaGrass ||
           id == blocks::kMagma || IsPassableBlock(id) || IsLeavesBlock(id);
}
// The rock a carver fills with: stone from y 0 up, below it the deep bands of slate,
// calcite, basalt and void stone (x, z world columns, y world height).
BlockId DeepRockBlock(const WorldGenerator& generator, std::int32_t x, std::int32_t y, std::int32_t z);
// DeepRockBlock in two steps, for a carver that keeps the column's noise in its own record:
// the noise of world column (x, z), then the rock at height y for it.
float DeepRockNoise(const WorldGenerator& generator, std::int32_t x, std::int32_t z);
// Band ⌊(8 noise - y) / 100⌋, held to 0..3, told by comparisons rather than a floor: inline, as
// the carvers ask it of every rock block they fill.
inline BlockId DeepRockOfNoise(float noise, std::int32_t y)
{
    if (y >= 0)
        return blocks::kStone;
    const float band = (8.0f * noise - static_cast<float>(y)) / 100.0f;
    if (band < 1.0f)
        return blocks::kSlate;
    if (band < 2.0f)
        return blocks::kCalcite;
    return band < 3.0f ? blocks::kBasalt : blocks::kVoidStone;
}

// The closing pass of every carver: the plan's props as furniture blocks, only where the
// generator stamps furniture placeholders.
void StampPlanProps(const WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                    const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax);

// One plan into one column, by its shape.
void CarveColossal(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz,
                   const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax,
                   const std::int32_t* columnHeights);

// Every colossal structure reaching column (cx, cz), in siting order, between yMin and yMax;
// with column heights (a whole column) the clean-up pass runs afterwards.
void CarveColossalsInColumn(WorldGenerator& generator, std::int32_t cx, std::int32_t cz,
                            const ColumnSectionPointers& sections, std::int32_t yMin, std::int32_t yMax,
                            const std::int32_t* columnHeights);
