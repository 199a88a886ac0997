#pragma once

struct GameSession;

namespace game {
struct ItemDefinition;
}

// The session's side of eating: the food in the hand eaten with its message, goal, effects
// and click, and the crumbs of each bite at the mouth.

void EatFoodInHand(GameSession& session, const game::ItemDefinition& food);

// One fixed step of the eating animation; each new bite bursts at the mouth.
void StepEatingCrumbs(GameSession& session);
