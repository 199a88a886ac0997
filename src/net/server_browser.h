// The LAN server browser: a socket that hears the hosts' announcements and keeps the hosts
// heard in the last four seconds, the resolution of a typed address with its direct probe,
// and the help text for an address that stays silent. Used by the join screen and the bot.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "net/lan_announcement.h"
#include "net/lan_identity.h"
#include "net/lan_session.h"
#include "net/peer_address.h"

inline constexpr std::size_t kBrowserMaxServers = 16;
inline constexpr float kBrowserServerLifeSeconds = 4.0f;
inline constexpr std::size_t kBrowserDatagramsPerPoll = 64;

// One host as its last announcement described it.
struct DiscoveredServer {
    std::uint32_t address = 0;  // network byte order
    std::uint16_t port = 0;     // the announcement's source port, or the announced game port
    std::uint32_t worldSeed = 0;
    std::uint8_t playerCount = 0;
    std::uint8_t playerLimit = 0;
    std::array<char, kLanNameBytes> gameName{};  // NUL-terminated, at most 31 bytes
    float age = 0.0f;                            // seconds since its last announcement
    std::uint64_t contentFingerprint = 0;
    std::uint64_t assetsFingerprint = 0;
    std::uint8_t worldOptions = 0;
    std::uint8_t modCount = 0;  // at most kLanMaxPacks
    std::array<LanPackEntry, kLanMaxPacks> modList{};

    PeerAddress Peer() const { return {address, port}; }
};

struct ServerBrowser {
    int socket = -1;  // the listening socket; -1 when closed
    std::uint16_t port = 0;
    std::vector<DiscoveredServer> servers;  // in the order the hosts were first heard
    bool open = false;
    PeerAddress probeTarget;  // the address last resolved and probed
};

// The last probed host that answered with another protocol number; protocol 0 when none.
// Lives for the process, on the main thread only.
struct VersionMismatch {
    PeerAddress from;
    std::uint16_t protocol = 0;
};
VersionMismatch& LastVersionMismatch();

// Releases any earlier state, then listens on the port (0: any free port) with address reuse.
bool OpenServerBrowser(ServerBrowser& browser, std::uint16_t port);
// Releases the browser; safe on one that is not open.
void CloseServerBrowser(ServerBrowser& browser);
void ReleaseServerBrowser(ServerBrowser& browser);
// Ages the listed hosts by `seconds`, takes at most 64 waiting datagrams, then drops the hosts
// not heard for more than four seconds.
void PollDiscoveryReplies(ServerBrowser& browser, float seconds);
// Turns "ip", "ip:puerto" or a host name into the probe target and sends it a probe; false
// with the reason in `error` when the browser is closed, the text is refused or the name is
// not found. Blocks while a name is looked up.
bool ResolveServerAddress(ServerBrowser& browser, const std::string& text, std::string& error);
// The two halves of it. The lookup needs no browser, so it may run away from the frame: the
// system resolver, then the fallback DNS question.
bool LookUpServerAddress(const std::string& text, PeerAddress& target, std::string& error);
// Makes the address the probe target, forgets any version mismatch and sends it the probe.
void ProbeServerAddress(ServerBrowser& browser, const PeerAddress& target);
// Why the typed address stays silent; `alternate` switches between the two private hints.
std::string DescribeJoinFailure(const PeerAddress& target, const std::string& typed, bool alternate);

// The parts of the resolution that need no network.
// The host part and port of a typed address; false with the reason when either is refused.
bool SplitServerAddress(const std::string& text, std::string& host, std::uint16_t& port, std::string& error);
// One received datagram from `sender`: an announcement updates or adds its host, another
// protocol number from the probed address is remembered; anything else is skipped.
void TakeDiscoveryDatagram(ServerBrowser& browser, std::span<const std::uint8_t> datagram, const PeerAddress& sender);
// Adds the time to every listed host's age; RemoveSilentServers drops those past four seconds.
void AgeServers(ServerBrowser& browser, float seconds);
void RemoveSilentServers(ServerBrowser& browser);
// The probe sent to a typed address, zero-padded to an announcement's length so that the
// answer is never larger than the question.
std::array<std::uint8_t, kLanAnnouncementBytes> BuildDiscoveryProbe();
// "%u.%u.%u.%u:%u" of a host's address and port.
std::string FormatServerAddress(const DiscoveredServer& server);
