#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The values of the combat rules file, built with the defaults the game runs
// on when the file is missing. The loader is the least form start-up needs:
// it reads nothing yet, so the defaults stand.
namespace game {

struct RankMultipliers {
    float health = 1.0f;
    float damage = 1.0f;
    float armor = 1.0f;
};

struct CombatRules {
    float armorConstant = 100.0f;
    float armorScaling = 1.0f;
    float levelStep = 0.03f;
    float levelMin = 0.2f;
    float levelMax = 3.0f;
    float levelGrowth = 0.08f;
    RankMultipliers normal{1.0f, 1.0f, 1.0f};
    RankMultipliers veteran{1.6f, 1.2f, 1.2f};
    RankMultipliers elite{2.5f, 1.5f, 1.5f};
    RankMultipliers champion{4.0f, 1.8f, 2.0f};
    RankMultipliers legendary{8.0f, 2.5f, 3.0f};
    float safeFallSpeed = 13.0f;
    float fallDamagePerSpeed = 0.05f;
    float regenDelay = 5.0f;
    float respawnGrace = 3.0f;
    float chillSlow = 0.6f;
    float chillSeconds = 3.0f;
    std::int32_t chillsToFreeze = 3;
    float freezeSeconds = 2.0f;
    float poisonSeconds = 4.0f;
    float lifesteal = 0.3f;
    float bloomHeal = 0.05f;
    float timeStopSeconds = 4.0f;
    float critMultiplier = 1.5f;
    float critChanceMax = 0.75f;
    float dodgeMax = 0.6f;
    float resistMax = 0.8f;
};

// Reads `path` (combat/rules.json) over the values in `rules`, keeping those it
// does not find; problems are appended. Least form: reads nothing.
void LoadCombatRules(const std::string& path, CombatRules& rules, std::vector<std::string>& problems);

}  // namespace game
