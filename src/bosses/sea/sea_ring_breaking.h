// The ring breaking of the biggest swimming bosses: a ring of sixteen cells on every level of
// the body, broken inside the boss's room and also opened for water (the trench list), in the
// room where it may flood and in natural ground outside it.
#pragma once

#include "bosses/sea/sea_boss_frame.h"

namespace game {

// The ring's height per size scale for the kraken and the whirlpool queen.
inline constexpr float kKrakenRingHeight = 12.0f;
inline constexpr float kWhirlpoolRingHeight = 25.5f;

// One step of the ring breaker: nothing without `breakRoom` or on a joined client. `ringHeight`
// is H (already scaled); the crash is heard `soundRise` above the boss.
void BreakSeaBossRing(SeaBossFrame& frame, float ringHeight, float soundRise);

}  // namespace game
