// Where a message goes once a row or a sender decided it: plainly or reliably to the other
// side (a client's host, or every client of a host), to one client's slot, or relayed by the
// host to every client but the one that sent it.
#pragma once

#include <cstdint>
#include <span>

class LanSession;
struct LanHost;

// The slot this instance plays in: 0 on a host and without a role, the joined slot on a client.
std::uint8_t LanMySlot(const LanSession& session);
// True on a host, and on a client only while it is connected: the senders send nothing else.
bool LanMaySend(const LanSession& session);
// True when the slot (1-31) holds a client on this host.
bool LanSlotUsed(const LanHost& host, int slot);

// A host to every client, a connected client to its host.
void LanSendToOtherSide(LanSession& session, std::span<const std::uint8_t> datagram, bool reliable);
// A host to the client in one used slot.
void LanSendToSlot(LanSession& session, int slot, std::span<const std::uint8_t> datagram, bool reliable);
// A host to every used client slot but the excluded one.
void LanRelayToOthers(LanSession& session, std::span<const std::uint8_t> datagram, int excludedSlot, bool reliable);
