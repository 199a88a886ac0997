/*
 * Picks and runs the act for the current step of a table-driven attack, and supplies the small
 * helpers such acts are built from. The attack is found by the boss's attackId and the row by
 * attackStep; the body settles first if the row asks for it. The helpers keep their state on the
 * boss: attackFlag for one-shot moments, attackClock for throws, hitMask for players already hit.
 * Nothing here clears the flag or the mask, so the acts must do that.
 */
#include "bosses/scripts/late_script_terms.h"

#include "bosses/state/attack_cycle.h"
#include "bosses/state/boss_body.h"
#include "bosses/state/boss_players.h"
#include "creatures/ai/world_traces.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"

namespace game {

namespace {

const Vector3 kSightRaise{0.0f, 1.0f, 0.0f};

}  // namespace

ScriptEnd RunSteppedAttack(const BossStep& step, const ScriptTerms& terms, std::span<const SteppedAttack> family)
{
    if (terms.entry == nullptr) {
        EndBossAttack(step);
        return ScriptEnd::kUnhandled;
    }
    for (const SteppedAttack& attack : family) {
        if (attack.id != step.boss.attackId) continue;
        const std::uint8_t at = step.boss.attackStep;
        // A step past the table gets a default row: it settles the body and has no act, so step 4
        // of a four-row table closes the attack.
        const AttackStepSpec spec = at < attack.steps.size() ? attack.steps[at] : AttackStepSpec{};
        if (spec.settles) SettleBossBody(step);
        return spec.act != nullptr ? spec.act(step, terms) : ClosingStep(step, terms);
    }
    EndBossAttack(step);
    return ScriptEnd::kUnhandled;
}

ScriptEnd ClosingStep(const BossStep& /*step*/, const ScriptTerms& /*terms*/) { return ScriptEnd::kEndWhenTimeUp; }

bool OnceAt(creatures::Creature& boss, float at)
{
    // Tests for reached, not equal: with 0.05 s steps, a moment at 0.12 fires at 0.15.
    if (boss.boss.attackFlag != 0 || boss.attackElapsed < at) return false;
    boss.boss.attackFlag = 1;
    return true;
}

void TurnWhileShare(const BossStep& step, const Vector3& point, float rate, float share)
{
    if (step.boss.attackElapsed < share * step.boss.attackDuration) TurnBossToward(step, point, rate);
}

void SnapToAim(creatures::Creature& boss) { boss.view.yaw = boss.targetYaw; }

void SetAttackMarker(creatures::Creature& boss, const Vector3& point)
{
    boss.attackAnimating = 1;
    boss.attackAnimTime = 0.0f;
    boss.leapStart = boss.position;
    boss.leapTarget = point;
}

void CountThrowClock(creatures::Creature& boss, float dt, float seconds)
{
    boss.boss.attackClock += dt;
    if (boss.attackAnimating != 0 && boss.boss.attackClock > seconds) boss.attackAnimating = 0;
}

float GroundHeightOr(const BossStep& step, float x, float y, float z, float fallback)
{
    float height = fallback;
    FindGroundBelow(step, x, y, z, height);
    return height;
}

bool SeesPlayer(const BossStep& step, const Vector3& from, const Vector3& playerFeet)
{
    return creatures::HasLineOfSight(step.world, from, playerFeet + kSightRaise);
}

bool TakeHitBit(creatures::Creature& boss, std::uint32_t playerIndex)
{
    const std::uint32_t bit = BossPlayerBit(playerIndex);
    if ((boss.boss.hitMask & bit) != 0) return false;
    boss.boss.hitMask |= bit;
    return true;
}

float WalkSpeed(const BossStep& step) { return step.species.speed; }

float HitDamage(const BossStep& step, const ScriptTerms& terms)
{
    return terms.entry != nullptr ? EntryDamage(step, *terms.entry) : 0.0f;
}

bool LostEscapeShare(const creatures::Creature& boss, float escape)
{
    const float most = boss.stats.maxHealth;
    // Without the check on max health, zero would pass as 0 >= 0. With max 1000, escape 0.2 and
    // mark 900, it turns true at 700.
    return most > 0.0f && boss.boss.healthMark - boss.stats.health >= most * escape;
}

}  // namespace game
