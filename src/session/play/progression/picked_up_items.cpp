/*
 * Moves the frame's pick-ups into the goal counters and the HUD list, then empties the source so
 * nothing is counted twice.
 */
#include "session/play/progression/picked_up_items.h"

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "rules/goals.h"

void TakePickedUpItems(std::vector<PickupNotice>& pickedUp, std::vector<HudPickup>& notices,
                       game::GoalCounters& counters, const game::ItemRegistry& items)
{
    for (const PickupNotice& entry : pickedUp) {
        const game::ItemDefinition* item = items.Get(entry.itemId);
        if (item == nullptr)
            continue;
        // Counted before any merging, so merged pick-ups also advance the goal.
        game::CountGoalEvent(counters, "obtain", item->id, entry.count);
        if (!notices.empty()) {
            HudPickup& newest = notices.back();
            // Only the newest notice is compared: picking up A, B, A gives three notices.
            if (newest.item == entry.itemId && newest.rarity == entry.rarity &&
                newest.secondsLeft > kPickupMergeSeconds) {
                newest.count += entry.count;
                newest.secondsLeft = kPickupNoticeSeconds;
                continue;
            }
        }
        notices.push_back({entry.itemId, entry.count, kPickupNoticeSeconds, entry.rarity});
        // Each pass adds at most one notice, so dropping the oldest one keeps the limit.
        if (notices.size() > kPickupNoticesMax)
            notices.erase(notices.begin());
    }
    pickedUp.clear();
}
