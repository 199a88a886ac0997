// The dedicated server's sleep vote: once enough of the connected players have lain in bed
// for a while at an hour when one may sleep, the night passes for everyone.
#pragma once

#include <cstdint>
#include <vector>

namespace game {
struct SleepRules;
}  // namespace game
struct ConnectedPlayer;
struct SessionSky;
struct WorldClock;

// Full darkness lasts the sleep fade's length and this much more before the night passes.
inline constexpr float kSleepDarkExtraSeconds = 0.5f;

// The players that must lie in bed: the share `percent` of `connected`, rounded up, at least one.
std::uint32_t SleepersNeeded(std::uint32_t connected, std::uint32_t percent);

// Inside the night window the clock jumps to the waking hour of the next morning.
void AdvanceToWakingHour(WorldClock& clock, const game::SleepRules& rules);

struct SleepVoteWorld {
    WorldClock& clock;
    SessionSky& sky;
    const game::SleepRules& rules;  // world/time.json's window and fade
};

struct SleepVote {
    float& timer;                // how long the vote has held
    std::uint32_t percent = 100;  // the share that must be in bed
};

// One frame of the vote; true in the frame it passes the night, which also clears the
// weather and logs "Servidor: duermen …; pasa la noche".
bool RunSleepVote(SleepVote vote, const std::vector<ConnectedPlayer>& players, const SleepVoteWorld& world,
                  float frameSeconds);
