// One simulation step of a walking boss on the host: its cool-downs and phase, the behaviours
// its kind has all the time, then the running attack's script or the choice of the next one.
#include "bosses/boss_ai_steps.h"

#include <algorithm>
#include <cmath>

#include "bosses/choice/ground_attack_choice.h"
#include "bosses/ground/ground_kind_behaviours.h"
#include "bosses/scripts/attack_scripts.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/boss_step.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"

namespace game {
namespace {

using creatures::Creature;

// A stun or a freeze holds the boss: it cannot act, so it drops what it was doing.
bool Held(const Creature& boss) { return boss.stats.stunTimer > 0.0f || boss.stats.frozenTimer > 0.0f; }

// The running attack's step goes to its script, which ends it when its last step is over.
bool ContinueAttack(BossStep& step, const Vector3& target)
{
    step.boss.attackElapsed += step.dt;
    step.boss.moving = 0;
    return RunBossAttackScript(step, target);
}

}  // namespace

bool RunGroundBossAi(creatures::CreatureWorld& creatures, creatures::Creature& boss, const CreatureSpecies& species,
                     const World& world, float dt, const Vector3& nearestPlayer)
{
    const BossDefinition& definition = species.boss;
    const auto usable = static_cast<std::int32_t>(std::min(BossAttackCount(definition.attacks), kMaxBossAttacks));
    for (float& cooldown : boss.boss.attackCooldowns) cooldown = std::max(0.0f, cooldown - dt);
    const float life = boss.stats.maxHealth > 0.0f ? boss.stats.health / boss.stats.maxHealth : 1.0f;
    BossStep step{creatures, boss, species, definition, usable, BossPhaseForHealth(definition, life), life,
                  world, dt, creatures.sounds};
    // The life probe moves health only after this step's share and phase were taken.
    ApplyBossLifeOverride(boss, BossLifeOverride());
    if (boss.removed != 0 || Held(boss)) {
        if (boss.attackId != 0) EndBossAttack(step);
        return false;
    }
    const bool beat = RunKindBehaviours(step, nearestPlayer);
    if (boss.attackId != 0) return ContinueAttack(step, nearestPlayer);
    return ChooseGroundBossAttack(step, nearestPlayer, beat);
}

}  // namespace game
