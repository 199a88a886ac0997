// The sulphur boss's cloud: a puff poisons every player standing in it.
#pragma once

#include "bosses/state/boss_step.h"
#include "core/vector_math.h"

namespace game {

struct BossAttack;

// One puff of the cloud of the entry over every player.
void PoisonCloudPuff(const BossStep& step, const BossAttack& cloud);
// The puff on the player standing at the point: poisoned within the cloud's radius + 0.5
// horizontally and 3 blocks up or down.
void PoisonCloudHitPlayer(const BossStep& step, const BossAttack& cloud, const Vector3& player);

}  // namespace game
