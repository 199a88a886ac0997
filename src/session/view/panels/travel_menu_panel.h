// How the travel menu of a menhir is drawn: its destinations with height, distance and
// cost, the experience bar with what the chosen trip takes, the rest line and the keys.
// The drawing records the visible rows' rectangles for the mouse.
#pragma once

#include <cstdint>
#include <string>

#include "content/travel_values.h"
#include "rules/xp_rules.h"
#include "session/state/world_objects/menhir_list.h"
#include "session/state/world_objects/menhir_travel_state.h"

struct UiBatch;

struct TravelMenuBox {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float rowHeight = 0.0f;
    std::int32_t visibleRows = 0;
};

// The panel's box on a screen of width × height for the open menu's rows.
TravelMenuBox TravelMenuBoxOf(const TravelMenu& menu, float screenWidth, float screenHeight, float lineHeight);
// The text right of a destination row: "Y 12 · 250 m · −1 500 XP".
std::string TravelRowCostText(const TravelDestination& row);

// What the panel reads besides the menu.
struct TravelMenuView {
    const MenhirList& list;
    const std::string& hero;
    std::int32_t level = 1;
    std::uint64_t xp = 0;
    const game::XpRules& xpRules;
    std::int64_t restSeconds = 0;  // left of the rest after the last travel
};

void DrawTravelMenu(UiBatch& batch, float screenWidth, float screenHeight, TravelMenu& menu,
                    const TravelMenuView& view);
