/*
 * Resets records to their starting values: a creature is first replaced whole by a fresh value,
 * then its body and pose get their tuning, so a reused record keeps nothing of its former
 * occupant.
 */
#include "creatures/world/creature_record.h"

namespace creatures {

namespace {
constexpr float kCreatureSwimThreshold = 0.35f;
}  // namespace

void InitCreatureTuning(PhysicsBody& body)
{
    body = PhysicsBody{};
    body.swimDepth = kCreatureSwimThreshold;
}

void InitCreatureDefaults(Creature& creature)
{
    creature = Creature{};
    InitCreatureTuning(creature.body);
    InitMovementTuning(creature.pose);
}

CreatureProjectile InitCreatureProjectile()
{
    CreatureProjectile projectile;
    projectile.radius = 0.2f;
    projectile.level = 1;
    projectile.lifetime = 5.0f;
    projectile.model = 0xFFFF;
    projectile.kind = 1;
    return projectile;
}

}  // namespace creatures
