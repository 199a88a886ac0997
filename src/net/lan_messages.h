// The game messages between host and clients: the player and creature state streams, the
// world and object events and the player interaction messages. Each side's dispatcher hands
// every such datagram here after it found the sender.
#pragma once

#include <cstdint>
#include <span>

#include "core/vector_math.h"

class LanSession;
struct LanClient;
struct LanHost;
struct LanLocal;
struct LanWire;

// Host: one datagram of a client in `slot`; false when the type is not a game message.
// The receiver may rewrite bytes (the sender's slot) before it queues or relays.
bool LanHostHandleGameMessage(LanSession& session, int slot, std::uint8_t type, std::span<std::uint8_t> datagram);
// Client: one datagram of the host; false when the type is not a game message.
bool LanClientHandleGameMessage(LanSession& session, std::uint8_t type, std::span<std::uint8_t> datagram);

// Host pump: the names list (type 59) to every client.
void LanHostSendNamesList(const LanHost& host, const LanWire& wire, const LanLocal& local);
// Host pump: to every client the player states he needs in this send (type 17 or 22).
void LanHostSendPlayerStates(const LanHost& host, const LanWire& wire);
// Client pump: the own player state (type 16) to the host.
void LanClientSendOwnState(const LanClient& client, const LanWire& wire, const LanLocal& local, const Vector3& position,
                           float yaw, float pitch, std::uint8_t flags);
