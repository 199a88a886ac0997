#pragma once

#include <cstdint>

#include "rules/xp_rules.h"

struct GameSession;

// After the fixed steps, the kills of the frame become rewards: the host shares its own,
// the kills the network credited join them, and each counts for the goals, the unique
// monsters and the contracts, and gives experience to the player and his pet.

// What a kill's experience depends on besides its level and rank.
struct KillXpFacts {
    std::int32_t killLevel = 1;
    std::uint8_t rank = 0;
    std::int32_t playerLevel = 1;
    bool villager = false;
    bool passive = false;
    bool townGuard = false;
    float difficultyFactor = 1.0f;
};

// A villager gives nothing; a passive creature or a town guard counts at most at the
// player's level and gives only its share (at least 1); the difficulty's factor follows,
// then the cap of levels per kill.
std::uint64_t KillExperience(const KillXpFacts& facts, const game::LevelProgress& progress,
                             const game::XpRules& rules);

void RunSessionKillRewards(GameSession& session);
