// A joining client's side of the handshake: the request it sends (with its answer to the
// host's challenge), and what it does with the host's answer, refusal, challenge or leave.
// Sockets stay outside: the caller sends what these return.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "net/join_messages.h"
#include "net/peer_address.h"

class LanSession;
struct LanLocal;

// The request as this client sends it now.
std::vector<std::uint8_t> BuildClientJoinRequest(const LanLocal& local);
// Type 3: connected (true), or the end of the attempt when the host opened another world.
bool ClientTakeJoinAnswer(LanSession& session, std::span<const std::uint8_t> datagram);
// Type 4: the refusal's text; a kick counts even while connected.
void ClientTakeRefusal(LanSession& session, std::span<const std::uint8_t> datagram);
// Type 6: computes the proofs; true when the request should go out again at once. A host
// asking for a password the player left empty, or for an unreasonable number of rounds,
// ends the attempt.
bool ClientTakeChallenge(LanSession& session, std::span<const std::uint8_t> datagram);
// Type 48 from the host: the game is closing.
void ClientTakeHostLeave(LanSession& session);
// Whether a joining datagram comes from the host this client talks to.
bool ComesFromHost(const LanSession& session, const PeerAddress& sender);
