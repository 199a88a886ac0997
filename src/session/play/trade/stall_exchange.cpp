/*
 * Settles stall purchases between players by messages. The buyer has already paid and holds an
 * entry in stall.pending; the seller's side checks the request against its live entries, hands
 * over one unit, takes the coins and answers. The buyer's side matches that answer to the pending
 * entry and delivers or refunds, while WaitForStallSellers refunds when the seller stays away.
 * Lists sent by SendStallListWhenDue arrive at the others through ApplyStallList, and their line
 * order supplies the entry index a later request names.
 */
#include "session/play/trade/stall_exchange.h"

#include <algorithm>

#include "audio/sound_requests.h"
#include "audio/sound_types.h"
#include "core/log.h"
#include "core/translation.h"
#include "rules/coins.h"
#include "session/play/trade/stall_trade.h"
#include "session/play/trade/trade_texts.h"

namespace {

void Say(TradeContext& context, const std::string& text)
{
    PushHudMessage(context.player.messages, TranslateString(text));
}

void PlayPickup(const TradeContext& context)
{
    audio::RequestSound(context.sounds, audio::kSoundItemPickup, kTradePickupVolume, 1.0f);
}

game::ItemStack UnpackUnit(const TradeContext& context, const CompactStack& unit)
{
    // Stands in when the network offers no sculpt table; being static, it outlives the reference
    // bound to it below.
    static const SculptTextTable kNoSculpts;
    const SculptTextTable& sculpts = context.network.sculpts != nullptr ? *context.network.sculpts : kNoSculpts;
    return UnpackCompactStack(unit, context.tables.items, context.tables.rarity, sculpts);
}

// What does not fit goes to the ground at the player's feet.
void AddOrDrop(TradeContext& context, const game::ItemStack& stack)
{
    if (stack.IsEmpty()) return;
    const std::uint32_t left = context.player.inventory.AddStack(stack, context.tables.items);
    if (left != 0 && context.player.dropStack) {
        game::ItemStack rest = stack;
        rest.count = static_cast<std::uint16_t>(left);
        context.player.dropStack(rest);
    }
}

// Slot 0 is judged by connectedClient alone. Other slots need to be in range and confirmed by
// slotPresent; without that callback they count as absent.
bool SlotPresent(const TradeContext& context, std::uint8_t slot)
{
    if (slot == 0) return context.network.connectedClient;
    return slot < kLanPlayerSlots && context.network.slotPresent && context.network.slotPresent(slot);
}

void UndoUndeliveredSale(TradeContext& context, const StallMessage& message)
{
    // The coins are taken back before the item is returned. If they cannot be paid, the item stays
    // sold, so the seller does not end up with both.
    const bool undone =
        game::SpendCoins(context.player.inventory, message.price, context.tables.prices, context.tables.items);
    if (undone) {
        AddOrDrop(context, UnpackUnit(context, message.unit));
        Say(context, "El comprador se fue antes de recibirlo: recuperas lo vendido y devuelves el dinero");
    }
    LogPrintf("Puesto: una venta de %u de cobre no llegó al comprador; %s", message.price,
              undone ? "se deshace" : "no se puede deshacer (falta el dinero)");
}

// An answer without a matching pending purchase changes nothing, for example one that comes after
// WaitForStallSellers has already refunded it.
void TakeAnswer(TradeContext& context, const StallMessage& message)
{
    std::vector<PendingStallPurchase>& pending = context.trade.stall.pending;
    // Two equal purchases from the same line both match; the one queued first is settled first.
    const auto found = std::find_if(pending.begin(), pending.end(), [&](const PendingStallPurchase& purchase) {
        return purchase.seller == message.seller && purchase.entryIndex == message.entryIndex &&
               static_cast<std::uint32_t>(purchase.price) == message.price;
    });
    if (found == pending.end()) return;
    // Copied because the erase invalidates the iterator.
    const PendingStallPurchase purchase = *found;
    pending.erase(found);
    if (message.kind == kStallSold) {
        // The goods come from the buyer's own record of the purchase, not from the unit in the
        // message.
        AddOrDrop(context, purchase.unit);
        const game::ItemDefinition* definition = context.tables.items.Get(purchase.unit.item);
        if (definition != nullptr && context.player.countGoal) {
            context.player.countGoal("buy", definition->id, 1);
            context.player.countGoal("obtain", definition->id, 1);
        }
        Say(context, "Compras " + TradedItemName(context.tables.items, purchase.unit) + " por " +
                         game::CoinText(purchase.price, context.tables.prices));
        PlayPickup(context);
    } else {
        GiveCoinsOrDrop(context, purchase.price);
        Say(context, "Ya no está a la venta: te devuelven el dinero");
    }
    context.trade.status.clear();
}

// A request must name an entry exactly as it stands: same unit price, same item.
bool RequestMatches(const TradeContext& context, const StallMessage& message)
{
    const MarketStall& stall = context.trade.stall;
    // The index is checked here because the entry is read by it right below.
    if (!SlotPresent(context, message.buyer) || !stall.open || message.entryIndex >= stall.entries.size()) return false;
    const StallEntry& entry = stall.entries[message.entryIndex];
    // The request carries a single unit while the entry may hold 12; the comparison leaves the
    // count out, so they still match.
    return entry.price == message.price && !entry.stack.IsEmpty() &&
           SameStallUnit(message.unit, PackStackBytes(entry.stack));
}

void AnswerRequest(TradeContext& context, const StallMessage& message)
{
    // Starting from a copy keeps the entry index and price the buyer needs to find its pending
    // purchase. The kind stays refused unless the sale goes through.
    StallMessage answer = message;
    answer.seller = context.network.ownSlot;
    answer.kind = kStallRefused;
    if (RequestMatches(context, message)) {
        MarketStall& stall = context.trade.stall;
        StallEntry& entry = stall.entries[message.entryIndex];
        // The name is taken now, as the entry may be erased before the message is built.
        const std::string name = TradedItemName(context.tables.items, entry.stack);
        if (entry.stack.count > 1) {
            --entry.stack.count;
        } else {
            // Later entries move down by one. A request still naming an old index is compared with
            // whatever stands there now, and refused if item or price differ.
            stall.entries.erase(stall.entries.begin() + message.entryIndex);
        }
        GiveCoinsOrDrop(context, message.price);
        // Makes the next SendStallListWhenDue skip the resend wait, so the others see the new
        // stock.
        stall.changed = true;
        Say(context, "El jugador " + std::to_string(message.buyer + 1) + " te compra " + name + " por " +
                         game::CoinText(message.price, context.tables.prices));
        PlayPickup(context);
        answer.kind = kStallSold;
    }
    SendStallPurchase(context, answer);
}

}  // namespace

