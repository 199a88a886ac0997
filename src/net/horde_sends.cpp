/*
 * Cuts packed unit records into datagrams that each carry their own header and count, then hands
 * them one by one to a guest's slot. The cutting needs no session.
 */
#include "net/horde_sends.h"

#include <algorithm>
#include <array>

#include "net/messages/lan_routes.h"

namespace {

constexpr std::array<std::uint8_t, 4> kMagic{'V', 'E', 'L', 'K'};

}  // namespace

std::vector<std::vector<std::uint8_t>> HordeUnitDatagrams(std::span<const std::uint8_t> rows, std::size_t count)
{
    // A count larger than the bytes can hold is lowered here, which keeps the copy below inside
    // rows.
    count = std::min(count, rows.size() / kHordeUnitRowBytes);
    std::vector<std::vector<std::uint8_t>> datagrams;
    for (std::size_t first = 0; first < count; first += kHordeUnitRowsPerDatagram) {
        // 100 records give datagrams of 45, 45 and 10; a full one is 6 + 45 * 26 = 1176 bytes.
        const std::size_t n = std::min(kHordeUnitRowsPerDatagram, count - first);
        std::vector<std::uint8_t> bytes(kMagic.begin(), kMagic.end());
        bytes.push_back(kLanMessageHordeUnits);
        bytes.push_back(static_cast<std::uint8_t>(n));
        const auto from = rows.begin() + static_cast<std::ptrdiff_t>(first * kHordeUnitRowBytes);
        bytes.insert(bytes.end(), from, from + static_cast<std::ptrdiff_t>(n * kHordeUnitRowBytes));
        datagrams.push_back(std::move(bytes));
    }
    return datagrams;
}

void LanSendHordeUnits(LanSession& lan, std::int32_t slot, std::span<const std::uint8_t> rows, std::size_t count)
{
    if (lan.Role() != LanRole::kHost || !LanSlotUsed(lan, slot)) return;
    for (const std::vector<std::uint8_t>& datagram : HordeUnitDatagrams(rows, count))
        LanSendToSlot(lan, slot, datagram, false);
}
