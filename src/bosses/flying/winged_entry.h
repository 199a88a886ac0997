// The attack entry a winged boss's running slot points at.
#pragma once

#include <cstdint>

#include "bosses/flying/flying_boss_frame.h"

namespace game {

struct BossAttack;

// The entry on the slot; null for 255 or a slot past the entries in use.
const BossAttack* WingedEntryOf(const FlyingBossFrame& frame, std::int32_t slot);

}  // namespace game
