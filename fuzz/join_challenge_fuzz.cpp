// Input: the first 74 bytes are a challenge as a host sends it to a joining client, the rest
// join requests (each up to the 199 bytes of the signed form) as anyone may send them to a host
// with a password and a players folder. The client answers only a sound challenge, never
// stretches outside the allowed rounds, signs whenever the challenge names a name, and ends or
// goes on joining; the host's answer is never longer than what asked for it, no request without
// the password's proof takes a slot, and no request without a signature that holds changes who
// holds a name.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "net/join_admission.h"
#include "net/join_challenge.h"
#include "net/join_client.h"
#include "net/join_messages.h"
#include "net/lan_session.h"
#include "net/name_signature.h"

namespace {

constexpr std::uint32_t kCheapRounds = 64;
constexpr int kMaxRequests = 16;

void Check(bool condition)
{
    if (!condition) std::abort();
}

void TryChallenge(std::span<const std::uint8_t> bytes)
{
    LanSession client;
    client.role = LanRole::kClient;
    client.clientState = LanClientState::kJoining;
    client.hostKnown = true;
    JoinChallenge challenge;
    // Only cheap stretching is tried here: with many rounds the box stays empty.
    if (ParseJoinChallenge(bytes, challenge) && challenge.rounds <= kCheapRounds) client.joinPassword[0] = 'x';
    const bool answered = ClientTakeChallenge(client, bytes);
    Check(!answered || client.clientState == LanClientState::kJoining);
    Check(!answered || client.joinGuard.answer.given);
    if (answered && (challenge.flags & kChallengeAsksPassword) != 0) Check(PasswordRoundsAllowed(challenge.rounds));
    const bool namesAsked = (challenge.flags & (kChallengeNameKnown | kChallengeNameNew | kChallengeNameOldForm)) != 0;
    if (answered && namesAsked) {
        const NameSignature& made = client.joinGuard.answer.nameSignature;
        const std::vector<std::uint8_t> request = BuildClientJoinRequest(client);
        Check(request.size() == kJoinRequestAnsweringBytes);
        Check(JoinNameSignatureHolds(made.verifier, challenge.serverIdentity, challenge.nonce,
                                     std::span(request).subspan(kJoinRequestNameAt, kLanNameBytes), made.signature));
    }
    Check(answered || client.clientState == LanClientState::kJoining || client.joinRefused);
}

LanSession& Host()
{
    static LanSession* const host = [] {
        auto* made = new LanSession();
        made->role = LanRole::kHost;
        made->dedicated = true;
        made->joinGuard.challengeSecret.fill(0x42);
        made->joinGuard.hasPassword = true;
        made->joinGuard.password.rounds = 1;
        made->joinGuard.password.key.fill(0x24);
        made->joinGuard.serverIdentity.fill(0x3C);
        // Names of each length fall to one standing: a verifier kept, an old value kept, new, or
        // a file the server cannot trust.
        made->joinGuard.reservedNameLookup = [](const std::string& name, NameOwnerRecord& owner) {
            owner.oldForm = name.size() % 4 == 1;
            owner.verifier.fill(7);
            owner.oldValue.fill(7);
            return name.size() % 4 == 2 ? ReservedNameStanding::New
                                        : (name.size() % 4 == 3 ? ReservedNameStanding::Refused : ReservedNameStanding::Known);
        };
        // No request here holds a signature of the fixed verifier, nor proves the password:
        // none may ever reach the reservation.
        made->nameReservationCheck = [](const std::string&, const NameVerifier&, const OldNameValue*) {
            std::abort();
            return false;
        };
        return made;
    }();
    return *host;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::span<const std::uint8_t> input(data, size);
    const std::span<const std::uint8_t> challenge = input.first(std::min(input.size(), kJoinChallengeBytes));
    TryChallenge(challenge);
    input = input.subspan(challenge.size());

    LanSession& host = Host();
    for (LanPeerSlot& slot : host.slots) slot = LanPeerSlot{};
    host.joinGuard.sources.clear();
    for (int count = 0; count < kMaxRequests && !input.empty(); ++count) {
        const std::span<const std::uint8_t> request = input.first(std::min(input.size(), kJoinRequestAnsweringBytes));
        input = input.subspan(request.size());
        const JoinReply reply = AdmitJoinRequest(host, request, {0x0100007Fu, 40000}, 1000.0 + count);
        Check(reply.datagram.size() <= request.size());
        Check(reply.newSlot < 0);
        for (const LanPeerSlot& slot : host.slots) Check(!slot.used);
    }
    return 0;
}
