/*
 * Keeps a list of the game hosts heard on a UDP socket and probes an address the player typed.
 * Each poll ages the list, feeds waiting datagrams through the protocol check into it, then drops
 * the silent hosts. A probe's outcome comes back the same way: an answer with another protocol
 * number lands in the process-wide mismatch record, which DescribeJoinFailure reads later. The
 * browser has to be open before polling or resolving does anything.
 */
#include "net/server_browser.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "net/dns_lookup.h"
#include "net/join_messages.h"
#include "net/wire_bytes.h"
#include "net/udp_transport.h"
#include "platform/name_lookup.h"

namespace {

// Five header bytes plus the 16-bit protocol number read at offset 5.
constexpr std::size_t kVersionFieldBytes = 7;
constexpr unsigned kMaxPort = 65535;
constexpr std::size_t kShortestDatagram = 5;

// The announcement's fields copied into the host's record; the key (address, port) stays.
void FillServer(DiscoveredServer& server, const LanAnnouncement& announcement)
{
    server.worldSeed = announcement.worldSeed;
    server.playerCount = announcement.playersNow;
    server.playerLimit = announcement.playerLimit;
    // The fill wipes a longer earlier name, and copying at most size - 1 bytes leaves the last one
    // NUL.
    server.gameName.fill('\0');
    std::memcpy(server.gameName.data(), announcement.gameName.data(),
                std::min(announcement.gameName.size(), server.gameName.size() - 1));
    server.contentFingerprint = announcement.contentFingerprint;
    server.assetsFingerprint = announcement.assetsFingerprint;
    server.worldOptions = announcement.worldOptions;
    server.modCount = announcement.packCount;
    server.modList = announcement.packs;
    // Being heard restarts the host's lifetime in RemoveSilentServers.
    server.age = 0.0f;
}

// Address and port together are the key, so two hosts on one machine get an entry each and a
// repeated announcement updates its entry in place. With 16 hosts listed a new one is ignored
// until another drops out, while the known ones still refresh.
void TakeAnnouncement(ServerBrowser& browser, const LanAnnouncement& announcement, const PeerAddress& sender)
{
    const std::uint16_t port = sender.port != 0 ? sender.port : announcement.gamePort;
    auto listed = std::find_if(browser.servers.begin(), browser.servers.end(), [&](const DiscoveredServer& server) {
        return server.address == sender.address && server.port == port;
    });
    if (listed == browser.servers.end()) {
        if (browser.servers.size() >= kBrowserMaxServers) return;
        DiscoveredServer added;
        added.address = sender.address;
        added.port = port;
        browser.servers.push_back(added);
        // The push may have moved the vector's storage, so the iterator is taken again.
        listed = browser.servers.end() - 1;
    }
    FillServer(*listed, announcement);
}

std::string TrimBlanks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    // Text of blanks only must leave here, because the substr below would throw on a start of
    // npos.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The private ranges, the loopback network and the carrier-grade shared range.
bool IsPrivateAddress(std::uint32_t networkOrder)
{
    // The shifts need the first byte of the address on top. The last test compares the upper ten
    // bits: a first byte of 100 followed by a second byte from 64 to 127.
    const std::uint32_t value = SwapIPv4Order(networkOrder);
    return IsPrivateIPv4(networkOrder) || (value >> 24) == 127 || (value >> 22) == (0x64400000u >> 22);
}

}  // namespace

VersionMismatch& LastVersionMismatch()
{
    // Process-wide: the discovery datagram records it, the join screen reads it; each resolution resets it.
    static VersionMismatch mismatch;
    return mismatch;
}


void TakeDiscoveryDatagram(ServerBrowser& browser, std::span<const std::uint8_t> datagram, const PeerAddress& sender)
{
    if (!IsLanMessage(datagram, kLanMessageAnnouncement, kVersionFieldBytes)) return;
    const std::uint16_t protocol = GetU16(datagram, 5);
    // Checked before the full parse, since another protocol may lay out the remaining fields
    // differently. Only the probed address is remembered, whatever port it answers from; other
    // hosts with a foreign protocol are ignored.
    if (protocol != kLanProtocolNumber) {
        if (sender.address == browser.probeTarget.address)
            LastVersionMismatch() = {sender, protocol};
        return;
    }
    LanAnnouncement announcement;
    if (ParseLanAnnouncement(datagram, announcement)) TakeAnnouncement(browser, announcement, sender);
}

void AgeServers(ServerBrowser& browser, float seconds)
{
    for (DiscoveredServer& server : browser.servers) server.age += seconds;
}

void RemoveSilentServers(ServerBrowser& browser)
{
    std::erase_if(browser.servers,
                  [](const DiscoveredServer& server) { return server.age > kBrowserServerLifeSeconds; });
}

bool SplitServerAddress(const std::string& text, std::string& host, std::uint16_t& port, std::string& error)
{
    port = kLanDefaultGamePort;
    const std::size_t colon = text.find(':');
    // Without a colon the count is npos, so the whole text is the host.
    host = text.substr(0, colon);
    if (colon != std::string::npos) {
        // Like the standard base-10 reading: blanks and a sign may lead, whatever follows
        // the number is ignored.
        const char* first = text.data() + colon + 1;
        const char* last = text.data() + text.size();
        while (first != last && (*first == ' ' || *first == '\t')) ++first;
        // from_chars accepts a minus but not a plus, so the plus is stepped over by hand.
        if (first != last && *first == '+') ++first;
        long value = 0;
        const auto [end, failure] = std::from_chars(first, last, value);
        // The range is tested on the long, before the cast: 70000 is refused here instead of
        // wrapping to 4464. A colon with nothing after it fails in from_chars.
        if (failure != std::errc() || value < 1 || value > static_cast<long>(kMaxPort)) {
            error = "puerto no válido";
            return false;
        }
        port = static_cast<std::uint16_t>(value);
    }
    // Trimmed after the split, so blanks before the colon go as well.
    host = TrimBlanks(host);
    if (host.empty()) {
        error = "escribe una IP";
        return false;
    }
    return true;
}

