/*
 * Routes a stall purchase between buyer and seller through the host. The sender's slot is written
 * over the claimed one, and the record then goes to the other party: into the host's queue for
 * slot 0, otherwise reliably to that guest.
 */
#include "net/messages/game_rows.h"

#include <algorithm>

#include "net/lan_session.h"
#include "net/messages/lan_routes.h"

namespace {

constexpr std::size_t kPurchaseBytes = 29;
constexpr std::size_t kKindAt = 5;
constexpr std::size_t kBuyerAt = 6;
constexpr std::size_t kSellerAt = 7;
constexpr std::uint8_t kRequest = 0;
constexpr std::uint8_t kSale = 1;

void QueueForHost(LanSession& session, std::span<const std::uint8_t> record)
{
    LanBytes<kPurchaseBytes> queued{};
    std::copy_n(record.begin(), kPurchaseBytes, queued.begin());
    session.queues.stallPurchases.push_back(queued);
}

}  // namespace

void LanHandleStallPurchase(LanSession& session, std::span<std::uint8_t> record, int senderSlot)
{
    if (record.size() < kPurchaseBytes || senderSlot < 0 || senderSlot >= static_cast<int>(kLanPlayerSlots)) return;
    const std::uint8_t kind = record[kKindAt];
    // A request comes from the buyer, any other kind from the seller.
    const std::size_t senderAt = kind == kRequest ? kBuyerAt : kSellerAt;
    const std::size_t otherAt = kind == kRequest ? kSellerAt : kBuyerAt;
    record[senderAt] = static_cast<std::uint8_t>(senderSlot);
    const int other = record[otherAt];
    const auto bytes = std::span<const std::uint8_t>(record.data(), kPurchaseBytes);
    // Nobody trades with himself.
    if (other == senderSlot) return;
    if (other == 0) {
        QueueForHost(session, record);
    } else if (LanSlotUsed(session, other)) {
        LanSendToSlot(session, other, bytes, true);
    } else if (kind == kSale) {
        // The buyer is gone: the seller gets the sale back to undo it, the host's own player too.
        record[kBuyerAt] = static_cast<std::uint8_t>(senderSlot);
        // With both slots now equal to the sender's, a returned sale can be told from a fresh one.
        // A request to an absent seller is simply dropped.
        if (senderSlot == 0)
            QueueForHost(session, record);
        else if (LanSlotUsed(session, senderSlot))
            LanSendToSlot(session, senderSlot, bytes, true);
    }
}
