#include "session/frame/use/sleep_night.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/log.h"
#include "net/lan_session.h"
#include "session/play/rules/sleep_window.h"
#include "session/play/server/connected_players.h"
#include "session/play/server/sleep_vote.h"
#include "session/frame/use/seats_and_beds.h"
#include "session/play/use/use_messages.h"
#include "session/play/use/use_world.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/session_rule_state.h"
#include "session/state/use/session_use.h"
#include "session/play/use/weather_seams.h"
#include "world/world.h"

namespace {

// Out of bed the screen clears in this many seconds.
constexpr float kWakeFadeSeconds = 0.8f;

void UpdateFade(SessionUse& use, float fadeSeconds, float frameSeconds)
{
    if (use.inBed) {
        use.sleepFade = fadeSeconds > 0.0f ? std::fmin(1.0f, use.sleepFade + frameSeconds / fadeSeconds) : 1.0f;
    } else {
        use.sleepFade = std::fmax(0.0f, use.sleepFade - frameSeconds / kWakeFadeSeconds);
    }
}

// Everyone is in bed in full darkness: after a while the clock jumps to the waking hour.
void PassTheNight(UseWorld& world, const SleepCount& count, float frameSeconds)
{
    SessionUse& use = world.use;
    const game::SleepRules& rules = world.rules.sleep;
    const bool everyone = count.inBed >= count.players;
    if (world.lan.Role() == LanRole::kClient || !everyone || use.sleepFade < 1.0f) {
        use.sleepTimer = 0.0f;
        return;
    }
    use.sleepTimer += frameSeconds;
    const float hour = world.world.clock.Hour();
    // Once a night: with a negative bound every hour is inside the window, and the
    // clock would otherwise jump again in every frame.
    if (use.sleptThisNight || use.sleepTimer < rules.sleepFadeSeconds + kSleepDarkExtraSeconds ||
        !IsSleepHourInWindow(rules, hour)) {
        return;
    }
    AdvanceToWakingHour(world.world.clock, rules);
    ClearWeather(world.world.sky);
    use.sleptThisNight = true;
    LogPrintf("Dormir: pasa la noche (%u en la cama); se despeja el clima", count.inBed);
}

}  // namespace

SleepCount CountSleepers(const LanSession& lan)
{
    const std::vector<ConnectedPlayer> others = ConnectedPlayers(lan);
    SleepCount count;
    count.players = 1 + static_cast<std::uint32_t>(others.size());
    count.inBed = 1 + PlayersInBed(others);
    return count;
}

void RunSleepThroughNight(UseWorld& world, const SleepCount& count, float frameSeconds)
{
    SessionUse& use = world.use;
    if (use.inBed && world.world.world) {
        use.sleepCountText =
            std::to_string(count.inBed) + " de " + std::to_string(count.players) + " en la cama";
        PassTheNight(world, count, frameSeconds);
        const SleepWeather weather = CurrentSleepWeather(world.world.sky);
        if (!CanSleepNow(world.rules.sleep, world.world.clock.Hour(), weather)) {
            ClearWeather(world.world.sky);
            PushUseNotice(world.messages, "Te despiertas descansado. Reaparecerás en esta cama");
            if (const PlacedFurniture* bed = FindPieceAt(world.world.world->marks.pieceStore, use.seatPiece.x,
                                                         use.seatPiece.y, use.seatPiece.z)) {
                StandBesidePiece(world, *bed);
            } else {
                use.seatedOnFurniture = false;
                use.inBed = false;
            }
        }
    }
    // The fade follows after the night's check, so full darkness is counted from the
    // frame after the fade completes.
    UpdateFade(use, world.rules.sleep.sleepFadeSeconds, frameSeconds);
}
