// The ouroboros breaks its way through what stands at its ring's front rim.
#pragma once

namespace game {

struct BossStep;

// One step of the ring's breaking: its charge, the blocks it breaks, the sound and the
// once-a-second probe line of the blocks broken.
void BreakRingWay(BossStep& step);

}  // namespace game
