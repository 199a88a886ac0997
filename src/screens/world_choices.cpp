#include "screens/world_choices.h"

#include <array>

namespace screens {
namespace {

struct ChallengeChoice {
    const char* label;
    const char* description;
    std::uint8_t next;
};

constexpr std::array<ChallengeChoice, 3> kChallenges = {{
    {"Aventurero", "Retador pero justo: la vida vuelve sola, a la mitad de ritmo", kChallengeDarkVelk},
    {"Novato", "Bichos más flojos y menos: para explorar y construir tranquilo", 0},
    {"Dark Velk", "Golpean el doble, no te curas solo y no hay minimapa; tumba al morir", 1},
}};

constexpr std::array<const char*, 5> kDifficultyLabels = {"Pacífico", "Normal", "Medio", "Difícil", "Hardcore"};

const ChallengeChoice& ChallengeOf(std::uint8_t challenge)
{
    return kChallenges[challenge < kChallenges.size() ? challenge : 0];
}

}  // namespace

const char* WorldChallengeLabel(std::uint8_t challenge) { return ChallengeOf(challenge).label; }

const char* WorldChallengeDescription(std::uint8_t challenge) { return ChallengeOf(challenge).description; }

const char* MinDifficultyLabel(std::uint8_t difficulty)
{
    return kDifficultyLabels[difficulty < kDifficultyLabels.size() ? difficulty : kDifficultyPeaceful];
}

const char* MinDifficultyDescription(std::uint8_t challenge, std::uint8_t difficulty)
{
    if (challenge == kChallengeDarkVelk && difficulty == kDifficultyHard)
        return "Dark Velk: como mínimo Difícil (todo queda en la tumba)";
    if (difficulty == kDifficultyPeaceful)
        return "Cada personaje juega con la suya";
    return "Los personajes más suaves juegan aquí con ésta";
}

std::uint8_t NextWorldChallenge(std::uint8_t challenge) { return ChallengeOf(challenge).next; }

std::uint8_t RaiseForChallenge(std::uint8_t challenge, std::uint8_t difficulty)
{
    if (challenge == kChallengeDarkVelk && difficulty < kDifficultyHard)
        return kDifficultyHard;
    return difficulty;
}

std::uint8_t NextMinDifficulty(std::uint8_t challenge, std::uint8_t difficulty)
{
    const auto next = static_cast<std::uint8_t>((difficulty + 1u) % kDifficultyLabels.size());
    return RaiseForChallenge(challenge, next);
}

}  // namespace screens
