/*
 * Gives items to the local player, drops at his feet what the inventory cannot hold, and shows a
 * notice for the part that fitted.
 */
#include "session/frame/loot/item_hand_over.h"

#include <algorithm>

#include "content/item_definition.h"
#include "session/frame/game_session.h"
#include "session/frame/progression/session_goals.h"
#include "session/frame/use/use_seams.h"
#include "session/state/world_objects/ground_drops.h"
#include "session/frame/world_objects/session_ground_objects.h"
#include "session/state/world_objects/shared_ground_objects.h"

namespace {

const Vector3 kFeetLift{0.0f, 0.5f, 0.0f};
// The largest count that a drop's 16 bits can hold. A rest of 70000 falls as two drops, 65535 and
// 4465.
constexpr std::uint32_t kLargestDrop = 0xFFFF;

}  // namespace

void GiveItemOrDrop(GameSession& session, std::uint16_t item, std::uint32_t count)
{
    if (item == 0xFFFF || count == 0 || session.items == nullptr) return;
    if (const game::ItemDefinition* definition = session.items->Get(item))
        CountSessionGoal(session, "obtain", definition->id, count);
    std::uint32_t left = session.character.hero.inventory.AddItems(item, count, *session.items);
    // The min keeps the unsigned subtraction from wrapping should more be reported left than was
    // handed in.
    const std::uint32_t given = count - std::min(left, count);
    SessionGroundObjects& objects = session.world.groundObjects;
    const Vector3 point = session.player.playerBody.position + kFeetLift;
    while (left > 0) {
        const std::uint32_t part = std::min(left, kLargestDrop);
        DropItem(objects.drops, point, item, static_cast<std::uint16_t>(part));
        // Has to follow each DropItem directly: it shares the newest drop, so sharing after the
        // loop would reach only the last part.
        ShareNewestDrop(objects.shared, SharedLinkOf(session.lanSession, session.server), objects.drops);
        left -= part;
    }
    if (given > 0) session.hud.pickupNotices.push_back({item, given, kPickupNoticeSeconds, 0});
}
