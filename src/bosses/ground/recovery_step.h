// The step the late walking bosses' attacks end with: the recovery, lasting the entry's
// `recover` but never under 0.3 s, after which the closing step ends the attack.
#pragma once

#include <algorithm>

#include "bosses/scripts/script_frame.h"
#include "bosses/state/attack_cycle.h"
#include "models/definitions/boss_section.h"

namespace game {

inline constexpr float kShortestRecoverySeconds = 0.3f;

inline ScriptEnd StartRecoveryStep(const BossStep& step, const ScriptTerms& terms)
{
    NextBossStep(step, std::max(kShortestRecoverySeconds, terms.entry->recover));
    return ScriptEnd::kHandled;
}

}  // namespace game
