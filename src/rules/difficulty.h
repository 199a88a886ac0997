// Two settings that make a game harder: the difficulty of a character (what
// dying costs) and the challenge of a world (how strong and how many the
// creatures are, regeneration, fall damage, experience, the minimap).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/rule_values.h"

namespace game {

struct ItemRegistry;

// Difficulties: 0 peaceful, 1 normal, 2 medium, 3 hard, 4 hardcore.
inline constexpr std::size_t kDifficultyCount = 5;
// Challenges: 0 adventurer (the default), 1 novice, 2 the hard one.
inline constexpr std::size_t kChallengeCount = 3;
inline constexpr std::uint8_t kHardChallenge = 2;

std::string_view DifficultyIdName(std::uint8_t difficulty);       // "peaceful" when unknown
std::string_view DifficultyDisplayName(std::uint8_t difficulty);  // "Pacífico" when unknown
std::string_view DifficultyDescription(std::uint8_t difficulty);  // the peaceful text when unknown
// Exact, case-sensitive match of an id text; false and `difficulty` unchanged otherwise.
bool ParseDifficultyName(std::string_view text, std::uint8_t& difficulty);

std::string_view ChallengeIdName(std::uint8_t challenge);       // "aventurero" when unknown
std::string_view ChallengeDisplayName(std::uint8_t challenge);  // "Aventurero" when unknown
std::string_view ChallengeDescription(std::uint8_t challenge);  // the adventurer text when unknown
// Blanks, tabs, '-' and '_' dropped and A-Z lowered, then either name of a row.
bool ParseChallengeName(std::string_view text, std::uint8_t& challenge);
std::uint8_t ChallengeFromName(std::string_view text);  // 0 when not recognised
// Bits 4 and 5 of a world's flags byte; the value 3 reads as 0.
std::uint8_t ChallengeFromFlags(std::uint8_t flags);

// One challenge's factors.
struct ChallengeRow {
    float mobHealth = 1.0f;
    float mobDamage = 1.0f;
    float bossHealth = 1.0f;
    float bossDamage = 1.0f;
    float rareRanks = 1.0f;
    float hostileCount = 1.0f;
    float neutralCount = 1.0f;
    float passiveCount = 1.0f;
    float regen = 0.5f;
    float regenDelay = -1.0f;  // negative: the combat rules' delay stands
    float fallDamage = 1.0f;
    float xp = 1.0f;
    bool minimap = true;
    std::uint8_t minDifficulty = 0;
};

// Rows indexed by challenge number.
struct ChallengeRules {
    std::array<ChallengeRow, kChallengeCount> rows;
};

// What the creatures of the entered world are scaled by: the row's first eight
// factors and the lower limit of one of the creature code's timings (0.6 for
// the hard challenge, else 0). The session owns it and passes it on.
struct CurrentChallengeRules {
    float mobHealth = 1.0f;
    float mobDamage = 1.0f;
    float bossHealth = 1.0f;
    float bossDamage = 1.0f;
    float rareRanks = 1.0f;
    float hostileCount = 1.0f;
    float neutralCount = 1.0f;
    float passiveCount = 1.0f;
    float timingFloor = 0.0f;
};

// The record of entering a world of that challenge (an unknown number counts as 0).
CurrentChallengeRules MakeCurrentChallengeRules(const ChallengeRules& rules, std::uint8_t challenge);

void DefaultChallengeRules(ChallengeRules& rules);
// Writes the defaults, then reads world/challenge.json; true when it gave no line.
bool LoadChallengeRules(const std::string& path, ChallengeRules& rules, ProblemList& problems);

// What dying costs.
struct DeathRules {
    float coinLoss = 0.5f;           // share of the coins lost
    std::int32_t mediumItems = 2;    // items lost at the medium difficulty
    float deathDropMinutes = 15.0f;  // how long the dropped things stay
    std::vector<std::uint16_t> coins;  // the items that count as coins for the loss
    std::uint16_t tomb = 0xFFFF;       // the item placed as the tomb; none by default
};

// Writes the defaults, then reads player/difficulty.json.
void LoadDeathRules(const std::string& path, const ItemRegistry& items, DeathRules& rules, ProblemList& problems);

}  // namespace game
