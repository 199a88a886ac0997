/*
 * Turns one puff of a cloud into queued hits: the puff walks the boss's list of players, and each
 * one inside an upright cylinder centred on the boss's position gets one event appended to the
 * creature world's hit queue.
 */
#include "bosses/state/poison_cloud.h"

#include <cmath>

#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_section.h"

namespace game {

namespace {

constexpr float kCloudEdge = 0.5f;
constexpr float kCloudHalfHeight = 3.0f;
constexpr float kBreathRaise = 1.2f;

}  // namespace

void PoisonCloudPuff(const BossStep& step, const BossAttack& cloud)
{
    for (const BossPlayer& player : BossPlayers(step.creatures)) PoisonCloudHitPlayer(step, cloud, player.point);
}

void PoisonCloudHitPlayer(const BossStep& step, const BossAttack& cloud, const Vector3& player)
{
    const creatures::Creature& boss = step.boss;
    // Both limits are inclusive: with a cloud radius of 4, a player 4.5 blocks away on the level
    // and 3 blocks lower is still poisoned.
    if (std::hypot(player.x - boss.position.x, player.z - boss.position.z) > cloud.radius + kCloudEdge ||
        std::fabs(player.y - boss.position.y) > kCloudHalfHeight)
        return;
    creatures::PlayerHitEvent event;
    event.attacker = boss.id;
    event.damage = boss.stats.damage * cloud.damage;
    event.attackerLevel = boss.stats.level;
    event.point = player + Vector3{0.0f, kBreathRaise, 0.0f};
    event.kind = DamageKind::kPoison;
    event.projectile = 0;
    event.sideEffect = 0;
    event.sideEffectSeconds = 0.0f;
    step.creatures.playerHits.push_back(event);
    LogBossStep(step, "envenena con su nube durante");
}

}  // namespace game
