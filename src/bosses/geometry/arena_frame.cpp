/*
 * Finds the ring structure a boss fights in and converts between angles on that ring and world
 * points. FindBossArena copies the ring's origin, facing and sizes into the boss's arenaFrame, and
 * the other functions work from that copy alone. They do not check arenaState, so call them after
 * FindBossArena has returned true. Angles are measured in the structure's own plane, and the
 * quarter turns of its facing are applied on the way out and undone on the way in.
 */
#include "bosses/geometry/arena_frame.h"

#include <cmath>
#include <memory>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "world/world.h"
#include "worldgen/dungeon_plan.h"

namespace game {

namespace {

// A search runs in the unknown state alone; the other two are final answers that FindBossArena
// returns without looking again.
constexpr std::uint8_t kArenaUnknown = 0;
constexpr std::uint8_t kArenaFound = 1;
constexpr std::uint8_t kArenaNone = 2;
constexpr std::int32_t kPlanSearchRadius = 2;
// The ring path runs this far above the ring's structure height.
constexpr float kRingPathRise = 54.0f;

struct PlaneOffset {
    float u = 0.0f;
    float v = 0.0f;
};

// The structure's quarter turns carry its own (u, v) plane onto the world's (x, z).
PlaneOffset TurnToWorld(std::uint8_t facing, PlaneOffset local)
{
    switch (facing & 3) {
    case 0: return {local.u, local.v};
    case 1: return {-local.v, local.u};
    case 2: return {-local.u, -local.v};
    default: return {local.v, -local.u};
    }
}

// The exact inverse of TurnToWorld, so a change to one needs the matching change in the other.
// With facing 1, (1, 0) goes out as (0, 1) and comes back here as (1, 0).
PlaneOffset TurnToLocal(std::uint8_t facing, PlaneOffset world)
{
    switch (facing & 3) {
    case 0: return {world.u, world.v};
    case 1: return {world.v, -world.u};
    case 2: return {-world.u, -world.v};
    default: return {-world.v, world.u};
    }
}

// The plan's colossal ring when this species is its boss and its shape is the ring.
const ColossalPlan* RingPlanOf(const DungeonPlan& plan, const CreatureSpecies& species)
{
    if (plan.definition == nullptr || plan.definition->boss != species.id || plan.colossal == nullptr ||
        plan.colossal->definition == nullptr || plan.colossal->definition->shape != kShapeAnillo) {
        return nullptr;
    }
    // A bare pointer into an object the plan owns: it must not outlive the plan list, which is why
    // the caller copies the numbers out.
    return plan.colossal.get();
}

}  // namespace

bool FindBossArena(creatures::Creature& boss, const CreatureSpecies& species, const World& world)
{
    creatures::BossState& state = boss.boss;
    if (state.arenaState != kArenaUnknown) {
        return state.arenaState == kArenaFound;
    }
    // Stored before the search so that a failed one is remembered as well; a match below
    // overwrites it.
    state.arenaState = kArenaNone;
    // Looked up once in the boss's life, so the plan list is not kept between calls.
    std::vector<std::shared_ptr<const DungeonPlan>> plans;
    // Rounds down, since a plain cast would move -0.5 to cell 0 instead of -1.
    world.FindStructurePlansNear(static_cast<std::int32_t>(std::floor(boss.position.x)),
                                 static_cast<std::int32_t>(std::floor(boss.position.z)), kPlanSearchRadius, plans);
    // The first matching ring in the list wins, even if a later one is nearer.
    for (const std::shared_ptr<const DungeonPlan>& plan : plans) {
        const ColossalPlan* ring = plan != nullptr ? RingPlanOf(*plan, species) : nullptr;
        if (ring == nullptr) {
            continue;
        }
        const ColossalRing& shape = ring->definition->ring;
        creatures::BossArenaFrame& frame = state.arenaFrame;
        frame.originX = static_cast<float>(ring->originX);
        frame.originZ = static_cast<float>(ring->originZ);
        frame.facing = static_cast<std::uint8_t>(ring->facing & 3);
        frame.ringRadius = static_cast<float>(shape.radius);
        frame.ringY = static_cast<float>(shape.y) + kRingPathRise;
        frame.tubeRadius = static_cast<float>(shape.tube);
        frame.arenaRadius = static_cast<float>(shape.arenaRadius);
        state.arenaState = kArenaFound;
        return true;
    }
    return false;
}

// With facing 1, radius 10 and theta 0, the local offset (10, 0) turns into (0, 10), so the point
// lies 10 blocks from the origin along +z, at the path's height.
Vector3 ArenaPointAt(const creatures::Creature& boss, float theta)
{
    const creatures::BossArenaFrame& frame = boss.boss.arenaFrame;
    const PlaneOffset offset =
        TurnToWorld(frame.facing, {frame.ringRadius * std::cos(theta), frame.ringRadius * std::sin(theta)});
    return {frame.originX + offset.u, frame.ringY, frame.originZ + offset.v};
}

// This is the derivative of the circle point (cos, sin). Quarter turns keep lengths, so the result
// stays a unit vector and needs no normalising.
Vector3 ArenaTurn(const creatures::Creature& boss, float theta)
{
    const PlaneOffset along = TurnToWorld(boss.boss.arenaFrame.facing, {-std::sin(theta), std::cos(theta)});
    return {along.u, 0.0f, along.v};
}

// The point's height is ignored. At the centre the distance is 0 and the angle carries no meaning,
// so check the distance before relying on it.
float ArenaLocalPolar(const creatures::Creature& boss, const Vector3& point, float& distance)
{
    const creatures::BossArenaFrame& frame = boss.boss.arenaFrame;
    const PlaneOffset local = TurnToLocal(frame.facing, {point.x - frame.originX, point.z - frame.originZ});
    distance = std::sqrt(local.u * local.u + local.v * local.v);
    return std::atan2(local.v, local.u);
}

}  // namespace game
