#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/vector_math.h"
#include "world/block_ids.h"
#include "world/ray_pick.h"

// The use key on a rail junction's lever and with a bucket in the hand.

// The world as these uses see it; setBlock also tells the peers.
struct ToolWorld {
    std::function<BlockId(std::int32_t x, std::int32_t y, std::int32_t z)> block;
    std::function<void(std::int32_t x, std::int32_t y, std::int32_t z, BlockId id)> setBlock;
    std::function<bool(std::int32_t x, std::int32_t y, std::int32_t z)> isRailJunction;
    std::function<bool(std::int32_t x, std::int32_t y, std::int32_t z)> isFlowingWater;
    std::function<bool(std::int32_t x, std::int32_t y, std::int32_t z)> holdsPiece;
    // The hand: one item of the held stack leaves it (false when it cannot); an item is given.
    std::function<bool()> takeOneFromHand;
    std::function<void(const char* itemId)> give;
    bool mirrorsHost = false;  // a joined client: its water is never treated as moving
    bool bucketKnown = false;       // "bucket" is in the item registry
    bool waterBucketKnown = false;  // "water_bucket" is
};

// What a use did besides the world: a message, a log line, a sound, the use swing.
struct ToolUse {
    bool used = false;
    std::string message;
    std::string log;
    bool sound = false;
    std::uint16_t soundId = 0;
    Vector3 soundAt;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool bucketSound = false;  // the splash of a bucket filled or emptied at bucketCell
    Vector3i bucketCell;
    std::int32_t swingKind = -1;  // -1 none
    bool placedWater = false;     // counts for the "place" goal
};

inline constexpr float kToolReach = 5.5f;

// A lever where rails meet switches the rail: rail and rail_switch trade places. A straight
// rail is left alone and the press goes on to the other uses.
bool UseRailLever(const BlockRayHit& pick, const Vector3& eye, ToolWorld& world, ToolUse& out);

// From the eye along the view: still water fills the bucket, moving water is refused.
void FillBucket(const Vector3& eye, const Vector3& view, ToolWorld& world, ToolUse& out);

// Pours into the cell in front of the aimed face, or onto a small land plant.
void PourBucket(const BlockRayHit& pick, const Vector3& eye, ToolWorld& world, ToolUse& out);

