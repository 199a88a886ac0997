/*
 * Connects the running session to the trade rules and to the panel that shows them. Panel flags
 * decide the trade mode, and WithTradeContext lends the session's tables, merchant, player and
 * network to one step at a time. RunSessionStall and RunSessionStallExchange advance the stall
 * each frame, while RefreshSessionTradePanel rebuilds the rows that ApplySessionTradeAction and
 * TradeRowStack later rely on. Those two read the state of the last refresh, so a refresh has to
 * come first. The mode last shown is kept in the session's trade record and tells when the tab and
 * scroll must start over.
 */
#include "session/frame/progression/session_goals.h"
#include "session/frame/trade/session_trade.h"

#include <cmath>

#include "content/recipe_book.h"
#include "platform/app_window.h"
#include "rules/coins.h"
#include "saves/key_bindings.h"
#include "session/frame/game_session.h"
#include "session/frame/input/held_item.h"
#include "session/frame/input/play_input.h"
#include "session/state/step/step_input.h"
#include "session/play/trade/merchant_trade.h"
#include "session/play/trade/player_stall.h"
#include "session/frame/trade/stall_customer_seams.h"
#include "session/play/trade/stall_exchange.h"
#include "session/view/trade/trade_panel_steps.h"
#include "session/frame/use/use_seams.h"
#include "session/state/world_objects/ground_drops.h"
#include "session/frame/world_objects/session_ground_objects.h"
#include "session/state/world_objects/shared_ground_objects.h"

namespace {

// Added to a remote player's position to get the point the view must aim at: a seller standing at
// y 64 is aimed at around y 64.9.
constexpr float kStallBrowseHeight = 0.9f;
constexpr float kStallBrowseReach = 4.5f;
// Nearer than this the offset has no usable direction, and dividing by its length could divide by
// zero.
constexpr float kStallBrowseNearest = 0.01f;
// The least cosine between the view and the seller, which allows about 37 degrees to either side.
constexpr float kStallBrowseFacing = 0.8f;

// The values are given by position, so their order must match the fields of TradePanelFlags.
TradePanelFlags FlagsOf(const GameSession& session, const SessionTrade& trade)
{
    const UsePanels& panels = session.use.panels;
    return {panels.shopOpen, panels.browsedStall, trade.stall.open, panels.inventoryOpen, panels.containerOpen,
            panels.boardOpen};
}

// Measures the level at the middle of the counter's block, not at its corner: a counter at (10,
// 64, -3) is looked up at (10.5, 64, -2.5). Without a world the level is 1.
std::int32_t MerchantZoneLevel(const GameSession& session)
{
    if (!session.world.world) return 1;
    const Vector3i& counter = session.use.panels.shopCounter;
    const Vector3 centre{static_cast<float>(counter.x) + 0.5f, static_cast<float>(counter.y),
                         static_cast<float>(counter.z) + 0.5f};
    return session.world.world->ZoneLevelAtPosition(centre, false);
}

// The share call works on the newest drop, so it must directly follow the drop that it is to
// announce.
void DropAtFeet(GameSession& session, const game::ItemStack& stack)
{
    SessionGroundObjects& objects = session.world.groundObjects;
    DropItemStack(objects.drops, session.player.playerBody.position, stack);
    ShareNewestDrop(objects.shared, SharedLinkOf(session.lanSession, session.server), objects.drops);
}

// The callbacks keep a reference to the LAN session and the sculpt texts are passed as a pointer,
// so the result may not outlive the session.
TradeNetwork NetworkOf(GameSession& session)
{
    LanSession& lan = session.lanSession;
    TradeNetwork network;
    // Both tests are needed: a client that is still joining has the role but no connection to
    // trade over.
    network.connectedClient = lan.Role() == kLanRoleClient && lan.ClientState() == kLanClientConnected;
    network.slotPresent = [&lan](std::uint8_t slot) {
        // The bound is checked before the table is read, so a slot number past the last player
        // simply counts as absent.
        return slot < kLanPlayerSlots && lan.RemotePlayers()[slot].active;
    };
    network.sendPurchase = [&lan](const StallMessage& message) {
        LanSendStallPurchase(lan, EncodeStallMessage(message));
    };
    network.sendStallList = [&lan](const std::vector<StallListLine>& lines) { LanSendStallList(lan, lines); };
    network.sculpts = &session.world.groundObjects.shared.sculptTexts;
    return network;
}

// A body exactly at its swim depth already counts as swimming.
bool Swimming(const PhysicsBody& body) { return body.waterFraction >= body.swimDepth; }

// The stall code asks about villagers and sellers through these callbacks, which read the session
// live when called. They hold it by reference and are built anew for each frame's stall step.
StallCustomers CustomersOf(GameSession& session)
{
    StallCustomers customers;
    customers.villagerNear = [&session](const Vector3& centre, float radius) {
        const game::CreatureWorld* creatures = session.world.creatureWorld.get();
        if (creatures == nullptr) return false;
        std::vector<std::int32_t> ids;
        creatures->CollectEntitiesInRadius(centre, radius, ids);
        // One villager is enough, so the search ends at the first match; without a creature world
        // the answer is no.
        for (const std::int32_t id : ids) {
            if (IsVillagerSpecies(session, creatures->GetSpeciesIndex(id))) return true;
        }
        return false;
    };
    customers.callCustomer = [&session](const Vector3& point, float radius) {
        return CallStallCustomer(session, point, radius);
    };
    customers.onErrand = [&session](std::int32_t entity) { return IsOnErrand(session, entity); };
    customers.reachedErrand = [&session](std::int32_t entity) { return HasReachedErrand(session, entity); };
    // Follows the role alone, so it is true for a client even before its connection stands, unlike
    // connectedClient above.
    customers.mirrorsHost = session.lanSession.Role() == kLanRoleClient;
    customers.random = [&session] { return DrawSessionRandom(session.farming.sessionRandom); };
    // A seller in a used slot within reach whose stall list has arrived.
    customers.remoteStallNear = [&session](std::int32_t slot) {
        if (slot < 0 || static_cast<std::size_t>(slot) >= kLanPlayerSlots) return false;
        const RemotePlayerSlot& remote = session.lanSession.RemotePlayers()[static_cast<std::size_t>(slot)];
        // Lengths are compared squared, which spares a root; a seller exactly at the reach still
        // counts, and height weighs as much as ground distance.
        const Vector3 offset = remote.position - session.player.playerBody.position;
        return remote.active && offset.x * offset.x + offset.y * offset.y + offset.z * offset.z <=
                                    kBrowseReach * kBrowseReach;
    };
    return customers;
}

}  // namespace

