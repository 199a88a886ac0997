/*
 * Answers lookups over a parsed boss definition by scanning its short lists, without changing or
 * caching anything.
 */
#include "models/definitions/boss_queries.h"

namespace game {

const BossAttack* FindBossAttack(const BossDefinition& boss, std::uint8_t kind)
{
    for (const BossAttack& attack : boss.attacks) {
        if (attack.kind == kind) {
            return &attack;
        }
    }
    return nullptr;
}

std::uint32_t BossPhaseForHealth(const BossDefinition& boss, float healthShare)
{
    std::uint32_t phase = 0;
    for (const BossPhase& entry : boss.phases) {
        // Stopping here relies on `below` falling from phase to phase. With 0.7 and 0.4, a share
        // of 0.5 gives 1, and exactly 0.7 gives 0.
        if (!(entry.below > healthShare)) {
            break;
        }
        ++phase;
    }
    return phase;
}

const BossAttack& BossAttackAt(const std::vector<BossAttack>& attacks, std::size_t index)
{
    return attacks[index];
}

std::size_t BossAttackCount(const std::vector<BossAttack>& attacks) { return attacks.size(); }

}  // namespace game
