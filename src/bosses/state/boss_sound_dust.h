// What a boss makes heard and seen around it: its sounds, dust off the ground, block bursts.
#pragma once

#include <cstdint>

#include "bosses/state/boss_step.h"
#include "core/vector_math.h"
#include "world/block_ids.h"

namespace game {

// The sound at the boss's position, heard from 4 blocks with full strength out to the distance.
void PlayBossSound(const BossStep& step, std::uint16_t soundId, float volume, float pitch, float maxDistance);
// A puff of the colour of the ground under the point, 0.2 above it.
void EmitGroundDust(const BossStep& step, const Vector3& point, int amount, float size);
// A burst of the block's colour at the block's centre (no burst for ids from 250).
void EmitBlockBurst(const BossStep& step, std::int32_t x, std::int32_t y, std::int32_t z, BlockId id, int amount,
                    float size);

}  // namespace game