// Walks the slots in ascending order and takes the first seller that passes, not the nearest one.
// With two sellers in view, the lower slot wins.
bool BrowseNearbyStall(GameSession& session)
{
    if (session.lanSession.Role() == kLanRoleNone) return false;
    const HandAim aim = AimOf(session);
    const auto& players = session.lanSession.RemotePlayers();
    for (std::size_t slot = 0; slot < players.size(); ++slot) {
        // A seller whose stall list has arrived; the table keeps no stall flag of its own.
        if (!players[slot].active || !session.trade.stall.remote.contains(static_cast<std::uint8_t>(slot))) continue;
        const Vector3 offset = players[slot].position + Vector3{0.0f, kStallBrowseHeight, 0.0f} - aim.eye;
        const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
        if (distance > kStallBrowseReach || distance < kStallBrowseNearest) continue;
        // The dot product over the distance is the cosine of the angle, given a view direction of
        // unit length. Looking along (0, 0, 1), an offset of (1, 0, 2) gives 2 / 2.24 = 0.89 and
        // passes, while (2, 0, 2) gives 0.71 and is skipped.
        const float facing =
            (aim.direction.x * offset.x + aim.direction.y * offset.y + aim.direction.z * offset.z) / distance;
        if (facing < kStallBrowseFacing) continue;
        UsePanels& panels = session.use.panels;
        // The trade mode is derived from these flags together, so the competing panels are closed
        // in the same step and the inventory, which the trade panel sits beside, is opened.
        panels.browsedStall = static_cast<std::int32_t>(slot);
        panels.containerOpen = false;
        panels.boardOpen = false;
        panels.shopOpen = false;
        panels.inventoryOpen = true;
        // Going from one seller to another leaves the mode unchanged, so only this flag makes the
        // next refresh return to the first tab and row.
        panels.shopListReset = true;
        return true;
    }
    return false;
}

