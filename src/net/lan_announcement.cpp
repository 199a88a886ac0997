/*
 * Writes the fixed-size announcement from the host, wire and local state, and reads one back into
 * a LanAnnouncement. Both directions use the same literal offsets, so a field moved in one must
 * move in the other. Packs come last as a count and a row of equal entries, and the unused ones
 * stay zero.
 */
#include "net/lan_announcement.h"

#include <cstring>

#include "net/lan_session.h"
#include "net/wire_bytes.h"

namespace {

constexpr std::size_t kGameNameAt = 15;
constexpr std::size_t kPacksAt = 65;
// One entry is a label followed by a four-byte hash. From byte 65 to 865 there is room for 40
// entries.
constexpr std::size_t kPackEntryBytes = 20;

std::uint8_t UsedPlayerEntries(const LanLocal& local)
{
    std::uint8_t used = 0;
    for (const LanPlayerListEntry& entry : local.playerList) used += entry.used ? 1 : 0;
    return used;
}

std::string_view FieldText(const char* field, std::size_t width) { return {field, strnlen(field, width)}; }

}  // namespace

void LanBuildAnnouncement(const LanHost& host, const LanWire& wire, const LanLocal& local,
                          std::array<std::uint8_t, kLanAnnouncementBytes>& out)
{
    out.fill(0);
    PutLanHeader(out, kLanMessageAnnouncement);
    PutU16(out, 5, kLanProtocolNumber);
    // The port the game socket is bound to, which differs from the setting only when any free
    // port was asked for.
    PutU16(out, 7, wire.gameSocket.IsOpen() ? wire.gameSocket.port : local.gamePort);
    PutU32(out, 9, local.worldSeed);
    // A dedicated host has no player of its own. With three used entries and eight remote places,
    // it announces 3 of 8, and a playing host 4 of 9.
    const std::uint8_t ownPlayer = host.dedicated ? 0 : 1;
    out[13] = static_cast<std::uint8_t>(UsedPlayerEntries(local) + ownPlayer);
    out[14] = static_cast<std::uint8_t>(host.maxRemotePlayers + ownPlayer);
    PutText(out, kGameNameAt, kLanNameBytes, FieldText(local.gameName.data(), local.gameName.size()));
    PutU64(out, 47, local.contentFingerprint);
    PutU64(out, 55, local.assetsFingerprint);
    out[63] = host.worldOptions;
    const std::size_t packs = std::min<std::size_t>(local.modCount, kLanMaxPacks);
    out[64] = static_cast<std::uint8_t>(packs);
    for (std::size_t i = 0; i < packs; ++i) {
        const std::size_t at = kPacksAt + i * kPackEntryBytes;
        const LanPackEntry& pack = local.modList[i];
        PutText(out, at, kLanPackLabelBytes, FieldText(pack.label.data(), pack.label.size()));
        PutU32(out, at + kLanPackLabelBytes, pack.hash);
    }
}

bool ParseLanAnnouncement(std::span<const std::uint8_t> datagram, LanAnnouncement& out)
{
    if (!IsLanMessage(datagram, kLanMessageAnnouncement, kLanAnnouncementBytes)) return false;
    out = {};
    out.protocol = GetU16(datagram, 5);
    out.gamePort = GetU16(datagram, 7);
    out.worldSeed = GetU32(datagram, 9);
    out.playersNow = datagram[13];
    out.playerLimit = datagram[14];
    out.gameName = GetText(datagram, kGameNameAt, kLanNameBytes - 1);
    out.contentFingerprint = GetU64(datagram, 47);
    out.assetsFingerprint = GetU64(datagram, 55);
    out.worldOptions = datagram[63];
    // The count comes from the network and is capped, so the loop stays inside the packs array.
    out.packCount = std::min<std::uint8_t>(datagram[64], kLanMaxPacks);
    for (std::size_t i = 0; i < out.packCount; ++i) {
        const std::size_t at = kPacksAt + i * kPackEntryBytes;
        // Reading one byte less than the field, into a label zeroed above, keeps a NUL at its end.
        const std::string label = GetText(datagram, at, kLanPackLabelBytes - 1);
        std::memcpy(out.packs[i].label.data(), label.data(), label.size());
        out.packs[i].hash = GetU32(datagram, at + kLanPackLabelBytes);
    }
    return true;
}
