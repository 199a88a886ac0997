/*
 * Runs one frame of server upkeep in a fixed order. The sleep share is settled before the vote
 * that uses it, and the connected players are gathered once, so the event focus and the vote work
 * from the same list. What must last between frames, such as the remembered names and the body's
 * parking point, lives in ServerDutiesState.
 */
#include "session/play/server/server_duties.h"

#include <algorithm>

#include "net/lan_session.h"
#include "net/server_config.h"
#include "session/play/server/connected_players.h"
#include "session/play/server/event_focus.h"
#include "session/play/server/server_roster.h"
#include "session/play/server/server_sleep_order.h"
#include "session/state/network/server_duties_state.h"
#include "session/state/opening/session_character.h"
#include "session/state/session_server.h"

namespace {

// The body never counts as dead and stays at its point: the steps only park it there.
void KeepSpectator(ServerDutiesState& duties, SessionPlayer& player)
{
    PhysicsBody& body = player.playerBody;
    if (!duties.spectatorPlaced) {
        duties.spectatorPoint = body.position;
        // Fixed once, from the first position seen: a y of 100 parks at 148, while 290 would give
        // 338 and is held to 316.
        duties.spectatorPoint.y = std::min(body.position.y + kSpectatorRise, kSpectatorTop);
        duties.spectatorPlaced = true;
    }
    body.position = duties.spectatorPoint;
    body.velocity = {};
    player.playerCombat.health = player.playerCombat.maxHealth;
    player.playerDead = false;
}

void ReadSleepPercent(ServerDutiesState& duties, const ServerConfig* config)
{
    if (duties.sleepPercentRead)
        return;
    // Marked as read even without a config, where the state's own value stands; a share changed
    // later in `duties` is not put back on the next frame.
    duties.sleepPercentRead = true;
    if (config != nullptr)
        duties.sleepPercent = static_cast<std::uint32_t>(
            std::clamp(config->sleepPercent, static_cast<std::int32_t>(kLeastSleepPercent),
                       static_cast<std::int32_t>(kEveryoneSleepsPercent)));
}

}  // namespace

std::vector<std::string> KeepServerDuties(const ServerDutiesWorld& world, float frameSeconds)
{
    ServerDutiesState& duties = world.duties;
    ReadSleepPercent(duties, world.config);
    KeepSpectator(duties, world.player);
    std::vector<std::string> joined = ReportJoinsAndLeaves(duties.slotNames, CurrentSlotNames(world.lan));
    const std::vector<ConnectedPlayer> players = ConnectedPlayers(world.lan);
    const EventFocus focus = RotateEventFocus({duties.focusTimer, duties.focusCounter}, frameSeconds, players);
    world.server.eventFocusValid = focus.valid;
    // Without a valid focus the last point stays in place, so eventFocusValid tells whether it
    // counts.
    if (focus.valid)
        world.server.eventFocus = focus.point;
    RunSleepVote({duties.sleepVoteTimer, duties.sleepPercent}, players, world.sleep, frameSeconds);
    return joined;
}
