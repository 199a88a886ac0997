/*
 * Keeps the list of items lying in the world and steps each of them: ageing, then the pull towards
 * the player or the pickup, then current, gravity and collision. Local drops go straight into the
 * inventory, while drops with a network id only queue a request. Removing a drop moves the last
 * one into its place, so list order is not age order, and a pointer or reference to a drop holds
 * only until the list changes. The burned list and the current counter restart with each update;
 * requests and notices pile up until they are emptied elsewhere.
 */
#include "session/state/world_objects/ground_drops.h"

#include <algorithm>
#include <cmath>

#include "content/stack_values.h"
#include "content/inventory.h"
#include "core/vector_math.h"
#include "world/block_ids.h"
#include "world/liquid_simulation.h"
#include "world/world.h"
#include "world/world_coords.h"

namespace {

constexpr float kScatterSpeed = 1.5f;
constexpr float kScatterRise = 5.0f;
constexpr float kMagnetRadiusMin = 3.2f;
constexpr float kTouchDistance = 0.9f;
constexpr float kMagnetSpeed = 12.0f;
constexpr float kRequestCooldownSeconds = 0.3f;
constexpr float kRetryDelaySeconds = 1.0f;
constexpr float kHopSpeed = 2.0f;
constexpr float kGravity = 25.0f;
constexpr float kFallSpeedMax = 30.0f;
constexpr float kLostBelowY = -464.0f;

// Rounds down, not towards zero: -0.5 lies in cell -1, where a plain cast would give 0.
std::int32_t Cell(float v) { return static_cast<std::int32_t>(std::floor(v)); }

// The drop to remove from a full list: an ordinary one before a long-lived one (death
// losses, keys), then the least time left; on a tie the earlier one.
std::size_t EvictionChoice(const std::vector<GroundDrop>& drops)
{
    std::size_t chosen = 0;
    for (std::size_t i = 1; i < drops.size(); ++i) {
        const bool longLived = drops[i].lifetime > kDropLifetimeSeconds;
        const bool chosenLongLived = drops[chosen].lifetime > kDropLifetimeSeconds;
        const float left = drops[i].lifetime - drops[i].age;
        const float chosenLeft = drops[chosen].lifetime - drops[chosen].age;
        // Time left decides only between drops of the same class: an ordinary drop with 200 s left
        // goes before a long-lived one with 5 s left.
        if (longLived != chosenLongLived) {
            if (!longLived)
                chosen = i;
        } else if (left < chosenLeft) {
            chosen = i;
        }
    }
    return chosen;
}

// Runs before the new drop is added, so the newcomer is never the one evicted. Removing one is
// enough because the list grows one drop at a time.
void MakeRoom(GroundDrops& drops)
{
    if (drops.drops.size() >= kGroundDropsMax && !drops.drops.empty())
        drops.drops.erase(drops.drops.begin() + static_cast<std::ptrdiff_t>(EvictionChoice(drops.drops)));
}

GroundDrop& Append(GroundDrops& drops, const Vector3& position, const Vector3& velocity, const game::ItemStack& stack)
{
    MakeRoom(drops);
    GroundDrop& drop = drops.drops.emplace_back();
    drop.position = position;
    drop.velocity = velocity;
    drop.itemId = stack.item;
    drop.count = stack.count;
    drop.stack = stack;
    return drop;
}

// Takes constant time by filling the gap with the last drop; the test keeps the last drop from
// being moved onto itself.
void RemoveAt(std::vector<GroundDrop>& drops, std::size_t index)
{
    if (index + 1 != drops.size())
        drops[index] = std::move(drops.back());
    drops.pop_back();
}

// kNoPhysics keeps the drop but skips current, gravity and collision for this step.
enum class TouchResult { kPhysics, kNoPhysics, kRemoved };

// The magnet and the touch; what the rest of the step does with the drop.
TouchResult PullOrTake(GroundDrops& drops, GroundDrop& drop, float dt, DropPickup& pickup)
{
    const Vector3 toPlayer = pickup.point - drop.position;
    const float distance = toPlayer.Length();
    const float reach = std::max(pickup.magnetRadius, kMagnetRadiusMin);
    if (drop.pickupDelay > 0.0f || distance >= reach)
        return TouchResult::kPhysics;
    if (distance >= kTouchDistance) {
        // The factor scales the offset to a speed of 12 at any distance: 3 blocks away it is 4.
        // The branch guarantees at least 0.9, so the division never meets zero. The move tests no
        // blocks, so a pulled drop passes through walls.
        drop.velocity = toPlayer * (kMagnetSpeed / distance);
        drop.position = drop.position + drop.velocity * dt;
        return TouchResult::kNoPhysics;
    }
    // The stack supplies wear, affixes and the like, but item and count come from the drop, whose
    // count shrinks after a partial pickup.
    game::ItemStack stack = drop.stack;
    stack.item = drop.itemId;
    stack.count = drop.count;
    if (drop.networkId != 0) {
        // The host decides who takes a shared drop; only ask when some would fit.
        drop.velocity.Zero();
        // The cooldown starts even when nothing fits, so the inventory is copied at most once per
        // 0.3 s for each drop. AddStack returns what is left over, and running it on the copy
        // leaves the real inventory alone.
        if (drop.requestCooldown <= 0.0f) {
            drop.requestCooldown = kRequestCooldownSeconds;
            game::Inventory trial = pickup.inventory;
            if (trial.AddStack(stack, pickup.items) < drop.count)
                drops.pickupRequests.push_back(drop.networkId);
        }
        return TouchResult::kNoPhysics;
    }
    const std::uint32_t left = pickup.inventory.AddStack(stack, pickup.items);
    // With 64 lying and room for 20, left is 44: the notice says 20 and the drop keeps 44.
    if (left < drop.count) {
        pickup.notices.push_back(
            {drop.itemId, static_cast<std::uint16_t>(drop.count - left), drop.stack.rarity});
    }
    if (left == 0)
        return TouchResult::kRemoved;
    // A full inventory: the rest hops and waits, so it is not retried every step.
    drop.count = static_cast<std::uint16_t>(left);
    drop.pickupDelay = kRetryDelaySeconds;
    drop.velocity = {0.0f, kHopSpeed, 0.0f};
    return TouchResult::kPhysics;
}

void FollowCurrent(GroundDrops& drops, GroundDrop& drop, const World& world)
{
    if (drops.liquid == nullptr)
        return;
    // The small lift makes a drop resting on a cell boundary sample the cell above it, even if
    // rounding put its base slightly below.
    const Vector3 flow = WaterFlowAt(*drops.liquid, world, Cell(drop.position.x), Cell(drop.position.y + 0.1f),
                                     Cell(drop.position.z));
    // The current replaces the horizontal speed instead of adding to it, so a drop does not
    // accelerate while it drifts.
    if (flow.x != 0.0f || flow.z != 0.0f) {
        drop.velocity.x = flow.x;
        drop.velocity.z = flow.z;
    }
    // Only a downward flow faster than the present fall counts; an upward flow does not lift the
    // drop.
    if (flow.y < 0.0f && flow.y < drop.velocity.y)
        drop.velocity.y = flow.y;
    if (flow.x != 0.0f || flow.y != 0.0f || flow.z != 0.0f)
        ++drops.carriedByLiquid;
}

// Moves by its velocity; true when it landed on magma.
bool MoveAndCollide(GroundDrop& drop, float dt, const World& world)
{
    const Vector3 old = drop.position;
    Vector3 next = old + drop.velocity * dt;
    if (IsPassableBlock(world.GetBlock(Cell(next.x), Cell(next.y), Cell(next.z)))) {
        drop.position = next;
        return false;
    }
    // The drop ran into the side of a block: it stays in its old column and only the vertical move
    // is tried again. Going from x 4.9 to 5.1 into a solid cell, it returns to 4.9 with no
    // sideways speed.
    if (Cell(next.x) != Cell(old.x) || Cell(next.z) != Cell(old.z)) {
        drop.velocity.x = 0.0f;
        drop.velocity.z = 0.0f;
        next.x = old.x;
        next.z = old.z;
    }
    if (drop.velocity.y >= 0.0f) {
        drop.position = next;  // a rising drop goes through ceilings
        return false;
    }
    const BlockId below = world.GetBlock(Cell(next.x), Cell(next.y), Cell(next.z));
    if (IsPassableBlock(below)) {
        drop.position = next;
        return false;
    }
    // A lying drop lands again every step, because gravity pushes it into the floor each time. The
    // halving thus acts as friction: 1.5, 0.75, 0.375. The base is set on the block's top, so a
    // fall to 9.7 inside cell 9 ends at 10.
    drop.velocity.y = 0.0f;
    drop.velocity.x *= 0.5f;
    drop.velocity.z *= 0.5f;
    drop.position = {next.x, static_cast<float>(Cell(next.y) + 1), next.z};
    return below == blocks::kMagma;
}

// One drop's step; false when it is gone.
bool StepDrop(GroundDrops& drops, GroundDrop& drop, float dt, const World& world, DropPickup& pickup)
{
    drop.age += dt;
    if (drop.pickupDelay > 0.0f)
        drop.pickupDelay -= dt;
    if (drop.requestCooldown > 0.0f)
        drop.requestCooldown -= dt;
    // Expiry is tested before the touch, so a drop past its lifetime is not picked up in its last
    // step.
    if (drop.age > drop.lifetime)
        return false;
    const TouchResult touch = PullOrTake(drops, drop, dt, pickup);
    if (touch == TouchResult::kRemoved)
        return false;
    if (touch == TouchResult::kNoPhysics)
        return true;
    // Unloaded terrain: the drop waits instead of falling through.
    const std::int32_t probeY = std::clamp(Cell(drop.position.y) - 1, kMinBlockY, kMaxBlockY);
    // The probe is the cell under the drop, clamped to the world's height so that a drop above or
    // below it still asks about a valid level.
    if (!world.IsSectionReady(Cell(drop.position.x), probeY, Cell(drop.position.z)))
        return true;
    FollowCurrent(drops, drop, world);
    drop.velocity.y = std::max(drop.velocity.y - kGravity * dt, -kFallSpeedMax);
    if (MoveAndCollide(drop, dt, world)) {
        drops.burned.push_back({drop.itemId, drop.count, drop.position});
        return false;
    }
    return drop.position.y >= kLostBelowY;
}

}  // namespace

