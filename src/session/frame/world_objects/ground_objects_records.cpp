/*
 * Fills the returned records by position, so the order here must match the order
 * GroundObjectsRecords declares.
 */
#include "session/frame/world_objects/ground_objects_records.h"

#include "session/frame/game_session.h"

GroundObjectsRecords GroundObjectsOf(GameSession& session)
{
    return {session.world,  session.character.hero.inventory, session.items,  session.rules,
            session.player, session.lanSession,               session.server, session.saving.timers,
            &session.upkeep.sounds};
}
