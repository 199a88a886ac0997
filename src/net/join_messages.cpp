/*
 * Writes and reads the joining messages at fixed byte offsets, and turns their name and reason
 * bytes into text. Builders start from zeroed buffers, so unset fields and padding travel as
 * zeros. The request and answer parsers check type and length before reading and leave the output
 * untouched when they return false. They do not judge protocol, slot or proofs; that is left to
 * whoever uses the parsed message.
 */
#include "net/join_messages.h"

#include <algorithm>

#include "net/lan_announcement.h"
#include "net/wire_bytes.h"

namespace {

// The five header bytes come first. In a request, the protocol takes bytes 5 and 6, the 32-byte
// name runs from 7 to 38, two 8-byte fingerprints follow at 39 and 47, and two 16-byte proofs at
// 55 and 71 end the short form at 87. Each offset is the previous one plus its field's width, so
// changing one width moves all that follow.
constexpr std::size_t kProtocolAt = 5;
constexpr std::size_t kRequestContentAt = 39;
constexpr std::size_t kRequestAssetsAt = 47;
constexpr std::size_t kRequestPasswordProofAt = 55;
constexpr std::size_t kRequestIdentityProofAt = 71;
constexpr std::size_t kRequestAnsweredNonceAt = 87;
constexpr std::size_t kRequestVerifierAt = 103;
constexpr std::size_t kRequestSignatureAt = 135;
constexpr std::size_t kAnswerSeedAt = 7;
constexpr std::size_t kAnswerSlotAt = 11;
constexpr std::size_t kAnswerOptionsAt = 12;
constexpr std::size_t kAnswerFlagsAt = 13;
constexpr std::size_t kRefusalReasonAt = 5;
constexpr char kDefaultPlayerName[] = "Jugador";

struct RefusalLine {
    std::uint8_t reason;
    std::string_view text;
};

// Reason 4 has two texts (with or without a typed password); any unknown reason reads as 2.
constexpr RefusalLine kRefusalLines[] = {
    {kRefusedFull, "La partida está llena: prueba dentro de un rato"},
    {kRefusedProtocol, "El anfitrión tiene otra versión del juego"},
    {kRefusedContent, "El anfitrión tiene otros mods: ten la misma versión del juego que él (y sus mods, si añadió "
                      "alguno)"},
    {kRefusedPassword, "Contraseña incorrecta"},
    {kRefusedKicked, "El servidor te ha echado"},
    {kRefusedNameInGame, "Ya hay alguien con tu nombre en esa partida: entra con otro personaje"},
    {kRefusedNameReserved, "En ese servidor tu nombre ya es de otro jugador (o tu personaje entró desde otra "
                           "instalación del juego): entra con otro nombre"},
};
constexpr std::string_view kPasswordMissingText = "El servidor pide contraseña";

}  // namespace

std::vector<std::uint8_t> BuildJoinRequest(const JoinRequest& request)
{
    std::vector<std::uint8_t> out(request.answersChallenge ? kJoinRequestAnsweringBytes : kJoinRequestBytes);
    PutLanHeader(out, kLanMessageJoinRequest);
    PutU16(out, kProtocolAt, request.protocol);
    std::copy(request.nameBytes.begin(), request.nameBytes.end(), out.begin() + kJoinRequestNameAt);
    // The name always ends in NUL on the wire. A caller making proofs must cover a name whose last
    // byte is already zero, or the proofs will not match what is sent.
    out[kJoinRequestNameAt + kLanNameBytes - 1] = 0;
    PutU64(out, kRequestContentAt, request.contentFingerprint);
    PutU64(out, kRequestAssetsAt, request.assetsFingerprint);
    std::copy(request.passwordProof.begin(), request.passwordProof.end(), out.begin() + kRequestPasswordProofAt);
    std::copy(request.identityProof.begin(), request.identityProof.end(), out.begin() + kRequestIdentityProofAt);
    // In the short form the buffer ends at byte 87, so writing these fields there would run past
    // it.
    if (request.answersChallenge) {
        const NameSignature& answer = request.nameSignature;
        std::copy(request.answeredNonce.begin(), request.answeredNonce.end(), out.begin() + kRequestAnsweredNonceAt);
        std::copy(answer.verifier.begin(), answer.verifier.end(), out.begin() + kRequestVerifierAt);
        std::copy(answer.signature.begin(), answer.signature.end(), out.begin() + kRequestSignatureAt);
    }
    return out;
}

