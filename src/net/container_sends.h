// The contents of a shared container (type 37, reliable): its cell and one 16-byte entry per
// slot, at most 64. A host sends them to every guest, to one guest, or on to every guest but
// the one they came from; a client sends them to its host.
#pragma once

#include <cstdint>
#include <vector>

#include "net/lan_session.h"

// The datagram itself; entries past the 64th are left out.
std::vector<std::uint8_t> EncodeContainerContents(const ContainerUpdate& contents);

// A host to every guest, a connected client to its host.
void LanSendContainerContents(LanSession& lan, const ContainerUpdate& contents);
// A host to the guest in one used slot.
void LanSendContainerContentsToSlot(LanSession& lan, const ContainerUpdate& contents, int slot);
// A host to every guest but the one the contents came from.
void LanRelayContainerContents(LanSession& lan, const ContainerUpdate& contents, int senderSlot);
