/*
 * Turns chest contents into network records and back, and decides on the host which records count.
 * ApplyReceivedChests takes each record through the lock check, the save timer and the relay
 * before SetChest stores it; a rejected one is answered with PackChestContents instead. The open
 * panel's `lastContents` has to change together with the container.
 */
#include "session/play/network/chest_contents.h"

#include "core/log.h"
#include "net/container_sends.h"
#include "net/lan_session.h"
#include "session/play/use/use_locks.h"
#include "session/state/saving/save_timers.h"
#include "session/state/use/use_locks.h"
#include "session/state/world_objects/shared_ground_objects.h"
#include "world/placed_furniture.h"

namespace {

bool FromLockHolder(const ChestNetwork& network, const ContainerUpdate& record)
{
    // A cell that nobody has locked gives no lock, so the change is rejected just like one made
    // under another player's lock.
    const UseLock* lock = FindUseLock(network.locks, {record.x, record.y, record.z});
    return lock != nullptr && lock->slot == record.senderSlot;
}

void SetChest(ChestNetwork& network, const ContainerUpdate& record)
{
    std::vector<game::ItemStack> slots = UnpackChestEntries(record.entries, network.items, network.rarity,
                                                            network.shared.sculptTexts);
    const Vector3i cell{record.x, record.y, record.z};
    // Skipping this would make the open panel see the received slots as a difference made by this
    // player.
    if (network.chestPanelOpen && network.panelCell == cell) network.lastContents = slots;
    SetContainerSlots(network.containers, MakeBlockPosKey(cell.x, cell.y, cell.z), slots);
}

}  // namespace

std::vector<game::ItemStack> UnpackChestEntries(std::span<const LanBytes<16>> entries, const game::ItemRegistry& items,
                                                const game::RarityRules& rarity, const SculptTextTable& sculpts)
{
    std::vector<game::ItemStack> slots;
    slots.reserve(entries.size());
    // One push per entry keeps positions: if the third of 12 entries is invalid, slot 2 is empty
    // and the other 11 stay in place.
    for (const LanBytes<16>& entry : entries) slots.push_back(UnpackCompactStack(entry, items, rarity, sculpts));
    return slots;
}

ContainerUpdate PackChestContents(const ChestNetwork& network, const Vector3i& cell)
{
    ContainerUpdate contents;
    contents.x = cell.x;
    contents.y = cell.y;
    contents.z = cell.z;
    const ContainerSlotList<game::ItemStack>* slots =
        FindContainer(network.containers, MakeBlockPosKey(cell.x, cell.y, cell.z));
    // The record still carries the cell, so the receiver gets an empty list for that chest.
    if (slots == nullptr) return contents;
    for (const game::ItemStack& stack : *slots) contents.entries.push_back(PackCompactStack(network.shared, network.link, stack));
    return contents;
}

void ApplyReceivedChests(ChestNetwork& network, std::span<const ContainerUpdate> records)
{
    const bool host = network.lan.Role() == LanRole::kHost;
    for (const ContainerUpdate& record : records) {
        // Slot 0 is the host's own, so its records need no lock. On a guest `host` is false and
        // the records go straight to SetChest.
        if (host && record.senderSlot != 0) {
            if (!FromLockHolder(network, record)) {
                if (LanGuestMayLog(network.lan, record.senderSlot))
                    LogPrintf("Cofre (%d, %d, %d): el jugador %d lo cambia sin tenerlo abierto; se le devuelve lo que hay",
                              record.x, record.y, record.z, record.senderSlot);
                // The sender already shows its own change; the real contents overwrite it. This
                // runs whether or not the log line was allowed.
                LanSendContainerContentsToSlot(network.lan, PackChestContents(network, {record.x, record.y, record.z}),
                                               record.senderSlot);
                continue;
            }
            ArmGuestSave(network.saves);
            // The sender's slot is passed so that the relay can leave out the player who made the
            // change.
            LanRelayContainerContents(network.lan, record, record.senderSlot);
        }
        SetChest(network, record);
    }
}
