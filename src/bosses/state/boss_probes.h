// The boss probes: VELK_SONDA_JEFE switches on the "SONDA jefe: " lines, VELK_SONDA_JEFE_VIDA
// sets the life share of each boss once. Both are read once per process.
#pragma once

#include <string>
#include <string_view>

#include "bosses/state/boss_step.h"
#include "core/vector_math.h"

namespace creatures {
struct Creature;
}  // namespace creatures

namespace game {

bool IsBossProbeOn();
// The value of VELK_SONDA_JEFE_VIDA as a decimal number; 0 when unset or not a number.
float BossLifeOverride();

// "SONDA jefe: <species> <word> <attack> (tramo s, fase p, vida l %)".
std::string BossStepLine(const BossStep& step, std::string_view word);
// Logs the step line while the probe is on.
void LogBossStep(const BossStep& step, std::string_view word);

// With a value above 0, sets the boss's health to min(1, value) × its max health the first time
// it is stepped; never again for that boss, so it can be hurt and die.
void ApplyBossLifeOverride(creatures::Creature& boss, float value);

// The line on a boss that chooses no attack: where its target is, whether it stands, sees and
// is stuck, and each usable entry with its phase and the tenths of its cool-down left.
std::string NoAttackChosenLine(const BossStep& step, const Vector3& target, float distance, float heightDifference,
                               bool onGround);
// While the probe is on, the line once every 3 s of the boss's clock.
void LogNoAttackChosen(const BossStep& step, const Vector3& target, float distance, float heightDifference,
                       bool onGround);

}  // namespace game
