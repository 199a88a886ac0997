// The join challenge (type 6, 74 bytes): a host that asks for a password or knows player
// names answers a join request without proofs with a nonce, the password's salt and rounds,
// and the server identity the joining installation derives its key for this server from.
// The nonce is made from a secret of this host start, the sender and the 30-second window,
// so the host keeps no state for it; this window and the one before are accepted.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "net/lan_join_guard.h"
#include "net/messages/message_types.h"
#include "net/peer_address.h"

inline constexpr std::uint8_t kLanMessageChallenge = lan_message::kChallenge;
inline constexpr std::size_t kJoinChallengeBytes = 74;
inline constexpr double kJoinNonceWindowSeconds = 30.0;
inline constexpr std::uint8_t kChallengeAsksPassword = 1u << 0;
inline constexpr std::uint8_t kChallengeNameKnown = 1u << 1;
inline constexpr std::uint8_t kChallengeNameNew = 1u << 2;
// The name's file holds the old value: the request proves it too, and its verifier replaces it.
inline constexpr std::uint8_t kChallengeNameOldForm = 1u << 3;

using JoinNonce = std::array<std::uint8_t, kJoinNonceBytes>;
using JoinProof = std::array<std::uint8_t, kJoinProofBytes>;

struct JoinChallenge {
    std::uint8_t flags = 0;
    JoinNonce nonce{};
    std::array<std::uint8_t, kPasswordSaltBytes> salt{};
    std::uint32_t rounds = 0;
    ServerIdentity serverIdentity{};
};

// The 30-second window a time falls in.
std::uint64_t JoinNonceWindow(double now);
JoinNonce MakeJoinNonce(std::span<const std::uint8_t> secret, const PeerAddress& sender, std::uint64_t window);
// Proof of a key (the stretched password, or a host value) for this nonce and the request's
// 32 name bytes.
JoinProof MakeJoinProof(std::span<const std::uint8_t> key, const JoinNonce& nonce,
                        std::span<const std::uint8_t> nameBytes);
// The nonce of the current or the previous window under which the proof holds, if any.
std::optional<JoinNonce> FindProvenNonce(std::span<const std::uint8_t> secret, const PeerAddress& sender, double now,
                                         std::span<const std::uint8_t> key, std::span<const std::uint8_t> nameBytes,
                                         std::span<const std::uint8_t> proof);

// Whether the nonce is the sender's own for the current or the previous window: the request
// carrying it answers a challenge that reached that address and port.
bool IsSendersNonce(std::span<const std::uint8_t> secret, const PeerAddress& sender, double now,
                    const JoinNonce& nonce);

std::array<std::uint8_t, kJoinChallengeBytes> BuildJoinChallenge(const JoinChallenge& challenge);
// False unless the datagram is a whole challenge.
bool ParseJoinChallenge(std::span<const std::uint8_t> datagram, JoinChallenge& out);
