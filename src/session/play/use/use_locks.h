// Who may have a shared container open: the host keeps the locks and answers the clients'
// requests; a client asks, resends while it waits and gives up after 3 s.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/vector_math.h"
#include "net/use_lock_sends.h"
#include "session/state/use/use_locks.h"

struct HudMessageList;
struct UsePanels;

inline constexpr float kLockResendSeconds = 0.4f;
inline constexpr float kLockGiveUpSeconds = 3.0f;
inline constexpr float kLockKeptReach = 11.5f;

// The key under which the host's lock map keeps the cell.
UseLockKey LockMapKey(std::int32_t x, std::int32_t y, std::int32_t z);

// The slot that holds the cell's lock, or none.
const UseLock* FindUseLock(const UseLocks& locks, const Vector3i& cell);
bool IsLockedByAnother(const UseLocks& locks, const Vector3i& cell, std::uint8_t slot);

// Grants the cell to the slot when it is free or already the slot's; the slot's older lock
// goes, so a slot holds one lock at a time. False when another slot holds the cell.
bool GrantUseLock(UseLocks& locks, const Vector3i& cell, std::uint8_t slot);
// The slot's lock of the cell goes; another slot's stays.
void ReleaseUseLock(UseLocks& locks, const Vector3i& cell, std::uint8_t slot);

// The host's answer to a client's record: the requester is the slot it came from, whatever
// slot the record names. A request is granted or denied; a release has no answer (false).
bool AnswerUseLock(UseLocks& locks, const UseLockRecord& received, std::uint8_t senderSlot, UseLockRecord& answer);

// What a guest does once the host answered its request.
enum class LockAnswer : std::uint8_t {
    kNone,          // not the cell it waits on, or refused (the HUD says so)
    kOpenPanel,     // the container is its own: its panel opens
    kRecoverGrave,  // the grave is its own: its things come back, and the lock goes again
};

// The record of an action on the container at the cell under that slot; the sender puts
// the message's magic and type in front of it.
UseLockRecord MakeUseLockRecord(std::uint8_t action, std::uint8_t slot, const Vector3i& cell);

// The use-lock record out of a queued 19-byte message; none when it is not one.
std::optional<UseLockRecord> ReadUseLockRecord(std::span<const std::uint8_t> bytes);

// A guest's reading of the host's record for the cell it waits on: granted, the request is
// handed to `answered` for the caller to act on; refused, "Lo está usando otro jugador".
// Either way the request ends. Records for other cells change nothing.
LockAnswer TakeUseLockAnswer(UseLocks& locks, const UseLockRecord& record, HudMessageList& messages,
                             PendingUseLock& answered);
// The guest lets the cell go, twice, as a lost release would keep it from everyone else.
void SendUseLockRelease(LanSession& lan, const Vector3i& cell, std::uint8_t ownSlot);

// A client's request for the container (or the grave, when recoverGrave) at the cell.
void AskForUseLock(UseLocks& locks, LanSession& lan, const Vector3i& cell, std::uint8_t slots,
                   const std::string& title, bool recoverGrave, std::uint8_t ownSlot);

// Every frame on a client: the request goes again every 0.4 s; after 3 s unanswered it ends
// with the message and a release. Gives what was sent this frame.
std::optional<UseLockRecord> TickPendingUseLock(UseLocks& locks, LanSession& lan, float seconds, HudMessageList& messages,
                        std::uint8_t ownSlot);

// Every frame after the network pump: the request's upkeep on a client; the open panel's
// lock kept as held, and released when the panel closes or shows another container; on the
// host, the locks of players who left or walked more than 11.5 blocks away dropped (a lock
// tied to no block lasts while its holder is connected). Without a network role nothing is
// locked and nothing waits.
void KeepUseLocks(UseLocks& locks, LanSession& lan, const UsePanels& panels, float seconds,
                  HudMessageList& messages, std::uint8_t ownSlot);
