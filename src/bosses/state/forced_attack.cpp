/*
 * Passes the name and the process's move selector to MatchesForcedAttack.
 */
#include "bosses/state/forced_attack.h"

#include "bosses/choice/forced_move.h"

namespace game {

bool ForcedAttackAllows(std::string_view name) { return MatchesForcedAttack(ProcessMoveSelector(), name); }

}  // namespace game
