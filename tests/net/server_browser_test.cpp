// The server browser's list, the typed address and the help for a silent one, fed with
// announcements built as a host builds them; the last case goes through real sockets on the
// loopback interface.
#include "net/server_browser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "net/wire_bytes.h"
#include "support/lan_loopback.h"

namespace {

PeerAddress Address(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d, std::uint16_t port)
{
    PeerAddress peer;
    const std::uint8_t bytes[4] = {a, b, c, d};
    std::memcpy(&peer.address, bytes, 4);
    peer.port = port;
    return peer;
}

// Sizes below a whole announcement get only the header and the protocol number, which end at byte
// 6, so size must be at least 7. That is enough to play a host of another version.
std::vector<std::uint8_t> Announcement(const char* name, std::uint8_t players, std::uint16_t protocol = kLanProtocolNumber,
                                       std::size_t size = kLanAnnouncementBytes)
{
    std::vector<std::uint8_t> bytes(size, 0);
    PutLanHeader(bytes, kLanMessageAnnouncement);
    PutU16(bytes, 5, protocol);
    // Guards the writes below, which would run past the end of a shortened buffer.
    if (size >= kLanAnnouncementBytes) {
        PutU16(bytes, 7, 27015);
        PutU32(bytes, 9, 99);
        bytes[13] = players;
        bytes[14] = 8;
        PutText(bytes, 15, 32, name);
        bytes[64] = 200;  // more packs than the field holds
    }
    return bytes;
}

struct Browser : ::testing::Test {
    ServerBrowser browser;
    // The mismatch record is reached through a function and outlives the browser, so one left by
    // an earlier test would change the explanation given in the next.
    void SetUp() override { LastVersionMismatch() = {}; }
    void Hear(const std::vector<std::uint8_t>& bytes, const PeerAddress& from) { TakeDiscoveryDatagram(browser, bytes, from); }
};

TEST_F(Browser, OnlyWholeAnnouncementsOfThisProtocolAreListed)
{
    // The source port 31000 differs from the 27015 written in the announcement, so the Peer()
    // check below shows that the source port wins when there is one.
    const PeerAddress host = Address(192, 168, 1, 20, 31000);
    // Three refusals: one byte short of whole, whole but of the previous protocol, and a message
    // that ends before the protocol number at offset 5.
    Hear(Announcement("Isla", 1, kLanProtocolNumber, kLanAnnouncementBytes - 1), host);
    Hear(Announcement("Isla", 1, kLanProtocolNumber - 1), host);
    Hear({'V', 'E', 'L', 'K', 5}, host);
    EXPECT_TRUE(browser.servers.empty());
    Hear(Announcement("Isla", 1), host);
    ASSERT_EQ(browser.servers.size(), 1u);
    const DiscoveredServer& listed = browser.servers[0];
    EXPECT_EQ(listed.Peer(), host);
    EXPECT_STREQ(listed.gameName.data(), "Isla");
    // The announcement claimed 200 packs; the listed count is held to the maximum.
    EXPECT_EQ(listed.modCount, kLanMaxPacks);
    EXPECT_EQ(listed.playerLimit, 8);

    // Without a source port the announced game port is the key.
    Hear(Announcement("Llano", 0), Address(192, 168, 1, 21, 0));
    ASSERT_EQ(browser.servers.size(), 2u);
    EXPECT_EQ(browser.servers[1].port, 27015);
}

TEST_F(Browser, AKnownHostIsUpdatedInPlaceAndAgesOutAfterFourSeconds)
{
    const PeerAddress first = Address(10, 0, 0, 1, 27015);
    const PeerAddress second = Address(10, 0, 0, 2, 27015);
    Hear(Announcement("Uno", 1), first);
    Hear(Announcement("Dos", 1), second);
    // Both entries are now 3 s old. Hearing the first again sets it back to 0, so one more second
    // makes them 1 and 4, and the last half second makes them 1.5 and 4.5: only the second is past
    // the limit.
    AgeServers(browser, 3.0f);
    // The entry is found by its address, not its name: the new name replaces the old one at the
    // same index.
    Hear(Announcement("Uno bis", 4), first);
    ASSERT_EQ(browser.servers.size(), 2u);
    EXPECT_STREQ(browser.servers[0].gameName.data(), "Uno bis");
    EXPECT_EQ(browser.servers[0].playerCount, 4);
    EXPECT_FLOAT_EQ(browser.servers[0].age, 0.0f);
    AgeServers(browser, 1.0f);
    RemoveSilentServers(browser);
    ASSERT_EQ(browser.servers.size(), 2u);  // exactly 4 s still counts as heard
    AgeServers(browser, 0.5f);
    RemoveSilentServers(browser);
    ASSERT_EQ(browser.servers.size(), 1u);
    EXPECT_STREQ(browser.servers[0].gameName.data(), "Uno bis");
}

TEST_F(Browser, ASeventeenthHostWaitsForARoom)
{
    // The names are all alike and only the last address byte differs, so sixteen entries result
    // because hosts are told apart by address.
    for (std::uint8_t i = 0; i < kBrowserMaxServers; ++i) Hear(Announcement("H", 1), Address(10, 0, 1, i, 27015));
    const PeerAddress late = Address(10, 0, 2, 1, 27015);
    Hear(Announcement("Tarde", 1), late);
    // A full list turns the newcomer away instead of pushing out a host already shown.
    EXPECT_EQ(browser.servers.size(), kBrowserMaxServers);
    browser.servers[3].age = 4.5f;
    RemoveSilentServers(browser);
    Hear(Announcement("Tarde", 1), late);
    ASSERT_EQ(browser.servers.size(), kBrowserMaxServers);
    // The entry removed was at index 3, but the newcomer goes to the end, so the others keep their
    // order.
    EXPECT_EQ(browser.servers.back().Peer(), late);
}

TEST_F(Browser, AnotherVersionAtTheProbedAddressIsExplained)
{
    browser.probeTarget = Address(192, 168, 1, 20, 27015);
    // Seven bytes suffice to report another version, because the protocol number is read before
    // the full length is required.
    Hear(Announcement("", 0, kLanProtocolNumber + 1, 7), Address(10, 9, 9, 9, 27015));  // not the probed address
    EXPECT_EQ(LastVersionMismatch().protocol, 0);
    struct Case {
        std::uint16_t protocol;
        const char* text;
    };
    const Case cases[] = {
        {kLanProtocolNumber - 1, "casa tiene una versión más vieja del juego: el servidor tiene que actualizarse para "
                                 "que entres"},
        {kLanProtocolNumber + 1, "casa tiene una versión más nueva del juego: actualiza el tuyo para entrar"},
    };
    for (const Case& c : cases) {
        // The answer comes from port 40000 although 27015 was probed: only the IP address has to
        // match. Each answer replaces the mismatch noted before it, so the text changes from older
        // to newer.
        Hear(Announcement("", 0, c.protocol, 7), Address(192, 168, 1, 20, 40000));
        EXPECT_EQ(DescribeJoinFailure(browser.probeTarget, "casa", false), c.text);
    }
    EXPECT_TRUE(browser.servers.empty());
}

TEST(BrowserAddress, TheTypedTextGivesHostAndPortOrTheReason)
{
    struct Case {
        const char* text;
        const char* host;
        std::uint16_t port;
        // Empty when the text is accepted; host and port are compared only in that case.
        const char* error;
    };
    // Without a colon the port is 27015, but a colon with nothing after it is an error. Blanks
    // around the host are dropped, and so is text after the number. 70000 is refused, not cut to
    // 16 bits, which would give 4464.
    const Case cases[] = {
        {"192.168.1.20", "192.168.1.20", 27015, ""},
        {"192.168.1.20:27020", "192.168.1.20", 27020, ""},
        {" casa.lan :27020 y más", "casa.lan", 27020, ""},
        {"192.168.1.20:0", "", 0, "puerto no válido"},
        {"192.168.1.20:70000", "", 0, "puerto no válido"},
        {"192.168.1.20:", "", 0, "puerto no válido"},
        {"192.168.1.20:abc", "", 0, "puerto no válido"},
        {"  :27015", "", 0, "escribe una IP"},
        {"", "", 0, "escribe una IP"},
    };
    for (const Case& c : cases) {
        std::string host;
        std::uint16_t port = 0;
        std::string error;
        const bool parsed = SplitServerAddress(c.text, host, port, error);
        EXPECT_EQ(parsed, *c.error == '\0') << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        if (parsed) {
            EXPECT_EQ(host, c.host) << c.text;
            EXPECT_EQ(port, c.port) << c.text;
        }
    }
}

TEST(BrowserAddress, ASilentAddressGetsTheHintOfItsKind)
{
    // These tests do not use the Browser fixture, so the shared mismatch has to be cleared here; a
    // leftover one could replace the hints.
    LastVersionMismatch() = {};
    const PeerAddress lan = Address(10, 0, 0, 5, 0);
    EXPECT_EQ(DescribeJoinFailure(lan, "10.0.0.5", false),
              "Nadie contesta en 10.0.0.5. En la misma wifi: en Windows, permite Velk Orvane (o servidor.exe) en el "
              "cortafuegos, para redes privadas");
    EXPECT_EQ(DescribeJoinFailure(lan, "10.0.0.5", true),
              "Nadie contesta en 10.0.0.5. Esa IP sólo sirve en la misma wifi; por internet: su IP pública con UDP "
              "27015 abierto, una VPN o un servidor en la nube");
    for (const PeerAddress& address : {Address(100, 64, 0, 1, 1), Address(172, 31, 0, 1, 1), Address(127, 0, 0, 1, 1)})
        EXPECT_TRUE(DescribeJoinFailure(address, "x", false).starts_with("Nadie contesta en x. En la misma wifi"));
    // 172.32 lies just past the private 172.16 to 172.31 range, so the general hint appears even
    // with the flag set, and it names the port of the address, 27030.
    EXPECT_EQ(DescribeJoinFailure(Address(172, 32, 0, 1, 27030), "lejos", true),
              "Nadie contesta en lejos: mira la IP, que el servidor esté en marcha y que su router y su cortafuegos "
              "dejen pasar UDP 27030");
}

// Through the loopback interface: the probe that a typed address gets is an announcement's
// length of zeros after its header, and the host's answer lists it.
TEST(BrowserSockets, AProbedHostAnswersAndIsListed)
{
    ServerBrowser browser;
    ASSERT_TRUE(OpenServerBrowser(browser, 0)) << "no UDP socket on the loopback interface";
    const LoopbackPeer host;

    std::string error;
    // Resolving does more than parse: it also sends the probe, which is why the host has a
    // datagram to receive on the next line.
    ASSERT_TRUE(ResolveServerAddress(browser, "127.0.0.1:" + std::to_string(host.socket.port), error)) << error;
    const std::vector<std::vector<std::uint8_t>> probes = host.Received();
    ASSERT_EQ(probes.size(), 1u);
    const std::vector<std::uint8_t>& probe = probes[0];
    ASSERT_EQ(probe.size(), kLanAnnouncementBytes);
    EXPECT_TRUE(IsLanMessage(probe, 5, 5));
    EXPECT_TRUE(std::all_of(probe.begin() + 5, probe.end(), [](std::uint8_t b) { return b == 0; }));

    host.Send(Announcement("Local", 2), {kLoopbackAddress, browser.socket.port});
    PollDiscoveryReplies(browser, 0.01f);
    ASSERT_EQ(browser.servers.size(), 1u);
    // The announcement says 27015, but the entry carries the port the host's socket really sent
    // from.
    EXPECT_EQ(browser.servers[0].Peer(), host.Address());

    CloseServerBrowser(browser);
    EXPECT_FALSE(browser.open);
    EXPECT_TRUE(browser.servers.empty());
    // The address itself is well formed; it is refused because the browser was closed, and the
    // error says so.
    EXPECT_FALSE(ResolveServerAddress(browser, "127.0.0.1", error));
    EXPECT_EQ(error, "la red no está lista");
}

}  // namespace
