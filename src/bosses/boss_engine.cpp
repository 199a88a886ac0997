#include "bosses/boss_engine.h"

#include "bosses/breaking/chase_breaking.h"
#include "bosses/effects/attack_effects_pass.h"
#include "bosses/flying/flying_boss_ai.h"
#include "bosses/geometry/boss_anchor_points.h"
#include "bosses/ground/ground_boss_ai.h"
#include "bosses/reactions/boss_reactions.h"
#include "bosses/water/water_boss_ai.h"

namespace game {

using creatures::Creature;
using creatures::CreatureWorld;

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

void BossEngine::ReactToBossHit(CreatureWorld& creatures, Creature& boss, const CreatureSpecies& species,
                                const Vector3& point, float damage)
{
    game::BossReactToHit(creatures, boss, species, point, damage);
}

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
    return BossAttackOrigin(boss, species);
}

Vector3 BossEngine::WeakPoint(const Creature& boss, const CreatureSpecies& species) const
{
    return BossWeakPoint(boss, species);
}

Vector3 BossEngine::FrontStrikePoint(const Creature& boss, const CreatureSpecies& species) const
{
    return BossFrontStrikePoint(boss, species);
}

Vector3 BossEngine::MouthPoint(const Creature& boss, const CreatureSpecies& species) const
{
    return BossMouthPoint(boss, species);
}

Vector3 BossEngine::SecondPartPoint(const Creature& boss, const CreatureSpecies& species) const
{
    return BossSecondPartPoint(boss, species);
}

Vector3 BossEngine::ThirdPartPoint(const Creature& boss, const CreatureSpecies& species) const
{
    return BossThirdPartPoint(boss, species);
}

Vector3 BossEngine::HeadFrontPoint(const Creature& boss, const CreatureSpecies& species) const
{
    return BossHeadFrontPoint(boss, species);
}

Vector3 BossEngine::BodyPoint(const Creature& boss, const CreatureSpecies& species, float fraction, float size) const
{
    return BossBodyPoint(boss, species, fraction, size);
}

Vector3 BossEngine::TridentGrip(const Creature& boss, const CreatureSpecies& species) const
{
    return BossTridentGrip(boss, species);
}

bool BossEngine::TridentPoints(const Creature& boss, const CreatureSpecies& species, Vector3& point,
                               Vector3& direction) const
{
    return BossTridentPoints(boss, species, point, direction);
}

bool BossEngine::BloodOrbPoint(const Creature& boss, const CreatureSpecies& species, std::int32_t orb,
                               Vector3& point) const
{
    return BossBloodOrbPoint(boss, species, orb, point);
}

bool BossEngine::NeckHarpoonOpen(const Creature& boss, const CreatureSpecies& species) const
{
    return BossNeckHarpoonOpen(boss, species);
}

bool BossEngine::BellCounterWindow(const Creature& boss, const CreatureSpecies& species) const
{
    return BossBellCounterWindow(boss, species);
}

bool BossEngine::AttackPartPoint(const Creature& boss, const CreatureSpecies& species, const Vector3& offset,
                                 Vector3& point) const
{
    return BossAttackPartPoint(boss, species, offset, point);
}

}  // namespace game
