/*
 * Answers questions about furniture pieces, players and items, mostly from a const world and plain
 * positions. Rays are handled in two ways: open pieces are found by sampling cells along the ray,
 * players by exact box intersection. Pieces may cover several cells, so lookups go through
 * FindPieceAt instead of comparing positions. Only ConsumeOneItem changes anything, namely the
 * inventory passed to it.
 */
#include "session/block_queries/piece_queries.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/inventory.h"
#include "world/block_ids.h"
#include "world/world.h"

namespace {

constexpr float kRayStep = 0.1f;
constexpr float kOpenPieceReach = 5.5f;
constexpr float kPlayerBoxHalfWidth = 0.35f;
constexpr float kPlayerBoxHeight = 1.85f;

// Floors before casting, because a plain cast rounds towards zero: -0.5 belongs to cell -1, not 0.
std::int32_t Cell(float v) { return static_cast<std::int32_t>(std::floor(v)); }

// The entry distance of a ray into an axis-aligned box, or a negative value when it misses.
float RayBoxEntry(const Vector3& origin, const Vector3& direction, const Vector3& low, const Vector3& high)
{
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const float lo[3] = {low.x, low.y, low.z};
    const float hi[3] = {high.x, high.y, high.z};
    for (int axis = 0; axis < 3; ++axis) {
        // The ray runs parallel to this pair of faces, so dividing would blow up. It misses if it
        // starts outside them; otherwise this axis sets no limit.
        if (std::fabs(d[axis]) < 1e-8f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis])
                return -1.0f;
            continue;
        }
        float t0 = (lo[axis] - o[axis]) / d[axis];
        float t1 = (hi[axis] - o[axis]) / d[axis];
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    if (enter > leave || leave < 0.0f)
        return -1.0f;
    // An origin inside the box has a negative entry, raised to 0 so that it is not taken for a
    // miss.
    return std::max(enter, 0.0f);
}

}  // namespace

// The axis with the larger offset decides which side the player stands on, and a tie goes to z.
// For block 0, 0 and a player at x 3.5, z 0.5, dx is 3 and dz is 0, giving cell 0, -1. The
// returned y is always 0, so the caller must fill in the height.
Vector3i WidePieceSecondCell(const Vector3& player, std::int32_t x, std::int32_t z)
{
    const float dx = player.x - (static_cast<float>(x) + 0.5f);
    const float dz = player.z - (static_cast<float>(z) + 0.5f);
    if (std::fabs(dx) > std::fabs(dz))
        return dx > 0.0f ? Vector3i{x, 0, z - 1} : Vector3i{x, 0, z + 1};
    return dz >= 0.0f ? Vector3i{x + 1, 0, z} : Vector3i{x - 1, 0, z};
}

bool IsSecondCellFree(const World& world, const Vector3i& block, const BodyBox& player)
{
    Vector3i cell = WidePieceSecondCell(player.feet, block.x, block.z);
    cell.y = block.y;
    const BlockId id = world.GetBlock(cell.x, cell.y, cell.z);
    if (!IsPassableBlock(id) || IsWaterBlock(id))
        return false;
    if (FindPieceAt(world.marks.pieceStore, cell.x, cell.y, cell.z) != nullptr)
        return false;
    // The comparisons are strict, so a player who merely touches the cell's face does not block
    // it.
    const bool overlaps = player.feet.x + player.halfWidth > static_cast<float>(cell.x) &&
                          player.feet.x - player.halfWidth < static_cast<float>(cell.x + 1) &&
                          player.feet.z + player.halfWidth > static_cast<float>(cell.z) &&
                          player.feet.z - player.halfWidth < static_cast<float>(cell.z + 1) &&
                          player.feet.y + player.height > static_cast<float>(cell.y) &&
                          player.feet.y < static_cast<float>(cell.y + 1);
    return !overlaps;
}

const PlacedFurniture* AimedOpenPiece(const World& world, const Vector3& eye, float yaw, float pitch,
                                      const Vector3& playerPoint, float maxDistance)
{
    const PieceStore& store = world.marks.pieceStore;
    if (store.pieces.empty())
        return nullptr;
    const Vector3 direction{std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
    for (float t = 0.0f; t <= maxDistance; t += kRayStep) {
        const Vector3 at = eye + direction * t;
        // Skips the sample instead of ending the search: reach is measured from playerPoint, not
        // the eye, so a later sample can come back within it. Closed pieces and ordinary blocks do
        // not stop the ray either.
        if ((at - playerPoint).Length() > kOpenPieceReach)
            continue;
        const PlacedFurniture* piece = FindPieceAt(store, Cell(at.x), Cell(at.y), Cell(at.z));
        if (piece != nullptr && piece->open != 0)
            return piece;
    }
    return nullptr;
}

AimedPlayerHit AimedPlayer(const Vector3& eye, const Vector3& direction, float maxDistance,
                           std::span<const Vector3> playerFeet)
{
    AimedPlayerHit best;
    for (std::size_t slot = 0; slot < playerFeet.size(); ++slot) {
        const Vector3& feet = playerFeet[slot];
        const float entry =
            RayBoxEntry(eye, direction, {feet.x - kPlayerBoxHalfWidth, feet.y, feet.z - kPlayerBoxHalfWidth},
                        {feet.x + kPlayerBoxHalfWidth, feet.y + kPlayerBoxHeight, feet.z + kPlayerBoxHalfWidth});
        // The slot test lets the first hit through, since best.distance starts at 0 and would
        // reject it. At equal distance the lower slot stays. Distances are multiples of the
        // direction's length, so maxDistance is a true length only for a unit vector.
        if (entry < 0.0f || entry > maxDistance || (best.slot >= 0 && entry >= best.distance))
            continue;
        best = {entry, static_cast<std::int32_t>(slot)};
    }
    return best;
}

bool ContainerHasItems(const World& world, const ContainerMap<game::ItemStack>& containers, const Vector3i& block)
{
    Vector3i origin = block;
    // Contents are stored under the piece's origin, so asking about any cell it covers leads to
    // the same container.
    if (const PlacedFurniture* piece = FindPieceAt(world.marks.pieceStore, block.x, block.y, block.z))
        origin = {piece->x, piece->y, piece->z};
    const auto found = containers.find(MakeBlockPosKey(origin.x, origin.y, origin.z));
    if (found == containers.end())
        return false;
    return std::any_of(found->second.begin(), found->second.end(),
                       [](const game::ItemStack& stack) { return !stack.IsEmpty(); });
}

bool ConsumeOneItem(game::Inventory& inventory, std::uint16_t item)
{
    for (game::ItemStack& slot : inventory.slots) {
        // Skipping empty slots keeps the decrement below from going under zero.
        if (slot.item != item || slot.count == 0)
            continue;
        // Clears a slot that reaches zero, so a used-up stack does not keep its item id.
        if (--slot.count == 0)
            slot.Clear();
        return true;
    }
    return false;
}
