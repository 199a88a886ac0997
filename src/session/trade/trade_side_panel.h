#pragma once

#include <cstdint>
#include <optional>

#include "content/item_stack.h"

struct GameSession;
struct UiBatch;

// The trade panel beside the open inventory, as the inventory panel places, draws and
// clicks it every frame. Positions are interface pixels.

inline constexpr float kSidePanelGap = 12.0f;
inline constexpr float kSidePanelHeight = 460.0f;
inline constexpr float kSidePanelMaxWidth = 560.0f;
inline constexpr float kSidePanelMinWidth = 420.0f;
inline constexpr float kSidePanelScreenMargin = 36.0f;
inline constexpr float kSidePanelTopMargin = 12.0f;
inline constexpr float kTradeClickVolume = 0.6f;

struct SidePanelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// To the right of the inventory panel, 460 high and at most 560 wide, centred on the
// inventory's height but never above 12; false when it would be narrower than 420.
bool PlaceSidePanel(float interfaceWidth, const SidePanelRect& inventory, SidePanelRect& panel);

// Places the trade panel for this frame; false (neither drawn nor clickable) when no
// trade is shown or the panel does not fit.
bool PlaceSessionTradePanel(GameSession& session, float interfaceWidth, const SidePanelRect& inventory);

// Refreshes the rows and draws the panel where it was placed; false when not placed.
bool DrawSessionTradePanel(GameSession& session, UiBatch& batch, float mouseX, float mouseY);

// A left click inside the placed panel: refreshed, asked for its action, carried out.
// True when the click fell inside (it is used up).
bool ClickSessionTradePanel(GameSession& session, float mouseX, float mouseY, bool shiftHeld);

// The wheel over the placed panel; true when it was over it.
bool ScrollSessionTradePanel(GameSession& session, float mouseX, float mouseY, float wheel);

// The stack of the row under the mouse, for its tooltip; none outside the rows.
std::optional<game::ItemStack> TradeOfferUnderMouse(const GameSession& session, float mouseX, float mouseY);
