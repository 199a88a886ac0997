// The Spanish name of each boss attack id, as the boss probe lines print it.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// Id 0 (no attack) is "-"; ids 1..164 have a name each, 6 and 35 those of the boss's own
// stunned and grounded states. Ids above 164 have none of their own and show the name of 164.
std::string_view BossAttackDisplayName(std::uint8_t id);

}  // namespace game
