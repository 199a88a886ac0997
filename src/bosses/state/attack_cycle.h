// A boss attack's life: finding the entry of a move, starting it, stepping through its steps
// ("tramos") and ending it with its entry's cool-down, the stalk that follows some attacks,
// and the damage factor of the sacrifice aura.
#pragma once

#include <cstdint>

#include "bosses/state/boss_step.h"

namespace game {

inline constexpr std::uint8_t kNoBossAttackEntry = 255;  // also the stunned state's entry
inline constexpr std::uint8_t kStunnedBossAttack = 6;
inline constexpr std::uint8_t kStalkBossAttack = 11;
inline constexpr std::uint8_t kSacrificeBossAttack = 114;
inline constexpr float kShortestBossStepSeconds = 0.05f;

// The first usable entry of the move whose phase has come and, with `requireReady`, whose
// cool-down is over; -1 when none.
std::int32_t FindBossAttackEntry(const BossStep& step, std::uint8_t attackId, bool requireReady);

// Starts the attack on the entry (255: none, as the stunned state) at step 0; the first step
// lasts at least 0.05 s. Cool-downs are not touched.
void StartBossAttack(const BossStep& step, std::int32_t entry, std::uint8_t attackId, float firstStepSeconds);
// The next step, lasting exactly `seconds` (0 lasts a single simulation step).
void NextBossStep(const BossStep& step, float seconds);
// Jumps to the step, lasting at least 0.05 s.
void SetBossStep(const BossStep& step, std::uint8_t stepNumber, float seconds);
// Starts the running entry's cool-down (none for the stunned state or an entry out of range)
// and clears the attack.
void EndBossAttack(const BossStep& step);

// Starts a stalk on the entry for its `seconds` × 0.67 .. 1.33, circling to a random side.
void StartStalk(const BossStep& step, std::int32_t entry);
// Ends the running attack and starts a stalk on the first stalk entry of the phase, if any.
void EndAttackIntoStalk(const BossStep& step);

// The sacrifice entry's `damage` while the boss's aura is on, else 1.
float SacrificeDamageFactor(const BossStep& step);

}  // namespace game
