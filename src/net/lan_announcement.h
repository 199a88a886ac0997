// The LAN announcement (type 1, 865 bytes): a host tells the network once a second, and in
// answer to a probe, what it hosts. Clients and the server browser read it back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "net/lan_identity.h"
#include "net/messages/message_types.h"

struct LanHost;
struct LanLocal;
struct LanWire;

inline constexpr std::uint16_t kLanProtocolNumber = 29;
inline constexpr std::uint8_t kLanMessageAnnouncement = lan_message::kAnnouncement;
inline constexpr std::size_t kLanAnnouncementBytes = 865;

// What an announcement says, as read from the wire.
struct LanAnnouncement {
    std::uint16_t protocol = 0;
    std::uint16_t gamePort = 0;
    std::uint32_t worldSeed = 0;
    std::uint8_t playersNow = 0;
    std::uint8_t playerLimit = 0;
    std::string gameName;  // at most 31 bytes, cut at the first NUL
    std::uint64_t contentFingerprint = 0;
    std::uint64_t assetsFingerprint = 0;
    std::uint8_t worldOptions = 0;
    std::uint8_t packCount = 0;  // at most kLanMaxPacks
    std::array<LanPackEntry, kLanMaxPacks> packs{};
};

// Fills the announcement of this host: its port, seed, players, name, fingerprints and packs.
void LanBuildAnnouncement(const LanHost& host, const LanWire& wire, const LanLocal& local,
                          std::array<std::uint8_t, kLanAnnouncementBytes>& out);
// Reads an announcement; false unless it is at least 865 bytes of "VELK" and type 1.
bool ParseLanAnnouncement(std::span<const std::uint8_t> datagram, LanAnnouncement& out);
