// The bulk transfers: the world snapshot a host streams to a new client, the character a
// guest uploads, and the model packs players exchange.
#pragma once

#include <cstdint>
#include <span>

class LanSession;

// Host: snapshot confirmation 36, character upload chunk 71, model pack chunk 72 from the
// client in `slot`; false when the type is none of them.
bool LanHostHandleBulk(LanSession& session, int slot, std::uint8_t type, std::span<const std::uint8_t> datagram);
// Client: snapshot bytes 35, model pack chunk 72; false when the type is none of them.
bool LanClientHandleBulk(LanSession& session, std::uint8_t type, std::span<const std::uint8_t> datagram);
// Host pump: streams the world snapshots of every slot that has one.
void LanHostStreamSnapshots(LanSession& session, float seconds);
