/*
 * Advances the eating animation and turns the bites it reports into particles at the mouth.
 */
#include "session/play/tools/eating_crumbs.h"

#include <cmath>
#include <cstdint>

#include "session/state/opening/session_character.h"
#include "session/state/tools/eating.h"
#include "world/body_movement.h"
#include "world/particle_system.h"

void StepEatingCrumbs(EatingState& eating, const SessionPlayer& player, ParticleSystem& particles, float stepSeconds)
{
    // Stepped before the test for death, so the animation's state moves on even when no crumbs are
    // shown.
    const std::uint32_t bites = StepEating(eating, stepSeconds);
    if (bites == 0 || player.playerDead) return;
    const float yaw = player.camera.yaw;
    // The mouth is 0.28 ahead of the eye and 0.2 below it; at yaw 0 ahead is +z.
    const Vector3 mouth = EyePosition(player.playerBody) + Vector3{std::sin(yaw) * 0.28f, -0.2f, std::cos(yaw) * 0.28f};
    // A long step can hold several bites, and each gets its own burst.
    for (std::uint32_t i = 0; i < bites; ++i) {
        if (eating.eatingDrink)
            particles.EmitBurst(mouth, eating.eatColourBlock, 1, 0.3f);
        else
            particles.EmitBurst(mouth, eating.eatColourBlock, 3, 0.35f);
    }
}
