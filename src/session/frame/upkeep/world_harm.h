// The local player's harm from the world step: fire touching the body every 0.5 s of
// simulation time (3 % of maximum health, at least 1, and a burn), and sand or gravel
// landing on it (3 % of maximum health per block, at least 1). It touches the player's
// health and shake and the upkeep's fire cooldown.
#pragma once

struct SessionPlayer;
struct SessionRuleState;
struct SessionUpkeep;
struct World;

namespace game {
struct CombatRules;
}  // namespace game

struct WorldHarmRecords {
    SessionPlayer& player;
    SessionUpkeep& upkeep;  // the fire cooldown and the falling blocks that landed
    const SessionRuleState& rules;  // the shake's juice
    const game::CombatRules* combatRules = nullptr;  // none: the built-in rules
};

void HarmPlayerByWorld(const WorldHarmRecords& records, const World& world, float simSeconds);
