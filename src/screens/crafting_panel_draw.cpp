// Drawing of the crafting panel: frame and title, search box, station tabs, the recipe list with
// its scroll bar, and the selected recipe's materials, status line and buttons.
#include <cstdint>
#include <string>

#include "content/inventory.h"
#include "content/item_definition.h"
#include "content/item_registry.h"
#include "content/recipe_book.h"
#include "core/translation.h"
#include "models/item_icons.h"
#include "render/ui_batch.h"
#include "screens/crafting_panel.h"
#include "screens/panel_look.h"
#include "screens/recipe_lists.h"
#include "world/block_table.h"

namespace screens {

namespace {

constexpr std::uint32_t kToolHandle = PackRgba(109, 68, 40, 255);
constexpr std::uint32_t kWeaponHandle = PackRgba(94, 99, 104, 255);
constexpr std::uint32_t kSwatchOutline = PackRgba(0, 0, 0, 90);
// Out of 255, so a little under half opaque; the list gives it to recipes that cannot be made at
// the moment.
constexpr std::uint8_t kUnlitIconAlpha = 120;

// The opacity is the top byte of a packed colour, so the mask keeps the low 24 bits and the new
// value is shifted in above them. The old alpha is dropped, not multiplied.
std::uint32_t WithAlpha(std::uint32_t color, std::uint8_t alpha)
{
    return (color & 0x00FFFFFFu) | (std::uint32_t{alpha} << 24);
}

// The colour of a block of the world's table; past the last block, magenta.
std::uint32_t BlockSwatchColor(BlockId block, std::uint8_t alpha)
{
    if (block >= kBlockTable.size())
        return PackRgba(255, 0, 255, alpha);
    const BlockColor& color = kBlockTable[block].color;
    // Adding 0.5 before the truncating cast rounds to the nearest step: 0.5 gives 127.5 + 0.5 =
    // 128, and 1.0 gives 255.5, cut to 255. The result fits a byte only for inputs from 0 to 1.
    const auto channel = [](float value) { return static_cast<int>(value * 255.0f + 0.5f); };
    return PackRgba(channel(color.r), channel(color.g), channel(color.b), alpha);
}

// Bit n of the mask stands for station n, so a mask of 5 holds stations 0 and 2. The range test
// has to come first, because shifting a 32-bit value by 32 or more is undefined.
bool HasStation(std::uint32_t mask, std::uint32_t station)
{
    return station < 32 && ((mask >> station) & 1u) != 0;
}

// Draws without a NoTranslationScope, so it is for whole phrases; a string joined from translated
// pieces goes through TextAsItStands.
void Text(UiBatch& batch, float x, float y, const std::string& text, std::uint32_t color)
{
    batch.DrawTextShadowed(x, y, text.c_str(), color, 1.0f);
}

// A text built from pieces already translated: drawn and measured as it stands.
void TextAsItStands(UiBatch& batch, float x, float y, const std::string& text, std::uint32_t color)
{
    // The scope object needs its name: it then lives until the function returns and covers the
    // draw call, while an unnamed temporary would end with its own statement.
    const NoTranslationScope asItStands;
    batch.DrawTextShadowed(x, y, text.c_str(), color, 1.0f);
}

// Measures under the same scope that TextAsItStands draws under. Centred and right-aligned texts
// rely on the two agreeing, or they would shift whenever a translation has another length.
float WidthAsItStands(const UiBatch& batch, const std::string& text)
{
    const NoTranslationScope asItStands;
    return batch.MeasureText(text.c_str(), 1.0f);
}

void DrawSearchBox(const CraftingPanel& panel, const CraftingLayout& layout, UiBatch& batch, float mouseX,
                   float mouseY)
{
    const PanelRect& box = layout.search;
    const bool hovered = IsUnderMouse(mouseX, mouseY, box.x, box.y, box.width, box.height);
    // Focus wins over hover, so the box being typed into keeps its look while the mouse passes
    // over it.
    batch.FillRect(box.x, box.y, box.width, box.height,
                   panel.searchFocused ? kSearchFocusFill : (hovered ? kCraftRowHover : kRowFill));
    if (panel.searchFocused)
        batch.DrawRectOutline(box.x, box.y, box.width, box.height, 2.0f, kAccentGreen);
    else
        batch.DrawRectOutline(box.x, box.y, box.width, box.height, 1.0f, kPanelEdge);
    const float textTop = box.y + (box.height - PanelLineStep(batch)) * 0.5f;
    const float caretY = panel.y + 18.0f;
    // With no text there is nothing to clear, so this branch returns before the cross is drawn.
    // The caret then stands at the left edge, just before the placeholder.
    if (panel.search.empty()) {
        const char* placeholder = panel.searchFocused ? "Escribe para buscar" : "Buscar: nombre o material";
        TextAsItStands(batch, box.x + 6.0f, textTop, FitPanelText(batch, placeholder, box.width - 12.0f, 1.0f),
                       kDimGrey);
        if (panel.searchFocused)
            batch.FillRect(box.x + 5.0f, caretY, 2.0f, 16.0f, kAccentGreen);
        return;
    }
    // The head goes first so the end of a long text, where the caret stands, stays in view.
    std::string shown = panel.search;
    // The 46 pixels cover the 6 of left padding, the 26 of the clear button and 14 to spare for
    // the caret. The test for an empty string ends the loop even when the box is narrower than
    // that.
    while (!shown.empty() && WidthAsItStands(batch, shown) > box.width - 46.0f) {
        std::size_t cut = 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves on to the next
        // lead byte. For a leading two-byte "ñ" it goes from 1 to 2; erasing one byte would leave
        // half a character at the front.
        while (cut < shown.size() && (static_cast<unsigned char>(shown[cut]) & 0xC0u) == 0x80u)
            ++cut;
        shown.erase(0, cut);
    }
    TextAsItStands(batch, box.x + 6.0f, textTop, shown, kPanelWhite);
    // The caret follows the shortened text, not panel.search, so it stays inside the box however
    // long the search is.
    if (panel.searchFocused)
        batch.FillRect(box.x + 7.0f + WidthAsItStands(batch, shown), caretY, 2.0f, 16.0f, kAccentGreen);
    const PanelRect& clear = layout.clearButton;
    // The point must lie in the box as well as in the button, so no part of the button reaching
    // outside the box can light the cross.
    const bool onClear = IsUnderMouse(mouseX, mouseY, clear.x, clear.y, clear.width, clear.height) &&
                         IsUnderMouse(mouseX, mouseY, box.x, box.y, box.width, box.height);
    const float crossWidth = WidthAsItStands(batch, "x");
    TextAsItStands(batch, clear.x + (clear.width - crossWidth) * 0.5f, textTop, "x", onClear ? kWarningRed : kTextGrey);
}

void DrawStationTabs(const CraftingPanel& panel, UiBatch& batch, float mouseX, float mouseY, std::uint32_t mask)
{
    for (std::uint32_t tab = 0; tab < kCraftingStationTabs; ++tab) {
        const PanelRect rect = StationTabRect(panel, tab);
        // The tab number doubles as the station number. While there is search text no tab is
        // marked as selected, though stationTab keeps its value and is marked again once the text
        // is cleared.
        const bool selected = tab == panel.stationTab && panel.search.empty();
        const bool hovered = IsUnderMouse(mouseX, mouseY, rect.x, rect.y, rect.width, rect.height);
        batch.FillRect(rect.x, rect.y, rect.width, rect.height,
                       selected ? kButtonGreen : (hovered ? kCraftRowHover : kRowFill));
        if (selected)
            batch.DrawRectOutline(rect.x, rect.y, rect.width, rect.height, 2.0f, kAccentGreen);
        else
            batch.DrawRectOutline(rect.x, rect.y, rect.width, rect.height, 1.0f, kPanelEdge);
        const std::string label = FitPanelText(batch, StationShortName(tab), rect.width - 12.0f, 1.0f);
        const float labelWidth = WidthAsItStands(batch, label);
        // Being near a station changes only the label's colour; the tab of a distant station is
        // still drawn and can still be the selected one.
        const bool near = panel.creative || HasStation(mask, tab);
        TextAsItStands(batch, rect.x + (rect.width - labelWidth) * 0.5f,
                       rect.y + (rect.height - PanelLineStep(batch)) * 0.5f, label, near ? kPanelWhite : kDimGrey);
    }
}

// Draws one list row at the given top. The index points into recipes.recipes and is not checked
// here, so it must come from a list built from the same book.
void DrawRecipeRow(const CraftingPanel& panel, const CraftingLayout& layout, UiBatch& batch, float mouseX,
                   float mouseY, const game::RecipeBook& recipes, const game::Inventory& inventory,
                   const game::ItemRegistry& items, std::uint32_t mask, std::uint32_t index, float top)
{
    const game::Recipe& recipe = recipes.recipes[index];
    const PanelRect& list = layout.list;
    const auto station = static_cast<std::uint32_t>(recipe.station);
    // Creative mode uses 0 to mean that no count is shown, not that the recipe is impossible; the
    // next line lights the row all the same.
    const std::uint32_t times = panel.creative ? 0 : game::TimesCraftable(recipe, inventory);
    // The count looks at materials only. A recipe with enough of them but no station nearby
    // therefore shows its "x3" in grey on an unlit row.
    const bool lit = panel.creative || (HasStation(mask, station) && times > 0);
    const bool selected = static_cast<std::int32_t>(index) == panel.selected;
    // The hover area is a full pitch of 26 high although the row is filled for 24, so the 2-pixel
    // gap belongs to the row above and the highlight does not flicker between rows.
    const bool hovered = IsUnderMouse(mouseX, mouseY, list.x, top, list.width, kCraftingRowPitch);
    batch.FillRect(list.x, top, list.width, kCraftingRowHeight,
                   selected ? kButtonGreen : (hovered ? kCraftRowHover : kRowFill));
    if (selected)
        batch.DrawRectOutline(list.x, top, list.width, kCraftingRowHeight, 1.0f, kAccentGreen);
    DrawItemIconOrSwatch(batch, panel.icons, recipe.result, list.x + 3.0f, top + 2.0f, 20.0f, items.Get(recipe.result),
                         lit ? 255 : kUnlitIconAlpha);

    std::string right;
    // No tab is highlighted during a search, so each row names its own station.
    if (!panel.search.empty())
        right = TranslateString(StationShortName(station));
    if (times > 0) {
        if (!right.empty())
            right += ' ';
        right += "x" + std::to_string(times);
    }
    // The right text is measured before the name because it takes its space first. In a list 200
    // wide, a right text of 30 reserves 36, leaving the name 200 - 28 - 36 - 4 = 132; the right
    // text starts at 164 and ends 6 short of the edge.
    const float reserved = right.empty() ? 0.0f : WidthAsItStands(batch, right) + 6.0f;
    const float textTop = top + (kCraftingRowHeight - PanelLineStep(batch)) * 0.5f;
    const std::string name =
        FitPanelText(batch, RecipeDisplayName(recipe, &items), list.width - 28.0f - reserved - 4.0f, 1.0f);
    TextAsItStands(batch, list.x + 28.0f, textTop, name, lit ? kPanelWhite : kTextGrey);
    if (!right.empty())
        TextAsItStands(batch, list.x + list.width - reserved, textTop, right, lit ? kAccentGreen : kTextGrey);
}

// Rebuilds the filtered list on each call and draws the window of it that starts at panel.scroll.
// The scroll counts rows of this filtered list, not recipes of the book.
void DrawRecipeList(const CraftingPanel& panel, const CraftingLayout& layout, UiBatch& batch, float mouseX,
                    float mouseY, const game::RecipeBook& recipes, const game::Inventory& inventory,
                    const game::ItemRegistry& items, std::uint32_t mask)
{
    RecipeList shown;
    BuildCraftingList(panel, recipes, shown);
    const PanelRect& list = layout.list;
    if (shown.empty()) {
        if (!panel.search.empty()) {
            Text(batch, list.x + 4.0f, list.y + 4.0f, "Nada coincide", kTextGrey);
            Text(batch, list.x + 4.0f, list.y + 8.0f + PanelLineStep(batch), "Prueba con otra palabra", kDimGrey);
        } else {
            Text(batch, list.x + 4.0f, list.y + 4.0f, "No hay recetas", kTextGrey);
        }
        return;
    }
    const std::int32_t rows = layout.visibleRows;
    for (std::int32_t row = 0; row < rows; ++row) {
        // The sum is made in 64 bits so that it cannot overflow, and it is checked before the cast
        // to an unsigned index. Entries only rise, so the first one past the end finishes the loop
        // and the remaining rows stay blank.
        const std::int64_t entry = std::int64_t{panel.scroll} + row;
        if (entry < 0 || entry >= static_cast<std::int64_t>(shown.size()))
            break;
        DrawRecipeRow(panel, layout, batch, mouseX, mouseY, recipes, inventory, items, mask,
                      shown[static_cast<std::size_t>(entry)], list.y + kCraftingRowPitch * static_cast<float>(row));
    }
    // The bar appears only when the list is longer than the window, which also keeps the divisor
    // above zero.
    if (shown.size() > static_cast<std::size_t>(rows)) {
        // The list area is H - 174 high, and the track is 2 pixels shorter. With H = 436 the track
        // is 260; for 40 recipes and 10 visible rows the thumb is 65 long, and at scroll 30 it
        // runs from 195 to exactly 260.
        const float track = panel.height - 176.0f;
        const auto length = static_cast<float>(shown.size());
        batch.FillRect(list.x + list.width + 3.0f, list.y + track * static_cast<float>(panel.scroll) / length, 3.0f,
                       track * static_cast<float>(rows) / length, kPanelEdge);
    }
}

void DrawRecipeDetail(const CraftingPanel& panel, const CraftingLayout& layout, UiBatch& batch, float mouseX,
                      float mouseY, const game::RecipeBook& recipes, const game::Inventory& inventory,
                      const game::ItemRegistry& items, std::uint32_t mask)
{
    // A selection of -1, or one past the end of the book, leaves the whole area empty, buttons
    // included. The test for a negative value must precede the cast, which would turn -1 into a
    // huge number.
    if (panel.selected < 0 || static_cast<std::size_t>(panel.selected) >= recipes.Count())
        return;
    const game::Recipe& recipe = recipes.recipes[static_cast<std::size_t>(panel.selected)];
    const auto station = static_cast<std::uint32_t>(recipe.station);
    const bool available = panel.creative || HasStation(mask, station);
    const float step = PanelLineStep(batch);
    const float dx = layout.detail.x;
    const float dw = layout.detail.width;
    const float top = layout.detail.y;

    batch.FillRect(dx, top, 44.0f, 44.0f, kRowFill);
    batch.DrawRectOutline(dx, top, 44.0f, 44.0f, 1.0f, kPanelEdge);
    DrawItemIconOrSwatch(batch, panel.icons, recipe.result, dx + 2.0f, top + 2.0f, 40.0f, items.Get(recipe.result), 255);
    TextAsItStands(batch, dx + 54.0f, top + 3.0f,
                   FitPanelText(batch, RecipeDisplayName(recipe, &items), dw - 54.0f, 1.0f), kPanelWhite);
    Text(batch, dx + 54.0f, top + 5.0f + step, CraftYieldText(recipe.count), kTextGrey);

    // From here y is a running cursor: each block adds its own height, so a missing station line
    // moves the materials up.
    float y = top + 54.0f;
    if (panel.creative) {
        Text(batch, dx, y, "Modo creativo: sin estación ni materiales", kAccentGreen);
        y += step + 6.0f;
    } else if (station >= 1 && station < kCraftingStationTabs) {
        // Both halves are translated separately and then joined, which is why the result is drawn
        // as it stands.
        const std::string line = TranslateString(StationDetailName(station)) + ": " +
                                 TranslateString(available ? "cerca" : "no hay ninguno cerca");
        TextAsItStands(batch, dx, y, line, available ? kAccentGreen : kWarningRed);
        y += step + 6.0f;
    }
    Text(batch, dx, y, "Materiales", kAccentGreen);
    y += step + 4.0f;

    for (const game::RecipeIngredient& ingredient : recipe.ingredients) {
        const std::uint32_t have = inventory.CountPlain(ingredient.item);
        // Creative mode counts every ingredient as sufficient and leaves out the held amount
        // below, so haveWidth stays 0 and the name gets that space.
        const bool enough = panel.creative || have >= ingredient.count;
        const game::ItemDefinition* definition = items.Get(ingredient.item);
        DrawItemIconOrSwatch(batch, panel.icons, ingredient.item, dx, y - 2.0f, 20.0f, definition, 255);
        const std::string needed = std::to_string(ingredient.count) + " \xC3\x97 ";
        const float neededWidth = WidthAsItStands(batch, needed);
        TextAsItStands(batch, dx + 26.0f, y, needed, enough ? kPanelWhite : kWarningRed);
        float haveWidth = 0.0f;
        if (!panel.creative) {
            const std::string held = TranslateString("tienes " + std::to_string(have));
            haveWidth = WidthAsItStands(batch, held);
            TextAsItStands(batch, dx + dw - haveWidth, y, held, enough ? kAccentGreen : kWarningRed);
        }
        // The name takes what the two measured texts leave: with dw = 300, 30 for the amount and
        // 50 for the held count, 300 - 26 - 30 - 50 - 8 = 186. An ingredient without a definition
        // is shown as "?".
        const std::string name = FitPanelText(batch, definition != nullptr ? std::string_view(definition->name) : "?",
                                              dw - 26.0f - neededWidth - haveWidth - 8.0f, 1.0f);
        TextAsItStands(batch, dx + 26.0f + neededWidth, y, name, kPanelWhite);
        y += 22.0f;
    }

    const game::CraftStatus status = game::CheckCraft(recipe, inventory, items, mask, panel.creative);
    const std::uint32_t all = game::MaxCraftBatch(recipe, inventory, items, mask, panel.creative);
    // The status line has a fixed place above the buttons, while the materials grow down towards
    // it. With the button at 400 and a line step of 16 it stands at 376, and it is left out once y
    // has passed that, so the texts do not overlap.
    const float statusY = layout.craftButton.y - step - 8.0f;
    if (y <= statusY)
        Text(batch, dx, statusY, CraftStatusText(status, panel.creative, station),
             status == game::CraftStatus::kCanCraft ? kTextGrey : kWarningRed);

    const PanelRect& craft = layout.craftButton;
    const PanelRect& allButton = layout.allButton;
    DrawPanelButton(batch, craft.x, craft.y, craft.width, craft.height, "Fabricar",
                    status == game::CraftStatus::kCanCraft,
                    IsUnderMouse(mouseX, mouseY, craft.x, craft.y, craft.width, craft.height));
    // The button is live from one possible craft upwards, although the label shows a number only
    // from two.
    DrawPanelButton(batch, allButton.x, allButton.y, allButton.width, allButton.height, CraftAllLabel(all), all > 0,
                    IsUnderMouse(mouseX, mouseY, allButton.x, allButton.y, allButton.width, allButton.height));
}

}  // namespace

void DrawItemIconOrSwatch(UiBatch& batch, const ItemIconTable* icons, std::uint16_t item, float x, float y,
                          float size, const game::ItemDefinition* definition, std::uint8_t alpha)
{
    // A false result from DrawItemIcon means no icon was drawn, and the swatch takes over just as
    // it does without a table.
    if (icons != nullptr && DrawItemIcon(*icons, batch, item, x, y, size, alpha))
        return;
    if (definition == nullptr)
        return;
    const std::uint32_t color = BlockSwatchColor(definition->color, alpha);
    const float s = size;
    if (definition->category == game::ItemCategory::kTool || definition->category == game::ItemCategory::kWeapon) {
        const std::uint32_t handle =
            definition->category == game::ItemCategory::kTool ? kToolHandle : kWeaponHandle;
        // The handle goes first so that the head covers its upper end. At size 20 the handle runs
        // from 6 to 18 down and the head from 2.4 to 6.8, so they overlap by 0.8 and no gap shows.
        batch.FillRect(x + 0.43f * s, y + 0.3f * s, 0.14f * s, 0.6f * s, WithAlpha(handle, alpha));
        batch.FillRect(x + 0.15f * s, y + 0.12f * s, 0.7f * s, 0.22f * s, color);
        return;
    }
    batch.FillRect(x + 0.15f * s, y + 0.15f * s, 0.7f * s, 0.7f * s, color);
    batch.DrawRectOutline(x + 0.15f * s, y + 0.15f * s, 0.7f * s, 0.7f * s, 1.0f, kSwatchOutline);
}

// Computes the layout once and hands it to the parts that need it, so that list, detail and
// buttons agree within a frame. The frame is drawn first because the rest lies on top of it.
void DrawCraftingPanel(const CraftingPanel& panel, UiBatch& batch, float mouseX, float mouseY,
                       const game::RecipeBook& recipes, const game::Inventory& inventory,
                       const game::ItemRegistry& items, std::uint32_t stationMask)
{
    const CraftingLayout layout = LayOutCraftingPanel(panel);
    DrawPanelFrame(batch, panel.x, panel.y, panel.width, panel.height);
    Text(batch, panel.x + 18.0f, panel.y + 18.0f, panel.creative ? "Fabricar · modo creativo" : "Fabricar",
         kAccentGreen);
    DrawSearchBox(panel, layout, batch, mouseX, mouseY);
    DrawStationTabs(panel, batch, mouseX, mouseY, stationMask);
    DrawRecipeList(panel, layout, batch, mouseX, mouseY, recipes, inventory, items, stationMask);
    DrawRecipeDetail(panel, layout, batch, mouseX, mouseY, recipes, inventory, items, stationMask);
}

}  // namespace screens
