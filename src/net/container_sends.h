// A container's contents (type 37, reliable): the cell, the count and up to 64 stacks in
// their 16-byte network form. A host sends them to every guest, a connected client to its host.
#pragma once

#include <cstdint>
#include <span>

#include "core/vector_math.h"
#include "net/lan_queues.h"
#include "net/lan_session.h"

// Stacks past the 64th are not sent. Nothing without a network role.
void LanSendContainerContents(LanSession& lan, const Vector3i& cell, std::span<const LanBytes<16>> stacks);
