/*
 * Advances the player's stall by one frame. State in context.trade.stall carries over between
 * frames: a customer.entity other than 0 means a villager is walking over, and no second one is
 * called meanwhile. FollowCustomer settles that visit before CallCustomers may begin another.
 * Opening and closing come next, and PackUp runs last so that goods return in the frame the stall
 * closes. Empty callbacks in StallCustomers are allowed and count as nobody there.
 */
#include "session/play/trade/player_stall.h"

#include <cmath>

#include "core/translation.h"
#include "rules/market_stall.h"
#include "session/play/trade/stall_trade.h"

namespace {

void Say(TradeContext& context, const std::string& text)
{
    PushHudMessage(context.player.messages, TranslateString(text));
}

// Ends browsing by setting viewedSlot to -1 once the inventory closes, the stall is out of reach
// or its list is gone from stall.remote.
void KeepBrowsing(const TradeContext& context, const StallFrameInput& input, const StallCustomers& customers,
                  std::int32_t& viewedSlot)
{
    if (viewedSlot < 0) return;
    // The range test must come before the cast: slot 256 would wrap to 0 and find another player's
    // list.
    const bool arrived = viewedSlot < static_cast<std::int32_t>(kLanPlayerSlots) &&
                         context.trade.stall.remote.contains(static_cast<std::uint8_t>(viewedSlot));
    const bool near = customers.remoteStallNear && customers.remoteStallNear(viewedSlot);
    if (!input.inventoryOpen || !near || !arrived) viewedSlot = -1;
}

// The line the walking customer wants: the one it was called for while unchanged, else
// the first with the same item and price; -1 for none.
std::int32_t WantedLine(const MarketStall& stall)
{
    const StallCustomer& customer = stall.customer;
    const auto matches = [&](const StallEntry& entry) {
        return entry.stack.item == customer.item && entry.price == customer.price;
    };
    if (customer.entry >= 0 && static_cast<std::size_t>(customer.entry) < stall.entries.size() &&
        matches(stall.entries[static_cast<std::size_t>(customer.entry)])) {
        return customer.entry;
    }
    for (std::size_t i = 0; i < stall.entries.size(); ++i) {
        if (matches(stall.entries[i])) return static_cast<std::int32_t>(i);
    }
    return -1;
}

void FollowCustomer(TradeContext& context, const StallCustomers& customers)
{
    MarketStall& stall = context.trade.stall;
    StallCustomer& customer = stall.customer;
    if (customer.entity == 0) return;
    const std::int32_t line = WantedLine(stall);
    // Closing the stall, or repricing or removing the wanted goods, calls the visit off even if
    // the villager has just arrived.
    if (!stall.open || line < 0) {
        customer.entity = 0;
    } else if (customers.reachedErrand && customers.reachedErrand(customer.entity)) {
        customer.entity = 0;
        VillagerBuysFromStall(context, static_cast<std::uint32_t>(line));
    } else if (!customers.onErrand || !customers.onErrand(customer.entity)) {
        customer.entity = 0;
    }
}

void CallCustomers(TradeContext& context, const StallFrameInput& input, const StallCustomers& customers)
{
    MarketStall& stall = context.trade.stall;
    StallCustomer& customer = stall.customer;
    if (customer.entity != 0) return;
    if (!stall.open || stall.entries.empty()) {
        // An interrupted wait is not saved up: the interval starts from zero once the stall is
        // open with goods again.
        customer.callTimer = 0.0f;
        return;
    }
    const game::StallRules& rules = context.tables.stall;
    customer.callTimer += input.frameSeconds;
    if (customer.callTimer < rules.customerInterval) return;
    // Reset before anything is picked, so an attempt that finds no villager or no line also waits
    // a full interval. The timer then stands still while a customer walks.
    customer.callTimer = 0.0f;
    std::int32_t line = -1;
    if (customers.villagerNear && customers.villagerNear(input.position, rules.customerRadius) && customers.random) {
        line = game::PickStallPurchase(rules, stall.entries, context.tables.book, customers.random);
    }
    if (line < 0 || static_cast<std::size_t>(line) >= stall.entries.size()) return;
    // The meeting point lies in front of the stall: a yaw of 0 gives sin 0 and cos 1, so 1.9 along
    // z.
    const Vector3 point = input.position + Vector3{std::sin(stall.yaw), 0.0f, std::cos(stall.yaw)} * kStallPointAhead;
    std::int32_t entity = 0;
    if (!customers.mirrorsHost && customers.callCustomer) {
        entity = customers.callCustomer(point, rules.customerRadius + kCustomerCallExtra);
    }
    // With nobody to walk over, the picked line is sold on the spot.
    if (entity == 0) {
        VillagerBuysFromStall(context, static_cast<std::uint32_t>(line));
        return;
    }
    const StallEntry& entry = stall.entries[static_cast<std::size_t>(line)];
    // Item and price are remembered besides the index, so WantedLine can recognise the goods after
    // the entries shift.
    customer.entity = entity;
    customer.entry = line;
    customer.item = entry.stack.item;
    customer.price = entry.price;
}

bool MayStand(const StallFrameInput& input)
{
    return !input.dead && input.onGround && !input.riding && !input.swimming && !input.flying && !input.gliding;
}

void ToggleStall(TradeContext& context, const StallFrameInput& input)
{
    MarketStall& stall = context.trade.stall;
    const bool asked = stall.toggleRequest || input.merchantPressed;
    // Cleared even when opening is refused below, so a request is not tried again on later frames.
    stall.toggleRequest = false;
    if (!asked) return;
    if (stall.open) {
        stall.open = false;
        Say(context, "Cierras tu tienda");
    } else if (!MayStand(input)) {
        Say(context, "Para abrir la tienda, ponte de pie en el suelo");
    } else {
        stall.open = true;
        // The facing is fixed at opening; later camera turns do not move the customers' meeting
        // point.
        stall.yaw = input.cameraYaw;
        Say(context, "Tienda abierta (de momento, de adorno): muévete o pulsa " + input.merchantKeyName +
                         " para cerrarla");
    }
}

void PackUp(TradeContext& context)
{
    MarketStall& stall = context.trade.stall;
    if (stall.open || stall.entries.empty()) return;
    for (const StallEntry& entry : stall.entries) {
        const std::uint32_t left = context.player.inventory.AddStack(entry.stack, context.tables.items);
        if (left != 0 && context.player.dropStack) {
            game::ItemStack rest = entry.stack;
            rest.count = static_cast<std::uint16_t>(left);
            context.player.dropStack(rest);
        }
    }
    // Emptying the list also makes the check at the top stop the next frame from packing up again.
    stall.entries.clear();
    // An empty list makes the receivers remove this stall.
    if (context.network.sendStallList) context.network.sendStallList({});
    Say(context, "Recoges el puesto: lo que no se vendió vuelve a la mochila");
}

}  // namespace

void RunPlayerStall(TradeContext& context, const StallFrameInput& input, const StallCustomers& customers,
                    std::int32_t& viewedSlot)
{
    KeepBrowsing(context, input, customers, viewedSlot);
    FollowCustomer(context, customers);
    CallCustomers(context, input, customers);
    ToggleStall(context, input);
    MarketStall& stall = context.trade.stall;
    // MayStand does not look at moving or jumpHeld, so a stall opened while walking is closed here
    // in the same frame.
    if (stall.open && (input.moving || input.jumpHeld || input.dead || !input.onGround || input.riding ||
                       input.swimming)) {
        stall.open = false;
        Say(context, "Cierras tu tienda");
    }
    PackUp(context);
}
