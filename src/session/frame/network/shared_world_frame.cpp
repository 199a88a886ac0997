#include "session/frame/network/shared_world_frame.h"

#include "session/frame/game_session.h"
#include "session/frame/world_objects/ground_objects_records.h"
#include "session/play/world_objects/session_ground_objects.h"

// Until its room is built this frame only empties the queues it drains.
void DrainSharedShotsAndObjects(GameSession& session)
{
    session.lanSession.queues.spellEffects.clear();
    session.lanSession.queues.groundObjects.clear();
    session.lanSession.queues.altarOfferings.clear();
    RunSessionSharedObjects(GroundObjectsOf(session), session.hud, static_cast<float>(session.timing.frameDt));
}
