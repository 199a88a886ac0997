/*
 * Fills a whole session's rules from the JSON files under one data folder, starting from defaults
 * and sharing a single problem list. The item registry must be loaded first, because the loot,
 * death, quest, price and merchant loaders receive it.
 */
#include "rules/session_rules.h"

#include "content/content_ids.h"
#include "core/file_read.h"

namespace game {

void LoadSessionRules(SessionRules& rules, const std::string& dataFolder, const ItemRegistry& items,
                      ProblemList& problems)
{
    // Replaces every section at once, so nothing from an earlier session survives.
    rules = SessionRules{};
    const auto file = [&dataFolder](const char* name) { return JoinPath(dataFolder, name); };
    // No call's result is checked here, so a reported problem does not stop the files after it;
    // changing the order can change the order of the problem lines.
    LoadZoneLoot(file("world/zone_loot.json"), items, rules.world.zoneLoot, problems);
    LoadDeathRules(file("player/difficulty.json"), items, rules.player.death, problems);
    LoadChallengeRules(file("world/challenge.json"), rules.world.challenge, problems);
    // The block lookup is passed in as a function, alongside the path.
    LoadThermals(file("player/thermals.json"), FindBlockByName, rules.player.thermals, problems);
    LoadMiningRules(file("world/mining.json"), rules.world.mining, problems);
    LoadEquipmentSets(file("equipment/sets.json"), rules.equipmentSets, problems);
    LoadGuideSteps(file("guide/guide.json"), rules.goals.guide, problems);
    LoadAchievements(file("guide/achievements.json"), rules.goals.achievements, problems);
    LoadQuestRules(file("guide/quests.json"), items, rules.goals.quests, problems);
    LoadVitalsRules(file("player/vitals.json"), rules.player.vitals, problems);
    LoadPriceRules(file("economy/prices.json"), items, rules.economy.prices, problems);
    LoadMerchantRules(file("economy/merchants.json"), items, rules.economy.merchants, problems);
    LoadStallRules(file("economy/stall.json"), rules.economy.stall, problems);
    LoadPlayerStats(file("player/stats.json"), rules.player.stats, problems);
}

}  // namespace game
