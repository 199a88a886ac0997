/*
 * Answers the creature world's calls about bosses by passing each one to a free function in
 * namespace game. The calls fall into two groups. The non-const ones step a boss's AI, effects,
 * block breaking and hit reactions, and get the creature world by mutable reference. The const
 * ones work out points and windows from a boss's record and its species. Nothing is cached between
 * calls, so an answer reflects the record as it stands at the time of the call.
 */
#include "bosses/boss_engine.h"

#include "bosses/boss_ai_steps.h"
#include "bosses/breaking/chase_breaking.h"
#include "bosses/effects/attack_effects_pass.h"
#include "bosses/geometry/attack_windows.h"
#include "bosses/geometry/body_points.h"
#include "bosses/geometry/held_attacks.h"
#include "bosses/geometry/long_body.h"
#include "bosses/reactions/boss_reactions.h"

namespace game {

using creatures::Creature;
using creatures::CreatureWorld;

// The explicit `game::` in the body matters. Inside the member, the plain name finds
// BossEngine::RunGroundBossAi first, and since the arguments are the same the call would compile
// and recurse without end. The same holds for the other members here that share their name with
// the function they call.
bool BossEngine::RunGroundBossAi(CreatureWorld& creatures, Creature& boss, const CreatureSpecies& species,
                                 const World& world, float dt, const Vector3& nearestPlayer)
{
    return game::RunGroundBossAi(creatures, boss, species, world, dt, nearestPlayer);
}

bool BossEngine::RunFlyingBossAi(CreatureWorld& creatures, Creature& boss, const CreatureSpecies& species,
                                 const World& world, float dt, const Vector3& nearestPlayer)
{
    return game::RunFlyingBossAi(creatures, boss, species, world, dt, nearestPlayer);
}

bool BossEngine::RunWaterBossAi(CreatureWorld& creatures, Creature& boss, const CreatureSpecies& species,
                                const World& world, float dt, const Vector3& nearestPlayer)
{
    return game::RunWaterBossAi(creatures, boss, species, world, dt, nearestPlayer);
}

// Unlike the AI steps, this takes the whole species list and no single boss, so one call serves
// the effects of the creature world as a whole.
void BossEngine::UpdateAttackEffects(CreatureWorld& creatures, float dt, const World& world,
                                     const std::vector<CreatureSpecies>& species)
{
    game::UpdateAttackEffects(creatures, dt, world, species);
}

void BossEngine::BreakBlocksWhileChasing(CreatureWorld& creatures, Creature& creature, const CreatureSpecies& species,
                                         const World& world, float dt)
{
    game::BreakBlocksWhileChasing(creatures, creature, species, world, dt);
}

// The names differ here: the port says ReactToBossHit, the function is BossReactToHit.
// BossReactions has a member with that second name too, but with other parameters (an id and the
// killed and direct flags).
void BossEngine::ReactToBossHit(CreatureWorld& creatures, Creature& boss, const CreatureSpecies& species,
                                const Vector3& point, float damage)
{
    game::BossReactToHit(creatures, boss, species, point, damage);
}

// The boss comes as an id and not as a record, so finding the creature is left to the called
// function. HitMultiplier works the same way.
bool BossEngine::DodgeFrontalHit(CreatureWorld& creatures, std::int32_t bossId, const Vector3& point)
{
    return game::BossDodgeFrontalHit(creatures, bossId, point);
}

float BossEngine::HitMultiplier(CreatureWorld& creatures, std::int32_t bossId, const Vector3& point)
{
    return game::BossHitMultiplier(creatures, bossId, point);
}

Vector3 BossEngine::AttackOrigin(const Creature& boss, const CreatureSpecies& species) const
{
    // Position, yaw and scale are handed over one by one in place of the record, so the running
    // attack is not among the inputs. A new input that lives in the boss's record needs a wider
    // signature.
    return game::AttackOriginPoint(species, boss.position, boss.Yaw(), boss.scale);
}

Vector3 BossEngine::WeakPoint(const Creature& boss, const CreatureSpecies& species) const
{
    return game::WeakPointPosition(boss, species);
}

Vector3 BossEngine::FrontStrikePoint(const Creature& boss, const CreatureSpecies& species) const
{
    return game::FrontStrikePoint(boss, species);
}

Vector3 BossEngine::MouthPoint(const Creature& boss, const CreatureSpecies& species) const
{
    // The drawing's mouth glow gathers where the orbs leave the body.
    return game::OrbLaunchPoint(boss, species);
}

Vector3 BossEngine::SecondPartPoint(const Creature& boss, const CreatureSpecies& species) const
{
    // Above the right hand, where the blood orbs and the red core gather.
    return game::RaisedHandPoint(boss, species);
}

Vector3 BossEngine::ThirdPartPoint(const Creature& boss, const CreatureSpecies& species) const
{
    // Ahead of the left hand, where the celestial arc is launched.
    return game::LeftHandTipPoint(boss, species);
}

Vector3 BossEngine::HeadFrontPoint(const Creature& boss, const CreatureSpecies& species) const
{
    return game::HeadFrontPoint(boss, species);
}

Vector3 BossEngine::BodyPoint(const Creature& boss, const CreatureSpecies& species, float fraction, float size) const
{
    // `fraction` runs along the body: the breakers sample it from 0 at the tail to 1 at the mouth.
    return game::BodyPointAt(boss, species, fraction, size);
}

Vector3 BossEngine::TridentGrip(const Creature& boss, const CreatureSpecies& species) const
{
    return game::TridentGripPoint(boss, species);
}

bool BossEngine::TridentPoints(const Creature& boss, const CreatureSpecies& species, Vector3& point,
                               Vector3& direction) const
{
    return game::TridentPoints(boss, species, point, direction);
}

bool BossEngine::BloodOrbPoint(const Creature& boss, const CreatureSpecies& species, std::int32_t orb,
                               Vector3& point) const
{
    // `orb` goes through without a range check here, so which indices have a point is decided by
    // the called function and told by the bool.
    return game::BloodOrbPoint(boss, species, orb, point);
}

bool BossEngine::NeckHarpoonOpen(const Creature& boss, const CreatureSpecies& species) const
{
    return game::NeckHarpoonOpen(boss, species);
}

bool BossEngine::BellCounterWindow(const Creature& boss, const CreatureSpecies& species) const
{
    return game::BellCounterWindow(boss, species);
}

bool BossEngine::AttackPartPoint(const Creature& boss, const CreatureSpecies& species, const Vector3& offset,
                                 Vector3& point) const
{
    // The head carries the attack part of the drawing: its eye and its bell.
    return game::HeadPartPoint(boss, species, offset, point);
}

}  // namespace game
