// A boss that may ravage fells a struck tree in one blow: the trunk above its stump and the
// crown go to the break list. Built trunks, bare trunks and trees of 48 logs or more stand.
#pragma once

#include <cstdint>

#include "bosses/state/boss_step.h"
#include "core/vector_math.h"

namespace game {

// The largest trunk a boss fells is one log below this.
inline constexpr std::uint32_t kTooManyTreeLogs = 48;

// Fells the tree of the struck log; chips fly along `direction`. True when it fell.
bool BossFellTree(const BossStep& step, std::int32_t x, std::int32_t y, std::int32_t z, const Vector3& direction);
// The trunk block most in front of the boss within its body and 3 rows above its feet (its
// direction's cosine with the facing above -0.5); false when none.
bool FindTreeTrunkAhead(const BossStep& step, Vector3i& block);

}  // namespace game
