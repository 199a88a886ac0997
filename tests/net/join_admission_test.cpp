#include "net/join_admission.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "net/join_challenge.h"
#include "net/join_client.h"
#include "net/join_messages.h"
#include "net/lan_announcement.h"
#include "net/lan_hosting.h"
#include "net/lan_session.h"
#include "net/name_signature.h"

namespace {

constexpr double kNow = 90000.0;
constexpr std::uint32_t kLoopback = 0x0100007Fu;
constexpr std::uint32_t kOtherMachine = 0x0200007Fu;
constexpr std::uint64_t kContent = 0xC0FFEEull;
constexpr std::uint32_t kSeed = 1234;

void SetText(std::span<char> field, std::string_view text)
{
    std::fill(field.begin(), field.end(), '\0');
    std::copy_n(text.begin(), std::min(text.size(), field.size() - 1), field.begin());
}

std::unique_ptr<LanSession> MakeHost(std::string_view password = {})
{
    auto host = std::make_unique<LanSession>();
    host->role = LanRole::kHost;
    host->worldSeed = kSeed;
    host->contentFingerprint = kContent;
    host->maxRemotePlayers = 7;
    SetText(host->playerName, "Anfitriona");
    host->joinGuard.challengeSecret.fill(0x5A);
    if (!password.empty()) {
        PasswordKey key;
        EXPECT_TRUE(MakePasswordKey(password, 7, key));
        EXPECT_TRUE(LanSetHostPassword(*host, FormatPasswordKey(key)));
    }
    return host;
}

// A client that has chosen the host and is asking to join.
struct Guest {
    std::unique_ptr<LanSession> session = std::make_unique<LanSession>();
    PeerAddress address;

    Guest(std::string_view name, PeerAddress at, std::string_view password = {}, std::uint8_t identity = 0x11)
        : address(at)
    {
        session->role = LanRole::kClient;
        session->clientState = LanClientState::kJoining;
        session->hostKnown = true;
        session->contentFingerprint = kContent;
        session->worldSeed = kSeed;
        SetText(session->playerName, name);
        SetText(session->joinPassword, password);
        session->installationKey.fill(identity);
        session->oldNameValue.fill(static_cast<std::uint8_t>(identity ^ 0xA5));
    }
};

// The verifier an installation of `identity` signs with on the server of `server`.
NameVerifier VerifierOf(std::uint8_t identity, const ServerIdentity& server)
{
    InstallationKey key{};
    key.fill(identity);
    NameVerifier verifier{};
    EXPECT_TRUE(platform::PublicKeyOfSeed(ServerSigningSeed(key, server), verifier));
    return verifier;
}

// Runs the handshake in memory as the two pumps would: the request, the host's reply, the
// client's handling of it, and the request again at once after a challenge.
std::vector<std::uint8_t> Join(LanSession& host, Guest& guest, double now = kNow)
{
    std::vector<std::uint8_t> last;
    for (int exchange = 0; exchange < 3 && guest.session->clientState == LanClientState::kJoining; ++exchange) {
        const auto request = BuildClientJoinRequest(*guest.session);
        last = AdmitJoinRequest(host, request, guest.address, now).datagram;
        if (last.size() < 5) break;
        if (last[4] == kLanMessageJoinAnswer) ClientTakeJoinAnswer(*guest.session, last);
        if (last[4] == kLanMessageRefusal) ClientTakeRefusal(*guest.session, last);
        if (last[4] == kLanMessageChallenge && !ClientTakeChallenge(*guest.session, last)) break;
    }
    return last;
}

bool Admitted(const Guest& guest) { return guest.session->clientState == LanClientState::kConnected; }

// A dedicated server's players folder, as the name look-up and the reservation see it.
struct PlayersFolder {
    std::map<std::string, NameOwnerRecord> names;
    std::string unreadable;

