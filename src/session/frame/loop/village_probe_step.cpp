#include "session/frame/loop/village_probe_step.h"

#include "session/frame/game_session.h"
#include "session/play/creatures/village_probe.h"

void RunVillageProbe(GameSession& session)
{
    // The wells it has reported are remembered for the whole run, across sessions.
    std::optional<VillageProbe>& probe = session.app.villageProbe;
    if (!probe) probe = OpenVillageProbe();
    if (!session.world.world) return;
    StepVillageProbe(*probe, session.timing.realTime, *session.world.world, session.world.creatureWorld.get(),
                     session.player.playerBody.position);
}
