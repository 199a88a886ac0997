// The rule files a game reads each time it starts, loaded by one call in the order
// the data loader keeps, into one record grouped by what the files are about.
#pragma once

#include <string>
#include <vector>

#include "rules/difficulty.h"
#include "rules/equipment_sets.h"
#include "rules/guide_steps.h"
#include "rules/market_stall.h"
#include "rules/merchant_rules.h"
#include "rules/mining_rules.h"
#include "rules/price_rules.h"
#include "rules/quests.h"
#include "rules/rule_values.h"
#include "rules/stats_loot.h"
#include "rules/thermals.h"
#include "rules/vitals.h"

namespace game {

struct ItemRegistry;

struct SessionWorldRules {
    ZoneLoot zoneLoot;
    ChallengeRules challenge;
    MiningRules mining;
};

struct SessionPlayerRules {
    DeathRules death;
    ThermalRules thermals;
    VitalsRules vitals;
    BaseStats stats = kPlayerBaseStats;
};

struct SessionGoalRules {
    GuideSteps guide;
    std::vector<Achievement> achievements;
    QuestRules quests;
};

struct SessionEconomyRules {
    PriceRules prices;
    MerchantRules merchants;
    StallRules stall;
};

struct SessionRules {
    SessionWorldRules world;
    SessionPlayerRules player;
    std::vector<EquipmentSet> equipmentSets;
    SessionGoalRules goals;
    SessionEconomyRules economy;
};

// Resets `rules` to the defaults, then loads, from `dataFolder`, zone loot, death rules,
// the world challenge, thermals, mining, equipment sets, guide steps, achievements,
// quests, vitals, prices, merchants, the stall and the player stats, in that order.
// Every loader's lines are appended to `problems`; none stops the others.
void LoadSessionRules(SessionRules& rules, const std::string& dataFolder, const ItemRegistry& items,
                      ProblemList& problems);

}  // namespace game