void DropItem(GroundDrops& drops, const Vector3& position, std::uint16_t itemId, std::uint16_t count)
{
    game::ItemStack stack = game::EmptyItemStack();
    stack.item = itemId;
    stack.count = count;
    DropItemStack(drops, position, stack);
}

void DropItemWithLifetime(GroundDrops& drops, const Vector3& position, std::uint16_t itemId, std::uint16_t count,
                          float lifetime)
{
    game::ItemStack stack = game::EmptyItemStack();
    stack.item = itemId;
    stack.count = count;
    DropItemStackWithLifetime(drops, position, stack, lifetime);
}

void DropItemStack(GroundDrops& drops, const Vector3& position, const game::ItemStack& stack)
{
    if (stack.IsEmpty())
        return;
    // The direction depends only on the spawn point, so every copy of a drop scatters alike.
    const float h = 12.9898f * position.x + 37.719f * position.y + 78.233f * position.z;
    // Wraps the sum into one turn: at (1, 0, 0) it is 12.9898, less two full turns, which leaves
    // about 0.42 radians.
    const float angle = h - std::floor(h / kTwoPi) * kTwoPi;
    Append(drops, position, {kScatterSpeed * std::cos(angle), kScatterRise, kScatterSpeed * std::sin(angle)}, stack);
}

