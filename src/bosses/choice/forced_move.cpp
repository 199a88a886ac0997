/*
 * Decides which attack entry a list may start, given phase, cool-down and the forced move. The
 * forced name both shuts out other moves and lets its own start while cooling down.
 */
#include "bosses/choice/forced_move.h"

#include <algorithm>

#include "bosses/state/boss_step.h"
#include "core/diagnostic_probe.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/boss_queries.h"

namespace game {

const std::string& ForcedBossAttackName()
{
    // A probe: read once and kept for the whole run, as every list's copy holds the same text.
    static const std::string forced = ProbeVariableValue("VELK_SONDA_JEFE_GOLPE");
    return forced;
}

// The view points into the static string, which outlives every selector.
BossMoveSelector ProcessMoveSelector() { return BossMoveSelector{ForcedBossAttackName()}; }

bool MatchesForcedAttack(const BossMoveSelector& selector, std::string_view name)
{
    return selector.forced.empty() || selector.forced == name;
}

std::int32_t FindPhaseAttack(const BossStep& step, const BossMoveSelector& selector, std::uint8_t move,
                             std::string_view name)
{
    const std::vector<BossAttack>& attacks = step.definition.attacks;
    // Clamped to 0 and the table's size: a `usable` of 6 over 4 entries searches 4, and a negative
    // one searches none.
    const auto usable = static_cast<std::size_t>(std::max(0, std::min<std::int32_t>(
        step.usable, static_cast<std::int32_t>(BossAttackCount(attacks)))));
    for (std::size_t i = 0; i < usable; ++i) {
        const BossAttack& entry = BossAttackAt(attacks, i);
        // Entries of a later phase are passed over without ending the search, unlike a matching
        // entry that is cooling down.
        if (entry.kind != move || entry.from > static_cast<std::int32_t>(step.phase)) continue;
        const bool ready = step.boss.boss.attackCooldowns[i] <= 0.0f;
        return ready || (!selector.forced.empty() && selector.forced == name) ? static_cast<std::int32_t>(i) : -1;
    }
    return -1;
}

}  // namespace game
