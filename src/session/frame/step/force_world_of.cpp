#include "session/frame/step/force_world_of.h"

#include "session/frame/game_session.h"
#include "session/play/pet/pet_step.h"

ForceWorld ForceWorldOf(GameSession& session)
{
    return ForceWorld{session.forces,
                      session.app.forces,
                      session.player,
                      session.panels.hudMessages,
                      session.items,
                      session.character.hero.inventory,
                      session.app.combatRules,
                      session.world.world.get(),
                      session.rules.files.player.thermals,
                      static_cast<float>(session.timing.stepLength),
                      IsRidingPet(session.pet)};
}

void ApplyForcesBeforeMove(GameSession& session)
{
    ForcesRunState& run = session.app.forces;
    RunForceClocks(run, static_cast<float>(session.timing.stepLength));
    const PhysicsBody& body = session.player.playerBody;
    EnvironmentAnswers answers;
    AskBossZones(body, answers);
    AskColossalStructures(session.world.world.get(), body, CameraForward(session.player.camera), run.nestWindClock, run.colossalClock,
                          answers);
    ApplyEnvironmentAnswers(ForceWorldOf(session), answers);
}

void ApplyBossHold(GameSession& session)
{
    const SessionForces& forces = session.forces;
    if (forces.holdTimer <= 0.0f)
        return;
    HoldPlayerAt(ForceWorldOf(session), HolderAnchor(forces.holderId));
}