void DropItemStackWithLifetime(GroundDrops& drops, const Vector3& position, const game::ItemStack& stack,
                               float lifetime)
{
    // Without this test an empty stack would add nothing below, and back() would change the
    // lifetime of some other drop.
    if (stack.IsEmpty())
        return;
    DropItemStack(drops, position, stack);
    drops.drops.back().lifetime = lifetime;
}

void DropItemStackWithVelocity(GroundDrops& drops, const Vector3& position, const Vector3& velocity,
                               const game::ItemStack& stack, float pickupDelay)
{
    if (stack.IsEmpty())
        return;
    Append(drops, position, velocity, stack).pickupDelay = pickupDelay;
}

void UpdateGroundDrops(GroundDrops& drops, float dt, const World& world, DropPickup& pickup)
{
    drops.burned.clear();
    drops.carriedByLiquid = 0;
    std::size_t i = 0;
    // StepDrop works on a reference into this list, so nothing it calls may add or remove drops;
    // removal waits until it has returned.
    while (i < drops.drops.size()) {
        if (StepDrop(drops, drops.drops[i], dt, world, pickup))
            ++i;
        else
            RemoveAt(drops.drops, i);  // the last drop moves here and is stepped next
    }
}

bool RemoveDropByNetworkId(GroundDrops& drops, std::uint32_t id, game::ItemStack* stackOut)
{
    // 0 marks local drops, so searching for it would match the first of those.
    if (id == 0)
        return false;
    for (std::size_t i = 0; i < drops.drops.size(); ++i) {
        if (drops.drops[i].networkId != id)
            continue;
        if (stackOut != nullptr) {
            *stackOut = drops.drops[i].stack;
            stackOut->item = drops.drops[i].itemId;
            stackOut->count = drops.drops[i].count;
        }
        RemoveAt(drops.drops, i);
        return true;
    }
    return false;
}

bool HasDropWithNetworkId(const GroundDrops& drops, std::uint32_t id)
{
    return id != 0 && std::any_of(drops.drops.begin(), drops.drops.end(),
                                  [id](const GroundDrop& drop) { return drop.networkId == id; });
}

void ClearDropNetworkIds(GroundDrops& drops)
{
    for (GroundDrop& drop : drops.drops)
        drop.networkId = 0;
    // Waiting requests name ids that no drop carries any more.
    drops.pickupRequests.clear();
}

// Reliable only right after a drop was added: a removal can move the last drop forward and leave
// an older one at the back.
GroundDrop* NewestDrop(GroundDrops& drops)
{
    return drops.drops.empty() ? nullptr : &drops.drops.back();
}
