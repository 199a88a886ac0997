/*
 * Builds the view another room needs from the whole session and passes the call on, keeping no
 * state; the stall search uses the player's current aim.
 */
#include "session/frame/use/use_seams.h"

#include "session/frame/game_session.h"
#include "session/frame/input/held_item.h"
#include "session/frame/step/room_worlds.h"
#include "session/play/progression/equipment_recompute.h"
#include "session/view/trade/session_trade.h"

bool BrowseOtherPlayersStall(GameSession& session)
{
    const HandAim aim = AimOf(session);
    return BrowseNearbyStall(TradeOf(session), aim.eye, aim.direction);
}

void RefreshEquipment(GameSession& session) { RecomputeEquipment(ProgressionOf(session)); }
