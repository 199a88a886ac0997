// The trade room inside the running session: its context built from the records it
// reads and changes, the stall's frame steps, and the panel's refresh and action.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "core/vector_math.h"
#include "net/lan_queues.h"
#include "net/stall_sends.h"
#include "session/play/trade/player_stall.h"
#include "session/play/trade/trade_context.h"
#include "session/state/world_objects/shared_ground_objects.h"

namespace audio {
struct SoundRequests;
}  // namespace audio
class LanSession;
struct AppContext;
struct HudMessageList;
struct SessionCharacter;
struct SessionRuleState;
struct SessionWorld;
struct UsePanels;
namespace game {
struct Inventory;
struct ItemRegistry;
}  // namespace game

// What trading reads and changes in the session; the frame builds it.
struct TradeWorld {
    const AppContext& app;  // the recipes, the item icons and the in-game panels' calls
    const game::ItemRegistry* items = nullptr;  // null: no trade
    const SessionRuleState& rules;
    SessionTrade& trade;
    UsePanels& panels;            // the shop, the browsed stall and the inventory's flags
    SessionWorld& world;          // the zone levels, the day, the ground drops and the creatures
    SessionCharacter& character;  // the inventory and the goals
    HudMessageList& messages;
    LanSession& lan;
    SharedObjectLink link;       // how dropped stacks reach the peers
    Vector3 feet;                // where the player stands
    std::uint32_t& random;       // the session's draw state for the customers
    audio::SoundRequests* sounds = nullptr;  // the trades' pick-up sound; none: silent
};

// The kind of trade the session's flags show now.
TradeMode SessionTradeMode(const UsePanels& panels, const SessionTrade& trade);

// Runs `step` with the trade context of this frame; nothing without an item registry.
void WithTradeContext(const TradeWorld& world, const std::function<void(TradeContext&)>& step);

// The use key's link to another player's open stall: the first seller whose chest point
// lies within reach and ahead of the view (from `eye` along the unit `direction`) opens in
// the inventory's trade panel. True when it took the press; never without a network role.
bool BrowseNearbyStall(const TradeWorld& world, const Vector3& eye, const Vector3& direction);

// The gameplay section: the browsed stall, customers, opening, closing and packing up.
void RunSessionStall(const TradeWorld& world, const StallFrameInput& input);

// The network section: the other players' stall lists and the purchase messages received
// this frame, then the wait for sellers and the own stall's list.
void RunSessionStallExchange(const TradeWorld& world, float frameSeconds, std::span<const StallListing> listings,
                             std::span<const LanBytes<kStallPurchaseBytes>> purchases);

// The refresh before a draw or a click: a new kind of trade starts on its first tab.
// Returns the mode refreshed for (kNone: no trade panel).
TradeMode RefreshSessionTradePanel(const TradeWorld& world);

// Carries out one action on the rows the refresh for `mode` built.
void ApplySessionTradeAction(const TradeWorld& world, TradeMode mode, const TradeAction& action);

// The stack a row of the last refresh shows (count as offered or held); none out of range.
std::optional<game::ItemStack> TradeRowStack(const SessionTrade& trade, const UsePanels& panels,
                                             const game::Inventory& inventory, std::uint32_t row);
