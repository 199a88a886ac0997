#pragma once

#include <cstdint>

#include "net/lan_session.h"

// The use lock of a shared container (type 51): a client asks the host for the container
// at a cell and releases it; the host grants or denies. The host takes the requester's slot
// from the sender, never from the record.

inline constexpr std::uint8_t kUseLockRequest = 0;
inline constexpr std::uint8_t kUseLockGranted = 1;
inline constexpr std::uint8_t kUseLockDenied = 2;
inline constexpr std::uint8_t kUseLockRelease = 3;

struct UseLockRecord {
    std::uint8_t action = kUseLockRequest;
    std::uint8_t slot = 0;  // a client fills its own slot; the host answers with the requester's
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
};

// Reliably: a host's answer to every client (each keeps those with its slot), a client's
// request or release to the host under its own slot.
void LanSendUseLock(LanSession& lan, const UseLockRecord& record);