std::string FormatServerAddress(const DiscoveredServer& server) { return FormatPeerAddress(server.Peer()); }

std::string DescribeJoinFailure(const PeerAddress& target, const std::string& typed, bool alternate)
{
    const VersionMismatch& mismatch = LastVersionMismatch();
    // Comes first because this host did answer, so the hints about silence below would mislead.
    // Protocol 0 means no mismatch is on record.
    if (mismatch.protocol != 0 && mismatch.from.address == target.address) {
        return typed + (mismatch.protocol > kLanProtocolNumber
                            ? " tiene una versión más nueva del juego: actualiza el tuyo para entrar"
                            : " tiene una versión más vieja del juego: el servidor tiene que actualizarse para que entres");
    }
    const std::string port = std::to_string(target.port != 0 ? target.port : kLanDefaultGamePort);
    std::string text = "Nadie contesta en " + typed;
    if (!IsPrivateAddress(target.address))
        return text + ": mira la IP, que el servidor esté en marcha y que su router y su cortafuegos dejen pasar UDP " +
               port;
    if (!alternate)
        return text + ". En la misma wifi: en Windows, permite Velk Orvane (o servidor.exe) en el cortafuegos, para redes privadas";
    return text + ". Esa IP sólo sirve en la misma wifi; por internet: su IP pública con UDP " + port +
           " abierto, una VPN o un servidor en la nube";
}

bool OpenServerBrowser(ServerBrowser& browser, std::uint16_t port)
{
    // Reopening starts with an empty list, and a failed open leaves the browser closed.
    ReleaseServerBrowser(browser);
    browser.open = OpenUdpSocket(browser.socket, port, true);
    return browser.open;
}

void ReleaseServerBrowser(ServerBrowser& browser)
{
    if (!browser.open) return;
    browser.socket.Close();
    browser.servers.clear();
    browser.open = false;
}

void CloseServerBrowser(ServerBrowser& browser) { ReleaseServerBrowser(browser); }

void PollDiscoveryReplies(ServerBrowser& browser, float seconds)
{
    if (!browser.open) return;
    // Ageing comes before reading and dropping after it, so a host whose announcement is still
    // waiting survives a long pause: after 10 seconds it ages past the limit, the datagram sets it
    // back to 0, and it stays.
    AgeServers(browser, seconds);
    std::array<std::uint8_t, kLanDatagramBytes> buffer{};
    // The cap bounds the work of one call under heavy traffic.
    for (std::size_t i = 0; i < kBrowserDatagramsPerPoll; ++i) {
        PeerAddress sender;
        const long got = ReceiveDatagram(browser.socket, buffer, sender);
        // A negative count has to leave before the cast below, which would turn it into a huge
        // size.
        if (got < 0) break;
        // An empty or short datagram is dropped without ending the poll.
        if (static_cast<std::size_t>(got) < kShortestDatagram) continue;
        TakeDiscoveryDatagram(browser, std::span<const std::uint8_t>(buffer.data(), static_cast<std::size_t>(got)),
                              sender);
    }
    RemoveSilentServers(browser);
}

bool LookUpServerAddress(const std::string& text, PeerAddress& target, std::string& error)
{
    std::string host;
    std::uint16_t port = 0;
    if (!SplitServerAddress(text, host, port, error)) return false;
    std::uint32_t address = 0;
    // The DNS question is asked only when the system lookup fails. The target is written only on
    // success, so a failed lookup leaves the caller's value alone.
    if (!platform::SystemLookupIPv4(host, address) && !DnsQueryA(host, address)) {
        error = "no se encuentra «" + host +
                "»: prueba con la IP en números (la que te dé el dueño del servidor) o cambia el DNS de tu conexión (" +
                kFirstDnsResolver + " u " + kSecondDnsResolver + ")";
        return false;
    }
    target = {address, port};
    return true;
}

void ProbeServerAddress(ServerBrowser& browser, const PeerAddress& target)
{
    // The target is stored and the old mismatch cleared before sending, because the answer is
    // matched against this address and a stale mismatch would explain the wrong failure. Clearing
    // the protocol is enough, as readers test it first. The probe leaves through the browser's own
    // socket, so a direct caller must have opened it.
    browser.probeTarget = target;
    LastVersionMismatch().protocol = 0;
    const std::array<std::uint8_t, kProbeBytes> probe = BuildProbe();
    SendDatagram(browser.socket, probe, target);
}

bool ResolveServerAddress(ServerBrowser& browser, const std::string& text, std::string& error)
{
    // Tested first so that a closed browser fails at once, without a blocking name lookup.
    if (!browser.open) {
        error = "la red no está lista";
        return false;
    }
    PeerAddress target;
    if (!LookUpServerAddress(text, target, error)) return false;
    ProbeServerAddress(browser, target);
    // True means the address was resolved and the probe handed over, not that a host answered; an
    // answer arrives through PollDiscoveryReplies.
    return true;
}
