#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <string>

#include "core/vector_math.h"

// The shared containers' use locks of a networked game: the host's locks (a slot holds at
// most one, so the map never outgrows the player slots), a client's request waiting for
// its answer, and the lock this player's own open panel holds.

inline constexpr std::int32_t kUnboundLockY = 30000;  // a lock tied to no block

struct UseLock {
    Vector3i cell;
    std::uint8_t slot = 0;
};

// The host's lock map orders cells by z, then y, then x.
struct UseLockKey {
    std::int32_t z = 0;
    std::int32_t y = 0;
    std::int32_t x = 0;
    auto operator<=>(const UseLockKey&) const = default;
};

struct PendingUseLock {
    bool active = false;
    Vector3i cell;
    std::uint8_t slots = 0;
    std::string title;
    bool recoverGrave = false;  // granted: the grave's things come back instead of a panel
    float sinceSend = 0.0f;
    float sinceFirst = 0.0f;
};

struct UseLocks {
    std::map<UseLockKey, UseLock> locks;  // the host's, by LockMapKey of the cell
    PendingUseLock pending;      // a client's
    bool held = false;
    Vector3i heldCell;
};
