#include "net/udp_transport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/udp_socket.h"
#include "support/lan_loopback.h"

namespace {

// A zero-length datagram, which SendDatagram itself never sends.
void SendEmpty(const LoopbackPeer& from, const PeerAddress& to)
{
    const std::uint8_t none = 0;
    ASSERT_EQ(platform::SendUdpDatagram(from.socket.handle, &none, 0, to.address, to.port), 0);
}

// What ReceiveWaiting hands on from a socket that was sent `script`: 'e' an empty datagram,
// any other letter a one-byte datagram holding it.
std::string HandedOn(const std::string& script, int limit)
{
    LoopbackPeer sender;
    LoopbackPeer receiver;
    for (const char step : script) {
        if (step == 'e') {
            SendEmpty(sender, receiver.Address());
        } else {
            const std::uint8_t byte = static_cast<std::uint8_t>(step);
            sender.Send(std::span(&byte, 1), receiver.Address());
        }
    }
    std::string handed;
    ReceiveWaiting(receiver.socket, limit, [&](std::span<std::uint8_t> datagram, const PeerAddress& from) {
        EXPECT_FALSE(datagram.empty());
        EXPECT_EQ(from.port, sender.socket.port);
        handed += std::string(datagram.begin(), datagram.end());
        return true;
    });
    return handed;
}

TEST(ReceiveWaiting, EmptyDatagramsAreDroppedWithoutEndingTheRead)
{
    struct Case {
        const char* script;
        int limit;
        const char* handed;
    };
    const Case cases[] = {
        {"eab", 8, "ab"},
        {"aeeeb", 8, "ab"},
        {"abe", 8, "ab"},
        {"eeee", 8, ""},
        // An empty datagram is still a read: the limit bounds a frame's work whatever arrives.
        {"eeab", 3, "a"},
    };
    for (const Case& c : cases) EXPECT_EQ(HandedOn(c.script, c.limit), c.handed) << c.script;
}

TEST(ReceiveWaiting, TheHandlerStopsTheRead)
{
    LoopbackPeer sender;
    LoopbackPeer receiver;
    for (const std::uint8_t byte : {1, 2, 3}) sender.Send(std::span(&byte, 1), receiver.Address());
    int handled = 0;
    ReceiveWaiting(receiver.socket, 8, [&](std::span<std::uint8_t>, const PeerAddress&) { return ++handled < 2; });
    EXPECT_EQ(handled, 2);
    EXPECT_EQ(receiver.Received().size(), 1u) << "the third waits for the next frame";
}

}  // namespace
