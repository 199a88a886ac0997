/*
 * Starts the player's rockets and later settles the blasts they leave. LaunchSessionRocket only
 * hands the rocket to the particle system's bombs; RunRocketBlasts takes the finished blasts
 * together with a damage the caller supplies, since the launch carries none.
 */
#include "session/play/weapons/thrown_objects.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_requests.h"
#include "session/play/combat/combat_context.h"
#include "session/state/opening/session_character.h"
#include "session/state/rules/session_rule_state.h"
#include "session/state/step/camera_shake.h"
#include "world/particle_system.h"

namespace {

constexpr float kBlastShakeRange = 32.0f;

}  // namespace

void LaunchSessionRocket(ParticleSystem& particles, const Vector3& from, const Vector3& direction, float speed,
                         float craterRadius)
{
    particles.LaunchBomb(from, direction, speed, craterRadius);
}

void RunRocketBlasts(std::vector<Explosion>& blasts, CombatWorld fight, float damage)
{
    for (const Explosion& blast : blasts) {
        HitAreaAtBlock(fight, {blast.x, blast.y, blast.z}, blast.radius, damage, game::DamageKind::kPhysical);
        const Vector3 centre(static_cast<float>(blast.x) + 0.5f, static_cast<float>(blast.y) + 0.5f,
                             static_cast<float>(blast.z) + 0.5f);
        // The shake fades in a straight line from the blast's centre: 8 blocks away leaves 1 -
        // 8/32 = 0.75 of the tuned strength, and from 32 blocks on the max holds it at zero.
        const Vector3 away = fight.player.playerBody.position - centre;
        const float shake = fight.rules.tuning.juice.shakeExplosion *
                            std::max(0.0f, 1.0f - away.Length() / kBlastShakeRange);
        StartCameraShake(fight.player.shake, fight.rules.tuning.juice, shake, away);
        audio::RequestExplosion(fight.sounds, centre, blast.radius);
    }
    // A unique monster waking and the peers' block event come with the world-events and
    // network rooms.
    blasts.clear();
}
