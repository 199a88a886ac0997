#include "net/join_admission.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "net/join_challenge.h"
#include "net/join_guard.h"
#include "net/join_messages.h"
#include "net/lan_announcement.h"
#include "net/lan_hosting.h"
#include "net/lan_session.h"
#include "net/name_signature.h"
#include "net/wire_bytes.h"
#include "platform/random_bytes.h"

namespace {

constexpr float kTakeOverSilenceSeconds = 3.0f;

std::vector<std::uint8_t> Bytes(std::span<const std::uint8_t> datagram) { return {datagram.begin(), datagram.end()}; }

JoinReply Refuse(std::uint8_t reason) { return {Bytes(BuildRefusal(reason)), -1}; }

std::string_view FieldText(std::span<const char> field) { return {field.data(), strnlen(field.data(), field.size())}; }

// ASCII letters folded, over at most 32 bytes.
bool SameNameIgnoringCase(std::string_view a, std::string_view b)
{
    a = a.substr(0, kLanNameBytes);
    b = b.substr(0, kLanNameBytes);
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return fold(x) == fold(y); });
}

bool NameInGame(const LanSession& session, std::string_view name, std::size_t exceptSlot)
{
    if (!session.dedicated && SameNameIgnoringCase(name, FieldText(session.playerName))) return true;
    for (std::size_t slot = 1; slot < kLanPlayerSlots; ++slot)
        if (slot != exceptSlot && session.slots[slot].used &&
            SameNameIgnoringCase(name, FieldText(session.slots[slot].name)))
            return true;
    return false;
}

// A quiet slot of the same machine under the same name: the player's game restarted.
int SlotToTakeOver(const LanSession& session, const PeerAddress& sender, std::string_view name)
{
    for (std::size_t slot = 1; slot < kLanPlayerSlots; ++slot) {
        const LanPeerSlot& peer = session.slots[slot];
        if (peer.used && peer.address.address == sender.address && peer.silence > kTakeOverSilenceSeconds &&
            FieldText(peer.name) == name.substr(0, kLanNameBytes))
            return static_cast<int>(slot);
    }
    return -1;
}

int FreeSlot(const LanSession& session)
{
    std::uint32_t used = 0;
    for (std::size_t slot = 1; slot < kLanPlayerSlots; ++slot) used += session.slots[slot].used ? 1 : 0;
    if (used >= session.maxRemotePlayers) return -1;
    for (std::size_t slot = 1; slot < kLanPlayerSlots; ++slot)
        if (!session.slots[slot].used) return static_cast<int>(slot);
    return -1;
}

// Whether the name needs the players folder: a dedicated server that keeps names asks only
// for a sender not yet in a slot.
bool ChecksName(const LanSession& session, int existingSlot)
{
    return static_cast<bool>(session.nameReservationCheck) && existingSlot < 0;
}

ReservedNameStanding LookUpName(const LanSession& session, const std::string& name, NameOwnerRecord& owner)
{
    // Without a look-up every name counts as new: the reservation check decides alone.
    if (!session.joinGuard.reservedNameLookup) return ReservedNameStanding::New;
    return session.joinGuard.reservedNameLookup(name, owner);
}

JoinReply Challenge(const LanSession& session, std::uint8_t nameFlag, const PeerAddress& sender, double now)
{
    JoinChallenge challenge;
    challenge.flags = nameFlag;
    if (session.joinGuard.hasPassword) {
        challenge.flags |= kChallengeAsksPassword;
        challenge.salt = session.joinGuard.password.salt;
        challenge.rounds = session.joinGuard.password.rounds;
    }
    challenge.nonce = MakeJoinNonce(session.joinGuard.challengeSecret, sender, JoinNonceWindow(now));
    challenge.serverIdentity = session.joinGuard.serverIdentity;
    return {Bytes(BuildJoinChallenge(challenge)), -1};
}

