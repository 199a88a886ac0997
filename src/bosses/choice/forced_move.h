// The forced move of the boss probe `VELK_SONDA_JEFE_GOLPE`: a move named by its JSON name that
// the kind and body lists may start past some of their conditions, and the only one they may
// start while it is set. The generic list of bosses without a kind never consults it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

struct BossStep;

// The probe's value, read once for the process (empty when unset).
const std::string& ForcedBossAttackName();

// One candidate list's view of the forced move: every list holds the same text.
struct BossMoveSelector {
    std::string_view forced;
};
BossMoveSelector ProcessMoveSelector();

// True when no move is forced or the forced move is exactly this name.
bool MatchesForcedAttack(const BossMoveSelector& selector, std::string_view name);

// The first usable entry of the move allowed in the phase; while its cool-down runs only when
// it is the forced move. Later entries of the move are never considered. -1 when none.
std::int32_t FindPhaseAttack(const BossStep& step, const BossMoveSelector& selector, std::uint8_t move,
                             std::string_view name);

}  // namespace game