TradeMode SessionTradeMode(const GameSession& session)
{
    return GetTradePanelMode(FlagsOf(session, session.trade));
}

// Everything in the context refers to the session or to locals of this function, so `step` must
// use it before returning and keep nothing of it. When the item registry is missing, `step` is not
// called, and callers cannot rely on it having run.
void WithTradeContext(GameSession& session, const std::function<void(TradeContext&)>& step)
{
    if (session.items == nullptr) return;
    // Stands in when the app has no recipe book; being static, it stays valid for the reference
    // handed out below.
    static const game::RecipeBook kNoRecipes;
    const game::SessionEconomyRules& economy = session.rules.files.economy;
    const game::ItemRegistry& items = *session.items;
    TradeTables tables{items,
                       economy.prices,
                       session.rules.priceBook,
                       RarityRulesInForce(session.rules, session.items),
                       economy.stall,
                       economy.merchants,
                       session.app.recipes != nullptr ? *session.app.recipes : kNoRecipes};
    MerchantSite merchant{session.use.panels.shopCounter, session.use.panels.shopKind, MerchantZoneLevel(session),
                          session.world.clock.Day()};
    const game::PriceRules& prices = economy.prices;
    TradePlayer player{session.character.hero.inventory, session.panels.hudMessages,
                       [&session](std::string_view event, std::string_view target, std::uint64_t) {
                           CountSessionGoal(session, event, target);
                       },
                       [&session](const game::ItemStack& stack) { DropAtFeet(session, stack); },
                       [&session, &prices, &items](std::uint64_t copper) {
                           // The sum in copper is split into coin stacks by the price rules, and
                           // each stack falls as a drop of its own.
                           for (const game::ItemStack& coins : game::MakeCoinStacks(copper, prices, items)) {
                               DropAtFeet(session, coins);
                           }
                       }};
    TradeContext context{tables, merchant, player, NetworkOf(session), session.trade,
                         session.use.panels.browsedStall};
    step(context);
}

// Collects the player's movement and state into one input and runs the stall on it. The trade mode
// is looked at again afterwards, because the step may have opened or closed the stall or changed
// the browsed one.
void RunSessionStall(GameSession& session)
{
    MarketStall& stall = session.trade.stall;
    // The starting markup is copied from the rules once; the flag keeps later frames from
    // overwriting a markup changed since.
    if (!stall.markupFromRules) {
        stall.markup = session.rules.files.economy.stall.markupStart;
        stall.markupFromRules = true;
    }
    StallFrameInput input;
    input.frameSeconds = static_cast<float>(session.timing.frameDt);
    const PhysicsBody& body = session.player.playerBody;
    // Without a window or settings the movement and key fields keep their defaults, but the body's
    // state below is still filled in.
    if (session.window != nullptr && session.settings != nullptr) {
        const StepInput moves = ReadStepInput(*session.window, *session.settings);
        input.moving = moves.forward != 0.0f || moves.sideways != 0.0f;
        input.jumpHeld = moves.jumpHeld;
        const std::uint8_t key = BoundKey(session.settings, "merchant");
        // The panel test stands first on purpose: while a panel is open the press is not taken
        // from the window here.
        input.merchantPressed = !IsPanelOpen(session) && session.window->TakeKeyPress(key);
        input.merchantKeyName = KeyDisplayName(key);
    }
    input.dead = session.player.playerDead;
    input.onGround = body.onGround != 0;
    // A ridden pet counts the same as a vehicle.
    input.riding = IsRidingVehicle(session) || !RiddenPetName(session).empty();
    input.swimming = Swimming(body);
    input.flying = body.flying != 0;
    input.gliding = body.gliding != 0;
    input.inventoryOpen = session.use.panels.inventoryOpen;
    input.cameraYaw = session.player.camera.yaw;
    input.position = body.position;

    const StallCustomers customers = CustomersOf(session);
    WithTradeContext(session, [&](TradeContext& context) {
        RunPlayerStall(context, input, customers, session.use.panels.browsedStall);
    });
    // A trade shown again after the panel was away starts on its first tab.
    if (SessionTradeMode(session) == TradeMode::kNone) session.trade.shownMode = TradeMode::kNone;
}

