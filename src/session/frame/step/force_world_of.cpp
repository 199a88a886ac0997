#include "session/frame/step/force_world_of.h"

#include <vector>

#include "audio/audio_engine.h"
#include "colossal/colossal_runtime.h"
#include "session/frame/game_session.h"
#include "session/play/pet/pet_step.h"
#include "session/state/sound/near_sound_reach.h"

namespace {

constexpr int kForgeBurstBig = 14;
constexpr int kForgeBurstSmall = 6;
constexpr float kForgeSoundVolume = 0.8f;

// The forge's hammers and belts that struck since the last step, near the player: a burst of
// sparks and a clank at each.
void ShowForgeEvents(GameSession& session, float previousClock, float clock)
{
    World* world = session.world.world.get();
    if (world == nullptr)
        return;
    thread_local std::vector<ForgeEvent> events;
    events.clear();
    ForgeEventsNear(*world, session.player.playerBody.position, previousClock, clock, events);
    for (const ForgeEvent& event : events) {
        session.upkeep.particles.EmitBurst(event.position, blocks::kMagma, event.big != 0 ? kForgeBurstBig : kForgeBurstSmall,
                                           1.0f);
        audio::GetAudioEngine().PlayAt(event.big != 0 ? audio::kSoundStepMetal : audio::kSoundGolemClank, event.position,
                                       kForgeSoundVolume, 1.0f, kNearSoundReference, kNearSoundMaximum, Vector3{});
    }
    events.clear();
}

}  // namespace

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
                      IsRidingPet(session.pet),
                      &session.upkeep.sounds};
}

void ApplyForcesBeforeMove(GameSession& session)
{
    ForcesRunState& run = session.app.forces;
    const float previousClock = run.colossalClock;
    RunForceClocks(run, static_cast<float>(session.timing.stepLength));
    const PhysicsBody& body = session.player.playerBody;
    EnvironmentAnswers answers;
    AskBossZones(session.world.creatureWorld.get(), body, answers);
    AskColossalStructures(session.world.world.get(), body, answers);
    ApplyEnvironmentAnswers(ForceWorldOf(session), answers);
    ShowForgeEvents(session, previousClock, run.colossalClock);
}

void ApplyBossHold(GameSession& session)
{
    const SessionForces& forces = session.forces;
    if (forces.holdTimer <= 0.0f)
        return;
    HoldPlayerAt(ForceWorldOf(session), HolderAnchor(session.world.creatureWorld.get(), forces.holderId));
}
