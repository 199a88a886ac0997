/*
 * Handles food from the use press to the last crumb. EatHeldFood decides whether the food may be
 * eaten, takes the item, applies its effects and starts the animation; StepEating then moves that
 * animation and the cooldown forward through the shared EatingState. Timed and newly gained
 * permanent effects are only reported in the result, for the caller to act on.
 */
#include "session/state/tools/eating.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "content/item_definition.h"
#include "models/pose/biped_curves.h"

namespace {

constexpr std::array<std::string_view, 11> kDrinkWords = {"milk",  "beer",  "wine",   "cider",  "mead",  "juice",
                                                          "soup",  "broth", "tonic",  "elixir", "potion"};

// Food that does nothing but heal, which would be wasted at full health; one with any other effect
// may be eaten then.
bool IsInstant(const game::ItemDefinition& food)
{
    return food.heal > 0.0f && food.mana <= 0.0f && food.stamina <= 0.0f && food.seconds <= 0.0f &&
           !food.hasPermanent;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) text += ", ";
        text += line;
    }
    return text;
}

}  // namespace

bool IsDrinkId(const std::string& id)
{
    // Matches a word anywhere in the id, in lower case only, so an id such as "apple_juice" counts
    // as a drink.
    return std::any_of(kDrinkWords.begin(), kDrinkWords.end(),
                       [&id](std::string_view word) { return id.find(word) != std::string::npos; });
}

// The vitals come by value but hold references, so the changes reach the caller's numbers.
EatResult EatHeldFood(EatingState& state, const EatInput& input, EatVitals vitals,
                      std::vector<std::string>& permanentFoods)
{
    EatResult result;
    const game::ItemDefinition* food = input.food;
    if (food == nullptr || !food->isFood || state.eatCooldown > 0.0f) return result;
    if (input.playerZone < input.itemZone) {
        result.message = food->name + ": necesitas nivel " + std::to_string(input.itemZoneFirstLevel) + " para comerlo";
        // A refusal starts the cooldown too, so a held key does not repeat the message every
        // frame.
        state.eatCooldown = kEatCooldownSeconds;
        return result;
    }
    if (IsInstant(*food) && vitals.health >= vitals.maxHealth) {
        result.message = "Tienes la vida llena";
        state.eatCooldown = kEatCooldownSeconds;
        return result;
    }
    // The item is taken after every check and before any effect: if it cannot be taken, nothing
    // has changed and no cooldown starts.
    if (!input.takeOne || !input.takeOne()) return result;
    result.ate = true;
    // The cooldown of 0.8 s ends before the 1.2 s animation, so another food can restart it
    // midway; the bites go back to 0 to be counted afresh.
    state.eatTimer = 0.0f;
    state.eatBites = 0;
    state.eatCooldown = kEatCooldownSeconds;
    state.eatingDrink = IsDrinkId(food->id);
    if (food->heal > 0.0f) {
        // Food eaten within 6 s of the last heal is still used up and gives its other effects, but
        // no health. The gap runs from the last heal that was applied, not from the last meal.
        const bool rested = !state.healedBefore ||
                            std::chrono::duration<double>(input.now - state.lastFoodHeal).count() >= kFoodHealGapSeconds;
        if (rested && vitals.health < vitals.maxHealth) {
            vitals.health = std::min(vitals.maxHealth, vitals.health + food->heal);
            state.healedBefore = true;
            state.lastFoodHeal = input.now;
        }
    }
    // A negative amount counts as 0, so food cannot drain mana or stamina here.
    vitals.mana = std::min(vitals.maxMana, vitals.mana + std::max(food->mana, 0.0f));
    vitals.stamina = std::min(vitals.maxStamina, vitals.stamina + std::max(food->stamina, 0.0f));
    result.message = "Comes " + food->name;
    if (food->hasPermanent) {
        // Each id is stored once, so eating the same food again does not ask for the equipment
        // effects anew.
        if (std::find(permanentFoods.begin(), permanentFoods.end(), food->id) == permanentFoods.end()) {
            permanentFoods.push_back(food->id);
            result.newPermanent = true;
            result.message += ": " + Joined(input.permanentStatLines) + " para siempre";
        } else {
            result.message += " (su efecto para siempre ya lo tienes)";
        }
    }
    if (food->seconds > 0.0f) {
        // The minutes shown are rounded: 90 s reads as 2 min.
        result.timedEffect = true;
        result.message += " (efecto " + std::to_string(static_cast<int>(std::lround(food->seconds / 60.0f))) + " min)";
    }
    return result;
}

std::uint32_t StepEating(EatingState& state, float simSeconds)
{
    state.eatCooldown = std::max(0.0f, state.eatCooldown - simSeconds);
    // A negative timer means nothing is being eaten; the cooldown above still runs down.
    if (state.eatTimer < 0.0f) {
        state.eatProgress = -1.0f;
        return 0;
    }
    state.eatTimer += simSeconds;
    if (state.eatTimer >= kEatSeconds) {
        state.eatTimer = -1.0f;
        state.eatProgress = -1.0f;
        return 0;
    }
    state.eatProgress = state.eatTimer / kEatSeconds;
    // The crumbs follow the bites the eating animation shows.
    const std::uint32_t reached = static_cast<std::uint32_t>(EatBiteCount(state.eatProgress));
    // A long frame can pass several bites and returns them together: from 1 to 3 gives 2.
    const std::uint32_t fresh = reached > state.eatBites ? reached - state.eatBites : 0;
    state.eatBites = std::max(state.eatBites, reached);
    return fresh;
}
