// The blocks a boss breaks, queued for the session to apply after the creature step (the
// creature world's boss break list): natural blocks, and what players built around it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bosses/state/boss_step.h"
#include "core/vector_math.h"

namespace game {

// The break list never holds more than this many blocks.
inline constexpr std::size_t kMostBossBlockBreaks = 2048;

// Queues the block unless the list is full or a player placed or changed it; true when queued.
bool QueueBlockBreak(const BossStep& step, std::int32_t x, std::int32_t y, std::int32_t z);

// A block a player placed or changed that a boss may tear down.
bool IsBreakableBuiltBlock(const BossStep& step, std::int32_t x, std::int32_t y, std::int32_t z);
// The breakable built block nearest the point around the boss's body (and in the column under
// the point when the point is close to the boss); false when there is none.
bool FindNearestBuiltBlock(const BossStep& step, const Vector3& point, Vector3i& block);
// Breaks up to `maximum` built blocks of the 5 × 5 × 5 box around the point, nearest first;
// the number broken.
std::uint32_t BossBreakBuiltBlocks(const BossStep& step, const Vector3& point, std::uint32_t maximum);

}  // namespace game
