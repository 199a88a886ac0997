/*
 * Gathers the session records that the creature code works on into one bundle.
 */
#include "session/frame/creatures/creature_frame_records.h"

#include "session/frame/game_session.h"
#include "session/play/pet/pet_step.h"

CreatureFrameRecords CreatureRecordsOf(GameSession& session)
{
    // Matched by position to the fields of CreatureFrameRecords. Sitting on furniture and riding a
    // pet share one flag.
    return {session.world,
            session.creatures,
            session.app,
            session.settings,
            session.rules,
            session.upkeep.particles,
            session.upkeep.sounds,
            session.lanSession,
            session.player,
            session.panels.hudMessages,
            session.use.seatedOnFurniture || IsRidingPet(session.pet),
            session.server.config != nullptr};
}
