#pragma once

// The extra log lines of the player's vitals: falls and the player's standing under the
// difficulty probe (VELK_SONDA_DIFICULTAD), lava bites and quenched burns under the
// physics probe (VELK_SONDA_FISICA). Each variable is read once per process.

bool IsDifficultyProbeOn();

void LogFallProbe(float speed, float damage, float fallFactor, float health, float maxHealth);
void LogPlayerDifficultyProbe(float health, float maxHealth, float regen, float regenFactor, float sinceHit);
void LogLavaProbe(float depth, float bite, float maxHealth, float resistance, float health);
void LogQuenchProbe(bool inWater);
