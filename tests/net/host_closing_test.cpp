/*
 * Runs a host and a guest session in one process over loopback sockets and looks at what the guest
 * knows once the game ends. JoinedPair connects the two, and PumpUntil drives them in turn until a
 * condition holds. LanHostGone tells that the host is lost, while LanHostClosingReason separates a
 * host that said why from one that fell silent.
 */
#include "net/host_closing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "net/lan_hosting.h"
#include "net/lan_session.h"
#include "support/lan_loopback.h"
#include "support/wait_until.h"

namespace {

constexpr std::uint32_t kSeed = 91;

void SetText(std::span<char> field, std::string_view text)
{
    std::fill(field.begin(), field.end(), '\0');
    // At most size minus one characters are copied, so the last byte stays a terminator: an 8-byte
    // field keeps 7. The field must not be empty, or the subtraction wraps.
    std::copy_n(text.begin(), std::min(text.size(), field.size() - 1), field.begin());
}

// A host on a free loopback port with one guest connected to it over real sockets.
struct JoinedPair {
    LanSession host;
    LanSession guest;

    JoinedPair()
    {
        // Port 0 lets the system choose a free one; the guest takes the real number from
        // host.gameSocket.port.
        host.gamePort = 0;
        SetText(host.playerName, "Anfitriona");
        // ASSERT macros cannot be used in a constructor, so a failed start is recorded but does
        // not stop the test.
        EXPECT_TRUE(StartLanHost(host, kSeed, "Isla")) << host.StatusText();
        SetText(guest.playerName, "Ana");
        EXPECT_TRUE(ConnectToHost(guest, {kLoopbackAddress, host.gameSocket.port}, kSeed, "Isla"));
        EXPECT_TRUE(PumpUntil([&] { return guest.ClientState() == LanClientState::kConnected; }));
    }

    template <class Condition>
    bool PumpUntil(Condition condition)
    {
        return testing_support::WaitUntil([&] {
            // A session that no longer hosts is skipped, while the guest keeps pumping to receive
            // the host's last word.
            if (host.Role() == LanRole::kHost) host.Pump(1.0 / 60.0, {}, 0.0f, 0.0f, 0);
            guest.Pump(1.0 / 60.0, {}, 0.0f, 0.0f, 0);
            return condition();
        });
    }
};

TEST(HostClosing, AConnectedGuestHasNoReasonAndStillHasItsHost)
{
    JoinedPair pair;
    ASSERT_EQ(pair.guest.ClientState(), LanClientState::kConnected);
    EXPECT_FALSE(LanHostClosingReason(pair.guest));
    EXPECT_FALSE(LanHostGone(pair.guest));
}

// The host's own word ends the game with its reason; silence is a loss without one.
TEST(HostClosing, TheHostsWordGivesItsReasonAndSilenceGivesNone)
{
    {
        JoinedPair pair;
        pair.host.Close();
        ASSERT_TRUE(pair.PumpUntil([&] { return LanHostGone(pair.guest); }));
        EXPECT_EQ(LanHostClosingReason(pair.guest), std::optional<std::string>(kLanHostClosedText));
    }
    {
        JoinedPair pair;
        LanKickPlayer(pair.host, 1);
        ASSERT_TRUE(pair.PumpUntil([&] { return LanHostGone(pair.guest); }));
        EXPECT_EQ(LanHostClosingReason(pair.guest), std::optional<std::string>("El servidor te ha echado"));
    }
    {
        JoinedPair pair;
        // The host's game stops answering (killed outright): only the guest's clock runs on.
        for (int frame = 0; frame < 20 && !LanHostGone(pair.guest); ++frame)
            pair.guest.Pump(1.0, {}, 0.0f, 0.0f, 0);
        // Up to 20 pumps of one second each move the guest's clock without a real wait.
        ASSERT_TRUE(LanHostGone(pair.guest));
        EXPECT_FALSE(LanHostClosingReason(pair.guest));
        EXPECT_EQ(pair.guest.StatusText(), "Conexion perdida con el host");
    }
}

}  // namespace
