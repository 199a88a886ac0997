#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The world-wide tuning of unique monsters, read from world/uniques.json once per session.
namespace game {

struct ItemRegistry;

struct UniqueRules {
    float checkSeconds = 20.0f;   // between two appearance checks
    float chanceScale = 1.0f;     // factor on every unique's chance
    float respawnDays = 7.0f;     // game days a fallen unique stays away from its region
    float regionSize = 1024.0f;   // side in blocks of the regions where defeats are remembered
    std::int32_t crimsonEvery = 8;  // the crimson moon rises every this many nights
    float nightFrom = 19.0f;
    float nightTo = 6.0f;
    float crimsonLevelBoost = 0.5f;  // extra level fraction of a unique born under the crimson moon
    std::int32_t crimsonBoostMaxLevel = 110;
    std::vector<std::uint16_t> crimsonDoubleLoot;  // items whose loot weight doubles under the crimson moon
    float graceMinutes = 10.0f;  // session minutes before uniques appear in a world
    std::int32_t cosmicMinDanger = 110;
    float cosmicChance = 0.35f;
    float cosmicHours = 2.0f;     // game hours of one cosmic period
    float triggerRadius = 64.0f;  // a trigger event counts only this close to a player
    std::vector<std::string> neverRandom;  // species ids; the session fills it from the incursion rules
};

// The file's path under a data folder.
std::string UniqueRulesPath(const std::string& dataFolder);

// Resets `rules` to the defaults, then reads the file: a missing file keeps them; every bad
// value keeps its default with one line that starts with "world/uniques.json". True when no
// line was added.
bool LoadUniqueRules(const std::string& path, const ItemRegistry& items, UniqueRules& rules,
                     std::vector<std::string>& problems);

}  // namespace game
