/*
 * Steps a timed ceremony once a frame: a rise that lifts the player while the camera shakes
 * harder, one burst, then the end. Its progress lives in the timer in session.panelKeys, negative
 * while none runs, so starting one only sets timer and stage and RunEvolutionCeremony does the
 * rest. A postponed model refresh waits for the burst, or for the end when death cuts the ceremony
 * short.
 */
#include "session/input/panel_keys_ceremony.h"

#include <algorithm>

#include "session/game_session.h"
#include "session/step/camera_shake.h"

namespace {

constexpr float kRiseShakeShare = 0.06f;
constexpr float kBurstShakeShare = 0.45f;
const Vector3 kUp{0.0f, 1.0f, 0.0f};

void Hand(GameSession& session, CeremonyMoment moment, float strength, float progress)
{
    const auto& effects = session.panelKeys.seams.ceremonyEffects;
    if (effects)
        effects(static_cast<std::uint8_t>(moment), strength, progress);
}

void ApplyPendingModel(GameSession& session)
{
    SessionPanelKeys& keys = session.panelKeys;
    if (!keys.ceremonyRefreshPending)
        return;
    // Cleared before the call, so a refresh requested from inside it is kept, and the call at the
    // ceremony's end does nothing after a burst.
    keys.ceremonyRefreshPending = false;
    if (keys.seams.refreshPlayerModel)
        keys.seams.refreshPlayerModel();
}

}  // namespace

// Stage 2 gives 0.6 + 0.4 = 1.0, the unscaled effect.
float CeremonyStrength(std::int32_t evolutionStage) { return 0.6f + 0.2f * static_cast<float>(evolutionStage); }

void StartEvolutionCeremony(GameSession& session, std::int32_t stage)
{
    session.panelKeys.evolutionTimer = 0.0f;
    session.panelKeys.evolutionStage = stage;
}

void RunEvolutionCeremony(GameSession& session)
{
    SessionPanelKeys& keys = session.panelKeys;
    if (keys.evolutionTimer < 0.0f)
        return;
    const float strength = CeremonyStrength(keys.evolutionStage);
    const float before = keys.evolutionTimer;
    if (before == 0.0f)
        Hand(session, CeremonyMoment::kStart, strength, 0.0f);
    keys.evolutionTimer += static_cast<float>(session.timing.frameDt);
    const float now = keys.evolutionTimer;
    const game::CombatJuice& juice = session.rules.tuning.juice;
    if (now < kCeremonyRiseSeconds) {
        const float progress = now / kCeremonyRiseSeconds;
        if (!session.player.playerDead) {
            float& rise = session.player.playerBody.velocity.y;
            // Falling is overridden, but a player already rising faster keeps that speed.
            rise = std::max(rise, kCeremonyRiseSpeed);
        }
        StartCameraShake(session.player.shake, juice, juice.shakeExplosion * kRiseShakeShare * progress * strength,
                         kUp);
        Hand(session, CeremonyMoment::kRise, strength, progress);
    } else if (before < kCeremonyRiseSeconds) {
        // Runs in the one frame that crosses the rise's end. A long frame may jump from 0 past
        // kCeremonyEndSeconds and still gets its burst before the timer is reset below.
        ApplyPendingModel(session);
        StartCameraShake(session.player.shake, juice, juice.shakeExplosion * kBurstShakeShare * strength, kUp);
        Hand(session, CeremonyMoment::kBurst, strength, 1.0f);
    }
    if (now >= kCeremonyEndSeconds || session.player.playerDead) {
        keys.evolutionTimer = -1.0f;
        ApplyPendingModel(session);
    }
}
