// The forced move of the boss probe as the swimming and winged steps ask it: a move may start
// only while no move is forced or it is the forced one.
#pragma once

#include <string_view>

namespace game {

// No forced move is set, or it is `name`.
bool ForcedAttackAllows(std::string_view name);

}  // namespace game
