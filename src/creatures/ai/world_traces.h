// Sight lines, walk traces, clearance and standing heights of creatures in the block world.
// A cell is the block at the floors of a point's coordinates.
#pragma once

#include <array>
#include <cstdint>

#include "core/vector_math.h"
#include "creatures/world/creature_record.h"
#include "world/block_ids.h"

struct ColumnCursor;
struct World;

namespace creatures {

bool IsSeeThroughBlock(BlockId id);  // passable, or glass (a pane is not)
bool IsOpenBlock(BlockId id);        // passable, or leaves
bool IsWaterCell(BlockId id);        // water, kelp, sea grass
bool IsSoftGround(BlockId id);

// Every interior sample every half block is see-through; the end points are not tested.
bool HasLineOfSight(const World& world, const Vector3& from, const Vector3& to);
// The last free point of a horizontal walk from `from` towards `to`, with the y of `to`.
Vector3 TraceWalkXZ(const World& world, const Vector3& from, const Vector3& to);
// The last point along the direction where a body stands on ground with headroom.
Vector3 TraceForwardOnGround(const World& world, const Vector3& start, const Vector3& direction, float maxDistance);
bool BoxIsFree(const World& world, const Vector3& point, float width, float height);
// The same through a cursor of the world's blocks, for several tests round one body.
bool BoxIsFree(ColumnCursor& cursor, const Vector3& point, float width, float height);
bool BodyFitsAt(const Creature& creature, const World& world, const Vector3& point);
// Whether a leap from start to target is clear; a blocked arc moves the target down to the
// floor under the last clear sample, up to four times, else back to the start.
bool LeapArcClear(const World& world, const Vector3& start, Vector3& target, float base, float factor, float width,
                  float height);
// The height at which a body near height y stands in the column (x, z).
float FindStandingHeight(const World& world, float x, float z, float y);

// Kind 0 the point itself; kinds 1 and 2 a walk from it to its offset turned by ±0.85 rad.
Vector3 SideStepPoint(const World& world, const Vector3& centre, const Vector3& point, std::int32_t kind);
// The free walking distance in 24 directions, 15° apart, in quarter blocks (1..255).
void RadialClearance24(const World& world, const Vector3& centre, float radius, std::array<std::uint8_t, 24>& out);

}  // namespace creatures
