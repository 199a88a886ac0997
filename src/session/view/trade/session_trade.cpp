/*
 * Connects the trade rules to the running session. WithTradeContext gathers tables, merchant,
 * player and network callbacks into a context that lives for a single step, and the stall,
 * exchange, refresh and action functions do their work through it. The panel flags determine the
 * trade mode, while SessionTrade keeps the mode last shown, the tab and the row sources between
 * calls. RefreshSessionTradePanel has to run before an action or a row lookup, because both depend
 * on the rows it built.
 */
#include "session/view/trade/session_trade.h"

#include <algorithm>
#include <cmath>

#include "content/recipe_book.h"
#include "core/random.h"
#include "net/lan_session.h"
#include "net/wire_bytes.h"
#include "rules/coins.h"
#include "session/play/progression/session_goals.h"
#include "session/play/trade/villager_customers.h"
#include "session/play/trade/merchant_trade.h"
#include "session/play/trade/stall_exchange.h"
#include "session/state/app_context.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "session/state/rules/session_rule_state.h"
#include "session/state/use/session_use.h"
#include "session/state/world_objects/ground_drops.h"
#include "session/view/trade/trade_panel_steps.h"
#include "world/world.h"

namespace {

constexpr float kStallBrowseHeight = 0.9f;
constexpr float kStallBrowseReach = 4.5f;
constexpr float kStallBrowseNearest = 0.01f;
// A cosine, so the seller may stand up to about 37 degrees off the view direction.
constexpr float kStallBrowseFacing = 0.8f;

TradePanelFlags FlagsOf(const UsePanels& panels, const SessionTrade& trade)
{
    // The values are matched by position, so their order must follow the fields of
    // TradePanelFlags.
    return {panels.shopOpen, panels.browsedStall, trade.stall.open, panels.inventoryOpen, panels.containerOpen,
            panels.boardOpen};
}

// Takes the level at the shop counter, centred on its block in x and z, and not at the player's
// feet. Without a world the level is 1.
std::int32_t MerchantZoneLevel(const TradeWorld& trading)
{
    if (!trading.world.world) return 1;
    const Vector3i& counter = trading.panels.shopCounter;
    const Vector3 centre{static_cast<float>(counter.x) + 0.5f, static_cast<float>(counter.y),
                         static_cast<float>(counter.z) + 0.5f};
    return trading.world.world->ZoneLevelAtPosition(centre, false);
}

// The stack must be dropped before it is shared, because the share looks for the newest entry in
// the drop list.
void DropAtFeet(const TradeWorld& trading, const game::ItemStack& stack)
{
    SessionGroundObjects& objects = trading.world.groundObjects;
    DropItemStack(objects.drops, trading.feet, stack);
    ShareNewestDrop(objects.shared, trading.link, objects.drops);
}

// The callbacks hold a reference to the LAN session and sculpts points into the session's world,
// so the result must not outlive either. A client counts as connected only when both its role and
// its state say so.
TradeNetwork NetworkOf(const TradeWorld& trading)
{
    LanSession& lan = trading.lan;
    TradeNetwork network;
    network.connectedClient = lan.Role() == LanRole::kClient && lan.ClientState() == LanClientState::kConnected;
    network.slotPresent = [&lan](std::uint8_t slot) {
        // The bound is tested first, so an out-of-range slot from a message never indexes the
        // player list.
        return slot < kLanPlayerSlots && lan.PlayerList()[slot].used;
    };
    network.sendPurchase = [&lan](const StallMessage& message) {
        LanSendStallPurchase(lan, EncodeStallMessage(message));
    };
    network.sendStallList = [&lan](const std::vector<StallListLine>& lines) { LanSendStallList(lan, lines); };
    network.sculpts = &trading.world.groundObjects.shared.sculptTexts;
    return network;
}

// A received list's lines: the unit's 16 packed bytes and its price in copper.
std::vector<StallListLine> StallLines(const StallListing& listing)
{
    // The price's four bytes follow the unit's sixteen and fill the 20-byte entry exactly.
    constexpr std::size_t kPriceAt = 16;
    std::vector<StallListLine> lines;
    lines.reserve(listing.entries.size());
    for (const LanBytes<20>& entry : listing.entries) {
        StallListLine line;
        std::copy_n(entry.begin(), line.unit.size(), line.unit.begin());
        line.price = GetU32(entry, kPriceAt);
        lines.push_back(line);
    }
    return lines;
}

// Builds the questions and calls the stall rules use to reach creatures and other players. Most of
// the lambdas capture the TradeWorld by reference, so the result is usable only while that record
// lives; RunSessionStall uses it within its own call.
StallCustomers CustomersOf(const TradeWorld& trading)
{
    StallCustomers customers;
    customers.villagerNear = [&trading](const Vector3& centre, float radius) {
        const game::HitTargets* creatures = trading.world.creatureWorld.get();
        // No creature world means no villager near, so the query is skipped.
        if (creatures == nullptr) return false;
        std::vector<std::int32_t> ids;
        creatures->CollectEntitiesInRadius(centre, radius, ids);
        for (const std::int32_t id : ids) {
            if (IsVillagerSpecies(trading.world, creatures->GetSpeciesIndex(id))) return true;
        }
        return false;
    };
    customers.callCustomer = [&trading](const Vector3& point, float radius) {
        return CallStallCustomer(trading.world, point, radius);
    };
    customers.onErrand = [&trading](std::int32_t entity) { return IsOnErrand(trading.world, entity); };
    customers.reachedErrand = [&trading](std::int32_t entity) { return HasReachedErrand(trading.world, entity); };
    customers.mirrorsHost = trading.lan.Role() == LanRole::kClient;
    // Captures the session's draw state by reference, so each draw advances the shared sequence
    // and not a copy.
    customers.random = [&random = trading.random] { return DrawSessionRandom(random); };
    // A seller in a used slot within reach whose stall list has arrived.
    customers.remoteStallNear = [&trading](std::int32_t slot) {
        if (slot < 0 || static_cast<std::size_t>(slot) >= kLanPlayerSlots) return false;
        const LanPlayerListEntry& remote = trading.lan.PlayerList()[static_cast<std::size_t>(slot)];
        const Vector3 offset = remote.position - trading.feet;
        // Squared lengths are compared, which spares the root. The distance runs from the feet and
        // is held to kBrowseReach, whereas opening a stall measures from the eye with
        // kStallBrowseReach.
        return remote.used && offset.x * offset.x + offset.y * offset.y + offset.z * offset.z <=
                                    kBrowseReach * kBrowseReach;
    };
    return customers;
}

}  // namespace

