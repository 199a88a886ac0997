/*
 * Keeps the running attack of a boss as a few fields of the creature: its id, its entry in the
 * definition's attack list, the step, and the step's elapsed time and duration. A move script
 * finds an entry, starts it, advances or jumps between steps and finally ends it, which is the
 * moment its cool-down begins. Ending must come before another start, since the entry index kept
 * in `attackVariant` is what tells which cool-down to set. A stalk is an attack like the others,
 * with a random length and side.
 */
#include "bosses/state/attack_cycle.h"

#include <algorithm>
#include <cstddef>

#include "bosses/state/boss_probes.h"
#include "creatures/world/creature_world.h"
#include "models/definitions/boss_queries.h"

namespace game {

namespace {

constexpr float kStalkShortest = 0.67f;
constexpr float kStalkSpread = 0.66f;
constexpr float kOtherSideBelow = 0.5f;

// There is no upper limit: an entry from phase 2 stays usable in phase 3. Both sides are widened
// to signed 64 bits, so the comparison does not mix signs.
bool PhaseAllows(const BossAttack& attack, std::uint32_t phase)
{
    return static_cast<std::int64_t>(attack.from) <= static_cast<std::int64_t>(phase);
}

// Keeps 255 for "no entry": -1, 255 and 300 all give 255. A bare cast would turn 256 into entry 0.
std::uint8_t EntryByte(std::int32_t entry)
{
    return entry >= 0 && entry < kNoBossAttackEntry ? static_cast<std::uint8_t>(entry) : kNoBossAttackEntry;
}

void ClearAttackValues(creatures::Creature& boss)
{
    boss.boss.attackFlag = 0;
    boss.boss.attackValue = 0.0f;
}

}  // namespace

std::int32_t FindBossAttackEntry(const BossStep& step, std::uint8_t attackId, bool requireReady)
{
    for (std::int32_t i = 0; i < step.usable; ++i) {
        const BossAttack& attack = BossAttackAt(step.definition.attacks, static_cast<std::size_t>(i));
        if (attack.kind != attackId || !PhaseAllows(attack, step.phase)) continue;
        // Only this entry is passed over, so a second entry of the same move can still be found.
        if (requireReady && step.boss.boss.attackCooldowns[static_cast<std::size_t>(i)] > 0.0f) continue;
        return i;
    }
    return -1;
}

void StartBossAttack(const BossStep& step, std::int32_t entry, std::uint8_t attackId, float firstStepSeconds)
{
    creatures::Creature& boss = step.boss;
    boss.attackVariant = EntryByte(entry);
    boss.attackId = attackId;
    boss.attackStep = 0;
    boss.attackElapsed = 0.0f;
    boss.attackDuration = std::max(firstStepSeconds, kShortestBossStepSeconds);
    ClearAttackValues(boss);
    LogBossStep(step, "empieza");
}

void NextBossStep(const BossStep& step, float seconds)
{
    creatures::Creature& boss = step.boss;
    ++boss.attackStep;
    boss.attackElapsed = 0.0f;
    boss.attackDuration = seconds;
}

void SetBossStep(const BossStep& step, std::uint8_t stepNumber, float seconds)
{
    creatures::Creature& boss = step.boss;
    boss.attackStep = stepNumber;
    boss.attackElapsed = 0.0f;
    boss.attackDuration = std::max(seconds, kShortestBossStepSeconds);
}

void EndBossAttack(const BossStep& step)
{
    creatures::Creature& boss = step.boss;
    // Read before `attackVariant` is cleared below; the 255 of the stunned state fails this test.
    if (static_cast<std::int32_t>(boss.attackVariant) < step.usable) {
        boss.boss.attackCooldowns[boss.attackVariant] =
            BossAttackAt(step.definition.attacks, boss.attackVariant).cooldown;
    }
    boss.attackId = 0;
    boss.attackVariant = kNoBossAttackEntry;
    boss.attackStep = 0;
    boss.attackElapsed = 0.0f;
    boss.attackDuration = 0.0f;
    boss.swingTime = 0.0f;
    boss.attackAnimating = 0;
    boss.moving = 0;
    boss.boss.builtTarget = 0;
    boss.boss.treeTarget = 0;
}

void StartStalk(const BossStep& step, std::int32_t entry)
{
    creatures::Creature& boss = step.boss;
    // An entry out of range gives 0 s, which the minimum below raises to 0.05 s.
    const float seconds = entry >= 0 && entry < step.usable
                              ? BossAttackAt(step.definition.attacks, static_cast<std::size_t>(entry)).seconds
                              : 0.0f;
    // An entry of 3 s lasts between 2.01 and 3.99 s.
    const float spread = kStalkShortest + step.creatures.RandomUnit() * kStalkSpread;
    boss.attackVariant = EntryByte(entry);
    boss.attackId = kStalkBossAttack;
    boss.attackStep = 0;
    boss.attackElapsed = 0.0f;
    boss.attackDuration = std::max(seconds * spread, kShortestBossStepSeconds);
    ClearAttackValues(boss);
    LogBossStep(step, "empieza");
    // In a stalk the step number is the side, 0 or 1, drawn with even odds.
    if (step.creatures.RandomUnit() < kOtherSideBelow) boss.attackStep = 1;
}

void EndAttackIntoStalk(const BossStep& step)
{
    EndBossAttack(step);
    // The stalk's own cool-down is ignored, so it can follow attack after attack.
    const std::int32_t stalk = FindBossAttackEntry(step, kStalkBossAttack, false);
    if (stalk >= 0) StartStalk(step, stalk);
}

float SacrificeDamageFactor(const BossStep& step)
{
    if (step.boss.boss.auraOn == 0) return 1.0f;
    // Neither phase nor cool-down is looked at: the first sacrifice entry counts while the aura is
    // on.
    for (std::int32_t i = 0; i < step.usable; ++i) {
        const BossAttack& attack = BossAttackAt(step.definition.attacks, static_cast<std::size_t>(i));
        if (attack.kind == kSacrificeBossAttack) return attack.damage;
    }
    return 1.0f;
}

}  // namespace game
