// The items picked up this frame: each counts for the "obtain" goal and joins the HUD's
// pick-up list, where a quick second pick-up of the same item adds to the newest notice.
#pragma once

#include <vector>

#include "session/state/hud/hud_state.h"
#include "session/state/world_objects/ground_drops.h"

namespace game {
struct GoalCounters;
struct ItemRegistry;
}  // namespace game

inline constexpr std::size_t kPickupNoticesMax = 6;
// The newest notice takes in a like pick-up while more than this is left of it.
inline constexpr float kPickupMergeSeconds = 1.2f;

// Empties `pickedUp`; entries of items the registry does not know are dropped.
void TakePickedUpItems(std::vector<PickupNotice>& pickedUp, std::vector<HudPickup>& notices,
                       game::GoalCounters& counters, const game::ItemRegistry& items);
