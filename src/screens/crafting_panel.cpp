/*
 * Lays out the crafting panel and handles its clicks, wheel and search typing; drawing is not done
 * here. A click is tried against the search box, the station tabs, the recipe list and the craft
 * buttons in that order, and the first area that matches ends it. The selection is an index into
 * the whole recipe book, while the rows on screen index the filtered list, which is rebuilt
 * whenever a row has to be resolved. Changes to the search or the station tab reset the scroll and
 * then refresh the selection.
 */
#include "screens/crafting_panel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

#include "content/inventory.h"
#include "content/recipe_book.h"
#include "core/text_encoding.h"
#include "screens/panel_look.h"
#include "screens/recipe_lists.h"

namespace screens {

namespace {

struct StationTexts {
    const char* tab;
    const char* detail;
    const char* phrase;  // after "Ponte a menos de 3,5 bloques de "
};

// A row's position is its station number and also its tab number, so the order matters. The
// array's size is fixed by the tab count: a row left out would compile but leave null pointers at
// the end, which CraftStatusText would turn into a string.
constexpr std::array<StationTexts, kCraftingStationTabs> kStationTexts = {{
    {"A mano", "A mano", "ninguna estación"},
    {"Banco", "Banco de trabajo", "un banco de trabajo"},
    {"Fragua", "Fragua", "una fragua"},
    {"Yunque", "Yunque", "un yunque"},
    {"Caldero", "Caldero de alquimia", "un caldero de alquimia"},
    {"Telar", "Telar", "un telar"},
    {"Rúnica", "Forja Rúnica", "una forja rúnica"},
    {"Élfica", "Forja Élfica", "una forja élfica"},
    {"Titán", "Yunque de Sangre de Titán", "un yunque de sangre de titán"},
    {"Altar", "Altar de la Creación", "un altar de la creación"},
    {"Hoguera", "Hoguera", "una hoguera"},
    {"Olla", "Olla de cocina", "una olla"},
    {"Horno", "Horno", "un horno"},
    {"Barril", "Barril de fermentación", "un barril"},
}};

// A station number past the table gets the texts of row 0.
const StationTexts& TextsOf(std::uint32_t station)
{
    return kStationTexts[station < kStationTexts.size() ? station : 0];
}

// StationTabRect also uses a literal 5 to split tabs into rows, so both must change together. The
// 60 taken off the width is two margins of 18 and four gaps of 6.
constexpr float kTabsPerRow = 5.0f;

// Bit n of the mask stands for station n: mask 5 means stations 0 and 2. The range test comes
// first because shifting a 32-bit value by 32 or more is undefined.
bool HasStation(std::uint32_t mask, std::uint32_t station)
{
    return station < 32 && ((mask >> station) & 1u) != 0;
}

bool InRect(float mouseX, float mouseY, const PanelRect& rect)
{
    return IsUnderMouse(mouseX, mouseY, rect.x, rect.y, rect.width, rect.height);
}

// Null when nothing is selected (a negative index) or when the index lies past the end of the
// book.
const game::Recipe* SelectedRecipe(const CraftingPanel& panel, const game::RecipeBook& recipes)
{
    if (panel.selected < 0 || static_cast<std::size_t>(panel.selected) >= recipes.Count())
        return nullptr;
    return &recipes.recipes[static_cast<std::size_t>(panel.selected)];
}

// The refresh comes last so that it works on the emptied search.
void ClearSearch(CraftingPanel& panel, const game::RecipeBook& recipes)
{
    panel.search.clear();
    panel.scroll = 0;
    RefreshCraftingSelection(panel, recipes);
}

}  // namespace

CraftingLayout LayOutCraftingPanel(const CraftingPanel& panel)
{
    const float x = panel.x;
    const float y = panel.y;
    const float w = panel.width;
    const float h = panel.height;
    CraftingLayout layout;
    const float searchLeft = x + 0.52f * w;
    layout.search = {searchLeft, y + 13.0f, x + w - 18.0f - searchLeft, 26.0f};
    // Lies inside the search box, at its right end, so a hit here is also a hit on the box.
    layout.clearButton = {x + w - 44.0f, y + 13.0f, 26.0f, 26.0f};
    layout.tabWidth = (w - 60.0f) / kTabsPerRow;
    const CraftingColumn list = CraftingListColumn(panel);
    const CraftingColumn detail = CraftingDetailColumn(panel);
    layout.list = {list.x, list.y, list.width, list.height};
    layout.detail = {detail.x, detail.y, detail.width, detail.height};
    const float detailLeft = detail.x;
    const float buttonTop = y + h - 52.0f;
    const float buttonWidth = (layout.detail.width - 8.0f) / 2.0f;
    layout.craftButton = {detailLeft, buttonTop, buttonWidth, 34.0f};
    layout.allButton = {detailLeft + buttonWidth + 8.0f, buttonTop, buttonWidth, 34.0f};
    layout.visibleRows = CraftingVisibleRows(panel);
    return layout;
}

// Tab 7 goes to column 2 of the second row. In a panel 360 wide a tab measures 60, so it starts at
// 18 + 2 * 66 = 150 across and 48 + 34 = 82 down.
PanelRect StationTabRect(const CraftingPanel& panel, std::uint32_t tab)
{
    const float width = (panel.width - 60.0f) / kTabsPerRow;
    const auto column = static_cast<float>(tab % 5);
    const auto row = static_cast<float>(tab / 5);
    return {panel.x + 18.0f + column * (width + 6.0f), panel.y + 48.0f + row * 34.0f, width, 28.0f};
}

std::int32_t CraftingVisibleRows(const CraftingPanel& panel)
{
    // Counts whole rows only, and at least one however low the panel is; a height worth 6.8 rows
    // shows 6.
    const float rows = std::trunc((panel.height - 174.0f) / kCraftingRowPitch);
    return rows < 1.0f ? 1 : static_cast<std::int32_t>(rows);
}

const char* StationShortName(std::uint32_t station)
{
    return TextsOf(station).tab;
}

const char* StationDetailName(std::uint32_t station)
{
    return TextsOf(station).detail;
}

const char* StationPhrase(std::uint32_t station)
{
    return TextsOf(station).phrase;
}

std::string CraftYieldText(std::uint32_t count)
{
    if (count < 2)
        return "Da 1";
    return "Da " + std::to_string(count);
}

std::string CraftAllLabel(std::uint32_t crafts)
{
    if (crafts < 2)
        return "Todas";
    return "Todas (" + std::to_string(crafts) + ")";
}

// The station matters only for the missing-station text. When crafting is possible, the switch
// falls out to the hint about Shift.
std::string CraftStatusText(game::CraftStatus status, bool creative, std::uint32_t station)
{
    switch (status) {
    case game::CraftStatus::kNoStation:
        return std::string("Ponte a menos de 3,5 bloques de ") + StationPhrase(station);
    case game::CraftStatus::kNoMaterials:
        return "Faltan materiales";
    case game::CraftStatus::kNoRoom:
        return "No cabe en el inventario";
    case game::CraftStatus::kCanCraft:
        break;
    }
    return creative ? "Mayús + clic: una pila entera" : "Mayús + clic: todas de una vez";
}

CraftResult ClickCraftingPanel(CraftingPanel& panel, float mouseX, float mouseY, bool shiftHeld,
                               const game::RecipeBook& recipes, game::Inventory& inventory,
                               const game::ItemRegistry& items, std::uint32_t stationMask)
{
    const CraftingLayout layout = LayOutCraftingPanel(panel);
    CraftResult result;
    if (InRect(mouseX, mouseY, layout.search)) {
        // With an empty search the corner acts as part of the box and gives it the focus.
        if (!panel.search.empty() && InRect(mouseX, mouseY, layout.clearButton))
            ClearSearch(panel, recipes);
        else
            result.searchTookFocus = !std::exchange(panel.searchFocused, true);
        return result;
    }
    // Any other click in the panel is outside the search box.
    panel.searchFocused = false;
    for (std::uint32_t tab = 0; tab < kCraftingStationTabs; ++tab) {
        if (InRect(mouseX, mouseY, StationTabRect(panel, tab))) {
            panel.stationTab = static_cast<std::uint8_t>(tab);
            // The tab is stored first, so the selection is refreshed for the new station. The old
            // search text does not carry over.
            ClearSearch(panel, recipes);
            return result;
        }
    }
    if (InRect(mouseX, mouseY, layout.list)) {
        const auto row = static_cast<std::int32_t>((mouseY - layout.list.y) / kCraftingRowPitch);
        RecipeList list;
        BuildCraftingList(panel, recipes, list);
        const std::int64_t entry = std::int64_t{panel.scroll} + row;
        // Refuses the strip below the last whole row and the empty space after a short list. The
        // sum above is made in 64 bits so that a large scroll can't overflow it. Scroll 10 and row
        // 3 pick entry 13 of the filtered list, which holds the book index stored here.
        if (row < layout.visibleRows && entry >= 0 && entry < static_cast<std::int64_t>(list.size()))
            panel.selected = static_cast<std::int32_t>(list[static_cast<std::size_t>(entry)]);
        return result;
    }
    const game::Recipe* recipe = SelectedRecipe(panel, recipes);
    if (recipe == nullptr)
        return result;
    const bool onAll = InRect(mouseX, mouseY, layout.allButton);
    const bool onCraft = InRect(mouseX, mouseY, layout.craftButton);
    if (!onAll && !onCraft)
        return result;
    // Shift turns the single craft button into the batch button. A single craft skips this
    // calculation, so its station is checked further down.
    const std::uint32_t crafts = onAll || shiftHeld
                                     ? game::MaxCraftBatch(*recipe, inventory, items, stationMask, panel.creative)
                                     : 1u;
    if (crafts == 0)
        return result;
    bool made = false;
    // Creative crafting needs neither materials nor a station. If nothing is made, the result
    // keeps its default values.
    if (panel.creative)
        made = game::CraftWithoutMaterials(*recipe, crafts, inventory, items, panel.decorate);
    else if (HasStation(stationMask, static_cast<std::uint32_t>(recipe->station)))
        made = game::Craft(*recipe, crafts, inventory, items, panel.decorate);
    // Coins go to the purse, so a batch of them may pass the 32-bit count.
    if (made)
        result = {recipe->result,
                  static_cast<std::uint32_t>(std::min<std::uint64_t>(std::uint64_t{crafts} * recipe->count, 0xFFFFFFFFu)),
                  crafts};
    return result;
}

// Returns a book index, as the selection does, or -1. A point inside the list never falls through
// to the detail column.
std::int32_t CraftingRecipeAt(const CraftingPanel& panel, float mouseX, float mouseY, const game::RecipeBook& recipes)
{
    const CraftingLayout layout = LayOutCraftingPanel(panel);
    if (InRect(mouseX, mouseY, layout.list)) {
        const auto row = static_cast<std::int32_t>((mouseY - layout.list.y) / kCraftingRowPitch);
        if (row >= layout.visibleRows)
            return -1;
        RecipeList list;
        BuildCraftingList(panel, recipes, list);
        const std::int64_t entry = std::int64_t{panel.scroll} + row;
        if (entry < 0 || entry >= static_cast<std::int64_t>(list.size()))
            return -1;
        return static_cast<std::int32_t>(list[static_cast<std::size_t>(entry)]);
    }
    if (InRect(mouseX, mouseY, layout.detail))
        return SelectedRecipe(panel, recipes) != nullptr ? panel.selected : -1;
    return -1;
}

void ScrollCraftingList(CraftingPanel& panel, float notches, const game::RecipeBook& recipes)
{
    // Converting an infinite or NaN value to an integer is undefined, so such input is dropped.
    if (!std::isfinite(notches))
        return;
    RecipeList list;
    BuildCraftingList(panel, recipes, list);
    // The last scroll position that still fills the view: 20 entries with 8 visible give 12, and a
    // list shorter than the view gives 0.
    const std::int64_t last = std::max<std::int64_t>(0, static_cast<std::int64_t>(list.size()) - CraftingVisibleRows(panel));
    // Positive notches move towards the start: scroll 5 with 2 notches gives 3. A fraction below
    // one notch moves nothing and isn't carried over to the next call.
    const std::int64_t moved = std::int64_t{panel.scroll} - static_cast<std::int64_t>(std::trunc(notches));
    panel.scroll = static_cast<std::int32_t>(std::min(std::max<std::int64_t>(0, moved), last));
}

void TypeIntoCraftingSearch(CraftingPanel& panel, std::u16string_view typed, const game::RecipeBook& recipes)
{
    const std::string before = panel.search;
    for (const char16_t unit : typed) {
        // Unit 8 is backspace and removes a whole character, however many bytes it takes.
        if (unit == 8) {
            DropLastUtf8Character(panel.search);
            continue;
        }
        // Drops control characters and surrogate halves. Units are encoded one at a time, so a
        // character that needs a surrogate pair can't be entered.
        if (unit < 32 || unit == 127 || (unit >= 0xD800 && unit <= 0xDFFF))
            continue;
        std::string bytes;
        AppendUtf8(bytes, unit);
        // The limit is in bytes, not characters: "ñ" takes two, so it is refused when one byte is
        // left, though a plain "n" would still fit.
        if (panel.search.size() + bytes.size() <= kCraftingSearchMaxBytes)
            panel.search += bytes;
    }
    // Compares the final text, so typing a letter and erasing it within one call keeps the scroll
    // and the selection.
    if (panel.search != before) {
        panel.scroll = 0;
        RefreshCraftingSelection(panel, recipes);
    }
}

}  // namespace screens
