/*
 * Answers two separate questions for the session: which player a ray meets first, and whether the
 * container at a block holds anything. The aim test builds a box from each player's feet and keeps
 * the nearest entry. The container test first moves from the block to the origin of the piece
 * standing there.
 */
#include "session/play/block_queries/piece_queries.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "world/block_ids.h"
#include "world/player_box.h"
#include "world/world.h"

namespace {

// The entry distance of a ray into an axis-aligned box, or a negative value when it misses.
float RayBoxEntry(const Vector3& origin, const Vector3& direction, const Vector3& low, const Vector3& high)
{
    // The ray's stretch inside the box starts unbounded, and each axis narrows it to its own slab.
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const float lo[3] = {low.x, low.y, low.z};
    const float hi[3] = {high.x, high.y, high.z};
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this slab would divide by nearly zero; it misses when it starts
        // outside and otherwise sets no limit.
        if (std::fabs(d[axis]) < 1e-8f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis])
                return -1.0f;
            continue;
        }
        float t0 = (lo[axis] - o[axis]) / d[axis];
        float t1 = (hi[axis] - o[axis]) / d[axis];
        // A negative direction meets the high face first, so the two are swapped.
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    // The slabs share no stretch, or the box lies wholly behind the origin.
    if (enter > leave || leave < 0.0f)
        return -1.0f;
    // An origin inside the box gives 0. Distances are in lengths of the direction, so it must be a
    // unit vector to compare with maxDistance in world units.
    return std::max(enter, 0.0f);
}

}  // namespace

AimedPlayerHit AimedPlayer(const Vector3& eye, const Vector3& direction, float maxDistance,
                           std::span<const Vector3> playerFeet)
{
    AimedPlayerHit best;
    for (std::size_t slot = 0; slot < playerFeet.size(); ++slot) {
        const Vector3& feet = playerFeet[slot];
        const float entry =
            RayBoxEntry(eye, direction, {feet.x - kPlayerBoxHalfWidth, feet.y, feet.z - kPlayerBoxHalfWidth},
                        {feet.x + kPlayerBoxHalfWidth, feet.y + kPlayerBoxHeight, feet.z + kPlayerBoxHalfWidth});
        // On equal distances the earlier slot stays.
        if (entry < 0.0f || entry > maxDistance || (best.slot >= 0 && entry >= best.distance))
            continue;
        best = {entry, static_cast<std::int32_t>(slot)};
    }
    return best;
}

bool ContainerHasItems(const World& world, const ContainerMap<game::ItemStack>& containers, const Vector3i& block)
{
    Vector3i origin = block;
    // Items are looked up under the piece's origin, so any block FindPieceAt ties to it reaches
    // the same container.
    if (const PlacedFurniture* piece = FindPieceAt(world.marks.pieceStore, block.x, block.y, block.z))
        origin = {piece->x, piece->y, piece->z};
    const auto found = containers.find(MakeBlockPosKey(origin.x, origin.y, origin.z));
    // A container without an entry counts as empty.
    if (found == containers.end())
        return false;
    return std::any_of(found->second.begin(), found->second.end(),
                       [](const game::ItemStack& stack) { return !stack.IsEmpty(); });
}