// True when the request's signature, over the nonce it proved it got, holds under the name's
// verifier; a new name keeps the verifier from now on, and a name whose file holds an old value
// needs that value proven too before the verifier takes its place.
bool NameProven(LanSession& session, const JoinRequest& request, const std::string& name, bool proven)
{
    if (!proven) return false;
    const NameSignature& offered = request.nameSignature;
    const auto signedBy = [&](const NameVerifier& verifier) {
        return JoinNameSignatureHolds(verifier, session.joinGuard.serverIdentity, request.answeredNonce,
                                      request.nameBytes, offered.signature);
    };
    NameOwnerRecord owner;
    switch (LookUpName(session, name, owner)) {
    case ReservedNameStanding::Refused:
        return false;
    case ReservedNameStanding::New:
        return signedBy(offered.verifier) && session.nameReservationCheck(name, offered.verifier, nullptr);
    case ReservedNameStanding::Known:
        break;
    }
    if (!owner.oldForm) return SameBytes(owner.verifier, offered.verifier) && signedBy(owner.verifier);
    return SameBytes(MakeJoinProof(owner.oldValue, request.answeredNonce, request.nameBytes), request.identityProof) &&
           signedBy(offered.verifier) && session.nameReservationCheck(name, offered.verifier, &owner.oldValue);
}

// Takes the chosen slot and builds the answer.
JoinReply Admit(LanSession& session, int slot, bool fresh, const std::string& name, const JoinRequest& request,
                const PeerAddress& sender)
{
    LanPeerSlot& peer = session.slots[static_cast<std::size_t>(slot)];
    if (fresh) {
        peer = LanPeerSlot{};
        peer.needsWorld = true;
        session.namesTimer = 0.0f;
        std::fill(peer.name.begin(), peer.name.end(), '\0');
        std::memcpy(peer.name.data(), name.data(), std::min(name.size(), kLanNameBytes - 1));
    }
    peer.used = true;
    peer.address = sender;
    peer.silence = 0.0f;

    JoinAnswerMessage answer;
    answer.protocol = kLanProtocolNumber;
    answer.worldSeed = session.worldSeed;
    answer.slot = static_cast<std::uint8_t>(slot);
    answer.worldOptions = static_cast<std::uint8_t>(session.worldOptions & ~kWorldOptionsCarriedBits);
    answer.flags = static_cast<std::uint8_t>(
        (request.assetsFingerprint != session.assetsFingerprint ? kAnswerAssetsDiffer : 0) |
        (session.nameReservationCheck ? kAnswerCharactersKept : 0) |
        (session.terrainVariant != 0 ? kAnswerTerrainVariant : 0) | (session.pvpAllowed ? kAnswerPvp : 0) |
        ((session.worldOptions & kWorldOptionsCarriedBits) << kAnswerOptionBitsShift));
    return {Bytes(BuildJoinAnswer(answer)), fresh ? slot : -1};
}

// The request after its checks: the sender's own slot again, a quiet slot of its machine
// under its name, or a free one.
JoinReply Seat(LanSession& session, int existingSlot, const std::string& name, const JoinRequest& request,
               const PeerAddress& sender)
{
    if (existingSlot >= 0) return Admit(session, existingSlot, false, name, request, sender);
    int slot = SlotToTakeOver(session, sender, name);
    if (slot >= 0) {
        session.slots[static_cast<std::size_t>(slot)].used = false;
    } else {
        slot = FreeSlot(session);
        if (slot < 0) return Refuse(kRefusedFull);
    }
    if (NameInGame(session, name, static_cast<std::size_t>(slot))) return Refuse(kRefusedNameInGame);
    return Admit(session, slot, true, name, request, sender);
}

