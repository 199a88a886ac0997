/*
 * Keeps the death screen's clock in the caller's variable and turns a frame's keys into one
 * answer, Escape going before confirm.
 */
#include "session/play/upkeep/death_screen.h"

DeathScreenAnswer StepDeathScreen(float& deathScreenTime, bool dead, bool pauseMenuOpen, bool permanentDeath,
                                  const DeathScreenKeys& keys, float frameSeconds)
{
    if (!dead) {
        deathScreenTime = 0.0f;
        return DeathScreenAnswer::kNone;
    }
    if (pauseMenuOpen) return DeathScreenAnswer::kNone;
    deathScreenTime += frameSeconds;
    if (keys.escape) return DeathScreenAnswer::kOpenPauseMenu;
    // The clock already includes this frame; a confirm that comes too early is dropped, not
    // remembered.
    if (deathScreenTime < kDeathScreenAnswerSeconds || !keys.confirm) return DeathScreenAnswer::kNone;
    return permanentDeath ? DeathScreenAnswer::kLeave : DeathScreenAnswer::kRespawn;
}
