#include "net/lan_hosting.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "net/join_messages.h"
#include "net/lan_announcement.h"
#include "net/lan_session.h"
#include "net/password_key.h"
#include "net/udp_transport.h"
#include "support/lan_loopback.h"
#include "support/wait_until.h"

namespace {

constexpr std::uint32_t kSeed = 77;

void SetText(std::span<char> field, std::string_view text)
{
    std::fill(field.begin(), field.end(), '\0');
    std::copy_n(text.begin(), std::min(text.size(), field.size() - 1), field.begin());
}

// A host on any free loopback port; the test fails loudly when it cannot open one.
void StartHost(LanSession& host, std::string_view password)
{
    host.gamePort = 0;
    SetText(host.playerName, "Anfitriona");
    ASSERT_TRUE(StartLanHost(host, kSeed, "Isla")) << host.StatusText();
    if (!password.empty()) {
        PasswordKey key;
        ASSERT_TRUE(MakePasswordKey(password, 5, key));
        ASSERT_TRUE(LanSetHostPassword(host, FormatPasswordKey(key)));
    }
}

void Connect(LanSession& guest, const LanSession& host, std::string_view name, std::string_view password)
{
    SetText(guest.playerName, name);
    SetText(guest.joinPassword, password);
    ASSERT_TRUE(ConnectToHost(guest, {kLoopbackAddress, host.gameSocket.port}, kSeed, "Isla")) << guest.StatusText();
}

// Both pumps, as the two games' frames run them, until the guest is in the state.
template <class Condition>
bool PumpUntil(LanSession& host, LanSession& guest, Condition condition)
{
    return testing_support::WaitUntil([&] {
        host.Pump(1.0 / 60.0, {}, 0.0f, 0.0f, 0);
        guest.Pump(1.0 / 60.0, {}, 0.0f, 0.0f, 0);
        return condition();
    });
}

// Until the guest is in or has given up.
bool Settle(LanSession& host, LanSession& guest)
{
    return PumpUntil(host, guest,
                     [&] { return guest.ClientState() == LanClientState::kConnected || guest.ClientState() == LanClientState::kIdle; });
}

// Over real sockets the password never leaves either game: a guess is refused, then the right
// one from the same machine gets the slot.
TEST(LanHosting, AGuestJoinsOverLoopbackOnlyWithTheRightPassword)
{
    LanSession host;
    StartHost(host, "bien");
    LanSession guesser;
    Connect(guesser, host, "Ana", "mal");
    ASSERT_TRUE(Settle(host, guesser));
    EXPECT_EQ(guesser.StatusText(), "Contraseña incorrecta");
    EXPECT_FALSE(host.slots[1].used);

    LanSession guest;
    Connect(guest, host, "Ana", "bien");
    ASSERT_TRUE(Settle(host, guest));
    ASSERT_EQ(guest.ClientState(), LanClientState::kConnected) << guest.StatusText();
    EXPECT_EQ(guest.MySlot(), 1);
    EXPECT_STREQ(host.slots[1].name.data(), "Ana");
    EXPECT_EQ(host.slots[1].address.port, guest.gameSocket.port);
}

TEST(LanHosting, AKickedGuestIsToldEvenWhenConnected)
{
    LanSession host;
    StartHost(host, "");
    LanSession guest;
    Connect(guest, host, "Ana", "");
    ASSERT_TRUE(Settle(host, guest));
    ASSERT_EQ(guest.ClientState(), LanClientState::kConnected);
    LanKickPlayer(host, 1);
    EXPECT_FALSE(host.slots[1].used);
    ASSERT_TRUE(PumpUntil(host, guest, [&] { return guest.ClientState() == LanClientState::kIdle; }));
    EXPECT_EQ(guest.ClientState(), LanClientState::kIdle);
    EXPECT_TRUE(guest.joinRefused);
    EXPECT_EQ(guest.StatusText(), "El servidor te ha echado");
}

// An answer is never larger than what asked for it: a short probe gets nothing.
TEST(LanHosting, OnlyAFullLengthProbeGetsTheAnnouncement)
{
    LanSession host;
    StartHost(host, "");
    LoopbackPeer asker;
    const auto probe = BuildProbe();
    struct Case {
        std::size_t length;
        bool answered;
    };
    for (const Case c : {Case{5, false}, Case{864, false}, Case{865, true}}) {
        asker.Send(std::span(probe).first(c.length), {kLoopbackAddress, host.gameSocket.port});
        std::vector<std::vector<std::uint8_t>> answers;
        // The host reads in its pump; a few frames are plenty on loopback.
        for (int frame = 0; frame < 50 && answers.empty(); ++frame) {
            host.Pump(1.0 / 60.0, {}, 0.0f, 0.0f, 0);
            answers = asker.Received();
            if (answers.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_EQ(answers.size(), c.answered ? 1u : 0u) << c.length;
        if (c.answered) {
            LanAnnouncement announcement;
            ASSERT_TRUE(ParseLanAnnouncement(answers[0], announcement));
            EXPECT_EQ(answers[0].size(), c.length);
            EXPECT_EQ(announcement.protocol, kLanProtocolNumber);
            EXPECT_EQ(announcement.gamePort, host.gameSocket.port);
            EXPECT_EQ(announcement.gameName, "Isla");
        }
    }
}

}  // namespace
