// Sleeping through the night: the screen's fade, the count of players in bed, the
// clock's jump to the waking hour once everyone has slept a while in full darkness,
// and waking up when sleeping is no longer allowed. It touches the use record, the clock,
// the sky and the player's body, through the use rooms' view (use_world.h).
#pragma once

#include <cstdint>

class LanSession;
struct UseWorld;

struct SleepCount {
    std::uint32_t players = 1;  // the local player and every connected remote one
    std::uint32_t inBed = 1;    // of those, how many lie in bed
};

// The session's count: the network session's remote players and their bed flags.
SleepCount CountSleepers(const LanSession& lan);

// Once per frame with the frame time.
void RunSleepThroughNight(UseWorld& world, const SleepCount& count, float frameSeconds);
