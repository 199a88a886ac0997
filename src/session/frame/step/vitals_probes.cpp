/*
 * Turns numbers already worked out by the vitals step into log lines, each behind its own probe
 * switch. Nothing is returned to the step or changed in it, so these calls do not alter play.
 */
#include "session/frame/step/vitals_probes.h"

#include <algorithm>

#include "core/diagnostic_probe.h"
#include "core/log.h"
#include "world/physics_probe.h"

namespace {

// Limits only the printed time: 25000 seconds since the last hit shows as 9999.0.
constexpr float kSinceHitShownCap = 9999.0f;

}  // namespace

bool IsDifficultyProbeOn()
{
    // The static is set on the first call; changing the variable afterwards has no effect until a
    // restart.
    static const bool on = IsProbeVariableSet("VELK_SONDA_DIFICULTAD");
    return on;
}

void LogFallProbe(float speed, float damage, float fallFactor, float health, float maxHealth)
{
    if (IsDifficultyProbeOn())
        LogPrintf("SONDA dificultad: caída a %.1f b/s: %.1f de daño (caídas x%.2f), vida %.0f de %.0f", speed, damage,
                  fallFactor, health, maxHealth);
}

void LogPlayerDifficultyProbe(float health, float maxHealth, float regen, float regenFactor, float sinceHit)
{
    if (IsDifficultyProbeOn())
        LogPrintf("SONDA dificultad: jugador vida %.0f de %.0f, regeneración %.2f/s (x%.2f de la dificultad), %.1f s "
                  "desde el último golpe",
                  health, maxHealth, regen, regenFactor, std::min(sinceHit, kSinceHitShownCap));
}

void LogLavaProbe(float depth, float bite, float maxHealth, float resistance, float health)
{
    if (IsPhysicsProbeOn())
        LogPrintf("SONDA física: lava: hundido %.2f, mordisco %.1f de %.0f (resistencia %.2f), vida %.0f", depth, bite,
                  maxHealth, resistance, health);
}

void LogQuenchProbe(bool inWater)
{
    // False is always worded as heavy rain, so call this for no third cause.
    if (IsPhysicsProbeOn())
        LogPrintf("SONDA física: el agua apaga la quemadura (%s)", inWater ? "en el agua" : "lluvia fuerte");
}
