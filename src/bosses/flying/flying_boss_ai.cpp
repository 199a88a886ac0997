// One simulation step of a winged boss on the host: its cool-downs, the life probe, its phase,
// the guard that hands a stunned, held or fleeing boss back, the strike point's age, what the
// step measures once, then the script of its style.
#include <algorithm>
#include <cmath>

#include "bosses/boss_ai_steps.h"
#include "bosses/flying/flying_boss_frame.h"
#include "bosses/flying/flying_boss_moves.h"
#include "bosses/flying/flying_boss_scripts.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_probes.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using creatures::Creature;

constexpr float kLeastPace = 0.2f;
constexpr float kLeastFlightSpeed = 3.0f;
constexpr float kStrikeShownSeconds = 0.5f;
constexpr std::uint8_t kDragonFlight = 2;

// A stun or a freeze holds the boss: the ordinary step keeps it where it is.
bool Held(const Creature& boss) { return boss.stats.stunTimer > 0.0f || boss.stats.frozenTimer > 0.0f; }

// The combat stats keep one speed factor: above 1 it hastens the boss, below 1 it slows it.
float Pace(const Creature& boss)
{
    const float factor = boss.stats.speedFactor;
    return std::max(kLeastPace, std::max(1.0f, factor)) * std::clamp(factor, kLeastPace, 1.0f);
}

void MeasureFrame(FlyingBossFrame& frame)
{
    const Creature& boss = frame.step.boss;
    const CreatureSpecies& species = frame.step.species;
    frame.pace = Pace(boss);
    frame.flightSpeed = std::max(kLeastFlightSpeed, frame.pace * species.speed);
    frame.bodyRadius = boss.scale * species.width * 0.5f;
    frame.bodyHeight = boss.scale * species.height;
    frame.toTargetX = frame.target.x - boss.position.x;
    frame.toTargetZ = frame.target.z - boss.position.z;
    frame.targetDistance = std::hypot(frame.toTargetX, frame.toTargetZ);
    frame.engaged = boss.chaseTimer > 0.0f;
}

bool RunStyleScript(FlyingBossFrame& frame)
{
    const CreatureSpecies& species = frame.step.species;
    switch (species.dungeon) {
    case boss_kinds::kAethelgard: return RunAethelgardScript(frame);
    case boss_kinds::kZephyros: return RunZephyrosScript(frame);
    case boss_kinds::kKukulcan: return RunKukulcanScript(frame);
    default: break;
    }
    // A dragon perches as every other flyer does.
    if (species.flight == kDragonFlight && frame.step.boss.attackId != flyer_moves::kPerch) {
        return RunDragonFlyerScript(frame);
    }
    return RunGenericFlyerScript(frame);
}

}  // namespace

bool RunFlyingBossAi(creatures::CreatureWorld& creatures, creatures::Creature& boss, const CreatureSpecies& species,
                     const World& world, float dt, const Vector3& nearestPlayer)
{
    const BossDefinition& definition = species.boss;
    const auto usable = static_cast<std::int32_t>(std::min(BossAttackCount(definition.attacks), kMaxBossAttacks));
    for (float& cooldown : boss.boss.attackCooldowns) cooldown = std::max(0.0f, cooldown - dt);
    // Once per boss: two winged bosses stepped in turn each start at the probe's share and can die.
    ApplyBossLifeOverride(boss, BossLifeOverride());
    const float life = boss.stats.maxHealth > 0.0f ? boss.stats.health / boss.stats.maxHealth : 1.0f;
    FlyingBossFrame frame{BossStep{creatures, boss, species, definition, usable, BossPhaseForHealth(definition, life),
                                   life, world, dt, creatures.sounds},
                          nearestPlayer};
    // The ordinary flyer's perch on a flower and its flower approach.
    boss.perched = 0;
    boss.flightState = 0;
    if (boss.removed != 0 || Held(boss) || boss.fleeTimer > 0.0f) {
        if (boss.attackId != 0) EndBossAttack(frame.step);
        boss.attackAnimating = 0;
        return false;
    }
    // No blow of the ordinary flyer is left winding up behind the boss's own moves.
    boss.moving = 0;
    boss.windUpTimer = 0.0f;
    creatures::FlyingBossState& flying = boss.boss.flying;
    flying.strikeAge += dt;
    if (flying.strikeAge > kStrikeShownSeconds) boss.attackAnimating = 0;
    MeasureFrame(frame);
    flying.engagedTime = frame.engaged ? flying.engagedTime + dt : 0.0f;
    return RunStyleScript(frame);
}

}  // namespace game
