/*
 * Plays the evolution ceremony from one timer in panelKeys, where a negative value means none is
 * running. Each frame the clock moves on and reports what happened, and the session's side turns
 * that into lift, camera shake, the model change and the effects. The clock itself touches no
 * session state beyond the timer passed to it.
 */
#include "session/frame/input/panel_keys_ceremony.h"

#include <algorithm>

#include "session/frame/game_session.h"
#include "session/play/progression/player_refresh.h"
#include "session/state/step/camera_shake.h"
#include "session/frame/step/room_worlds.h"

namespace {

constexpr float kRiseShakeShare = 0.06f;
constexpr float kBurstShakeShare = 0.45f;
const Vector3 kUp{0.0f, 1.0f, 0.0f};

void ApplyPendingModel(GameSession& session)
{
    SessionPanelKeys& keys = session.panelKeys;
    // The pending flag makes this run once per ceremony, although both the burst and the end call
    // it.
    if (!keys.ceremonyRefreshPending)
        return;
    keys.ceremonyRefreshPending = false;
    RefreshEvolvedModel(ProgressionOf(session));
}

void PlayMoment(const CeremonyEffectRecords& records, CeremonyMoment moment, float strength)
{
    switch (moment) {
    case CeremonyMoment::kStart: PlayCeremonyStart(records); break;
    case CeremonyMoment::kRise: PlayCeremonyRise(records); break;
    case CeremonyMoment::kBurst: PlayCeremonyBurst(records, strength); break;
    }
}

}  // namespace

CeremonyFrame StepCeremonyClock(float& timer, float frameSeconds, bool dead)
{
    CeremonyFrame frame;
    // Two slots are enough: rise and burst exclude each other, so a frame holds at most the start
    // and one of them.
    const auto hand = [&frame](CeremonyMoment moment) { frame.moments[frame.momentCount++] = moment; };
    const float before = timer;
    if (before == 0.0f)
        hand(CeremonyMoment::kStart);
    timer += frameSeconds;
    if (timer < kCeremonyRiseSeconds) {
        frame.rising = true;
        frame.progress = timer / kCeremonyRiseSeconds;
        // The burst falls in the one frame that crosses 1.6 s. From 1.55 a step of 0.1 gives 1.65
        // and bursts; the next frame starts past the limit and does not.
        hand(CeremonyMoment::kRise);
    } else if (before < kCeremonyRiseSeconds) {
        frame.burst = true;
        frame.progress = 1.0f;
        hand(CeremonyMoment::kBurst);
    }
    if (timer >= kCeremonyEndSeconds || dead) {
        frame.ended = true;
        timer = -1.0f;
    }
    return frame;
}

void RunEvolutionCeremony(GameSession& session)
{
    SessionPanelKeys& keys = session.panelKeys;
    if (keys.evolutionTimer < 0.0f)
        return;
    const float strength = CeremonyStrength(keys.evolutionStage);
    const bool dead = session.player.playerDead;
    const CeremonyFrame frame =
        StepCeremonyClock(keys.evolutionTimer, static_cast<float>(session.timing.frameDt), dead);
    const game::CombatJuice& juice = session.rules.tuning.juice;
    if (frame.rising) {
        if (!dead) {
            float& rise = session.player.playerBody.velocity.y;
            // Raises a slower or falling body to the minimum speed but leaves a faster upward
            // motion as it is.
            rise = std::max(rise, kCeremonyRiseSpeed);
        }
        // The shake grows with progress: at 0.8 s progress is 0.5, giving 0.03 of the explosion
        // shake times the strength.
        StartCameraShake(session.player.shake, juice,
                         juice.shakeExplosion * kRiseShakeShare * frame.progress * strength, kUp);
    }
    if (frame.burst) {
        ApplyPendingModel(session);
        StartCameraShake(session.player.shake, juice, juice.shakeExplosion * kBurstShakeShare * strength, kUp);
    }
    const CeremonyEffectRecords records{session.player.playerBody.position, session.player.playerCombat,
                                        session.upkeep.particles, session.world.creatureWorld.get(),
                                        &session.upkeep.sounds};
    for (std::uint8_t i = 0; i < frame.momentCount; ++i) PlayMoment(records, frame.moments[i], strength);
    // Death can end the ceremony before the burst, so the model change still pending is applied
    // here. After a burst this does nothing.
    if (frame.ended)
        ApplyPendingModel(session);
}
