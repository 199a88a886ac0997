/*
 * Makes and checks the nonces and proofs of the join exchange and lays out the challenge datagram.
 * A nonce is computed again from secret, sender and time window instead of being stored, so making
 * and checking must use the same secret and clock. Building and parsing share one set of offsets.
 */
#include "net/join_challenge.h"

#include <cmath>

#include "net/wire_bytes.h"

namespace {

// Each field starts where the one before it ends: the nonce fills bytes 6 to 21, the salt 22 to
// 37, the rounds 38 to 41, the identity the rest.
constexpr std::size_t kFlagsAt = 5;
constexpr std::size_t kNonceAt = 6;
constexpr std::size_t kSaltAt = 22;
constexpr std::size_t kRoundsAt = 38;
constexpr std::size_t kServerIdentityAt = 42;

}  // namespace

std::uint64_t JoinNonceWindow(double now)
{
    // 65 s falls in window 2. Times at or below zero give 0, since a negative value must not be
    // cast to unsigned.
    return now <= 0.0 ? 0 : static_cast<std::uint64_t>(std::floor(now / kJoinNonceWindowSeconds));
}

JoinNonce MakeJoinNonce(std::span<const std::uint8_t> secret, const PeerAddress& sender, std::uint64_t window)
{
    // The port is part of the input, so a nonce made for one port does not hold for another at the
    // same address.
    std::array<std::uint8_t, 6> who{};
    PutU32(who, 0, sender.address);
    PutU16(who, 4, sender.port);
    std::array<std::uint8_t, 8> when{};
    PutU64(when, 0, window);
    return ShortHmac(secret, who, when);
}

JoinProof MakeJoinProof(std::span<const std::uint8_t> key, const JoinNonce& nonce,
                        std::span<const std::uint8_t> nameBytes)
{
    return ShortHmac(key, nonce, nameBytes);
}

std::optional<JoinNonce> FindProvenNonce(std::span<const std::uint8_t> secret, const PeerAddress& sender, double now,
                                         std::span<const std::uint8_t> key, std::span<const std::uint8_t> nameBytes,
                                         std::span<const std::uint8_t> proof)
{
    const std::uint64_t window = JoinNonceWindow(now);
    // The test against window stops the subtraction from wrapping below zero in window 0. A nonce
    // made at 29 s still holds at 59 s but not at 60 s.
    for (std::uint64_t back = 0; back < 2 && back <= window; ++back) {
        const JoinNonce nonce = MakeJoinNonce(secret, sender, window - back);
        if (SameBytes(MakeJoinProof(key, nonce, nameBytes), proof)) return nonce;
    }
    return std::nullopt;
}

bool IsSendersNonce(std::span<const std::uint8_t> secret, const PeerAddress& sender, double now,
                    const JoinNonce& nonce)
{
    const std::uint64_t window = JoinNonceWindow(now);
    for (std::uint64_t back = 0; back < 2 && back <= window; ++back)
        if (SameBytes(MakeJoinNonce(secret, sender, window - back), nonce)) return true;
    return false;
}

std::array<std::uint8_t, kJoinChallengeBytes> BuildJoinChallenge(const JoinChallenge& challenge)
{
    std::array<std::uint8_t, kJoinChallengeBytes> out{};
    PutLanHeader(out, kLanMessageChallenge);
    out[kFlagsAt] = challenge.flags;
    std::copy(challenge.nonce.begin(), challenge.nonce.end(), out.begin() + kNonceAt);
    std::copy(challenge.salt.begin(), challenge.salt.end(), out.begin() + kSaltAt);
    PutU32(out, kRoundsAt, challenge.rounds);
    std::copy(challenge.serverIdentity.begin(), challenge.serverIdentity.end(), out.begin() + kServerIdentityAt);
    return out;
}

bool ParseJoinChallenge(std::span<const std::uint8_t> datagram, JoinChallenge& out)
{
    if (!IsLanMessage(datagram, kLanMessageChallenge, kJoinChallengeBytes)) return false;
    JoinChallenge read;
    read.flags = datagram[kFlagsAt];
    std::copy_n(datagram.begin() + kNonceAt, read.nonce.size(), read.nonce.begin());
    std::copy_n(datagram.begin() + kSaltAt, read.salt.size(), read.salt.begin());
    read.rounds = GetU32(datagram, kRoundsAt);
    std::copy_n(datagram.begin() + kServerIdentityAt, read.serverIdentity.size(), read.serverIdentity.begin());
    // The caller's struct is written only here, so a refused datagram leaves it as it was.
    out = read;
    return true;
}
