/*
 * Answers the use-lock requests a host receives and packs container stacks into the update that
 * peers get. Requests are worked through in the order they arrived. When a grant has just filled a
 * chest, the packing step is called from inside that loop, so the contents leave ahead of the
 * answer.
 */
#include "session/play/network/shared_containers.h"

#include <optional>

#include "net/container_sends.h"
#include "net/use_lock_sends.h"
#include "session/play/loot/chest_filling.h"
#include "session/play/use/use_locks.h"
#include "session/state/opening/session_world.h"
#include "world/container_slots.h"

void AnswerUseLockRecords(LockHost& host, std::span<const LanBytes<19>> records)
{
    for (const LanBytes<19>& bytes : records) {
        const std::optional<UseLockRecord> record = ReadUseLockRecord(bytes);
        UseLockRecord answer;
        // A record that cannot be read, or one AnswerUseLock has no answer for, is skipped without
        // a reply and the loop goes on.
        if (!record || !AnswerUseLock(host.locks, *record, record->slot, answer)) continue;
        const Vector3i cell{record->x, record->y, record->z};
        if (answer.action == kUseLockGranted &&
            FillChestOnFirstOpen(host.world, host.loot, host.dungeonMarks, host.rules, host.items, cell) > 0) {
            const auto& containers = host.world.sideFiles.furniture.containers;
            if (const auto found = containers.find(MakeBlockPosKey(cell.x, cell.y, cell.z)); found != containers.end())
                SendContainerAt(host.objects, host.link, host.lan, found->second, cell);
        }
        LanSendUseLock(host.lan, answer);
    }
}

void SendContainerAt(SharedObjectState& objects, const SharedObjectLink& link, LanSession& lan,
                     const std::vector<game::ItemStack>& stacks, const Vector3i& cell)
{
    ContainerUpdate contents;
    contents.x = cell.x;
    contents.y = cell.y;
    contents.z = cell.z;
    contents.entries.reserve(stacks.size());
    // Every stack gets an entry, in order, so an entry's index is its slot.
    for (const game::ItemStack& stack : stacks) contents.entries.push_back(PackCompactStack(objects, link, stack));
    LanSendContainerContents(lan, contents);
}

bool ChestContentsChanged(const std::vector<game::ItemStack>& now, const std::vector<game::ItemStack>& last)
{
    if (now.size() != last.size()) return true;
    // The sizes are equal here, so i is valid in both lists. Two different stacks that trade
    // places count as a change.
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (!now[i].SameItemAs(last[i]) || now[i].count != last[i].count) return true;
    }
    return false;
}
