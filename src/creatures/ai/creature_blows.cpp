/*
 * Holds the shared pieces of a creature's blow: how long it winds up, how the wind-up and its
 * swing start, and how the finished blow becomes an event in the world's playerHits.
 */
#include "creatures/ai/creature_blows.h"

#include <algorithm>

#include "creatures/world/creature_world.h"

namespace creatures {

float BlowWindUpSeconds(const CreatureWorld& world)
{
    return std::max(kShortestWindUpSeconds, world.Challenge().timingFloor);
}

void StartWindUp(Creature& creature, float seconds, float swingSeconds)
{
    creature.windUpTimer = seconds;
    creature.swingStart = 1;
    creature.swingTime = swingSeconds;
}

void AddBlowOnPlayer(CreatureWorld& world, const Creature& creature, const game::CreatureSpecies& species,
                     const Vector3& point)
{
    PlayerHitEvent hit;
    hit.attacker = creature.id;
    hit.damage = creature.stats.damage;
    hit.attackerLevel = creature.stats.level;
    hit.point = point;
    hit.kind = game::DamageKind::kPhysical;
    hit.projectile = 0;
    // The draw happens only for species with an ability, because && stops early; swapping the
    // tests would use up random numbers for the others too.
    if (species.onHit != game::OnHitAbility::kNone && world.RandomUnit() < species.onHitChance) {
        hit.sideEffect = static_cast<std::uint8_t>(species.onHit);
        hit.sideEffectSeconds = species.onHitSeconds;
    }
    world.playerHits.push_back(hit);
}

}  // namespace creatures
