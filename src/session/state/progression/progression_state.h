#pragma once

#include <cstdint>
#include <string>

#include "content/item_stack.h"
#include "rules/combat_stats.h"
#include "rules/equipment_stats.h"
#include "rules/skill_trees.h"
#include "rules/stats_loot.h"
#include "world/block_ids.h"
#include "world/body_movement.h"

// What the session keeps of the player's equipment, stats and evolution between
// refreshes: the totals and held copies of the last recompute, the values the refresh
// derived from race, skills and gear, the upgrade draw and the evolution effect.

// The movement values the refresh gives the player's body.
struct PlayerMovementParams {
    float walkSpeed = PhysicsBody{}.walkSpeed;
    float jumpSpeed = PhysicsBody{}.jumpSpeed;
    float swimSpeed = PhysicsBody{}.swimSpeed;
    bool flapping = false;     // wings without a hang glider
    bool hangGlider = false;   // a hang glider is worn
    float gliderRatio = 3.5f;
    float gliderSpeed = 12.0f;
    float gliderMaxSpeed = 32.0f;
    float glideFall = 0.0f;
    float glideSpeed = 1.0f;
    bool flyingAllowed = false;
};

// The evolution effect after a step is chosen; the session refreshes the player when it ends.
struct EvolutionEffectState {
    float timer = 0.0f;
    std::uint32_t colour = 0xFFD25A;  // 0xRRGGBB, of the burst round the player
    BlockId particleBlock = blocks::kAir;
    std::int32_t step = -1;    // -1: none
    bool active = false;
};

struct SessionProgression {
    game::EquipmentTotals totals;        // replaced by every recompute
    game::ItemStack heldForStats;        // the held stack as it counts (empty when over its zone)
    game::ItemStack heldForChanges;      // the held stack as it was, for change tests
    std::string zoneWarning;             // the item named by the last "necesitas nivel" line
    std::string hintLine;                // the last zone hint
    game::SkillEffects skillBonuses{};   // from the race's tree and the ranks
    game::BaseStats baseRecord;          // the base stats after race and skills
    game::BaseStats equipmentRecord;     // the equipment's health, armour and regeneration after race and skills
    game::CombatStats computedStats;     // what the last refresh computed; the fixed step starts from it
    bool refreshed = false;              // a refresh ran this session
    std::int32_t refreshedLevel = 0;     // the character level it ran for
    float critChance = 0.0f;             // what the hit context reads
    float critDamage = 0.0f;
    float staminaRegen = 0.0f;
    PlayerMovementParams movement;
    PlayerMovementParams baseMovement;   // the session's base walking, jump and swimming values
    std::uint32_t upgradeRandom = 0;     // the upgrade draw; 0 is replaced before use
    std::uint32_t zoneOfLastCheck = 0;   // the zone the zone-scaled weapons were last set for
    EvolutionEffectState evolutionEffect;
};
