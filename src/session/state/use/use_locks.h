#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/vector_math.h"

// The shared containers' use locks of a networked game: the host's locks (a slot holds at
// most one, so the list never outgrows the player slots), a client's request waiting for
// its answer, and the lock this player's own open panel holds.

inline constexpr std::int32_t kUnboundLockY = 30000;  // a lock tied to no block

struct UseLock {
    Vector3i cell;
    std::uint8_t slot = 0;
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
    std::vector<UseLock> locks;  // the host's
    PendingUseLock pending;      // a client's
    bool held = false;
    Vector3i heldCell;
};