bool BrowseNearbyStall(const TradeWorld& trading, const Vector3& eye, const Vector3& direction)
{
    if (trading.lan.Role() == LanRole::kNone) return false;
    const auto& players = trading.lan.PlayerList();
    // Slots are tried in ascending order and the first that passes wins, even if a later seller is
    // nearer or more directly ahead.
    for (std::size_t slot = 0; slot < players.size(); ++slot) {
        // A seller whose stall list has arrived; the table keeps no stall flag of its own.
        if (!players[slot].used || !trading.trade.stall.remote.contains(static_cast<std::uint8_t>(slot))) continue;
        const Vector3 offset = players[slot].position + Vector3{0.0f, kStallBrowseHeight, 0.0f} - eye;
        const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
        // The lower limit keeps the division below away from a zero distance.
        if (distance > kStallBrowseReach || distance < kStallBrowseNearest) continue;
        // With a unit direction this is the cosine of the angle to the seller. Three blocks ahead
        // and one aside gives 3 / 3.16 = 0.95 and passes; three ahead and three aside gives 0.71
        // and fails.
        const float facing =
            (direction.x * offset.x + direction.y * offset.y + direction.z * offset.z) / distance;
        if (facing < kStallBrowseFacing) continue;
        UsePanels& panels = trading.panels;
        panels.browsedStall = static_cast<std::int32_t>(slot);
        panels.containerOpen = false;
        panels.boardOpen = false;
        // The shop has to close, since an open merchant takes precedence over a browsed stall when
        // the mode is chosen.
        panels.shopOpen = false;
        panels.inventoryOpen = true;
        // Forces the panel back to its first tab and row even when another player's stall was
        // already shown, a case in which the mode itself does not change.
        panels.shopListReset = true;
        return true;
    }
    return false;
}