    void InstallOn(LanSession& host)
    {
        host.dedicated = true;
        host.joinGuard.serverIdentity.fill(0x3C);
        host.joinGuard.reservedNameLookup = [this](const std::string& name, NameOwnerRecord& owner) {
            if (name == unreadable) return ReservedNameStanding::Refused;
            const auto found = names.find(name);
            if (found == names.end()) return ReservedNameStanding::New;
            owner = found->second;
            return ReservedNameStanding::Known;
        };
        host.nameReservationCheck = [this](const std::string& name, const NameVerifier& verifier,
                                           const OldNameValue* provenOldValue) {
            NameOwnerRecord& kept = names.emplace(name, NameOwnerRecord{false, verifier, {}}).first->second;
            if (kept.oldForm && provenOldValue != nullptr && kept.oldValue == *provenOldValue)
                kept = NameOwnerRecord{false, verifier, {}};
            return !kept.oldForm && kept.verifier == verifier;
        };
    }
};

TEST(JoinAdmission, SlotsGoToNewMachinesUntilTheLimitAndBackToAReturningOne)
{
    auto host = MakeHost();
    host->maxRemotePlayers = 1;
    Guest ana("Ana", {kLoopback, 40001});
    Join(*host, ana);
    ASSERT_TRUE(Admitted(ana));
    EXPECT_EQ(ana.session->mySlot, 1);
    EXPECT_TRUE(host->slots[1].needsWorld);
    EXPECT_STREQ(host->slots[1].name.data(), "Ana");

    Guest bruno("Bruno", {kOtherMachine, 40001});
    Join(*host, bruno);
    EXPECT_FALSE(Admitted(bruno));
    EXPECT_EQ(bruno.session->statusText, "La partida está llena: prueba dentro de un rato");

    // A repeated request keeps the slot and its state and takes no new slot.
    host->slots[1].needsWorld = false;
    host->slots[1].position = {5.0f, 6.0f, 7.0f};
    const JoinReply again = AdmitJoinRequest(*host, BuildClientJoinRequest(*ana.session), ana.address, kNow + 1.0);
    EXPECT_EQ(again.newSlot, -1);
    EXPECT_EQ(again.datagram[11], 1);
    EXPECT_FALSE(host->slots[1].needsWorld);
    EXPECT_EQ(host->slots[1].position.x, 5.0f);

    // Ana's game restarts on the same machine with a new port: her quiet slot is hers again.
    struct Case {
        float silence;
        bool admitted;
    };
    for (const Case c : {Case{2.9f, false}, Case{3.1f, true}}) {
        host->slots[1].silence = c.silence;
        Guest restarted("Ana", {kLoopback, 40002});
        Join(*host, restarted);
        EXPECT_EQ(Admitted(restarted), c.admitted) << c.silence;
    }
    EXPECT_EQ(host->slots[1].address.port, 40002);
}

TEST(JoinAdmission, VersionContentAndNamesAreRefusedWithTheirReasons)
{
    struct Case {
        const char* what;
        std::uint16_t protocol;
        std::uint64_t content;
        const char* name;
        bool dedicated;
        std::uint8_t reason;  // 0: admitted
    };
    const Case cases[] = {
        {"an older game", 26, kContent, "Ana", false, kRefusedProtocol},
        {"the game before signed names", 27, kContent, "Ana", false, kRefusedProtocol},
        {"other mods", kLanProtocolNumber, 0xBAD, "Ana", false, kRefusedContent},
        {"the host's own name", kLanProtocolNumber, kContent, "ANFITRIONA", false, kRefusedNameInGame},
        {"a name already in a slot", kLanProtocolNumber, kContent, "bEa", false, kRefusedNameInGame},
        {"a dedicated server's name is free", kLanProtocolNumber, kContent, "anfitriona", true, 0},
    };
    for (const Case& c : cases) {
        auto host = MakeHost();
        host->dedicated = c.dedicated;
        Guest bea("Bea", {kOtherMachine, 5000});
        Join(*host, bea);
        ASSERT_TRUE(Admitted(bea));
        JoinRequest request;
        request.protocol = c.protocol;
        request.contentFingerprint = c.content;
        std::memcpy(request.nameBytes.data(), c.name, std::strlen(c.name));
        const JoinReply reply = AdmitJoinRequest(*host, BuildJoinRequest(request), {kLoopback, 6000}, kNow);
        ASSERT_GE(reply.datagram.size(), 6u) << c.what;
        if (c.reason == 0) {
            EXPECT_EQ(reply.datagram[4], kLanMessageJoinAnswer) << c.what;
        } else {
            EXPECT_EQ(reply.datagram.size(), kRefusalBytes) << c.what;
            EXPECT_EQ(reply.datagram[4], kLanMessageRefusal) << c.what;
            EXPECT_EQ(reply.datagram[5], c.reason) << c.what;
        }
    }
}

TEST(JoinAdmission, APasswordIsProvenNeverSent)
{
    struct Case {
        const char* typed;
        bool admitted;
        const char* status;
    };
    const Case cases[] = {
        {"", false, "El servidor pide contraseña"},
        {"abretesesamo", false, "Contraseña incorrecta"},
        {"ábrete sésamo", true, nullptr},
    };
    for (const Case& c : cases) {
        auto host = MakeHost("ábrete sésamo");
        Guest guest("Ana", {kLoopback, 40001}, c.typed);
        // The first request carries nothing; the host answers with a challenge, not a verdict.
        const JoinReply first = AdmitJoinRequest(*host, BuildClientJoinRequest(*guest.session), guest.address, kNow);
        ASSERT_EQ(first.datagram.size(), kJoinChallengeBytes);
        EXPECT_EQ(first.datagram[5] & kChallengeAsksPassword, kChallengeAsksPassword);
        EXPECT_FALSE(host->slots[1].used);
        Join(*host, guest);
        EXPECT_EQ(Admitted(guest), c.admitted) << c.typed;
        if (c.status != nullptr) EXPECT_EQ(guest.session->statusText, c.status) << c.typed;
        EXPECT_EQ(guest.session->passwordRefused, !c.admitted) << c.typed;
        // No byte of the request is the password's text.
        const auto request = BuildClientJoinRequest(*guest.session);
        const std::string wire(request.begin(), request.end());
        if (*c.typed != '\0') EXPECT_EQ(wire.find(c.typed), std::string::npos);
    }
}

TEST(JoinAdmission, AProofHoldsForItsWindowAndTheOneAfter)
{
    struct Case {
        double later;
        bool admitted;
    };
    const Case cases[] = {{0.0, true}, {29.0, true}, {59.0, true}, {61.0, false}};
    for (const Case& c : cases) {
        auto host = MakeHost("clave");
        Guest guest("Ana", {kLoopback, 40001}, "clave");
        const double start = 30.0 * 3000.0;  // the start of a window
        const JoinReply challenge =
            AdmitJoinRequest(*host, BuildClientJoinRequest(*guest.session), guest.address, start);
        ASSERT_TRUE(ClientTakeChallenge(*guest.session, challenge.datagram));
        const JoinReply reply =
            AdmitJoinRequest(*host, BuildClientJoinRequest(*guest.session), guest.address, start + c.later);
        EXPECT_EQ(reply.datagram[4] == kLanMessageJoinAnswer, c.admitted) << c.later;
        // The proof is bound to the sender: the same bytes from another port prove nothing and
        // only earn that port a challenge of its own.
        const JoinReply stolen =
            AdmitJoinRequest(*host, BuildClientJoinRequest(*guest.session), {kLoopback, 40009}, start);
        EXPECT_EQ(stolen.datagram.size(), kJoinChallengeBytes);
        EXPECT_EQ(stolen.newSlot, -1);
    }
}

TEST(JoinAdmission, TheSixthWrongPasswordWithinAMinuteFromOneSenderGetsNoAnswer)
{
    auto host = MakeHost("clave");
    const PeerAddress guesserAt{kLoopback, 41000};
    for (int attempt = 0; attempt < 5; ++attempt) {
        Guest guesser("Ana", guesserAt, "otra");
        Join(*host, guesser, kNow + attempt * 2.0);
        ASSERT_EQ(guesser.session->statusText, "Contraseña incorrecta") << attempt;
    }
    // Even the right password from that address and port is not answered now, nor a minute
    // less a bit later.
    for (const double later : {12.0, 67.0}) {
        Guest right("Ana", guesserAt, "clave");
        EXPECT_TRUE(Join(*host, right, kNow + later).empty()) << later;
        EXPECT_FALSE(Admitted(right));
    }
    // Another player of that machine or router, and another machine, still get in.
    Guest sameRouter("Bea", {kLoopback, 42000}, "clave");
    Join(*host, sameRouter, kNow + 12.0);
    EXPECT_TRUE(Admitted(sameRouter));
    Guest neighbour("Eva", {kOtherMachine, 42000}, "clave");
    Join(*host, neighbour, kNow + 12.0);
    EXPECT_TRUE(Admitted(neighbour));
    Guest patient("Ana", guesserAt, "clave");
    Join(*host, patient, kNow + 8.0 + 61.0);
    EXPECT_TRUE(Admitted(patient));
}

// Requests a stranger sends under someone else's address without reading the answers: no
// proof, random proofs (the 87-byte form of a client that echoes no nonce), or random proofs
// with a made-up nonce. Twenty of each, from the victim's port and others, get only the
// challenge (a refusal would end the victim's own attempt), leave the guard empty, and the
// victim then joins with the password.
TEST(JoinAdmission, BlindRequestsUnderAnotherSendersAddressCountForNothing)
{
    constexpr std::uint32_t kVictim = 0x0700007Fu;  // 127.0.0.7
    struct Case {
        const char* name;
        bool proofs;
        bool nonce;
    };
    const Case cases[] = {
        {"no proofs", false, false},
        {"random proofs", true, false},
        {"random proofs and nonce", true, true},
    };
    for (const bool names : {false, true}) {
        for (const Case& c : cases) {
            auto host = MakeHost("clave");
            PlayersFolder folder;
            if (names) folder.InstallOn(*host);
            std::uint8_t fill = 1;
            for (int i = 0; i < 20; ++i) {
                JoinRequest forged;
                forged.protocol = kLanProtocolNumber;
                forged.contentFingerprint = kContent;
                std::memcpy(forged.nameBytes.data(), "Ana", 3);
                if (c.proofs) {
                    forged.passwordProof.fill(fill++);
                    forged.identityProof.fill(fill++);
                }
                forged.answersChallenge = c.nonce;
                forged.answeredNonce.fill(fill++);
                const auto bytes = BuildJoinRequest(forged);
                const PeerAddress from{kVictim, static_cast<std::uint16_t>(i % 2 == 0 ? 40001 : 50000 + i)};
                const JoinReply reply = AdmitJoinRequest(*host, bytes, from, kNow + i * 0.1);
                ASSERT_GE(reply.datagram.size(), 5u) << c.name;
                EXPECT_LE(reply.datagram.size(), bytes.size()) << c.name;
                EXPECT_EQ(reply.datagram[4], kLanMessageChallenge) << c.name;
                EXPECT_EQ(reply.newSlot, -1) << c.name;
            }
            EXPECT_TRUE(host->joinGuard.sources.empty()) << c.name;
            Guest victim("Ana", {kVictim, 40001}, "clave");
            Join(*host, victim, kNow + 2.5);
            EXPECT_TRUE(Admitted(victim)) << c.name << " names " << names;
        }
    }
}

// Fifty requests a second from one machine for thirty seconds, as a flood sends them, while
// a player on that machine joins through them: the flood's sender is only ever challenged
// (or, when it does answer its challenges, limited and then ignored on its own port).
TEST(JoinAdmission, APlayerJoinsThroughAFloodFromItsOwnMachine)
{
    struct Case {
        const char* name;
        std::uint16_t floodPort;
        bool floodAnswers;  // the flood reads its challenges and sends wrong passwords
    };
    const Case cases[] = {
        {"proof-less from another port", 40002, false},
        {"proof-less under the player's own port", 40001, false},
        {"answering its challenges", 40002, true},
    };
    for (const Case& c : cases) {
        auto host = MakeHost("clave");
        PlayersFolder folder;
        folder.InstallOn(*host);
        Guest flood("Ana", {kLoopback, c.floodPort}, "otra");
        std::size_t floodAnswered = 0;
        bool joined = false;
        for (int tick = 0; tick < 50 * 30; ++tick) {
            const double now = kNow + tick / 50.0;
            if (c.floodAnswers) {
                flood.session->clientState = LanClientState::kJoining;
                floodAnswered += Join(*host, flood, now).empty() ? 0 : 1;
            } else {
                JoinRequest bare;
                bare.protocol = kLanProtocolNumber;
                bare.contentFingerprint = kContent;
                std::memcpy(bare.nameBytes.data(), "Ana", 3);
                const JoinReply reply = AdmitJoinRequest(*host, BuildJoinRequest(bare), flood.address, now);
                EXPECT_EQ(reply.datagram.size(), kJoinChallengeBytes) << c.name;
            }
            if (tick == 50 * 15) {
                Guest bot("Bot", {kLoopback, 40001}, "clave");
                Join(*host, bot, now);
                joined = Admitted(bot);
            }
        }
        EXPECT_TRUE(joined) << c.name;
        // An answering flood spends only its own share: five refusals, then a deaf minute.
        if (c.floodAnswers) EXPECT_LE(floodAnswered, 2u * 5u + 10u) << c.name;
    }
}

// A client of the 87-byte form answers its challenge without the nonce: the right password
// still takes it in; a wrong one cannot be told from a forger's guess and only gets the
// challenge again, never a verdict or a count.
TEST(JoinAdmission, AClientThatEchoesNoNonceStillJoins)
{
    auto host = MakeHost("clave");
    const PeerAddress at{kLoopback, 40001};
    const auto olderRequest = [](const LanSession& session) {
        auto bytes = BuildClientJoinRequest(session);
        bytes.resize(kJoinRequestBytes);
        return bytes;
    };
    for (int attempt = 0; attempt < 8; ++attempt) {
        Guest wrong("Ana", at, "otra");
        ASSERT_TRUE(ClientTakeChallenge(*wrong.session,
                                        AdmitJoinRequest(*host, olderRequest(*wrong.session), at, kNow).datagram));
        const JoinReply again = AdmitJoinRequest(*host, olderRequest(*wrong.session), at, kNow + attempt);
        EXPECT_EQ(again.datagram.size(), kJoinChallengeBytes) << attempt;
    }
    EXPECT_TRUE(host->joinGuard.sources.empty());
    Guest right("Ana", at, "clave");
    ASSERT_TRUE(
        ClientTakeChallenge(*right.session, AdmitJoinRequest(*host, olderRequest(*right.session), at, kNow).datagram));
    const JoinReply answer = AdmitJoinRequest(*host, olderRequest(*right.session), at, kNow + 9.0);
    ASSERT_GE(answer.datagram.size(), 5u);
    EXPECT_EQ(answer.datagram[4], kLanMessageJoinAnswer);
    EXPECT_EQ(answer.newSlot, 1);
}

// Whether the bytes hold `secret` anywhere, as a capture would find it.
bool Carries(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> secret)
{
    return std::search(bytes.begin(), bytes.end(), secret.begin(), secret.end()) != bytes.end();
}

TEST(JoinAdmission, AKnownNameIsProvenByItsInstallationAndNoRequestCarriesASecret)
{
    auto host = MakeHost();
    PlayersFolder folder;
    folder.unreadable = "Roto";
    folder.InstallOn(*host);

    Guest first("Ana", {kLoopback, 40001}, "", 0x11);
    Join(*host, first);
    ASSERT_TRUE(Admitted(first));
    ASSERT_EQ(folder.names.count("Ana"), 1u);
    EXPECT_EQ(folder.names["Ana"].verifier, VerifierOf(0x11, host->joinGuard.serverIdentity));
    host->slots[1] = LanPeerSlot{};

    struct Case {
        const char* name;
        std::uint8_t identity;
        bool admitted;
    };
    const Case cases[] = {{"Ana", 0x11, true}, {"Ana", 0x22, false}, {"Roto", 0x11, false}, {"Eva", 0x22, true}};
    double now = kNow;
    for (const Case& c : cases) {
        now += 10.0;
        Guest guest(c.name, {kOtherMachine, 40002}, "", c.identity);
        const JoinReply challenge =
            AdmitJoinRequest(*host, BuildClientJoinRequest(*guest.session), guest.address, now);
        ASSERT_GE(challenge.datagram.size(), 6u);
        Join(*host, guest, now);
        EXPECT_EQ(Admitted(guest), c.admitted) << c.name << " " << int(c.identity);
        if (!c.admitted) EXPECT_EQ(guest.session->statusText.rfind("En ese servidor tu nombre ya es de otro", 0), 0u);
        if (std::string(c.name) != "Roto") {
            EXPECT_EQ(challenge.datagram[5], std::string(c.name) == "Ana" ? kChallengeNameKnown : kChallengeNameNew);
            // Neither the installation key nor the key derived for this server travels, for a
            // known name or a new one.
            const auto request = BuildClientJoinRequest(*guest.session);
            ASSERT_EQ(request.size(), kJoinRequestAnsweringBytes);
            InstallationKey key{};
            key.fill(c.identity);
            EXPECT_FALSE(Carries(request, key)) << c.name;
            EXPECT_FALSE(Carries(request, ServerSigningSeed(key, host->joinGuard.serverIdentity))) << c.name;
            EXPECT_FALSE(Carries(request, guest.session->oldNameValue)) << c.name;
        }
        for (LanPeerSlot& slot : host->slots) slot = LanPeerSlot{};
    }
}

// A join of Ana's captured on the wire, at this server or at another one she joined, and sent
// again to this server after she left: it never takes her name. The capture of a join to a
// second server counts even with that server's challenges the same as this one's.
TEST(JoinAdmission, ACapturedJoinReplayedOrMadeForAnotherServerDoesNotTakeTheName)
{
    struct Case {
        const char* what;
        bool atSecondServer;     // captured where Ana joined another server of the same seed
        bool serverRestarted;    // this server's challenges changed since the capture
        PeerAddress replayedFrom;
        const char* renamedTo;   // the name bytes edited to claim another, new, name
    };
    const PeerAddress anaAt{kLoopback, 40001};
    const Case cases[] = {
        {"replayed from another address", false, false, {kOtherMachine, 40001}, nullptr},
        {"replayed after a restart", false, true, anaAt, nullptr},
        {"made for a second server", true, false, anaAt, nullptr},
        {"its name edited", false, false, anaAt, "Bea"},
    };
    for (const Case& c : cases) {
        auto host = MakeHost();
        PlayersFolder folder;
        folder.InstallOn(*host);
        Guest ana("Ana", anaAt, "", 0x11);
        Join(*host, ana);
        ASSERT_TRUE(Admitted(ana)) << c.what;
        host->slots[1] = LanPeerSlot{};

        auto second = MakeHost();
        PlayersFolder secondFolder;
        secondFolder.InstallOn(*second);
        second->joinGuard.serverIdentity.fill(0x77);
        Guest again("Ana", anaAt, "", 0x11);
        Join(c.atSecondServer ? *second : *host, again, kNow + 1.0);
        ASSERT_TRUE(Admitted(again)) << c.what;
        std::vector<std::uint8_t> captured = BuildClientJoinRequest(*again.session);
        host->slots[1] = LanPeerSlot{};
        if (c.atSecondServer) {
            EXPECT_NE(secondFolder.names["Ana"].verifier, folder.names["Ana"].verifier) << c.what;
        }
        if (c.serverRestarted) host->joinGuard.challengeSecret.fill(0x6B);
        if (c.renamedTo != nullptr) std::memcpy(captured.data() + kJoinRequestNameAt, c.renamedTo, 4);

        const JoinReply reply = AdmitJoinRequest(*host, captured, c.replayedFrom, kNow + 2.0);
        ASSERT_GE(reply.datagram.size(), 5u) << c.what;
        EXPECT_NE(reply.datagram[4], kLanMessageJoinAnswer) << c.what;
        EXPECT_EQ(reply.newSlot, -1) << c.what;
        for (const LanPeerSlot& slot : host->slots) EXPECT_FALSE(slot.used) << c.what;
        EXPECT_EQ(folder.names.count("Bea"), 0u) << c.what;
        EXPECT_EQ(folder.names["Ana"].verifier, VerifierOf(0x11, host->joinGuard.serverIdentity)) << c.what;
    }
}

// A signature that does not hold, from a sender that proved it got its challenge, is refused
// for the name and counts towards the door's deafness as a wrong password does.
TEST(JoinAdmission, AForgedSignatureIsRefused)
{
    struct Case {
        const char* what;
        std::size_t flippedAt;  // a byte of the proofs the request carries
    };
    const Case cases[] = {
        {"signature", kJoinRequestAnsweringBytes - 1},
        {"verifier", kJoinRequestAnsweringBytes - 64 - 1},
        {"old proof", 71},
    };
    enum class Kept { Nothing, OldValue, Verifier };
    for (const Kept kept : {Kept::Nothing, Kept::OldValue, Kept::Verifier}) {
        for (const Case& c : cases) {
            auto host = MakeHost();
            PlayersFolder folder;
            folder.InstallOn(*host);
            if (kept == Kept::OldValue) folder.names["Ana"] = {true, {}, OldNameValue{}};
            if (kept == Kept::Verifier) folder.names["Ana"] = {false, VerifierOf(0x11, host->joinGuard.serverIdentity), {}};
            const NameOwnerRecord before = folder.names["Ana"];
            if (kept == Kept::Nothing) folder.names.clear();
            Guest ana("Ana", {kLoopback, 40001}, "", 0x11);
            ana.session->oldNameValue = OldNameValue{};
            const JoinReply challenge =
                AdmitJoinRequest(*host, BuildClientJoinRequest(*ana.session), ana.address, kNow);
            ASSERT_TRUE(ClientTakeChallenge(*ana.session, challenge.datagram)) << c.what;
            std::vector<std::uint8_t> forged = BuildClientJoinRequest(*ana.session);
            forged[c.flippedAt] ^= 0x01;
            const JoinReply reply = AdmitJoinRequest(*host, forged, ana.address, kNow);
            // Only a name file of the old form asks for the old proof.
            const bool oldProofUnused = kept != Kept::OldValue && c.flippedAt == 71;
            ASSERT_EQ(reply.datagram.size(), oldProofUnused ? kJoinAnswerBytes : kRefusalBytes) << c.what;
            if (oldProofUnused) continue;
            EXPECT_EQ(reply.datagram[5], kRefusedNameReserved) << c.what;
            if (kept == Kept::Nothing) {
                EXPECT_EQ(folder.names.count("Ana"), 0u) << c.what;
            } else {
                EXPECT_EQ(folder.names["Ana"].oldForm, before.oldForm) << c.what;
                EXPECT_EQ(folder.names["Ana"].verifier, before.verifier) << c.what;
            }
            ASSERT_EQ(host->joinGuard.sources.size(), 1u) << c.what;
            EXPECT_EQ(host->joinGuard.sources[0].refusalCount, 1u) << c.what;
        }
    }
}

// A name a server reserved before the per-server keys holds the old value in its file: its
// owner proves that value (never sending it) and gets in, and from that join on the file holds
// the verifier; another installation never does.
TEST(JoinAdmission, AnOldNameFilesOwnerGetsInOnceAndItsVerifierTakesThePlace)
{
    auto host = MakeHost();
    PlayersFolder folder;
    folder.InstallOn(*host);
    Guest ana("Ana", {kLoopback, 40001}, "", 0x11);
    folder.names["Ana"] = {true, {}, ana.session->oldNameValue};

    Guest stranger("Ana", {kOtherMachine, 40001}, "", 0x22);
    Join(*host, stranger);
    EXPECT_FALSE(Admitted(stranger));
    EXPECT_TRUE(folder.names["Ana"].oldForm) << "a stranger's join leaves the old value in place";

    const JoinReply challenge = AdmitJoinRequest(*host, BuildClientJoinRequest(*ana.session), ana.address, kNow);
    ASSERT_EQ(challenge.datagram.size(), kJoinChallengeBytes);
    EXPECT_EQ(challenge.datagram[5], kChallengeNameKnown | kChallengeNameOldForm);
    Join(*host, ana);
    ASSERT_TRUE(Admitted(ana));
    EXPECT_FALSE(Carries(BuildClientJoinRequest(*ana.session), ana.session->oldNameValue));
    EXPECT_FALSE(folder.names["Ana"].oldForm);
    EXPECT_EQ(folder.names["Ana"].verifier, VerifierOf(0x11, host->joinGuard.serverIdentity));

    // From now on the verifier alone proves the name: the old value proves nothing more.
    for (LanPeerSlot& slot : host->slots) slot = LanPeerSlot{};
    Guest back("Ana", {kLoopback, 40003}, "", 0x11);
    Join(*host, back, kNow + 5.0);
    EXPECT_TRUE(Admitted(back));
    for (LanPeerSlot& slot : host->slots) slot = LanPeerSlot{};
    Guest oldValueOnly("Ana", {kOtherMachine, 40003}, "", 0x33);
    oldValueOnly.session->oldNameValue = ana.session->oldNameValue;
    Join(*host, oldValueOnly, kNow + 6.0);
    EXPECT_FALSE(Admitted(oldValueOnly));
}

TEST(JoinAdmission, AFullServerKeepingNamesReservesNoNameForThePlayerItTurnsAway)
{
    auto host = MakeHost();
    host->maxRemotePlayers = 1;
    PlayersFolder folder;
    folder.InstallOn(*host);
    Guest ana("Ana", {kLoopback, 40001});
    Join(*host, ana);
    ASSERT_TRUE(Admitted(ana));

    // The newcomer's request with its proofs may arrive twice; both answers say the game is
    // full, and its name stays free for when a slot opens.
    Guest bruno("Bruno", {kOtherMachine, 40001}, "", 0x22);
    Join(*host, bruno);
    const JoinReply repeated = AdmitJoinRequest(*host, BuildClientJoinRequest(*bruno.session), bruno.address, kNow);
    ClientTakeRefusal(*bruno.session, repeated.datagram);
    EXPECT_FALSE(Admitted(bruno));
    EXPECT_EQ(bruno.session->statusText, "La partida está llena: prueba dentro de un rato");
    EXPECT_EQ(folder.names.count("Bruno"), 0u);

    host->slots[1] = LanPeerSlot{};
    Guest again("Bruno", {kOtherMachine, 40002}, "", 0x22);
    Join(*host, again, kNow + 10.0);
    EXPECT_TRUE(Admitted(again));
    EXPECT_EQ(folder.names.count("Bruno"), 1u);
}

TEST(JoinAdmission, NamesLoseControlBytesAndEmptyOnesBecomeJugador)
{
    struct Case {
        std::string sent;
        const char* admitted;
    };
    const Case cases[] = {
        {"Ana", "Ana"},
        {std::string("An\0a", 4), "An"},
        {"\x1b[31mRoja\x7f", "[31mRoja"},
        {"\t\n", "Jugador"},
        {"", "Jugador"},
        {std::string(40, 'x'), "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
    };
    for (const Case& c : cases) {
        std::array<std::uint8_t, kLanNameBytes> bytes{};
        std::memcpy(bytes.data(), c.sent.data(), std::min(c.sent.size(), bytes.size()));
        EXPECT_EQ(CleanJoinName(bytes), c.admitted);
    }
}

TEST(JoinAdmission, TheClientEndsAnAttemptOnUnreasonableRoundsOrAnotherWorld)
{
    struct Case {
        std::uint32_t rounds;
        bool goesOn;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{1000000, true}, Case{1000001, false}}) {
        Guest guest("Ana", {kLoopback, 40001}, "x");
        JoinChallenge challenge;
        challenge.flags = kChallengeAsksPassword;
        challenge.rounds = c.rounds;
        // A million rounds is not stretched here: the key for these is already known.
        guest.session->joinGuard.answer.keyKnown = true;
        guest.session->joinGuard.answer.stretched.rounds = c.rounds;
        EXPECT_EQ(ClientTakeChallenge(*guest.session, BuildJoinChallenge(challenge)), c.goesOn) << c.rounds;
        EXPECT_EQ(guest.session->clientState == LanClientState::kJoining, c.goesOn) << c.rounds;
    }
    auto host = MakeHost();
    host->worldSeed = kSeed + 1;
    Guest guest("Ana", {kLoopback, 40001});
    Join(*host, guest);
    EXPECT_EQ(guest.session->clientState, LanClientState::kIdle);
    EXPECT_TRUE(guest.session->joinRefused);
    EXPECT_EQ(guest.session->statusText, "El anfitrión ha abierto otro mundo: vuelve a elegirlo en la lista");
}

TEST(JoinAdmission, OnlyAFullLengthProbeIsAnswered)
{
    const auto probe = BuildProbe();
    EXPECT_EQ(probe.size(), kLanAnnouncementBytes);
    EXPECT_TRUE(IsFullProbe(probe));
    EXPECT_FALSE(IsFullProbe(std::span(probe).first(5)));
    EXPECT_FALSE(IsFullProbe(std::span(probe).first(864)));
}

}  // namespace
