// The ground questions of the attack effects: where the ground lies under a point, how far a
// path stays clear, which block colours the dust, which frozen or burning cells a source sees.
#pragma once

#include <cstdint>

#include "core/vector_math.h"
#include "creatures/world/boss_effect_records.h"
#include "world/block_ids.h"

struct World;

namespace creatures {
struct Creature;
}  // namespace creatures

namespace game {

// Blocks the effects see through when they look for the ground: air, water, the small plants,
// pebbles, ladders, kelp and sea grass.
bool IsThinEffectBlock(BlockId id);

namespace effects {

// The height of the first block that is not thin from y + 2 down to y - 4 in the column;
// false when all seven are thin or the search would leave the int32 range.
bool FindGroundBelow(const World& world, std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t& groundY);

}  // namespace effects

// (x, the height the boss would stand at in that column near its own height, z).
// The body-style hazards place their points with it.
Vector3 GroundPointBelow(const World& world, const creatures::Creature& boss, float x, float z);

// How far from the point along the direction, in half-block steps up to the limit, the block
// at chest height (1.2 up) stays thin; 0 when the limit is below half a block or the first
// step is blocked.
// The named styles measure their runs with it.
float ClearDistanceAlong(const World& world, const Vector3& point, const Vector3& direction, float limit);

// True in the window (beat - window, beat].
// The named styles time their beats with it.
bool InBeatWindow(float time, float beat, float window);

// The block under the point, which colours dust; sand where that is air, water, a sea plant
// or an id beyond the block table.
BlockId GroundColourBlock(const World& world, const Vector3& point);

// Drops, keeping the order of the rest, the cells more than 2.5 away from the reference height
// and those the source point cannot see (1.6 above the cell's ground).
// The named styles trim their ground with it.
void KeepVisibleCells(const World& world, creatures::GroundCells& cells, float referenceHeight,
                      const Vector3& source);

}  // namespace game
