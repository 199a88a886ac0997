// The session's side of eating: the food in the hand eaten with its message, goal, effects
// and click (the crumbs of each bite are eating_crumbs.h's).
#pragma once

struct ProgressionWorld;
struct SessionFarming;
struct SessionTools;

namespace game {
struct ItemDefinition;
}

// It touches the eating record, the food effect in force and, through the progression's
// view, the hero, his vitals, the messages and the stats recomputed.
void EatFoodInHand(SessionTools& tools, SessionFarming& farming, const ProgressionWorld& progression,
                   const game::ItemDefinition& food);
