// The stun probe `VELK_SONDA_JEFE_ATURDIDA`: when set, the first charge the generic list starts
// in the process turns at once into the stunned state, so the stun can be seen without a wall.
#pragma once

#include <atomic>
#include <cstdint>

namespace game {

struct BossStep;

// True once: for the first caller while the latch is armed; it is disarmed by that call.
bool TakeChargeStun(std::atomic<bool>& armed);
// The process's latch, armed from the variable on first use.
std::atomic<bool>& ProcessChargeStunLatch();

// Replaces the charge just started on the entry with the stunned state (id 6, no entry) for the
// entry's `stun` + 0.6 s, the charge's cool-down started in full.
void StunChargeAtOnce(BossStep& step, std::int32_t chargeEntry);

}  // namespace game
