#include "session/frame/network/network_step_frame.h"

#include "session/frame/game_session.h"
#include "session/frame/step/room_worlds.h"
#include "session/play/combat/combat_context.h"
#include "session/view/trade/session_trade.h"

// Until its room is built this frame only empties the queues it drains.
void HandLocalPlayerToNetwork(GameSession& session)
{
    SendClientHitBatch(session.combat, session.lanSession, session.player);
}

// Until its room is built this frame only empties the queues it drains.
void DrainNetworkStepQueues(GameSession& session)
{
    session.lanSession.queues.containerUpdates.clear();
    session.lanSession.queues.itemDetails.clear();
    session.lanSession.queues.stallListings.clear();
    session.lanSession.queues.stallPurchases.clear();
    RunSessionStallExchange(TradeOf(session), static_cast<float>(session.timing.frameDt));
}
