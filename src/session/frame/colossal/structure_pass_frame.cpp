/*
 * Bundles the session's world, map, messages and network state for the structure pass, runs it
 * with the frame's time, then advances the world's stage regeneration.
 */
#include "session/frame/colossal/structure_pass_frame.h"

#include "net/lan_session.h"
#include "session/frame/game_session.h"
#include "session/play/colossal/colossal_probe.h"
#include "session/play/colossal/structure_pass.h"
#include "world/world.h"

void RunSessionStructurePass(GameSession& session)
{
    World* world = session.world.world.get();
    if (world == nullptr) return;
    // The values are matched by position, so their order must follow the members of
    // StructurePassWorld.
    StructurePassWorld pass{session.app.structurePass,
                            *world,
                            session.world.dungeons,
                            session.world.map,
                            session.panels.hudMessages,
                            VehicleNetwork{session.rules.vehicles, session.network.others, session.lanSession,
                                           session.world.groundObjects.shared.epoch},
                            session.lanSession.Role() == LanRole::kClient,
                            session.player.playerBody.position,
                            session.player.playerDead,
                            session.app.sessionNumbering.sessionsBefore};
    // The probe runs only when the pass returns true, on the same bundle; the regeneration below
    // advances either way.
    if (RunStructurePass(pass, static_cast<float>(session.timing.frameDt))) RunColossalProbe(pass);
    world->AdvanceStageRegeneration();
}
