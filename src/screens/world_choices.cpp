/*
 * Supplies the texts for a world's challenge and minimum difficulty and steps both values in a
 * cycle. RaiseForChallenge holds the one rule that ties them together, and NextMinDifficulty
 * applies it after each step.
 */
#include "screens/world_choices.h"

#include <array>

#include "rules/difficulty.h"

namespace screens {
namespace {

// The challenge that follows each one on the form's button.
constexpr std::array<std::uint8_t, 3> kNextChallenge = {kChallengeDarkVelk, 0, 1};

// Indexed by difficulty, so the order must agree with kDifficultyPeaceful and kDifficultyHard.
constexpr std::array<const char*, 5> kDifficultyLabels = {"Pacífico", "Normal", "Medio", "Difícil", "Hardcore"};

}  // namespace

// The names live with the rules' challenge table; its texts are literals, so they end in a NUL.
const char* WorldChallengeLabel(std::uint8_t challenge) { return game::ChallengeDisplayName(challenge).data(); }

const char* WorldChallengeDescription(std::uint8_t challenge) { return game::ChallengeDescription(challenge).data(); }

const char* MinDifficultyLabel(std::uint8_t difficulty)
{
    return kDifficultyLabels[difficulty < kDifficultyLabels.size() ? difficulty : kDifficultyPeaceful];
}

const char* MinDifficultyDescription(std::uint8_t challenge, std::uint8_t difficulty)
{
    // Only the exact minimum gets this line; Hardcore with Dark Velk falls through to the last
    // one.
    if (challenge == kChallengeDarkVelk && difficulty == kDifficultyHard)
        return "Dark Velk: como mínimo Difícil (todo queda en la tumba)";
    if (difficulty == kDifficultyPeaceful)
        return "Cada personaje juega con la suya";
    return "Los personajes más suaves juegan aquí con ésta";
}

std::uint8_t NextWorldChallenge(std::uint8_t challenge)
{
    // An unknown challenge counts as 0, so its successor is Dark Velk.
    return kNextChallenge[challenge < kNextChallenge.size() ? challenge : 0];
}

std::uint8_t RaiseForChallenge(std::uint8_t challenge, std::uint8_t difficulty)
{
    if (challenge == kChallengeDarkVelk && difficulty < kDifficultyHard)
        return kDifficultyHard;
    return difficulty;
}

std::uint8_t NextMinDifficulty(std::uint8_t challenge, std::uint8_t difficulty)
{
    // Hardcore wraps from 4 to 0, which Dark Velk raises to 3, so under that challenge the steps
    // alternate between Difícil and Hardcore.
    const auto next = static_cast<std::uint8_t>((difficulty + 1u) % kDifficultyLabels.size());
    return RaiseForChallenge(challenge, next);
}

}  // namespace screens