TradeMode SessionTradeMode(const UsePanels& panels, const SessionTrade& trade)
{
    return GetTradePanelMode(FlagsOf(panels, trade));
}

// The context and all it refers to are locals or session records, so `step` must finish its work
// before returning and keep no reference to the context. Without an item registry `step` is not
// called, and callers get no sign of it.
void WithTradeContext(const TradeWorld& trading, const std::function<void(TradeContext&)>& step)
{
    if (trading.items == nullptr) return;
    // Static, so the reference placed in the tables stays valid when the app has no recipes
    // loaded.
    static const game::RecipeBook kNoRecipes;
    const game::SessionEconomyRules& economy = trading.rules.files.economy;
    const game::ItemRegistry& items = *trading.items;
    TradeTables tables{items,
                       economy.prices,
                       trading.rules.priceBook,
                       RarityRulesInForce(trading.rules, trading.items),
                       economy.stall,
                       economy.merchants,
                       trading.app.recipes != nullptr ? *trading.app.recipes : kNoRecipes};
    MerchantSite merchant{trading.panels.shopCounter, trading.panels.shopKind, MerchantZoneLevel(trading),
                          trading.world.clock.Day()};
    const game::PriceRules& prices = economy.prices;
    TradePlayer player{trading.character.hero.inventory, trading.messages,
                       [&character = trading.character](std::string_view event, std::string_view target,
                                                        std::uint64_t) { CountSessionGoal(character, event, target); },
                       [&trading](const game::ItemStack& stack) { DropAtFeet(trading, stack); },
                       [&trading, &prices, &items](std::uint64_t copper) {
                           // An amount in copper is split into coin stacks by the price rules, and
                           // each stack is dropped and shared on its own.
                           for (const game::ItemStack& coins : game::MakeCoinStacks(copper, prices, items)) {
                               DropAtFeet(trading, coins);
                           }
                       }};
    TradeContext context{
        tables, merchant, player, NetworkOf(trading), trading.trade, trading.panels.browsedStall, trading.sounds};
    step(context);
}

void RunSessionStall(const TradeWorld& trading, const StallFrameInput& input)
{
    MarketStall& stall = trading.trade.stall;
    // The starting markup is taken once; the flag keeps later calls from overwriting a markup that
    // has since changed.
    if (!stall.markupFromRules) {
        stall.markup = trading.rules.files.economy.stall.markupStart;
        stall.markupFromRules = true;
    }
    const StallCustomers customers = CustomersOf(trading);
    WithTradeContext(trading, [&](TradeContext& context) {
        RunPlayerStall(context, input, customers, trading.panels.browsedStall);
    });
    // A trade shown again after the panel was away starts on its first tab.
    if (SessionTradeMode(trading.panels, trading.trade) == TradeMode::kNone)
        trading.trade.shownMode = TradeMode::kNone;
}

