/*
 * Counts the goal, offers the items to the inventory, drops whatever it had no room for and last
 * queues a notice for the part that went in.
 */
#include "session/play/loot/item_hand_over.h"

#include <algorithm>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "session/play/progression/session_goals.h"
#include "session/state/hud/hud_state.h"
#include "session/state/opening/session_character.h"
#include "session/state/world_objects/ground_drops.h"
#include "session/state/world_objects/ground_objects_state.h"

namespace {

const Vector3 kFeetLift{0.0f, 0.5f, 0.0f};
constexpr std::uint32_t kLargestDrop = 0xFFFF;

}  // namespace

void GiveItemOrDrop(const ItemHandOver& handOver, std::uint16_t item, std::uint32_t count)
{
    // Item 0xFFFF, a count of 0 or a missing registry ends the call before the goal is counted.
    if (item == 0xFFFF || count == 0 || handOver.items == nullptr) return;
    if (const game::ItemDefinition* definition = handOver.items->Get(item))
        CountSessionGoal(handOver.character, "obtain", definition->id, count);
    std::uint32_t left = handOver.character.hero.inventory.AddItems(item, count, *handOver.items);
    const std::uint32_t given = count - std::min(left, count);
    SessionGroundObjects& objects = handOver.objects;
    const Vector3 point = handOver.feet + kFeetLift;
    while (left > 0) {
        // A drop's count is 16 bits wide, so a larger rest is split: 70000 becomes drops of 65535
        // and 4465.
        const std::uint32_t part = std::min(left, kLargestDrop);
        DropItem(objects.drops, point, item, static_cast<std::uint16_t>(part));
        // Must follow each DropItem directly, since it shares just the newest drop.
        ShareNewestDrop(objects.shared, handOver.link, objects.drops);
        left -= part;
    }
    if (given > 0) handOver.notices.push_back({item, given, kPickupNoticeSeconds, 0});
}
