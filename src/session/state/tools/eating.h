// Eating and drinking with the use key: the zone gate, the instant heal, the timed and the
// permanent effects, and the 1.2 s animation with its bites.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "world/block_ids.h"

namespace game {
struct ItemDefinition;
}

using FoodClock = std::chrono::steady_clock;

struct EatingState {
    float eatCooldown = 0.0f;  // no food while above 0
    float eatTimer = -1.0f;    // time into the animation; -1 none
    std::uint32_t eatBites = 0;
    float eatProgress = -1.0f;
    bool eatingDrink = false;
    BlockId eatColourBlock = 0;
    // The last heal by food, on the steady clock: session clocks restart with every session,
    // and a heal time kept from an earlier session would hold healing off in the next.
    bool healedBefore = false;
    FoodClock::time_point lastFoodHeal{};
};

inline constexpr float kEatSeconds = 1.2f;
inline constexpr float kEatCooldownSeconds = 0.8f;
inline constexpr double kFoodHealGapSeconds = 6.0;

struct EatInput {
    const game::ItemDefinition* food = nullptr;
    std::uint32_t playerZone = 1;
    std::uint32_t itemZone = 1;
    std::int32_t itemZoneFirstLevel = 1;
    FoodClock::time_point now{};
    std::function<bool()> takeOne;  // one item leaves the hand
    std::vector<std::string> permanentStatLines;  // the permanent stats as shown
};

struct EatVitals {
    float& health;
    float maxHealth;
    float& mana;
    float maxMana;
    float& stamina;
    float maxStamina;
};

struct EatResult {
    bool ate = false;
    std::string message;
    bool newPermanent = false;  // the equipment effects must be recomputed
    bool timedEffect = false;   // the food's timed effect starts
};

// A use press with food in the hand; `permanentFoods` are the foods whose permanent effect
// the character has.
EatResult EatHeldFood(EatingState& state, const EatInput& input, EatVitals vitals,
                      std::vector<std::string>& permanentFoods);

// True when the id names a drink.
bool IsDrinkId(const std::string& id);

// Every frame: the cooldown and the animation advance; gives the bites newly reached.
std::uint32_t StepEating(EatingState& state, float simSeconds);
