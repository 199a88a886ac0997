// The crafting window: station tabs and a search box on top, the recipe list on the left, the
// chosen recipe with its materials on the right, and two buttons that craft once or as often as
// possible. The session places it beside the open inventory every frame and feeds it the frame's
// clicks, wheel and typed text; the panel keeps only its CraftingPanel record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "content/crafting.h"
#include "core/vector_math.h"
#include "session/state/in_game_panels.h"

struct ItemIconTable;
struct UiBatch;
namespace game {
struct ItemDefinition;
}

namespace screens {

inline constexpr std::size_t kCraftingSearchMaxBytes = 40;
inline constexpr float kCraftingRowHeight = 24.0f;
inline constexpr float kCraftingRowPitch = 26.0f;
inline constexpr std::uint32_t kCraftingStationTabs = 14;

// The colours this panel adds to the panel palette.
inline constexpr std::uint32_t kCraftRowHover = PackRgba(30, 36, 44, 220);
inline constexpr std::uint32_t kSearchFocusFill = PackRgba(16, 22, 30, 240);
inline constexpr std::uint32_t kWarningRed = PackRgba(255, 112, 100, 255);

struct PanelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// The parts of a panel at (X, Y) of width W and height H.
struct CraftingLayout {
    PanelRect search;       // X + 0.52 W to X + W - 18, Y + 13, 26 high
    PanelRect clearButton;  // the 26 x 26 square at the search box's right end
    float tabWidth = 0.0f;  // (W - 60) / 5
    PanelRect list;         // X + 18, Y + 156, (W - 36) x 0.46 wide, down to Y + H - 18
    PanelRect detail;       // right of the list, 12 apart, up to X + W - 18 and Y + H - 18
    PanelRect craftButton;  // "Fabricar"
    PanelRect allButton;    // "Todas"
    std::int32_t visibleRows = 1;
};

CraftingLayout LayOutCraftingPanel(const CraftingPanel& panel);
// Tab i (0 to 13), five to a row.
PanelRect StationTabRect(const CraftingPanel& panel, std::uint32_t tab);
// max(1, (H - 174) / 26 truncated).
std::int32_t CraftingVisibleRows(const CraftingPanel& panel);

// The station texts by station number; a number outside 1 to 13 reads as crafting by hand.
const char* StationShortName(std::uint32_t station);   // the tab label: "Banco"
const char* StationDetailName(std::uint32_t station);  // "Banco de trabajo"
const char* StationPhrase(std::uint32_t station);      // "un banco de trabajo"

// "Da 1", "Da 4".
std::string CraftYieldText(std::uint32_t count);
// "Todas" for at most one craft, else "Todas (7)".
std::string CraftAllLabel(std::uint32_t crafts);
// The line above the buttons for a craft status.
std::string CraftStatusText(game::CraftStatus status, bool creative, std::uint32_t station);

// The item's icon, or without one a swatch in its colour block's colour: a handle and head for
// tools and weapons, a square otherwise. Nothing without a definition.
void DrawItemIconOrSwatch(UiBatch& batch, const ItemIconTable* icons, std::uint16_t item, float x, float y,
                          float size, const game::ItemDefinition* definition, std::uint8_t alpha);

// Draws the whole panel; changes nothing.
void DrawCraftingPanel(const CraftingPanel& panel, UiBatch& batch, float mouseX, float mouseY,
                       const game::RecipeBook& recipes, const game::Inventory& inventory,
                       const game::ItemRegistry& items, std::uint32_t stationMask);

// A left click inside the panel: the search box, a tab, a list row, or a craft button.
CraftResult ClickCraftingPanel(CraftingPanel& panel, float mouseX, float mouseY, bool shiftHeld,
                               const game::RecipeBook& recipes, game::Inventory& inventory,
                               const game::ItemRegistry& items, std::uint32_t stationMask);

// The recipe of the list row under the mouse, the selected one over the detail area, else -1.
std::int32_t CraftingRecipeAt(const CraftingPanel& panel, float mouseX, float mouseY, const game::RecipeBook& recipes);

// Moves the first visible row by the whole notches (up lowers it), kept within the list.
void ScrollCraftingList(CraftingPanel& panel, float notches, const game::RecipeBook& recipes);

// Typed UTF-16 code units into the search text: backspace drops a whole character, control
// codes and surrogates are ignored, and nothing is added past 40 bytes.
void TypeIntoCraftingSearch(CraftingPanel& panel, std::u16string_view typed, const game::RecipeBook& recipes);

}  // namespace screens
