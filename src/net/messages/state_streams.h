// The state streams: each client's own state (type 16), every player's state with the host's
// clock (type 17) or the updates a guest needs of them (type 22), the names list (type 59),
// the creatures near a client (type 18), the horde units (type 52) and the creature attacks
// on a player (type 20).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/vector_math.h"
#include "net/lan_session.h"
#include "net/messages/message_types.h"

struct LanLocal;
struct LanPeerSlot;
struct LanPlayerListEntry;

// An angle in radians as the wire carries it: × 5000, clamped to 16 signed bits, truncated.
std::int16_t EncodeLanAngle(float radians);
float DecodeLanAngle(std::int16_t value);

// The own state a client sends (36 bytes).
std::vector<std::uint8_t> BuildOwnStateDatagram(const LanLocal& local, const Vector3& position, float yaw, float pitch,
                                                std::uint8_t flags);
// The host stores a client's own state in its slot; false (nothing stored) when the
// position lies outside the world's reach, is not a number, or lies farther from the last
// stored one than play could have moved it since (see TakeGuestPlace).
bool StoreOwnState(LanPeerSlot& slot, std::span<const std::uint8_t> datagram);

// Every used slot's state and the host's clock (17 + 28 × n bytes); a dedicated server
// leaves its own slot 0 out.
std::vector<std::uint8_t> BuildPlayerStatesDatagram(const LanHost& host);
// A client takes the host's clock and rebuilds its player list; false (nothing changed)
// when the datagram lists more than 32 entries or is shorter than its count says.
bool ApplyPlayerStates(LanSession& session, std::span<const std::uint8_t> datagram);

// Every slot's entry of the state datagrams (28 bytes), encoded once for a whole send, which
// each guest's datagram copies from; a slot not in use stays zeros.
using PlayerEntries = std::array<std::array<std::uint8_t, lan_message::kPlayerStateEntryBytes>, kLanPlayerSlots>;
PlayerEntries EncodePlayerEntries(const LanHost& host);

// What the guest in the slot hears in the host's state send number `sequence` (30 a
// second): once a second every player (type 17, the datagram above); otherwise an update
// (type 22: type 17's header, the mask of the used slots at 17, then the entries from 21)
// with the players within 64 blocks of him and, every fourth send, those within 272, the
// farthest view. Nothing when no player is due and this is no send that confirms the slots.
// A player far off is only seen on the map: a state a second is all it needs there.
std::vector<std::uint8_t> BuildPlayerStatesForGuest(const LanHost& host, const PlayerEntries& entries,
                                                    std::size_t guestSlot, std::uint32_t sequence);
// A client takes an update: the host's clock, the listed players' states; a player no
// longer in the game leaves the list, one not listed keeps his last state. False (nothing
// changed) as for the whole list.
bool ApplyPlayerUpdates(LanSession& session, std::span<const std::uint8_t> datagram);

// The names of the 32 slots (773 bytes).
std::vector<std::uint8_t> BuildNamesDatagram(const LanHost& host, const LanLocal& local);
void ApplyNames(LanSession& session, std::span<const std::uint8_t> datagram);

// One batch of creature states near this client; false when ignored.
bool ApplyCreatureStates(LanSession& session, std::span<const std::uint8_t> datagram);
// Horde unit rows appended to the client's table; false when ignored.
bool ApplyHordeUnits(LanSession& session, std::span<const std::uint8_t> datagram);
// A creature's attack, queued only when it aims at this client's slot; false when ignored.
bool ApplyCreatureAttack(LanSession& session, std::span<const std::uint8_t> datagram);
