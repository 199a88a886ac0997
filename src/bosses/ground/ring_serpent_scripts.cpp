// The ring serpent's attacks: the lunging bite, the rebirth that heals it until a player hits
// the bite, the wall climb, the run in circles under the rock rain and the roll round its ring.
#include <algorithm>
#include <cmath>

#include "bosses/ground/late_ground_scripts.h"
#include "bosses/ground/boss_ids.h"
#include "bosses/ground/late_ground_terms.h"
#include "bosses/ground/ring_serpent_steps.h"
#include "bosses/ground/recovery_step.h"
#include "bosses/scripts/late_script_terms.h"
#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "bosses/state/boss_probes.h"
#include "bosses/state/player_blows.h"
#include "core/log.h"
#include "creatures/ai/point_patterns.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/creature_species.h"
#include "models/pose/motion_math.h"

namespace game {

namespace {

using creatures::Creature;

using boss_moves::kRingBite;
using boss_moves::kRebirth;
using boss_moves::kWallClimb;
using boss_moves::kRockRain;
using boss_moves::kRingRoll;


// Bite.
constexpr ChargeShape kBiteCharge{3.0f, 1.0f, 15.0f, 2.0f};
constexpr float kBiteReachExtra = 1.0f;
constexpr float kJawWidthPerScale = 2.7f;
constexpr float kJawWidthExtra = 0.9f;
// The bite reaches this far below the boss's own height, and kJawHeightPerScale times its scale
// above it.
constexpr float kBelowJaw = 1.5f;
constexpr float kJawHeightPerScale = 6.0f;
// Effect number handed to BossHitPlayer together with the bite's damage and push.
constexpr std::uint8_t kEffectBitten = 38;

// Rebirth.
constexpr float kShortestHeal = 0.5f;
// The healing time is held between these two limits: an entry of 10 s heals for 6.3 s and one of 0
// s for half a second.
constexpr float kLongestHeal = 6.3f;
constexpr float kHealLineSeconds = 1.0f;

// Rock rain.
constexpr float kNarrowestCircle = 6.0f;
constexpr float kCircleLead = 0.45f;  // radians ahead of the boss on its circle
constexpr float kCircleTurnRate = 8.0f;
constexpr float kShortestRun = 1.0f;
constexpr float kLongestRun = 6.3f;

// Bite.

ScriptEnd BiteWindUp(const BossStep& step, const ScriptTerms& terms)
{
    ChargeWindUp(step, terms, kBiteCharge);
    return ScriptEnd::kHandled;
}

void BitePlayers(const BossStep& step, const ScriptTerms& terms, const Vector3& front, float jaw)
{
    Creature& boss = step.boss;
    for (const BossPlayer& player : BossPlayers(step.creatures)) {
        // The player is brought to the boss's height because the line test is horizontal; real
        // height is checked separately below.
        const Vector3 level{player.point.x, boss.position.y, player.point.z};
        // The distance is to the whole line from the boss's centre to its front, so a player
        // beside the body is bitten as well as one at the jaw.
        const float d = creatures::DistanceToSegmentXZ(level, boss.position, front);
        // Taken before any skip, so a bite that misses can report how near the closest player
        // came.
        boss.boss.attackTally = std::min(boss.boss.attackTally, d);
        if ((boss.boss.hitMask & BossPlayerBit(player.index)) != 0 || d > jaw) continue;
        if (player.point.y < boss.position.y - kBelowJaw ||
            player.point.y > boss.position.y + kJawHeightPerScale * boss.scale) {
            continue;
        }
        // The lunge calls this at each of its steps. Taking the bit here limits the bite to one
        // blow per player.
        TakeHitBit(boss, player.index);
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s: el mordisco pilla a un jugador (a %.1f bloques de la línea de su centro a su "
                      "frente)",
                      step.species.id.c_str(), static_cast<double>(d));
        }
        BossHitPlayer(step, player.point, front, HitDamage(step, terms), kEffectBitten, terms.entry->push);
    }
}

ScriptEnd BiteLunge(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    // The body moves first, so the bite is measured from where the boss stands after this step.
    // Measuring before the move would leave the jaw one step behind.
    ChargeMove(step, terms);
    // At scale 1 the front lies 1 + 13.7 = 14.7 blocks ahead of the centre.
    const Vector3 front = boss.position + BossFacing(step) * (kBiteReachExtra + kSerpentLengthPerScale * boss.scale);
    // At scale 1 the bite takes players up to 2.7 + 0.9 = 3.6 blocks to either side of the line.
    const float jaw = kJawWidthPerScale * boss.scale + kJawWidthExtra;
    BitePlayers(step, terms, front, jaw);
    // Players were tested already, so the lunge's final position still bites.
    if (!ChargeOver(boss)) return ScriptEnd::kHandled;
    if (boss.boss.hitMask == 0 && IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s: el mordisco no pilla a nadie (el jugador más cerca de la línea de su centro a su "
                  "frente, a %.1f bloques; muerde a %.1f)%s",
                  step.species.id.c_str(), static_cast<double>(boss.boss.attackTally), static_cast<double>(jaw),
                  ChargeWallSuffix(boss));
    }
    StartRecoveryStep(step, terms);
    return ScriptEnd::kHandled;
}

// Rebirth: a hit in the bite ends it from outside (the hit reactions stun the serpent).

ScriptEnd RebirthClose(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    if (!StepTimeUp(boss)) return ScriptEnd::kHandled;
    // The healing step adds up health and time in these two fields for its probe line, so both
    // must start at zero.
    boss.boss.attackTally = 0.0f;
    boss.boss.attackClock = 0.0f;
    if (IsBossProbeOn()) {
        LogPrintf("SONDA jefe: %s cierra el anillo: se cura un %.0f %% por segundo %.0f s (dale en la mordida)",
                  step.species.id.c_str(), static_cast<double>(terms.entry->escape * 100.0f),
                  static_cast<double>(terms.entry->seconds));
    }
    NextBossStep(step, std::clamp(terms.entry->seconds, kShortestHeal, kLongestHeal));
    return ScriptEnd::kHandled;
}

ScriptEnd RebirthHeal(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    // `escape` serves here as the share of full health regained per second: 0.05 with a maximum of
    // 200 heals 10 a second, or 0.5 in a step of 0.05 s.
    const float heal = terms.entry->escape * boss.stats.maxHealth * step.dt;
    boss.stats.health = std::min(boss.stats.maxHealth, boss.stats.health + heal);
    // The line reports what the rebirth gave, even when the health was already full.
    boss.boss.attackTally += heal;
    // Runs apart from the step's own time, because it goes back to zero after each line.
    boss.boss.attackClock += step.dt;
    if (boss.boss.attackClock >= kHealLineSeconds) {
        if (IsBossProbeOn()) {
            LogPrintf("SONDA jefe: %s: renacer le cura %.1f en un segundo", step.species.id.c_str(),
                      static_cast<double>(boss.boss.attackTally));
        }
        boss.boss.attackTally = 0.0f;
        boss.boss.attackClock = 0.0f;
    }
    if (StepTimeUp(boss)) {
        if (IsBossProbeOn()) LogPrintf("SONDA jefe: %s abre el anillo: nadie le pegó en la mordida", step.species.id.c_str());
        // The attack ends here directly, without a recovery step.
        EndBossAttack(step);
    }
    return ScriptEnd::kHandled;
}

// Rock rain: the rocks are the effects pass's; the serpent runs round the centre.

ScriptEnd RainRearUp(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    // Rearing up and circling both set this at each step; RainRecover clears it.
    boss.attackAnimating = 1;
    if (StepTimeUp(boss)) {
        boss.boss.attackValue = 0.0f;
        NextBossStep(step, std::clamp(terms.entry->seconds, kShortestRun, kLongestRun));
    }
    return ScriptEnd::kHandled;
}

ScriptEnd RainCircle(const BossStep& step, const ScriptTerms& terms)
{
    Creature& boss = step.boss;
    boss.attackAnimating = 1;
    // The circle is read afresh at each step from the boss: leapTarget is its centre, attackRadius
    // its size and the sign of attackAngle its direction. Changing any of them during the run
    // bends the path.
    const Vector3& centre = boss.leapTarget;
    const float radius = std::max(kNarrowestCircle, boss.boss.attackRadius);
    const float sense = boss.boss.attackAngle >= 0.0f ? 1.0f : -1.0f;
    // The goal is always 0.45 radians past the boss's present angle, so it moves on as the boss
    // does. With radius 10, a boss at angle 0 running in the positive sense aims at about (4.35,
    // 9.00) from the centre. Since the goal lies on the circle, a boss that has drifted off is
    // drawn back to it.
    const float a = std::atan2(boss.position.x - centre.x, boss.position.z - centre.z) + sense * kCircleLead;
    const Vector3 goal{centre.x + std::sin(a) * radius, boss.position.y, centre.z + std::cos(a) * radius};
    const Vector3 toGoal = goal - boss.position;
    // With the goal within 0.1 block there is no reliable direction, so the previous aim stays.
    if (toGoal.x * toGoal.x + toGoal.z * toGoal.z > 0.01f) boss.targetYaw = std::atan2(toGoal.x, toGoal.z);
    boss.view.yaw = ExpApproachAngle(boss.Yaw(), boss.targetYaw, kCircleTurnRate, step.dt);
    const float speed = WalkSpeed(step) * terms.entry->speed * BossSpeedMultiplier(boss) * BossSlowFactor(boss);
    boss.moving = 1;
    // The body is driven along its current yaw, not straight at the goal, so it follows a curve
    // while the yaw catches up.
    DriveBossBody(step, speed, 1.0f, false, boss.Yaw());
    if (StepTimeUp(boss)) StartRecoveryStep(step, terms);
    return ScriptEnd::kHandled;
}

ScriptEnd RainRecover(const BossStep& step, const ScriptTerms& terms)
{
    // Without this the boss would go through its closing step with the animation flag still set,
    // which is why the rain lists a closing row of its own.
    step.boss.attackAnimating = 0;
    return ClosingStep(step, terms);
}

// Row numbers matter outside this table: BreakRingWay picks the lunge as step 1 of the bite, the
// walk as step 0 of the climb and the circling as step 1 of the rain. Inserting a row means
// changing those numbers too.
constexpr AttackStepSpec kBiteSteps[] = {{BiteWindUp}, {BiteLunge, false}};
constexpr AttackStepSpec kRebirthSteps[] = {{RebirthClose}, {RebirthHeal}};
constexpr AttackStepSpec kClimbSteps[] = {
    {WallClimbWalk, false}, {WallClimbRise, false}, {WallClimbHang, false}, {WallClimbFall, false}};
constexpr AttackStepSpec kRainSteps[] = {{RainRearUp}, {RainCircle, false}, {RainRecover}};
constexpr AttackStepSpec kRollSteps[] = {{RingRollSettle}, {RingRollGo, false}, {RingRollRoll, false}, {RingRollRecover}};

constexpr SteppedAttack kSerpentAttacks[] = {
    {kRingBite, kBiteSteps}, {kRebirth, kRebirthSteps}, {kWallClimb, kClimbSteps},
    {kRockRain, kRainSteps}, {kRingRoll, kRollSteps},
};

}  // namespace

ScriptEnd RingSerpentScript(const BossStep& step, const ScriptTerms& terms)
{
    return RunSteppedAttack(step, terms, kSerpentAttacks);
}

}  // namespace game