void SendStallPurchase(TradeContext& context, const StallMessage& message)
{
    if (context.network.sendPurchase) context.network.sendPurchase(message);
}

void HandleStallMessages(TradeContext& context, std::span<const StallMessage> received)
{
    const std::uint8_t own = context.network.ownSlot;
    for (const StallMessage& message : received) {
        // An answer with the own slot as both buyer and seller marks a sale that came back
        // undelivered. It has to be tested before the general answer case, which would take it for
        // a reply to a purchase.
        if (message.kind != kStallRequest && message.buyer == own && message.seller == own) {
            UndoUndeliveredSale(context, message);
        } else if (message.kind != kStallRequest) {
            TakeAnswer(context, message);
        } else if (message.seller == own) {
            AnswerRequest(context, message);
        }
    }
}

void ApplyStallList(TradeContext& context, std::uint8_t slot, const std::vector<StallListLine>& lines)
{
    auto& remote = context.trade.stall.remote;
    if (lines.empty()) {
        remote.erase(slot);
        return;
    }
    std::vector<StallEntry>& entries = remote[slot];
    // The new list replaces the old one whole; pending purchases keep their own copy of the unit
    // and are not affected.
    entries.clear();
    for (const StallListLine& line : lines) {
        entries.push_back({UnpackUnit(context, line.unit), line.price});
    }
}

void WaitForStallSellers(TradeContext& context, float frameSeconds)
{
    std::vector<PendingStallPurchase>& pending = context.trade.stall.pending;
    for (std::size_t i = 0; i < pending.size();) {
        PendingStallPurchase& purchase = pending[i];
        if (SlotPresent(context, purchase.seller)) {
            // Absence must be unbroken: 3 seconds away, a frame present and 3 more away do not add
            // up to the 5 needed.
            purchase.absentSeconds = 0.0f;
        } else {
            purchase.absentSeconds += frameSeconds;
        }
        if (purchase.absentSeconds < kSellerAbsentSeconds) {
            ++i;
            continue;
        }
        // Seller and price are copied before the erase ends the reference. The index is not
        // advanced afterwards, since the next purchase moves into this place.
        const std::uint8_t seller = purchase.seller;
        const std::uint64_t price = purchase.price;
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
        GiveCoinsOrDrop(context, price);
        Say(context, "El vendedor ya no está: te devuelven el dinero");
        LogPrintf("Puesto: compra sin respuesta del jugador %u; se devuelven %llu de cobre", seller,
                  static_cast<unsigned long long>(price));
        context.trade.status.clear();
    }
}

void SendStallListWhenDue(TradeContext& context, float frameSeconds)
{
    MarketStall& stall = context.trade.stall;
    // Runs down while the stall is closed too, so a stall opened after a long pause sends its list
    // at once.
    stall.resendTimer -= frameSeconds;
    if (!stall.open || (!stall.changed && stall.resendTimer > 0.0f)) return;
    std::vector<StallListLine> lines;
    for (const StallEntry& entry : stall.entries) {
        // Lines go out from entry 0 without gaps, so a line's place equals its index in
        // stall.entries, which buyers send back.
        if (lines.size() == kStallListLimit) break;
        lines.push_back({PackStackBytes(entry.stack), static_cast<std::uint32_t>(entry.price)});
    }
    if (context.network.sendStallList) context.network.sendStallList(lines);
    stall.resendTimer = context.tables.stall.resendSeconds;
    stall.changed = false;
}
