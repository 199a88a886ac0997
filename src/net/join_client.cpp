/*
 * Moves a LanSession through joining a host, with progress kept in clientState, the status text
 * and joinGuard.answer. ClientTakeChallenge leaves proofs, a signature and the nonce in that
 * answer, and the next BuildClientJoinRequest copies them into the longer form of the request. An
 * accepted join answer connects the client, while refusals and a different world stop the attempt
 * through EndAttempt. The handlers do not look at the sender; ComesFromHost is the separate test
 * for that.
 */
#include "net/join_client.h"

#include <algorithm>
#include <cstring>

#include "net/host_closing.h"
#include "net/join_challenge.h"
#include "net/lan_announcement.h"
#include "net/lan_session.h"
#include "net/name_signature.h"
#include "net/wire_bytes.h"

namespace {

constexpr char kOtherWorldText[] = "El anfitrión ha abierto otro mundo: vuelve a elegirlo en la lista";
constexpr char kPasswordMissingText[] = "El servidor pide contraseña";

std::string_view FieldText(std::span<const char> field) { return {field.data(), strnlen(field.data(), field.size())}; }

// At most 31 of the 32 bytes are copied, so the last stays NUL. BuildJoinRequest forces that same
// byte to zero, so the bytes the proofs and the signature cover are exactly the bytes sent.
std::array<std::uint8_t, kLanNameBytes> NameBytes(const LanLocal& local)
{
    std::array<std::uint8_t, kLanNameBytes> bytes{};
    const std::string_view name = FieldText(local.playerName);
    std::memcpy(bytes.data(), name.data(), std::min(name.size(), kLanNameBytes - 1));
    return bytes;
}

// Leaves passwordRefused alone: callers set it themselves when the password is the cause.
void EndAttempt(LanSession& session, std::string_view text)
{
    session.SetStatus(text);
    session.clientState = LanClientState::kIdle;
    session.joinRefused = true;
}

bool SentPassword(const LanSession& session) { return !FieldText(session.joinPassword).empty(); }

}  // namespace

bool ComesFromHost(const LanSession& session, const PeerAddress& sender)
{
    // ClientTakeHostLeave clears hostKnown but keeps the old address, so comparing addresses alone
    // would still match a host that has left.
    return session.hostKnown && sender == session.hostAddress;
}

std::vector<std::uint8_t> BuildClientJoinRequest(const LanLocal& local)
{
    JoinRequest request;
    request.protocol = kLanProtocolNumber;
    request.nameBytes = NameBytes(local);
    request.contentFingerprint = local.contentFingerprint;
    request.assetsFingerprint = local.assetsFingerprint;
    // The proofs and the signature hold only for the nonce they were made over, so they are copied
    // together with it or not at all.
    if (local.joinGuard.answer.given) {
        request.passwordProof = local.joinGuard.answer.passwordProof;
        request.identityProof = local.joinGuard.answer.identityProof;
        request.answersChallenge = true;
        request.answeredNonce = local.joinGuard.answer.nonce;
        request.nameSignature = local.joinGuard.answer.nameSignature;
    }
    return BuildJoinRequest(request);
}

bool ClientTakeJoinAnswer(LanSession& session, std::span<const std::uint8_t> datagram)
{
    JoinAnswerMessage answer;
    if (!ParseJoinAnswer(datagram, answer) || answer.protocol != kLanProtocolNumber || answer.slot >= kLanPlayerSlots)
        return false;
    // Read before clientState changes below: a repeated answer while connected must not wipe a
    // half-received snapshot or restart the reliable channel.
    const bool connected = session.clientState == LanClientState::kConnected;
    if (!connected) {
        session.snapshotTotal = 0;
        session.snapshotBytes.clear();
        session.snapshotComplete = false;
        session.hostChannel = ReliableChannel{};
        session.sendPackOnAccept = true;
        for (std::vector<std::uint8_t>& assembly : session.packAssemblies) assembly.clear();
    }
    session.mySlot = answer.slot;
    session.hostWorldSeed = answer.worldSeed;
    session.seedDiffers = answer.worldSeed != session.worldSeed;
    // A client whose worldSeed is 0 takes any world. With worldSeed 7, an answer of 9 ends the
    // attempt, but once connected it only sets seedDiffers.
    if (session.seedDiffers && session.worldSeed != 0 && !connected) {
        EndAttempt(session, kOtherWorldText);
        return false;
    }
    // Bits 4 and 5 come from the flags, the rest from worldOptions. Flags 0x50 shifted right by
    // one give 0x28, and the mask 0x30 leaves 0x20: the PvP bit lands on bit 3 and falls away.
    session.hostWorldOptions = static_cast<std::uint8_t>(
        (answer.worldOptions & ~kWorldOptionsCarriedBits) |
        ((answer.flags >> kAnswerOptionBitsShift) & kWorldOptionsCarriedBits));
    session.assetsDiffer = (answer.flags & kAnswerAssetsDiffer) != 0;
    // Lets LanUploadGuestData send the character file again on a new connection, even when its
    // bytes have not changed.
    if (!connected) session.lastUploadFingerprint = 0;
    session.charactersKept = (answer.flags & kAnswerCharactersKept) != 0;
    session.pvpAllowed = (answer.flags & kAnswerPvp) != 0;
    session.terrainVariant = (answer.flags & kAnswerTerrainVariant) != 0 ? 1 : 0;
    session.clientState = LanClientState::kConnected;
    session.hostSilence = 0.0f;
    return true;
}

