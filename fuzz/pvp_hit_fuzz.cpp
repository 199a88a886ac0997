// Input: one player-versus-player record from a peer; the first byte says which slot sent it
// to a host. Whatever the reader takes has a damage kind of 0..7, a finite position and a
// level of 1..500, and the host takes nothing it would not read.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "net/lan_session.h"
#include "net/pvp_hits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    const int sender = 1 + data[0] % (kLanPlayerSlots - 1);
    std::vector<std::uint8_t> bytes(data + 1, data + size);
    const std::optional<PvpHitRecord> read = PvpHitFromBytes(bytes);
    if (read && (read->kind > kPvpLastDamageKind || read->level < kPvpLowestLevel || read->level > kPvpHighestLevel ||
                 !std::isfinite(read->position.x) || !std::isfinite(read->position.y) ||
                 !std::isfinite(read->position.z)))
        std::abort();

    LanSession host;  // no socket
    host.role = LanRole::kHost;
    host.pvpAllowed = true;
    for (std::size_t slot = 0; slot < kLanPlayerSlots; slot += 3) host.slots[slot].used = true;
    host.slots[static_cast<std::size_t>(sender)].used = true;
    if (HostTakesPvpRecord(host, sender, bytes) && !read) std::abort();
    return 0;
}
