// The joining messages: the join request (type 2, 87 bytes, 199 when it answers a challenge:
// the challenge's nonce follows, proving the sender got it, then the name's verifier and its
// signature), the join answer (3, 14 bytes),
// the refusal (4, 6 bytes), the probe (5, zero-padded to the announcement's 865 bytes, so
// that an answer is never larger than what asked for it) and the leave (48, 5 bytes).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/lan_identity.h"
#include "net/lan_join_guard.h"
#include "net/messages/message_types.h"

inline constexpr std::uint8_t kLanMessageJoinRequest = lan_message::kJoinRequest;
inline constexpr std::uint8_t kLanMessageJoinAnswer = lan_message::kJoinAnswer;
inline constexpr std::uint8_t kLanMessageRefusal = lan_message::kRefusal;
inline constexpr std::uint8_t kLanMessageProbe = lan_message::kProbe;
inline constexpr std::uint8_t kLanMessageLeave = lan_message::kLeave;
inline constexpr std::size_t kJoinRequestBytes = 87;
inline constexpr std::size_t kJoinRequestAnsweringBytes =
    kJoinRequestBytes + kJoinNonceBytes + platform::kSigningPublicKeyBytes + platform::kSignatureBytes;
inline constexpr std::size_t kJoinRequestNameAt = 7;
inline constexpr std::size_t kJoinAnswerBytes = 14;
inline constexpr std::size_t kRefusalBytes = 6;
inline constexpr std::size_t kProbeBytes = 865;
inline constexpr std::size_t kLeaveBytes = 5;

enum JoinRefusalReason : std::uint8_t {
    kRefusedFull = 1,
    kRefusedProtocol = 2,
    kRefusedContent = 3,
    kRefusedPassword = 4,
    kRefusedKicked = 5,
    kRefusedNameInGame = 6,
    kRefusedNameReserved = 7,
};

struct JoinRequest {
    std::uint16_t protocol = 0;
    std::array<std::uint8_t, kLanNameBytes> nameBytes{};  // as sent: the proofs cover them
    std::uint64_t contentFingerprint = 0;
    std::uint64_t assetsFingerprint = 0;
    std::array<std::uint8_t, kJoinProofBytes> passwordProof{};
    std::array<std::uint8_t, kJoinProofBytes> identityProof{};  // a name's old value proven
    // The nonce of the challenge this request answers, and the name's signature over it.
    bool answersChallenge = false;
    std::array<std::uint8_t, kJoinNonceBytes> answeredNonce{};
    NameSignature nameSignature;
};

struct JoinAnswerMessage {
    std::uint16_t protocol = 0;
    std::uint32_t worldSeed = 0;
    std::uint8_t slot = 0;
    std::uint8_t worldOptions = 0;
    std::uint8_t flags = 0;
};

inline constexpr std::uint8_t kAnswerAssetsDiffer = 1u << 0;
inline constexpr std::uint8_t kAnswerCharactersKept = 1u << 1;
inline constexpr std::uint8_t kAnswerTerrainVariant = 1u << 2;
inline constexpr std::uint8_t kAnswerPvp = 1u << 4;
inline constexpr std::uint8_t kAnswerOptionBitsShift = 1;  // world option bits 4, 5 travel in flag bits 5, 6
inline constexpr std::uint8_t kWorldOptionsCarriedBits = 0x30;

// 87 bytes, or 199 with the answered nonce and the name's signature.
std::vector<std::uint8_t> BuildJoinRequest(const JoinRequest& request);
// Reads a whole request, and the answered nonce and signature when it carries all 199 bytes;
// false when it is shorter than 87 bytes.
bool ParseJoinRequest(std::span<const std::uint8_t> datagram, JoinRequest& out);
// True when the request carries no answer to a challenge.
bool JoinRequestHasNoProofs(const JoinRequest& request);

std::array<std::uint8_t, kJoinAnswerBytes> BuildJoinAnswer(const JoinAnswerMessage& answer);
bool ParseJoinAnswer(std::span<const std::uint8_t> datagram, JoinAnswerMessage& out);

std::array<std::uint8_t, kRefusalBytes> BuildRefusal(std::uint8_t reason);
std::array<std::uint8_t, kProbeBytes> BuildProbe();
std::array<std::uint8_t, kLeaveBytes> BuildLeave();
// Only a probe padded to the full length is answered.
bool IsFullProbe(std::span<const std::uint8_t> datagram);

// The name a host admits: cut at the first NUL, without control bytes (below 0x20 and
// 0x7F), "Jugador" when nothing is left; at most 31 bytes.
std::string CleanJoinName(std::span<const std::uint8_t> nameBytes);
// What a refused client shows for the reason byte.
std::string_view RefusalText(std::uint8_t reason, bool sentPassword);
