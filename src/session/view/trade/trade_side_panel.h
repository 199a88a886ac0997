// The trade panel beside the open inventory, as the inventory panel places, draws and
// clicks it every frame. Positions are interface pixels. Touches the trade records and the
// use panels' flags through the trade room.
#pragma once

#include <cstdint>
#include <optional>

#include "content/item_stack.h"
#include "session/view/trade/session_trade.h"
#include "session/view/hud/side_panels.h"

struct UiBatch;

inline constexpr float kTradePanelHeight = 460.0f;
inline constexpr float kTradeClickVolume = 0.6f;

// The HUD's side-panel rule, 460 high: to the right of the inventory panel, at most 560
// wide, centred on the inventory's height but never above 12; false when it would be
// narrower than 420.
bool PlaceSidePanel(float interfaceWidth, const PanelRect& inventory, PanelRect& panel);

// Places the trade panel for this frame; false (neither drawn nor clickable) when no
// trade is shown or the panel does not fit.
bool PlaceSessionTradePanel(const TradeWorld& trading, float interfaceWidth, const PanelRect& inventory);

// Refreshes the rows and draws the panel where it was placed; false when not placed.
bool DrawSessionTradePanel(const TradeWorld& trading, UiBatch& batch, float mouseX, float mouseY);

// A left click inside the placed panel: refreshed, asked for its action, carried out.
// True when the click fell inside (it is used up).
bool ClickSessionTradePanel(const TradeWorld& trading, float mouseX, float mouseY, bool shiftHeld);

// The wheel over the placed panel; true when it was over it.
bool ScrollSessionTradePanel(const TradeWorld& trading, float mouseX, float mouseY, float wheel);

// The stack of the row under the mouse, for its tooltip; none outside the rows.
std::optional<game::ItemStack> TradeOfferUnderMouse(const SessionTrade& trade, const UsePanels& panels,
                                                    const game::Inventory& inventory, float mouseX, float mouseY);
