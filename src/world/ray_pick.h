// Picking along a ray: the first block that stops it, looking through small plants. Reads
// the world's blocks only; the hand, the use key and the crosshair call it.
#pragma once

#include "core/vector_math.h"
#include "world/block_ids.h"

struct World;

// The first block that stops a ray; every field is zero when nothing did.
struct BlockRayHit {
    bool hit = false;
    Vector3i cell;    // the block that stopped the ray
    Vector3i normal;  // the face it was entered through; zero when the ray starts inside it
    Vector3 point;    // origin + distance * unit direction
    float distance = 0.0f;  // along the unit direction; 0 when the ray starts inside the block
    BlockId block = 0;
};

// The most cells one pick examines, the starting cell included.
inline constexpr int kRayPickMaxCells = 200;

// The 13 small plants a pick may look through (flowers, grasses, pebbles,
// mushrooms, dead bush, kelp and sea grass).
bool IsSmallPlantBlock(BlockId id);

// Walks the block grid from origin along direction (any length) for at most
// maxDistance and kRayPickMaxCells cells. Air and water let the ray through, and so
// do small plants when passPlants is set; any other block stops it.
BlockRayHit RayPickBlock(const World& world, const Vector3& origin, const Vector3& direction, float maxDistance,
                         bool passPlants);
