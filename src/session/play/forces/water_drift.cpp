#include "session/play/forces/water_drift.h"

#include <cmath>
#include <optional>

#include "bosses/effects/zone_push_queries.h"
#include "session/state/world_objects/ground_drops.h"
#include "world/block_ids.h"
#include "world/liquid_simulation.h"
#include "world/world.h"

namespace {

constexpr float kGroundProbeDepth = 0.01f;  // the cell just under a drop's base
constexpr float kFlowProbeLift = 0.1f;      // the cell a creature's feet stand in

std::int32_t Cell(float v) { return static_cast<std::int32_t>(std::floor(v)); }

// A drop lies still when it does not rise and the block under its base holds it.
bool IsResting(const GroundDrop& drop, const World& world)
{
    if (drop.velocity.y > 0.0f) return false;
    const Vector3& p = drop.position;
    return !IsPassableBlock(world.GetBlock(Cell(p.x), Cell(p.y - kGroundProbeDepth), Cell(p.z)));
}

}  // namespace

void DriftGroundDrops(GroundDrops& drops, const World& world, const creatures::CreatureWorld& creatures, float dt)
{
    // A drop past its lifetime or picked up has already left the list.
    for (GroundDrop& drop : drops.drops) {
        if (IsResting(drop, world)) continue;
        if (const std::optional<Vector3> push = game::CurrentPushAt(creatures, drop.position))
            drop.velocity = drop.velocity + *push * (kDropCurrentShare * dt);
    }
}

void DriftCreaturesInWater(creatures::CreatureWorld& creatures, const creatures::SpeciesList& species,
                           const WaterSimulation& water, const World& world, float dt)
{
    for (creatures::Creature& c : creatures.creatures) {
        if (c.awake == 0 || c.removed != 0 || c.stats.IsDead()) continue;
        const Vector3 flow = WaterFlowAt(water, world, Cell(c.position.x), Cell(c.position.y + kFlowProbeLift),
                                         Cell(c.position.z));
        if (flow.x == 0.0f && flow.z == 0.0f) continue;
        const game::CreatureSpecies* kind = game::GetCreatureSpecies(species, c.speciesIndex);
        const float share = (kind != nullptr && kind->swimmer ? kSwimmerFlowShare : 1.0f) * dt;
        // A ground mover's velocity is worked out again from its moves each step; its push is
        // what carries over into the next move.
        Vector3& velocity = c.freeMover != 0 ? c.velocity : c.pushVelocity;
        velocity.x += flow.x * share;
        velocity.z += flow.z * share;
    }
}
