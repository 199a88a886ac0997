/*
 * Adds deeds to the hero's goal counters; the overload without an amount counts one and forwards
 * to the other, which hands the event to CountGoalEvent.
 */
#include "session/play/progression/session_goals.h"

#include "rules/goals.h"
#include "session/state/opening/session_character.h"

void CountSessionGoal(SessionCharacter& character, std::string_view event, std::string_view target)
{
    CountSessionGoal(character, event, target, 1);
}

void CountSessionGoal(SessionCharacter& character, std::string_view event, std::string_view target,
                      std::uint64_t amount)
{
    game::CountGoalEvent(character.hero.goals, event, target, amount);
}
