// The host's side of the containers players share: it answers the guests' use-lock requests
// (filling a generated chest on its first use, so the guest sees the loot), and every
// instance sends the contents of the chest open in its panel when they change.
#pragma once

#include <span>
#include <vector>

#include "content/item_stack.h"
#include "core/vector_math.h"
#include "net/lan_queues.h"
#include "session/state/dungeons/session_dungeons.h"
#include "session/state/use/use_locks.h"
#include "session/state/world_objects/shared_ground_objects.h"

class LanSession;
struct SessionLoot;
struct SessionRuleState;
struct SessionWorld;
namespace game {
struct ItemRegistry;
}  // namespace game

// What the host's answers touch.
struct LockHost {
    UseLocks& locks;
    LanSession& lan;
    SessionWorld& world;  // the chests' contents
    SessionLoot& loot;
    const std::vector<DungeonMark>& dungeonMarks;  // a looted crypt's rooms keep their own loot back
    const SessionRuleState& rules;
    const game::ItemRegistry* items = nullptr;
    SharedObjectState& objects;  // the sculpt texts that travel with the stacks
    const SharedObjectLink& link;
};

// Each request is granted (the container free or the sender's already) or refused, and the
// answer goes to the guests; a grant that filled a chest sends its contents first. A release
// frees the cell when the sender holds it. The records' slot byte is the sender's.
void AnswerUseLockRecords(LockHost& host, std::span<const LanBytes<19>> records);

// The container's stacks at the cell as they travel (at most 64).
void SendContainerAt(SharedObjectState& objects, const SharedObjectLink& link, LanSession& lan,
                     const std::vector<game::ItemStack>& stacks, const Vector3i& cell);

// The open chest's stacks differ from those last sent or seen: another count of slots, or a
// slot with another item (or the same item upgraded, rolled or worn otherwise) or count.
bool ChestContentsChanged(const std::vector<game::ItemStack>& now, const std::vector<game::ItemStack>& last);
