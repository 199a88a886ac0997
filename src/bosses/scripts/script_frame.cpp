/*
 * Measures the geometry a boss attack script works from and supplies the shared helpers for
 * timing, movement and damage. The terms are a snapshot of the boss's position and yaw, so their
 * vectors go stale once the boss moves or turns later in the step. The helpers keep their state on
 * the creature: attackElapsed against attackDuration for time, attackValue for the stuck clock and
 * body for movement.
 */
#include "bosses/scripts/script_frame.h"

#include <algorithm>
#include <cmath>

#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_step.h"
#include "creatures/ai/facing.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"
#include "world/body_movement.h"

namespace game {

namespace {

constexpr float kReachExtra = 1.1f;
constexpr float kChestShare = 0.6f;
constexpr float kShortestAim = 0.1f;

}  // namespace

ScriptTerms MeasureScriptTerms(const BossStep& step, const Vector3& target)
{
    const creatures::Creature& boss = step.boss;
    ScriptTerms terms;
    // A variant at or past the usable count leaves the entry null instead of reading an attack
    // that may not be used.
    if (boss.attackVariant < step.usable) terms.entry = &step.definition.attacks[boss.attackVariant];
    terms.target = target;
    const Vector3 offset{target.x - boss.position.x, 0.0f, target.z - boss.position.z};
    terms.dist = std::sqrt(offset.x * offset.x + offset.z * offset.z);
    // Closer than 0.1 the result is shorter than a unit vector: at 0.05 its length is 0.5, and
    // right on the target it is zero, with no division by zero.
    terms.toTarget = offset * (1.0f / std::max(terms.dist, kShortestAim));
    terms.facing = {std::sin(boss.Yaw()), 0.0f, std::cos(boss.Yaw())};
    terms.side = {terms.facing.z, 0.0f, -terms.facing.x};
    terms.scale = boss.scale;
    terms.reach = boss.scale * step.species.width * 0.5f + kReachExtra;
    terms.height = boss.scale * step.species.height;
    terms.chest = boss.position + Vector3{0.0f, kChestShare * terms.height, 0.0f};
    return terms;
}

bool StepTimeUp(const creatures::Creature& boss) { return boss.attackElapsed >= boss.attackDuration; }

bool EveryPeriod(const creatures::Creature& boss, float period, float dt)
{
    // With period 0.5 and dt 0.05, a time of 0.52 leaves 0.02 and gives true, while 0.57 leaves
    // 0.07 and gives false. Time 0 counts as well.
    return std::fmod(boss.attackElapsed, period) < dt;
}

ScriptEnd EndWhenTimeUp(const BossStep& step)
{
    if (StepTimeUp(step.boss)) EndBossAttack(step);
    return ScriptEnd::kHandled;
}

void HoldBossBody(creatures::Creature& boss) { boss.body.velocity = Vector3{}; }

float DriveBossBody(const BossStep& step, float speed, float forward, bool jump, float yaw)
{
    creatures::Creature& boss = step.boss;
    const Vector3 before = boss.body.position;
    Camera controls;
    controls.yaw = yaw;
    controls.pitch = 0.0f;
    // The body step takes its input as a direction only, so a part input is a lower speed.
    boss.body.walkSpeed = speed * std::min(std::fabs(forward), 1.0f);
    MoveBody(boss.body, step.dt, forward, 0.0f, jump, false, controls, step.world);
    // The creature holds its own copy of the position, which has to follow the body after each
    // move.
    boss.position = boss.body.position;
    return creatures::DistanceXZ(before, boss.body.position);
}

void TrackStuck(const BossStep& step, float moved, float speed, float share)
{
    creatures::Creature& boss = step.boss;
    // With dt 0.05, speed 4 and share 0.5, a move of less than 0.1 counts as stuck.
    if (moved < step.dt * speed * share) {
        boss.boss.attackValue += step.dt;
    } else {
        boss.boss.attackValue = 0.0f;
    }
}

float BossSlowFactor(const creatures::Creature& boss) { return std::clamp(boss.stats.speedFactor, 0.0f, 1.0f); }

float HorizontalLength(const Vector3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

float EntryDamage(const BossStep& step, const BossAttack& entry) { return entry.damage * step.boss.stats.damage; }

}  // namespace game
