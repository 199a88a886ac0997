// The bell boss's beat: the period its attacks fall on (tighter once its tempo attack is
// allowed) and the whole beats of an entry's wind-up, which the choice rounds its first step to.
#pragma once

#include <cstdint>

#include "bosses/state/boss_step.h"

namespace game {

struct BossAttack;

// Seconds per beat at the boss's present health: 0.5 once its tempo is allowed, else 2/3.
float BellBeatSeconds(const BossStep& step);
// max(1, round(windup / (2/3))): the beats the wind-up of the entry lasts.
std::int32_t WindupTickCount(const BossAttack& entry);

}  // namespace game
