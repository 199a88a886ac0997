// The world challenges and minimum difficulties the new-world form offers.
#pragma once

#include <cstdint>

namespace screens {

inline constexpr std::uint8_t kChallengeDarkVelk = 2;
inline constexpr std::uint8_t kDifficultyPeaceful = 0;
inline constexpr std::uint8_t kDifficultyHard = 3;

// The challenge's label and description; unknown values read as the first row.
const char* WorldChallengeLabel(std::uint8_t challenge);
const char* WorldChallengeDescription(std::uint8_t challenge);
// The difficulty's label; unknown values read as "Pacífico".
const char* MinDifficultyLabel(std::uint8_t difficulty);
// The line under the minimum difficulty for this challenge.
const char* MinDifficultyDescription(std::uint8_t challenge, std::uint8_t difficulty);

// Aventurero -> Dark Velk -> Novato -> Aventurero.
std::uint8_t NextWorldChallenge(std::uint8_t challenge);
// The next difficulty, wrapping; never below Difícil with Dark Velk.
std::uint8_t NextMinDifficulty(std::uint8_t challenge, std::uint8_t difficulty);
// The difficulty raised to what the challenge asks at least.
std::uint8_t RaiseForChallenge(std::uint8_t challenge, std::uint8_t difficulty);

}  // namespace screens