void ClientTakeRefusal(LanSession& session, std::span<const std::uint8_t> datagram)
{
    if (!IsLanMessage(datagram, kLanMessageRefusal, kRefusalBytes)) return;
    const std::uint8_t reason = datagram[5];
    if (reason == kRefusedKicked) {
        EndAttempt(session, RefusalText(reason, false));
        session.playerList.fill(LanPlayerListEntry{});
        return;
    }
    // A late refusal must not end a live connection; only the kick above may do that.
    if (session.clientState == LanClientState::kConnected) return;
    EndAttempt(session, RefusalText(reason, SentPassword(session)));
    if (reason == kRefusedPassword) session.passwordRefused = true;
}

bool ClientTakeChallenge(LanSession& session, std::span<const std::uint8_t> datagram)
{
    JoinChallenge challenge;
    if (session.clientState != LanClientState::kJoining || !ParseJoinChallenge(datagram, challenge)) return false;
    JoinAnswer& answer = session.joinGuard.answer;
    // Cleared first, so that a challenge asking for less does not go out with proofs made over an
    // earlier nonce.
    answer.passwordProof = {};
    answer.identityProof = {};
    answer.nameSignature = {};
    const std::array<std::uint8_t, kLanNameBytes> nameBytes = NameBytes(session);
    if ((challenge.flags & kChallengeAsksPassword) != 0) {
        if (!PasswordRoundsAllowed(challenge.rounds)) {
            EndAttempt(session, RefusalText(kRefusedProtocol, false));
            return false;
        }
        if (!SentPassword(session)) {
            EndAttempt(session, kPasswordMissingText);
            session.passwordRefused = true;
            return false;
        }
        // The stretched key is kept and made again only when the salt or the rounds change; a new
        // nonce alone costs just a new proof.
        if (!answer.keyKnown || answer.stretched.rounds != challenge.rounds || answer.stretched.salt != challenge.salt) {
            answer.stretched.rounds = challenge.rounds;
            answer.stretched.salt = challenge.salt;
            answer.stretched.key = StretchPassword(FieldText(session.joinPassword), challenge.salt, challenge.rounds);
            answer.keyKnown = true;
        }
        answer.passwordProof = MakeJoinProof(answer.stretched.key, challenge.nonce, nameBytes);
    }
    // A server that keeps names gets this installation's signature for it; a name file of
    // older servers is proven with a proof under its value, never with the value itself.
    if ((challenge.flags & kChallengeNameOldForm) != 0)
        answer.identityProof = MakeJoinProof(session.oldNameValue, challenge.nonce, nameBytes);
    // A name in the old form gets both the proof above and this signature.
    if ((challenge.flags & (kChallengeNameKnown | kChallengeNameNew | kChallengeNameOldForm)) != 0) {
        const platform::SigningSeed seed = ServerSigningSeed(session.installationKey, challenge.serverIdentity);
        // Without a signature the request still goes: the server refuses the name, as it must.
        SignJoinName(seed, challenge.serverIdentity, challenge.nonce, nameBytes, answer.nameSignature);
    }
    answer.nonce = challenge.nonce;
    answer.given = true;
    return true;
}

void ClientTakeHostLeave(LanSession& session)
{
    session.SetStatus(kLanHostClosedText);
    session.clientState = LanClientState::kSearching;
    // Unlike a refusal, this leaves joinRefused alone and forgets the host.
    session.hostKnown = false;
    session.playerList.fill(LanPlayerListEntry{});
}
