/*
 * Keeps one player at a time in a shared container. The host owns the lock map and changes it
 * through GrantUseLock and ReleaseUseLock; a client keeps one pending request, which AskForUseLock
 * starts, TickPendingUseLock resends or ends, and TakeUseLockAnswer closes. KeepUseLocks ties this
 * to the open panel each frame, and it is what marks a lock as held or gives it back.
 */
#include "session/play/use/use_locks.h"

#include <cmath>

#include "net/messages/message_types.h"
#include "net/wire_bytes.h"
#include "session/state/hud/hud_messages.h"
#include "session/state/use/session_use.h"

namespace {

// Five leading bytes, one for the action, one for the slot and three coordinates of four bytes: 5
// + 1 + 1 + 12 = 19. The offsets in ReadUseLockRecord follow the same layout.
constexpr std::size_t kUseLockRecordBytes = 19;

// A lock of another player stays while that player is connected and near the container.
bool HolderStillThere(const LanSession& lan, const UseLock& lock)
{
    // The slot indexes the player list below, so it is checked against the list's size first.
    if (lock.slot >= kLanPlayerSlots) return false;
    const LanPlayerListEntry& holder = lan.PlayerList()[lock.slot];
    if (!holder.used) return false;
    if (lock.cell.y == kUnboundLockY) return true;
    // Distance runs to the middle of the cell: cell x 4 is measured from 4.5, and cell -1 from
    // -0.5.
    const float dx = holder.position.x - (static_cast<float>(lock.cell.x) + 0.5f);
    const float dy = holder.position.y - (static_cast<float>(lock.cell.y) + 0.5f);
    const float dz = holder.position.z - (static_cast<float>(lock.cell.z) + 0.5f);
    return std::sqrt(dx * dx + dy * dy + dz * dz) <= kLockKeptReach;
}

// The host edits its own map at once, while a client has to tell the host. Either way held is
// cleared first, so KeepUseLocks can take the next container in the same call.
void ReleaseHeldLock(UseLocks& locks, LanSession& lan, std::uint8_t ownSlot)
{
    locks.held = false;
    if (lan.Role() == LanRole::kHost) {
        ReleaseUseLock(locks, locks.heldCell, ownSlot);
        return;
    }
    SendUseLockRelease(lan, locks.heldCell, ownSlot);
}

}  // namespace

UseLockRecord MakeUseLockRecord(std::uint8_t action, std::uint8_t slot, const Vector3i& cell)
{
    return UseLockRecord{action, slot, cell.x, cell.y, cell.z};
}

std::optional<UseLockRecord> ReadUseLockRecord(std::span<const std::uint8_t> bytes)
{
    if (!IsLanMessage(bytes, lan_message::kUseLock, kUseLockRecordBytes)) return std::nullopt;
    // Coordinates travel as unsigned words and are cast back, so 0xFFFFFFFF reads as -1 and cells
    // at negative positions survive the trip.
    return UseLockRecord{bytes[5], bytes[6], static_cast<std::int32_t>(GetU32(bytes, 7)),
                         static_cast<std::int32_t>(GetU32(bytes, 11)), static_cast<std::int32_t>(GetU32(bytes, 15))};
}

LockAnswer TakeUseLockAnswer(UseLocks& locks, const UseLockRecord& record, HudMessageList& messages,
                             PendingUseLock& answered)
{
    PendingUseLock& pending = locks.pending;
    // Resent requests can bring several answers. The first one ends the wait, so later ones find
    // nothing pending and are ignored.
    if (!pending.active || pending.cell != Vector3i{record.x, record.y, record.z}) return LockAnswer::kNone;
    // The request is copied out before the reset, because recoverGrave is still needed to choose
    // the answer.
    answered = pending;
    pending = PendingUseLock{};
    if (record.action == kUseLockGranted) return answered.recoverGrave ? LockAnswer::kRecoverGrave : LockAnswer::kOpenPanel;
    if (record.action == kUseLockDenied) PushHudMessage(messages, "Lo está usando otro jugador");
    return LockAnswer::kNone;
}

void SendUseLockRelease(LanSession& lan, const Vector3i& cell, std::uint8_t ownSlot)
{
    const UseLockRecord release = MakeUseLockRecord(kUseLockRelease, ownSlot, cell);
    // Repeating a release does no harm: ReleaseUseLock erases only a lock the sender's slot still
    // holds, so a second one finds nothing to erase.
    LanSendUseLock(lan, release);
    LanSendUseLock(lan, release);
}

// The key puts z first, then y, then x. Lookups, grants and releases all build it here, so they
// agree on the order.
UseLockKey LockMapKey(std::int32_t x, std::int32_t y, std::int32_t z) { return UseLockKey{z, y, x}; }

