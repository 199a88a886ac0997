/*
 * Passes game events on to the goal counters in the hero's character record; the overload without
 * an amount counts one.
 */
#include "session/frame/progression/session_goals.h"

#include "rules/goals.h"
#include "session/frame/game_session.h"

void CountSessionGoal(GameSession& session, std::string_view event, std::string_view target)
{
    CountSessionGoal(session, event, target, 1);
}

void CountSessionGoal(GameSession& session, std::string_view event, std::string_view target, std::uint64_t amount)
{
    game::CountGoalEvent(session.character.hero.goals, event, target, amount);
}