// The steps share one context and depend on it: with no item registry, the wait for sellers does
// not advance and no stall list is sent.
void RunSessionStallExchange(GameSession& session)
{
    const float frameSeconds = static_cast<float>(session.timing.frameDt);
    WithTradeContext(session, [&](TradeContext& context) {
        // The network session keeps no received stall purchases yet: nothing to handle.
        HandleStallMessages(context, {});
        WaitForStallSellers(context, frameSeconds);
        SendStallListWhenDue(context, frameSeconds);
    });
}

TradeMode RefreshSessionTradePanel(GameSession& session)
{
    SessionTrade& trade = session.trade;
    const TradeMode mode = SessionTradeMode(session);
    UsePanels& panels = session.use.panels;
    // Either cause is enough: another kind of trade, or a reset asked for within the same kind.
    // The flag is cleared here, so one request resets the tab, scroll and status once.
    if (mode != trade.shownMode || panels.shopListReset) {
        trade.panel.tab = 0;
        trade.panel.firstRow = 0;
        trade.status.clear();
        panels.shopListReset = false;
        trade.shownMode = mode;
    }
    // Runs on every refresh, not only after a change of mode, so the rows keep up with stock and
    // inventory.
    if (mode != TradeMode::kNone) {
        WithTradeContext(session, [&](TradeContext& context) { ConfigureTradePanel(context, mode); });
    }
    return mode;
}

void ApplySessionTradeAction(GameSession& session, TradeMode mode, const TradeAction& action)
{
    if (mode == TradeMode::kNone) return;
    WithTradeContext(session, [&](TradeContext& context) { ApplyTradeAction(context, mode, action); });
}

// Row numbers on the panel are not indices into the goods; trade.sources translates them. On a
// merchant's first tab, row 2 with sources[2] = 5 shows stock entry 5. Each index is checked
// against its own table, since the goods may have shrunk after the rows were built.
std::optional<game::ItemStack> TradeRowStack(const GameSession& session, std::uint32_t row)
{
    const SessionTrade& trade = session.trade;
    if (row >= trade.sources.size()) return std::nullopt;
    const std::uint32_t source = trade.sources[row];
    // Any tab but the first lists the player's own slots, except at another player's stall, where
    // the rows come from the seller's list on every tab.
    const bool fromInventory = trade.panel.tab != 0 && trade.shownMode != TradeMode::kOtherStall;
    if (fromInventory) {
        if (source >= game::kInventorySlots) return std::nullopt;
        return session.character.hero.inventory.slots[source];
    }
    const std::vector<StallEntry>* entries = nullptr;
    if (trade.shownMode == TradeMode::kMerchant) {
        const auto found = trade.stocks.entries.find(MerchantStockKey(session.use.panels.shopCounter));
        if (found == trade.stocks.entries.end() || source >= found->second.stock.size()) return std::nullopt;
        game::ItemStack stack = found->second.stock[source].stack;
        // The copy takes the merchant's remaining stock as its count: a stack stored with count 1
        // and a stock of 12 is returned as 12.
        stack.count = found->second.stock[source].stock;
        return stack;
    }
    if (trade.shownMode == TradeMode::kOwnStall) {
        // Both stall modes only select a list here, so the bounds check and the copy at the end
        // serve them alike.
        entries = &trade.stall.entries;
    } else if (trade.shownMode == TradeMode::kOtherStall && session.use.panels.browsedStall >= 0) {
        // The test for a negative index must come before this cast, which would turn -1 into 255.
        const auto found = trade.stall.remote.find(static_cast<std::uint8_t>(session.use.panels.browsedStall));
        if (found != trade.stall.remote.end()) entries = &found->second;
    }
    // Also catches the modes that selected no list and a seller whose list is gone.
    if (entries == nullptr || source >= entries->size()) return std::nullopt;
    return (*entries)[source].stack;
}
