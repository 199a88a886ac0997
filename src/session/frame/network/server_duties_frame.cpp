#include "session/frame/network/server_duties_frame.h"

#include "session/frame/game_session.h"

// Until its room is built this frame only empties the queues it drains.
void RunServerDutiesFrame(GameSession& session)
{
    static_cast<void>(session);
}
