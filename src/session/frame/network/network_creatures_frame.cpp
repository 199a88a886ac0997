#include "session/frame/network/network_creatures_frame.h"

#include "session/frame/game_session.h"
#include "session/play/creatures/horde_share.h"

// Until its room is built this frame only empties the queues it drains.
void RunCreaturesAcrossNetwork(GameSession& session)
{
    ShareHordeUnitsWithGuests(session.world, session.lanSession, session.creatures.hordeSyncTimer,
                              session.timing.frameDt);
    session.lanSession.queues.creatureAttacks.clear();
    session.lanSession.queues.creatureDeaths.clear();
    session.lanSession.queues.hordeUnitTable.clear();
    session.lanSession.queues.clientHits.clear();
    session.lanSession.queues.statusEffects.clear();
}