bool ParseJoinRequest(std::span<const std::uint8_t> datagram, JoinRequest& out)
{
    if (!IsLanMessage(datagram, kLanMessageJoinRequest, kJoinRequestBytes)) return false;
    JoinRequest read;
    read.protocol = GetU16(datagram, kProtocolAt);
    // The name is kept raw, control bytes included, because the proofs are made over these exact
    // bytes; CleanJoinName makes the version to show.
    std::copy_n(datagram.begin() + kJoinRequestNameAt, read.nameBytes.size(), read.nameBytes.begin());
    read.contentFingerprint = GetU64(datagram, kRequestContentAt);
    read.assetsFingerprint = GetU64(datagram, kRequestAssetsAt);
    std::copy_n(datagram.begin() + kRequestPasswordProofAt, kJoinProofBytes, read.passwordProof.begin());
    std::copy_n(datagram.begin() + kRequestIdentityProofAt, kJoinProofBytes, read.identityProof.begin());
    // Lengths between the two forms count as the short one: of a 150-byte request only the first
    // 87 bytes are read, and the nonce and signature stay zero.
    read.answersChallenge = datagram.size() >= kJoinRequestAnsweringBytes;
    if (read.answersChallenge) {
        std::copy_n(datagram.begin() + kRequestAnsweredNonceAt, kJoinNonceBytes, read.answeredNonce.begin());
        std::copy_n(datagram.begin() + kRequestVerifierAt, read.nameSignature.verifier.size(),
                    read.nameSignature.verifier.begin());
        std::copy_n(datagram.begin() + kRequestSignatureAt, read.nameSignature.signature.size(),
                    read.nameSignature.signature.begin());
    }
    out = read;
    return true;
}

bool JoinRequestHasNoProofs(const JoinRequest& request)
{
    // Looks at the two proofs only; the answered nonce and the name's signature play no part in
    // the result.
    const auto zero = [](std::uint8_t byte) { return byte == 0; };
    return std::all_of(request.passwordProof.begin(), request.passwordProof.end(), zero) &&
           std::all_of(request.identityProof.begin(), request.identityProof.end(), zero);
}

std::array<std::uint8_t, kJoinAnswerBytes> BuildJoinAnswer(const JoinAnswerMessage& answer)
{
    std::array<std::uint8_t, kJoinAnswerBytes> out{};
    PutLanHeader(out, kLanMessageJoinAnswer);
    PutU16(out, kProtocolAt, answer.protocol);
    PutU32(out, kAnswerSeedAt, answer.worldSeed);
    out[kAnswerSlotAt] = answer.slot;
    out[kAnswerOptionsAt] = answer.worldOptions;
    out[kAnswerFlagsAt] = answer.flags;
    return out;
}

bool ParseJoinAnswer(std::span<const std::uint8_t> datagram, JoinAnswerMessage& out)
{
    if (!IsLanMessage(datagram, kLanMessageJoinAnswer, kJoinAnswerBytes)) return false;
    out.protocol = GetU16(datagram, kProtocolAt);
    out.worldSeed = GetU32(datagram, kAnswerSeedAt);
    out.slot = datagram[kAnswerSlotAt];
    out.worldOptions = datagram[kAnswerOptionsAt];
    out.flags = datagram[kAnswerFlagsAt];
    return true;
}

std::array<std::uint8_t, kRefusalBytes> BuildRefusal(std::uint8_t reason)
{
    std::array<std::uint8_t, kRefusalBytes> out{};
    PutLanHeader(out, kLanMessageRefusal);
    out[kRefusalReasonAt] = reason;
    return out;
}

std::array<std::uint8_t, kProbeBytes> BuildProbe()
{
    std::array<std::uint8_t, kProbeBytes> out{};
    PutLanHeader(out, kLanMessageProbe);
    return out;
}

std::array<std::uint8_t, kLeaveBytes> BuildLeave()
{
    std::array<std::uint8_t, kLeaveBytes> out{};
    PutLanHeader(out, kLanMessageLeave);
    return out;
}

bool IsFullProbe(std::span<const std::uint8_t> datagram)
{
    // Ties the two sizes together: changing only one of them stops the build.
    static_assert(kProbeBytes == kLanAnnouncementBytes);
    return IsLanMessage(datagram, kLanMessageProbe, kProbeBytes);
}

std::string CleanJoinName(std::span<const std::uint8_t> nameBytes)
{
    std::string name;
    // The cut to 31 bytes comes before the filter, so dropped control bytes still use up room. The
    // bytes 'A', 0x0A, 'b', 0, 'c' give "Ab". Bytes from 0x80 up are kept, which lets accented
    // UTF-8 letters through.
    for (const std::uint8_t byte : nameBytes.first(std::min(nameBytes.size(), kLanNameBytes - 1))) {
        if (byte == 0) break;
        if (byte < 0x20 || byte == 0x7F) continue;
        name.push_back(static_cast<char>(byte));
    }
    return name.empty() ? std::string(kDefaultPlayerName) : name;
}

std::string_view RefusalText(std::uint8_t reason, bool sentPassword)
{
    // Tested before the table, whose own line for this reason says that the password was wrong.
    if (reason == kRefusedPassword && !sentPassword) return kPasswordMissingText;
    for (const RefusalLine& line : kRefusalLines)
        if (line.reason == reason) return line.text;
    // The fallback goes by position: kRefusedProtocol must stay second in the table. The returned
    // views point at string literals, so they stay valid.
    return kRefusalLines[1].text;
}
