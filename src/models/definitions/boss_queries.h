// The small questions the boss AI, the attack effects, the animators and the session ask
// of a boss definition: which attack of a kind, and how many phases a health share has reached.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "models/definitions/boss_section.h"

namespace game {

// The first attack in file order of the kind, or null.
const BossAttack* FindBossAttack(const BossDefinition& boss, std::uint8_t kind);

// The phases entered at this health share: counted from the first while its `below` is
// above the share. 0 without phases or while the share has not fallen below the first.
std::uint32_t BossPhaseForHealth(const BossDefinition& boss, float healthShare);

// The attack at the index, unchecked: callers stay below BossAttackCount.
const BossAttack& BossAttackAt(const std::vector<BossAttack>& attacks, std::size_t index);
std::size_t BossAttackCount(const std::vector<BossAttack>& attacks);

}  // namespace game
