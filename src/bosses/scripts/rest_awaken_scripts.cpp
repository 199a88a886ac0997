// The rest and the awakening: a boss lies still until a player comes within the entry's radius
// or strikes it, then rises; the awakening ends in a shout that slows every player near it.
#include <algorithm>

#include "bosses/ground/boss_ids.h"
#include "bosses/scripts/crawler_moves.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_step.h"
#include "bosses/state/player_blows.h"
#include "bosses/geometry/body_frame.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

using creatures::Creature;

constexpr float kFarthestWatch = 120.0f;   // beyond this the boss stops lying in wait
constexpr float kFreshBlow = 1.0f;         // seconds since it was struck
constexpr float kChaseSeconds = 12.0f;
constexpr float kRestRiseSeconds = 0.9f;
constexpr float kWakeSeconds = 1.6f;
constexpr float kStretchSeconds = 1.4f;
constexpr float kShoutReach = 30.0f;
constexpr float kWakeTurnRate = 1.0f;
constexpr float kSlowestWakeWalk = 0.5f;
constexpr float kWakeWalkShare = 0.5f;
constexpr std::uint8_t kEffectHowlSlow = 9;
constexpr std::uint8_t kEffectBow = 24;

void ChaseAtLeast(Creature& boss, float seconds) { boss.chaseTimer = std::max(boss.chaseTimer, seconds); }

bool JustStruck(const Creature& boss) { return boss.stats.sinceHit < kFreshBlow; }

// The sleeping step never ends by time: its clock starts over whenever it runs out.
void KeepWaiting(Creature& boss)
{
    if (StepTimeUp(boss)) boss.attackElapsed = 0.0f;
}

}  // namespace

ScriptEnd RestScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    if (terms.entry == nullptr || terms.dist > kFarthestWatch) {
        EndBossAttack(step);
        return ScriptEnd::kUnhandled;
    }
    SettleBossBody(step);
    if (boss.attackStep != 0) return EndWhenTimeUp(step);
    if (boss.chaseTimer > 0.0f || JustStruck(boss) || terms.dist < terms.entry->radius) {
        ChaseAtLeast(boss, kChaseSeconds);
        NextBossStep(step, kRestRiseSeconds);
    } else {
        KeepWaiting(boss);
    }
    return ScriptEnd::kHandled;
}

ScriptEnd AwakenScript(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    const BossAttack& entry = *terms.entry;
    const std::uint8_t s = boss.attackStep;
    if (s == 0 && terms.dist > kFarthestWatch) {
        EndBossAttack(step);
        return ScriptEnd::kUnhandled;
    }
    // The mammoth takes a few heavy steps while it shakes itself awake.
    if (step.species.dungeon == boss_kinds::kHrimfaxi && s == 2) {
        boss.moving = 1;
        DriveBossBody(step, std::max(kSlowestWakeWalk, step.species.speed * kWakeWalkShare), 1.0f, false, boss.Yaw());
    } else {
        SettleBossBody(step);
    }
    if (s == 0) {
        if (JustStruck(boss) || terms.dist < entry.radius) {
            boss.boss.bossEngaged = 1;
            ChaseAtLeast(boss, kChaseSeconds);
            NextBossStep(step, kWakeSeconds);
        } else {
            KeepWaiting(boss);
        }
        return ScriptEnd::kHandled;
    }
    const bool sunPriest = step.species.dungeon == boss_kinds::kAkhenSun;
    if (!sunPriest || s >= 3) TurnBossToward(step, terms.target, kWakeTurnRate);
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    switch (s) {
    case 1:
        NextBossStep(step, kStretchSeconds);
        break;
    case 2:
        NextBossStep(step, kStretchSeconds);
        // The shout carries through walls and hurts nobody; it only slows.
        for (const BossPlayer& player : BossPlayers(step.creatures)) {
            if (HorizontalDistance(player.point, boss.position) > kShoutReach) continue;
            BossHitPlayer(step, player.point, terms.chest, 0.0f, sunPriest ? kEffectBow : kEffectHowlSlow,
                          entry.slowSeconds);
        }
        break;
    default:
        ChaseAtLeast(boss, kChaseSeconds);
        EndBossAttack(step);
        break;
    }
    return ScriptEnd::kHandled;
}

}  // namespace game
