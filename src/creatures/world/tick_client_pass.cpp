#include <algorithm>
#include <cmath>

#include "creatures/world/creature_reactions.h"
#include "creatures/world/tick_steps.h"
#include "world/world.h"

// On a joined client the host simulates; the client shows its creatures where the snapshots
// put them and lets go of the dead ones shortly after they fall.
namespace creatures {

namespace {

constexpr float kDeadRecordSeconds = 2.0f;
constexpr float kLightPeriodSeconds = 0.3f;
constexpr float kSnapshotLeadSeconds = 0.12f;
constexpr float kFollowRate = 12.0f;
constexpr float kStillSpeed = 0.2f;

// A creature leads its last state by at most 0.12 s, or by the time its moves come apart
// when they come slower (a far one): it then walks on through the gap instead of halting.
void FollowSnapshot(Creature& creature, float dt)
{
    creature.snapshotAge += dt;
    const float lead = std::max(kSnapshotLeadSeconds, creature.snapshotInterval);
    const Vector3 target = creature.snapshotPos + creature.snapshotVel * std::min(creature.snapshotAge, lead);
    creature.position = creature.position + (target - creature.position) * std::min(1.0f, kFollowRate * dt);
    creature.body.position = creature.position;
    creature.velocity = creature.snapshotVel;
}

}  // namespace

void RunClientPass(CreatureWorld& creatures, World& world, float dt)
{
    std::vector<Creature>& records = creatures.creatures;
    for (std::size_t i = 0; i < records.size();) {
        Creature& creature = records[i];
        if (creature.awake == 0) {
            ++i;
            continue;
        }
        if (creature.removed != 0) {
            creature.deadTime += dt;
            if (creature.deadTime > kDeadRecordSeconds) {
                records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
        }
        if (creature.leapState != 0) creature.leapTime += dt;
        creature.lightTimer -= dt;
        if (creature.lightTimer <= 0.0f) {
            creature.lightTimer = kLightPeriodSeconds;
            SampleCreatureLight(creature, world,
                                {creature.position.x, creature.position.y + 1.0f, creature.position.z});
        }
        if (creature.removed == 0) {
            FollowSnapshot(creature, dt);
            const game::CreatureSpecies* species = creatures.SpeciesOf(creature);
            if (species != nullptr && creature.moving != 0 && creature.velocity.Length() < kStillSpeed) {
                const float yaw = creature.Yaw();
                creature.velocity = Vector3{std::sin(yaw), 0.0f, std::cos(yaw)} * species->speed;
            }
        }
        ++i;
    }

    creatures.culledUnits.clear();
    creatures.hordes.CullFarUnits(dt, world, creatures.playerPos, creatures.culledUnits);
    for (const HordeGroupMember& unit : creatures.culledUnits) {
        ReactToHit(creatures, unit.id, unit.position, 1.0f, true, true);
    }
    creatures.PushPlayerAsGuest(creatures.playerPos);
    creatures.LogPhysicsProbe(dt);
}

}  // namespace creatures
