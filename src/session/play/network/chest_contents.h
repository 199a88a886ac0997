// The contents of shared chests as they travel between players. A guest may change a chest
// only while it holds that chest's use lock: the host applies such contents and passes them
// on to the others; without the lock it drops them and tells the sender what the chest
// really holds.
#pragma once

#include <span>
#include <vector>

#include "content/item_stack.h"
#include "core/vector_math.h"
#include "net/lan_queues.h"
#include "session/state/world_objects/compact_stack.h"
#include "world/container_slots.h"

class LanSession;
struct SaveTimers;
struct SharedObjectLink;
struct SharedObjectState;
struct UseLocks;
namespace game {
struct ItemRegistry;
struct RarityRules;
}  // namespace game

// What the received chests read and change.
struct ChestNetwork {
    ContainerMap<game::ItemStack>& containers;
    const UseLocks& locks;  // the host's: who has which container open
    const game::ItemRegistry& items;
    const game::RarityRules& rarity;
    SharedObjectState& shared;  // the sculpt texts, packed and unpacked with the stacks
    const SharedObjectLink& link;
    LanSession& lan;
    bool chestPanelOpen = false;  // the chest panel is open on `panelCell`
    Vector3i panelCell;
    std::vector<game::ItemStack>& lastContents;  // the open chest as last compared
    SaveTimers& saves;
};

// One stack per entry, each checked as it is unpacked (an unknown item or a count of 0 gives
// an empty slot), with the sculpt text the table holds for the entry.
std::vector<game::ItemStack> UnpackChestEntries(std::span<const LanBytes<16>> entries, const game::ItemRegistry& items,
                                                const game::RarityRules& rarity, const SculptTextTable& sculpts);

// The contents of the chest at a cell as they go out (no chest: no entries); the sculpt
// texts among them are shared on the way.
ContainerUpdate PackChestContents(const ChestNetwork& network, const Vector3i& cell);

// Each record in order. A guest's record on the host counts only when the guest holds the
// cell's use lock: then it replaces the chest's slots and goes on to the other guests, and
// the host's guest-change save is armed; otherwise the real contents go back to the guest.
// On a guest, the host's records always count. A record for the open chest also becomes its
// last known contents, so it is not sent back as a change of this player's.
void ApplyReceivedChests(ChestNetwork& network, std::span<const ContainerUpdate> records);
