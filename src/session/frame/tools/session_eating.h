#pragma once

struct GameSession;

namespace game {
struct ItemDefinition;
}

// The session's side of eating: the food in the hand eaten with its message, goal, effects
// and click (the crumbs of each bite are eating_crumbs.h's).

void EatFoodInHand(GameSession& session, const game::ItemDefinition& food);