void RunSessionStallExchange(const TradeWorld& trading, float frameSeconds, std::span<const StallListing> listings,
                             std::span<const LanBytes<kStallPurchaseBytes>> purchases)
{
    WithTradeContext(trading, [&](TradeContext& context) {
        // Lists are applied before the purchase messages, so those are handled against the newest
        // stock received.
        for (const StallListing& listing : listings) ApplyStallList(context, listing.ownerSlot, StallLines(listing));
        std::vector<StallMessage> messages;
        for (const LanBytes<kStallPurchaseBytes>& record : purchases) {
            // A record that does not decode is dropped, and the rest keep their order of arrival.
            if (const std::optional<StallMessage> message = DecodeStallMessage(record)) messages.push_back(*message);
        }
        HandleStallMessages(context, messages);
        // The wait advances after this frame's messages are handled, and the own list goes last so
        // that it can carry what they changed.
        WaitForStallSellers(context, frameSeconds);
        SendStallListWhenDue(context, frameSeconds);
    });
}

TradeMode RefreshSessionTradePanel(const TradeWorld& trading)
{
    SessionTrade& trade = trading.trade;
    UsePanels& panels = trading.panels;
    const TradeMode mode = SessionTradeMode(panels, trade);
    // Going from a merchant's second tab at row 8 to another player's stall lands on tab 0, row 0
    // with the status cleared. The reset request is consumed here, so it acts once.
    if (mode != trade.shownMode || panels.shopListReset) {
        trade.panel.tab = 0;
        trade.panel.firstRow = 0;
        trade.status.clear();
        panels.shopListReset = false;
        trade.shownMode = mode;
    }
    if (mode != TradeMode::kNone) {
        // Runs on every call with a trade open, not only on a change of mode, so the rows follow
        // the current stock and inventory.
        WithTradeContext(trading, [&](TradeContext& context) { ConfigureTradePanel(context, mode); });
    }
    return mode;
}

void ApplySessionTradeAction(const TradeWorld& trading, TradeMode mode, const TradeAction& action)
{
    if (mode == TradeMode::kNone) return;
    WithTradeContext(trading, [&](TradeContext& context) { ApplyTradeAction(context, mode, action); });
}

// A row number is only a position on screen; sources turns it into an index, and the tab and shown
// mode tell which table that index belongs to. With sources {0, 3, 7}, row 1 means entry 3 of the
// merchant's stock, the own stall, the browsed stall or the inventory.
std::optional<game::ItemStack> TradeRowStack(const SessionTrade& trade, const UsePanels& panels,
                                             const game::Inventory& inventory, std::uint32_t row)
{
    if (row >= trade.sources.size()) return std::nullopt;
    const std::uint32_t source = trade.sources[row];
    // Another player's stall has no inventory side, so its rows come from the stall whatever the
    // tab says.
    const bool fromInventory = trade.panel.tab != 0 && trade.shownMode != TradeMode::kOtherStall;
    if (fromInventory) {
        if (source >= game::kInventorySlots) return std::nullopt;
        return inventory.slots[source];
    }
    const std::vector<StallEntry>* entries = nullptr;
    if (trade.shownMode == TradeMode::kMerchant) {
        const auto found = trade.stocks.entries.find(MerchantStockKey(panels.shopCounter));
        // The index dates from the last refresh, so it is checked again against the stock as it is
        // now.
        if (found == trade.stocks.entries.end() || source >= found->second.stock.size()) return std::nullopt;
        game::ItemStack stack = found->second.stock[source].stack;
        // The merchant's remaining stock replaces the stack's own count: a stored stack of 1 with
        // 12 in stock is returned as 12. The change is made on a copy, leaving the stock
        // untouched.
        stack.count = found->second.stock[source].stock;
        return stack;
    }
    if (trade.shownMode == TradeMode::kOwnStall) {
        entries = &trade.stall.entries;
    } else if (trade.shownMode == TradeMode::kOtherStall && panels.browsedStall >= 0) {
        const auto found = trade.stall.remote.find(static_cast<std::uint8_t>(panels.browsedStall));
        // With no list held for the browsed slot, entries stays null and the lookup ends in none.
        if (found != trade.stall.remote.end()) entries = &found->second;
    }
    if (entries == nullptr || source >= entries->size()) return std::nullopt;
    return (*entries)[source].stack;
}
