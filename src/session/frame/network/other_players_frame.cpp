#include "session/frame/network/other_players_frame.h"

#include "session/frame/game_session.h"

// Until its room is built this frame only empties the queues it drains.
void DrainOtherPlayersLooks(GameSession& session)
{
    session.lanSession.queues.appearances.clear();
    session.lanSession.queues.secondaryStates.clear();
    session.lanSession.queues.sculptures.clear();
    session.lanSession.queues.boatStates.clear();
    session.lanSession.queues.receivedModelPacks.clear();
}
