// Input: the first 42 bytes are a challenge as a host sends it to a joining client, the rest
// join requests as anyone may send them to a host with a password and a players folder.
// The client answers only a sound challenge, never stretches outside the allowed rounds, and
// ends or goes on joining; the host's answer is never longer than what asked for it, and no
// request without the password's proof takes a slot.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "net/join_admission.h"
#include "net/join_challenge.h"
#include "net/join_client.h"
#include "net/join_messages.h"
#include "net/lan_session.h"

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
    client.role = kLanRoleClient;
    client.clientState = 2;
    client.hostKnown = true;
    JoinChallenge challenge;
    // Only cheap stretching is tried here: with many rounds the box stays empty.
    if (ParseJoinChallenge(bytes, challenge) && challenge.rounds <= kCheapRounds) client.joinPassword[0] = 'x';
    const bool answered = ClientTakeChallenge(client, bytes);
    Check(!answered || client.clientState == 2);
    Check(!answered || client.joinGuard.answer.given);
    if (answered && (challenge.flags & kChallengeAsksPassword) != 0) Check(PasswordRoundsAllowed(challenge.rounds));
    Check(answered || client.clientState == 2 || client.joinRefused);
}

LanSession& Host()
{
    static LanSession* const host = [] {
        auto* made = new LanSession();
        made->role = kLanRoleHost;
        made->dedicated = true;
        made->joinGuard.challengeSecret.fill(0x42);
        made->joinGuard.hasPassword = true;
        made->joinGuard.password.rounds = 1;
        made->joinGuard.password.key.fill(0x24);
        made->joinGuard.reservedNameLookup = [](const std::string& name, std::array<std::uint8_t, 16>& value) {
            value.fill(7);
            return name.size() % 3 == 0 ? ReservedNameStanding::Known
                                        : (name.size() % 3 == 1 ? ReservedNameStanding::New : ReservedNameStanding::Refused);
        };
        made->nameReservationCheck = [](const std::string&, const std::array<std::uint8_t, 16>&) { return true; };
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
        const std::span<const std::uint8_t> request = input.first(std::min(input.size(), kJoinRequestBytes));
        input = input.subspan(request.size());
        const JoinReply reply = AdmitJoinRequest(host, request, {0x0100007Fu, 40000}, 1000.0 + count);
        Check(reply.datagram.size() <= request.size());
        Check(reply.newSlot < 0);
        for (const LanPeerSlot& slot : host.slots) Check(!slot.used);
    }
    return 0;
}
