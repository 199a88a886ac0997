/*
 * Sends the market stall's purchase records and listings; a host hands its own purchase straight
 * to the handler, and the rest goes out through LanSendToOtherSide.
 */
#include "net/stall_sends.h"

#include <algorithm>

#include "net/messages/game_rows.h"
#include "net/messages/lan_routes.h"
#include "net/messages/message_types.h"
#include "net/wire_bytes.h"

void LanSendStallPurchase(LanSession& lan, const std::array<std::uint8_t, kStallPurchaseBytes>& bytes)
{
    if (lan.Role() == LanRole::kHost) {
        // The handler works on a copy, so the caller's record stays as it was.
        std::array<std::uint8_t, kStallPurchaseBytes> record = bytes;
        LanHandleStallPurchase(lan, record, 0);
        return;
    }
    LanSendToOtherSide(lan, bytes, true);
}

void LanSendStallList(LanSession& lan, const std::vector<StallListLine>& lines)
{
    using namespace lan_message;
    if (!LanMaySend(lan)) return;
    // The cap of eight also keeps the count within its single byte.
    const std::size_t count = std::min(lines.size(), kStallListLimit);
    std::vector<std::uint8_t> bytes(kStallHeaderBytes + kStallEntryBytes * count);
    PutLanHeader(bytes, kStallListing);
    bytes[5] = LanMySlot(lan);
    bytes[6] = static_cast<std::uint8_t>(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The price starts 16 bytes into its entry, right behind the unit.
        const std::size_t at = kStallHeaderBytes + kStallEntryBytes * i;
        std::copy(lines[i].unit.begin(), lines[i].unit.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
        PutU32(bytes, at + lines[i].unit.size(), lines[i].price);
    }
    LanSendToOtherSide(lan, bytes, false);
}
