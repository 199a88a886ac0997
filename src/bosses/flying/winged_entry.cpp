/*
 * Turns an attack slot into its definition entry by checking it against both the usable count and
 * the list's own length, giving null outside either.
 */
#include "bosses/flying/winged_entry.h"

#include <vector>

#include "models/definitions/boss_queries.h"
#include "models/definitions/boss_section.h"

namespace game {

const BossAttack* WingedEntryOf(const FlyingBossFrame& frame, std::int32_t slot)
{
    const std::vector<BossAttack>& attacks = frame.step.definition.attacks;
    if (slot < 0 || slot >= frame.step.usable || static_cast<std::size_t>(slot) >= BossAttackCount(attacks)) {
        return nullptr;
    }
    return &BossAttackAt(attacks, static_cast<std::size_t>(slot));
}

}  // namespace game
