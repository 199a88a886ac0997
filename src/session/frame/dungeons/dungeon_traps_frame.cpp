/*
 * Packs the session's world, rules, player and clocks into three short-lived records and runs the
 * traps once, doing nothing without a world or combat rules.
 */
#include "session/frame/dungeons/dungeon_traps_frame.h"

#include "session/frame/game_session.h"
#include "session/play/dungeons/dungeon_traps_hits.h"

void RunSessionDungeonTraps(GameSession& session)
{
    if (session.world.world == nullptr || session.app.combatRules == nullptr) return;
    TrapWorld world{session.world.dungeons, *session.world.world, &session.upkeep.particles,
                    *session.app.combatRules, session.rules.tuning.juice, &session.upkeep.sounds};
    TrapVictim victim{session.player, session.panels.hudMessages, session.app.dungeonTraps.trapMessageTimer};
    TrapFrame frame;
    // Simulation time and frame time are passed separately, while the trap clock comes from the
    // world's clock and not from either step.
    frame.simSeconds = static_cast<float>(session.timing.simDt);
    frame.frameSeconds = static_cast<float>(session.timing.frameDt);
    frame.clockSeconds = TrapClockSeconds(session.world.clock);
    frame.joinedClient = session.flow.joinedAsClient;
    RunDungeonTraps(world, victim, frame);
}
