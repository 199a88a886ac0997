// After the fixed steps, the kills of the frame become rewards: the host shares its own,
// the kills the network credited join them, and each counts for the goals, the unique
// monsters and the contracts, and gives experience to the player and his pet. The frame
// hands each kill to the goals and the pet; the rules of the reward are here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/hit_resolution.h"
#include "rules/xp_rules.h"

struct AppContext;
struct CombatWorld;
struct HudMessageList;
namespace game {
struct CreatureSpecies;
struct MerchantRules;
}  // namespace game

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

// The frame's own kills handled (the host shares them) followed by those the network
// credited; both lists are emptied. The death sound plays at the player when there are any.
std::vector<game::KillRecord> TakeFrameKills(CombatWorld fight);

// The species of a kill; null for one outside the table.
const game::CreatureSpecies* KillSpecies(const AppContext& app, const game::KillRecord& kill);

// A goal event and its target.
struct KillGoal {
    std::string event;
    std::string target;
};

// What a kill counts for: "kill" and "killzone" (the species at the zone of the kill's
// level), and "unique" or "boss" for such a species.
std::vector<KillGoal> KillGoals(const game::CreatureSpecies& species, std::int32_t level,
                                const game::MerchantRules& merchants);

// A unique monster's defeat is recorded and told, and completes the hunting contracts on it.
void RewardUniqueDefeat(CombatWorld fight, const game::KillRecord& kill, const game::CreatureSpecies& species);

// Grants the player the kill's experience; gives that experience before the player's bonuses
// (0 without experience rules).
std::uint64_t RewardPlayerExperience(CombatWorld fight, const game::KillRecord& kill,
                                     const game::CreatureSpecies& species);

// The pet's share of a kill's experience (a negative share gives nothing).
std::uint64_t PetXpShare(std::uint64_t xp, float share);

// "<pet> sube al nivel N" for a level the pet reached; nothing for 0.
void AnnouncePetLevel(HudMessageList& messages, const std::string& petName, std::int32_t newLevel);
