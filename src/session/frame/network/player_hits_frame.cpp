#include "session/frame/network/player_hits_frame.h"

#include "session/frame/game_session.h"

// Until its room is built this frame only empties the queues it drains.
void DrainPlayerHits(GameSession& session)
{
    session.lanSession.queues.pvpHits.clear();
}
