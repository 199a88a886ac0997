// A host's guard of its door: how often each sender (address and port) that proved it gets
// the host's answers may ask to join, the refusals that make the host deaf to it for a while,
// the secret the join challenges are made from, the server's identity and the password key. A
// client keeps here its answer to the last challenge it was given.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/password_key.h"
#include "net/peer_address.h"
#include "platform/signing_key.h"

inline constexpr std::size_t kJoinGuardMaxSources = 256;
inline constexpr std::uint32_t kJoinRequestsPerSecond = 4;
inline constexpr std::size_t kJoinRefusalsBeforeDeafness = 5;
inline constexpr double kJoinRefusalWindowSeconds = 60.0;
inline constexpr double kJoinDeafSeconds = 60.0;
inline constexpr std::size_t kJoinNonceBytes = 16;
inline constexpr std::size_t kJoinProofBytes = 16;
inline constexpr std::size_t kServerIdentityBytes = 32;
inline constexpr std::size_t kOldNameValueBytes = 16;

// A server's own random identity, made once and kept in its players folder: the installations
// derive their key for this server from it.
using ServerIdentity = std::array<std::uint8_t, kServerIdentityBytes>;
// The public key that proves a name on one server.
using NameVerifier = platform::SigningPublicKey;
// The value a name file of older servers holds: derived from an installation key and the
// world's seed, and proven with a short HMAC under it.
using OldNameValue = std::array<std::uint8_t, kOldNameValueBytes>;

// The signature a join request carries, with the verifier it holds under.
struct NameSignature {
    NameVerifier verifier{};
    platform::Signature signature{};
};

// What a host remembers of one sender. Only a sender that answered a challenge, or knocks at a
// door that asks nothing, has a record: a forged source address never reaches the guard.
struct JoinSourceRecord {
    PeerAddress sender;
    double lastSeen = 0.0;
    double secondStart = 0.0;
    std::uint32_t requestsThisSecond = 0;
    std::array<double, kJoinRefusalsBeforeDeafness> refusals{};  // the latest refusal times, oldest first
    std::size_t refusalCount = 0;
    double deafUntil = 0.0;
};

// A name as the server's players folder knows it: new here, held by an installation whose
// owner record is given back, or refused outright (a name file the server cannot trust).
enum class ReservedNameStanding : std::uint8_t { New, Known, Refused };
// What a server keeps for a known name: the verifier of its owner's key for this server, or,
// for a name reserved before verifiers, the old value its owner proves once more.
struct NameOwnerRecord {
    bool oldForm = false;
    NameVerifier verifier{};
    OldNameValue oldValue{};
};
// Looks a player name up without changing anything; fills the record of a known name. A new
// name is reserved afterwards through the session's NameReservationCheck.
using ReservedNameLookup = std::function<ReservedNameStanding(const std::string& name, NameOwnerRecord& owner)>;

// A client's answer to the host's last challenge, repeated in every join request after it.
struct JoinAnswer {
    bool given = false;
    std::array<std::uint8_t, kJoinProofBytes> passwordProof{};
    std::array<std::uint8_t, kJoinProofBytes> identityProof{};  // under the old value, when asked
    NameSignature nameSignature;
    std::array<std::uint8_t, kJoinNonceBytes> nonce{};  // echoed: proves this client got the challenge
    // The key stretched from the typed password for this salt and round count, kept so that a
    // repeated challenge costs nothing.
    bool keyKnown = false;
    PasswordKey stretched;
};

struct LanJoinGuard {
    std::array<std::uint8_t, 32> challengeSecret{};  // drawn at each host start
    ServerIdentity serverIdentity{};                  // a server that keeps names: its own, from its folder
    bool hasPassword = false;
    PasswordKey password;
    ReservedNameLookup reservedNameLookup;
    std::vector<JoinSourceRecord> sources;  // at most kJoinGuardMaxSources
    JoinAnswer answer;
};