const UseLock* FindUseLock(const UseLocks& locks, const Vector3i& cell)
{
    const auto found = locks.locks.find(LockMapKey(cell.x, cell.y, cell.z));
    return found != locks.locks.end() ? &found->second : nullptr;
}

bool IsLockedByAnother(const UseLocks& locks, const Vector3i& cell, std::uint8_t slot)
{
    const UseLock* lock = FindUseLock(locks, cell);
    return lock != nullptr && lock->slot != slot;
}

bool GrantUseLock(UseLocks& locks, const Vector3i& cell, std::uint8_t slot)
{
    // Checked before anything is erased, so a refused slot keeps the lock it already had.
    if (IsLockedByAnother(locks, cell, slot)) return false;
    // Asking again for the same cell erases the lock and writes it back, so a resent request is
    // simply granted again.
    std::erase_if(locks.locks, [slot](const auto& entry) { return entry.second.slot == slot; });
    locks.locks[LockMapKey(cell.x, cell.y, cell.z)] = UseLock{cell, slot};
    return true;
}

void ReleaseUseLock(UseLocks& locks, const Vector3i& cell, std::uint8_t slot)
{
    const auto found = locks.locks.find(LockMapKey(cell.x, cell.y, cell.z));
    if (found != locks.locks.end() && found->second.slot == slot) locks.locks.erase(found);
}

bool AnswerUseLock(UseLocks& locks, const UseLockRecord& received, std::uint8_t senderSlot, UseLockRecord& answer)
{
    const Vector3i cell{received.x, received.y, received.z};
    if (received.action == kUseLockRelease) {
        ReleaseUseLock(locks, cell, senderSlot);
        return false;
    }
    // Granted and denied records are answers themselves and get no reply.
    if (received.action != kUseLockRequest) return false;
    const bool granted = GrantUseLock(locks, cell, senderSlot);
    answer = MakeUseLockRecord(granted ? kUseLockGranted : kUseLockDenied, senderSlot, cell);
    return true;
}

void AskForUseLock(UseLocks& locks, LanSession& lan, const Vector3i& cell, std::uint8_t slots,
                   const std::string& title, bool recoverGrave, std::uint8_t ownSlot)
{
    // Replaces whatever request was waiting and starts both timers at zero.
    locks.pending = PendingUseLock{true, cell, slots, title, recoverGrave, 0.0f, 0.0f};
    LanSendUseLock(lan, MakeUseLockRecord(kUseLockRequest, ownSlot, cell));
}

std::optional<UseLockRecord> TickPendingUseLock(UseLocks& locks, LanSession& lan, float seconds,
                                                HudMessageList& messages, std::uint8_t ownSlot)
{
    PendingUseLock& pending = locks.pending;
    if (!pending.active) return std::nullopt;
    // sinceSend restarts with each resend, while sinceFirst runs on for the whole wait and decides
    // when to give up.
    pending.sinceSend += seconds;
    pending.sinceFirst += seconds;
    std::optional<UseLockRecord> sent;
    // Giving up is tested before resending, so the last tick sends a release and not one more
    // request. The release frees the cell if the host had granted it but the answer was lost.
    if (pending.sinceFirst >= kLockGiveUpSeconds) {
        PushHudMessage(messages, "El anfitrión no contesta: prueba otra vez");
        sent = MakeUseLockRecord(kUseLockRelease, ownSlot, pending.cell);
        pending.active = false;
    } else if (pending.sinceSend >= kLockResendSeconds) {
        pending.sinceSend = 0.0f;
        sent = MakeUseLockRecord(kUseLockRequest, ownSlot, pending.cell);
    }
    if (sent) LanSendUseLock(lan, *sent);
    return sent;
}

void KeepUseLocks(UseLocks& locks, LanSession& lan, const UsePanels& panels, float seconds,
                  HudMessageList& messages, std::uint8_t ownSlot)
{
    // Clears pending and held state along with the map, so nothing carries over into a later
    // network session.
    if (lan.Role() == LanRole::kNone) {
        locks = UseLocks{};
        return;
    }
    if (lan.Role() == LanRole::kClient) TickPendingUseLock(locks, lan, seconds, messages, ownSlot);
    // Release comes before taking: when the panel moves from container A to B in one frame, A is
    // given back here and B becomes the held cell just below.
    if (locks.held && (!panels.containerOpen || panels.containerCell != locks.heldCell))
        ReleaseHeldLock(locks, lan, ownSlot);
    if (panels.containerOpen && !locks.held) {
        locks.held = true;
        locks.heldCell = panels.containerCell;
    }
    if (lan.Role() == LanRole::kHost) {
        // The host's own lock is exempt from the distance test; it goes through the held-lock
        // release above.
        std::erase_if(locks.locks, [&](const auto& entry) {
            return entry.second.slot != ownSlot && !HolderStillThere(lan, entry.second);
        });
    }
}