// A request without proofs, or whose nonce is not the sender's: the challenge, which costs the
// host nothing to remember and spends no other sender's share of the door.
JoinReply ChallengeUnproven(LanSession& session, bool checksName, const std::string& name, const PeerAddress& sender,
                            double now)
{
    std::uint8_t nameFlag = 0;
    if (checksName) {
        NameOwnerRecord owner;
        const ReservedNameStanding standing = LookUpName(session, name, owner);
        if (standing == ReservedNameStanding::Refused) return Refuse(kRefusedNameReserved);
        nameFlag = standing == ReservedNameStanding::New ? kChallengeNameNew
                   : owner.oldForm                        ? kChallengeNameKnown | kChallengeNameOldForm
                                                          : kChallengeNameKnown;
    }
    return Challenge(session, nameFlag, sender, now);
}

}  // namespace

JoinReply AdmitJoinRequest(LanSession& session, std::span<const std::uint8_t> datagram, const PeerAddress& sender,
                           double now)
{
    if (datagram.size() < 7 || JoinGuardDeafTo(session.joinGuard, sender, now)) return {};
    if (GetU16(datagram, 5) != kLanProtocolNumber) return Refuse(kRefusedProtocol);
    JoinRequest request;
    if (!ParseJoinRequest(datagram, request)) return {};
    if (request.contentFingerprint != session.contentFingerprint) return Refuse(kRefusedContent);

    const std::string name = CleanJoinName(request.nameBytes);
    const int existingSlot = FindSlotByAddress(session, sender);
    const bool checksName = ChecksName(session, existingSlot);
    // A door that asks nothing has no challenge to prove: each sender is limited on its own.
    if (!session.joinGuard.hasPassword && !checksName) {
        if (!JoinGuardTakesRequest(session.joinGuard, sender, now)) return {};
        return Seat(session, existingSlot, name, request, sender);
    }

    // The short form carries its proofs without the nonce: a password's proof that holds proves
    // the round trip just as well (a name needs the signed form), but proofs that fail cannot be
    // told from a forger's.
    const bool proven = request.answersChallenge &&
                        IsSendersNonce(session.joinGuard.challengeSecret, sender, now, request.answeredNonce);
    if (request.answersChallenge ? !proven : JoinRequestHasNoProofs(request))
        return ChallengeUnproven(session, checksName, name, sender, now);
    if (proven && !JoinGuardTakesRequest(session.joinGuard, sender, now)) return {};
    // Wrong passwords and names of other players count towards the door's deafness for a sender
    // that proved it got its challenge. An unproven one gets the challenge again: its address
    // may be forged, and a refusal would end the attempt of the player it names.
    const auto refuse = [&](std::uint8_t reason) {
        if (!proven) return ChallengeUnproven(session, checksName, name, sender, now);
        JoinGuardNoteRefusal(session.joinGuard, sender, now);
        return Refuse(reason);
    };

    if (session.joinGuard.hasPassword &&
        !FindProvenNonce(session.joinGuard.challengeSecret, sender, now, session.joinGuard.password.key,
                         request.nameBytes, request.passwordProof))
        return refuse(kRefusedPassword);
    // A full game turns a newcomer away before its name is reserved: a name kept for a
    // player who never came in would refuse that player's own repeated request.
    if (checksName && SlotToTakeOver(session, sender, name) < 0 && FreeSlot(session) < 0) return Refuse(kRefusedFull);
    if (checksName && !NameProven(session, request, name, proven))
        return refuse(kRefusedNameReserved);
    if (!proven && !JoinGuardTakesRequest(session.joinGuard, sender, now)) return {};
    return Seat(session, existingSlot, name, request, sender);
}

bool RenewJoinSecret(LanSession& session)
{
    session.joinGuard.sources.clear();
    return platform::FillRandomBytes(session.joinGuard.challengeSecret);
}

bool LanSetHostPassword(LanSession& session, const std::string& passwordOrKey)
{
    LanJoinGuard& guard = session.joinGuard;
    if (passwordOrKey.empty()) {
        guard.hasPassword = false;
        return true;
    }
    PasswordKey key;
    if (!JoinPasswordKey(passwordOrKey, key)) return false;
    guard.hasPassword = true;
    guard.password = key;
    return true;
}
