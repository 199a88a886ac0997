/*
 * Decides once per frame whether enough connected players are in bed, and moves the world on to
 * morning when they have stayed there long enough. The vote's timer lives with the caller and is
 * reached by reference, so it carries over between frames although the vote is passed by value.
 */
#include "session/play/server/sleep_vote.h"

#include <algorithm>
#include <cmath>

#include "content/day_length.h"
#include "core/log.h"
#include "session/play/rules/sleep_window.h"
#include "session/play/server/connected_players.h"
#include "session/play/use/weather_seams.h"
#include "session/state/rules/world_clock.h"

// Adding 99 before the division rounds up: 3 players at 50 % give (150 + 99) / 100 = 2. With
// nobody connected the result is still 1.
std::uint32_t SleepersNeeded(std::uint32_t connected, std::uint32_t percent)
{
    // In 64 bits, so that no count and share can wrap.
    const std::uint64_t rounded = (static_cast<std::uint64_t>(connected) * percent + 99u) / 100u;
    return static_cast<std::uint32_t>(std::max<std::uint64_t>(1u, rounded));
}

void AdvanceToWakingHour(WorldClock& clock, const game::SleepRules& rules)
{
    const float hour = clock.Hour();
    // The added 24 keeps the wait positive across midnight, and fmod drops a whole day: waking at
    // 6, hour 22 waits 8 hours and hour 2 waits 4.
    if (IsSleepHourInWindow(rules, hour))
        clock.Advance(std::fmod(rules.wakeAt + 24.0f - hour, 24.0f));
}

bool RunSleepVote(SleepVote vote, const std::vector<ConnectedPlayer>& players, const SleepVoteWorld& world,
                  float frameSeconds)
{
    const auto connected = static_cast<std::uint32_t>(players.size());
    const std::uint32_t sleepers = PlayersInBed(players);
    const std::uint32_t needed = SleepersNeeded(connected, vote.percent);
    if (connected == 0 || sleepers < needed ||
        !CanSleepNow(world.rules, world.clock.Hour(), CurrentSleepWeather(world.sky))) {
        // A single frame that fails the test starts the wait again from zero.
        vote.timer = 0.0f;
        return false;
    }
    vote.timer += frameSeconds;
    if (vote.timer < world.rules.sleepFadeSeconds + kSleepDarkExtraSeconds)
        return false;
    AdvanceToWakingHour(world.clock, world.rules);
    ClearWeather(world.sky);
    // Reset, so the next night needs a full wait of its own.
    vote.timer = 0.0f;
    LogPrintf("Servidor: duermen %u de %u conectados (hacía falta el %u %%: %u); pasa la noche", sleepers, connected,
              vote.percent, needed);
    return true;
}
