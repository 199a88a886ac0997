/*
 * Paints the open inventory in two passes over one InventoryPanelView, with positions taken from
 * the layout record and hover worked out from the mouse at draw time. The back pass lays down the
 * veil, the panel, coins, bags, the grids and any open container; the front pass adds equipment,
 * armour toggles, buttons, trash and stat lines, so whatever the caller draws between the two ends
 * up under the front layer. Nothing here changes the inventory or the session state. The view's
 * inventory and state pointers are dereferenced unchecked and must be set, while container,
 * containerStacks and slotLook.items are tested for null. Toggles and trash hand their tip text
 * back instead of drawing it, so that one tip at most is painted, last.
 */
#include "session/view/inventory/inventory_panel_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "content/item_definition.h"
#include "core/vector_math.h"
#include "render/ui_batch.h"
#include "rules/item_tooltips.h"
#include "session/view/hud/interface_palette.h"

namespace {

constexpr std::uint32_t kVeil = PackRgba(0, 0, 0, 110);
constexpr std::uint32_t kButtonText = PackRgba(230, 235, 245, 255);
constexpr std::uint32_t kButtonHover = PackRgba(70, 90, 120, 230);
constexpr std::uint32_t kButtonIdle = PackRgba(40, 50, 66, 220);
constexpr std::uint32_t kCoinBacking = PackRgba(8, 10, 14, 215);
constexpr std::uint32_t kCoinEdge = PackRgba(40, 30, 20, 200);
constexpr std::uint32_t kCoinColours[3] = {PackRgba(240, 196, 60, 255), PackRgba(205, 212, 222, 255),
                                           PackRgba(214, 128, 72, 255)};
constexpr std::uint32_t kEmptySlotName = PackRgba(255, 255, 255, 90);
constexpr std::uint32_t kHint = PackRgba(255, 255, 255, 120);
constexpr std::uint32_t kStatLine = PackRgba(200, 210, 225, 255);
constexpr std::uint32_t kStatLineSmall = PackRgba(170, 185, 210, 255);
constexpr std::uint32_t kTrashLabel = PackRgba(255, 140, 120, 140);
constexpr std::uint32_t kTrashVeil = PackRgba(40, 10, 10, 120);
constexpr std::uint32_t kTipFill = PackRgba(10, 12, 16, 230);
constexpr std::uint32_t kTipText = PackRgba(235, 235, 235, 255);

constexpr float kTitleDown = 18.0f;
// Scales at or below 1 shrink text that shares a row with other things; labels that must fit a box
// take the smaller of such a scale and the one that just fits.
constexpr float kSmallScale = 0.85f;
constexpr float kHintScale = 0.8f;
constexpr float kStatGapPixels = 8.0f;
constexpr float kStatSecondScale = 0.75f;  // its line fits between the sort button and the slots
constexpr float kCoinBox = 9.0f;
constexpr float kCoinTextGap = 13.0f;
constexpr float kCoinGap = 10.0f;
// The coin row's right end, measured from equipX; the row grows leftwards from there as the
// numbers get longer.
constexpr float kCoinRowRight = 92.0f;
constexpr float kTabHeight = 20.0f;
// Two tabs and the gap of 4 between them fill the grid's width exactly: 428 / 2 - 2 = 212, and 212
// + 4 + 212 = 428.
constexpr float kHalfTabWidth = kInventoryGridWidth / 2.0f - 2.0f;
constexpr float kTrackWidth = 4.0f;

void Outline(UiBatch& batch, float x, float y, float w, float h, std::uint32_t colour = palette::kOutline)
{
    batch.DrawRectOutline(x, y, w, h, 1.0f, colour);
}

void Text(UiBatch& batch, float x, float y, const std::string& text, std::uint32_t colour, float scale = 1.0f)
{
    batch.DrawTextShadowed(x, y, text.c_str(), colour, scale);
}

// Measure at the scale the text will be drawn with; centring and right alignment in this file
// depend on the two being equal.
float Width(const UiBatch& batch, const std::string& text, float scale = 1.0f)
{
    return batch.MeasureText(text.c_str(), scale);
}

// Uses the shared hit test, so the left and top edges count and the right and bottom ones do not:
// a box at x 100 that is 44 wide is hovered at 100 but not at 144. Neighbouring boxes that touch
// are therefore never hovered together.
bool Hovered(const InventoryPanelView& view, float x, float y, float w, float h)
{
    return InsideRect(view.mouseX, view.mouseY, x, y, w, h);
}

// A button with the sort button's look: hover fill, outline, the label centred 3 below the top.
void SortStyleButton(UiBatch& batch, const InventoryPanelView& view, float x, float y, float w, float h,
                     const std::string& label)
{
    batch.FillRect(x, y, w, h, Hovered(view, x, y, w, h) ? kButtonHover : kButtonIdle);
    Outline(batch, x, y, w, h);
    Text(batch, x + (w - Width(batch, label, kSmallScale)) / 2.0f, y + 3.0f, label, kButtonText, kSmallScale);
}

// Draws the purse as three coloured squares with their amounts, right-aligned beside the equipment
// title, or in a box of its own above the panel when the title leaves too little room.
void DrawCoins(UiBatch& batch, const InventoryPanelView& view)
{
    const game::Inventory& inventory = *view.inventory;
    // With all three coin values at zero the row is left out, whatever the purse holds.
    if (inventory.coinValues[0] == 0 && inventory.coinValues[1] == 0 && inventory.coinValues[2] == 0) return;
    const PurseCoins coins = SplitPurse(inventory.purse, view.coinRatio);
    const std::uint64_t amounts[3] = {coins.gold, coins.silver, coins.copper};
    std::string texts[3];
    // Three coins have two gaps between them; each coin adds its number's width plus the 13 from
    // the square's left edge to the number.
    float total = 2.0f * kCoinGap;
    for (int i = 0; i < 3; ++i) {
        texts[i] = std::to_string(amounts[i]);
        total += Width(batch, texts[i], kSmallScale) + kCoinTextGap;
    }
    const InventoryLayout& layout = view.layout;
    float x = layout.equipX + kCoinRowRight - total;
    float y = layout.panelY + kTitleDown;
    // The row stays beside the title only if title width + 10 + total is at most 92. Three numbers
    // 12 wide give 20 + 3 * 25 = 95, so that row moves up: its backing then runs from 27 to 7
    // above the panel's top edge, clear of the panel.
    if (layout.equipX + Width(batch, "Equipo") + 10.0f > x) {
        x = layout.equipX;
        y = layout.panelY - 24.0f;
        batch.FillRect(x - 6.0f, y - 3.0f, total + 12.0f, 20.0f, kCoinBacking);
        Outline(batch, x - 6.0f, y - 3.0f, total + 12.0f, 20.0f);
    }
    for (int i = 0; i < 3; ++i) {
        batch.FillRect(x, y + 3.0f, kCoinBox, kCoinBox, kCoinColours[i]);
        Outline(batch, x, y + 3.0f, kCoinBox, kCoinBox, kCoinEdge);
        Text(batch, x + kCoinTextGap, y + 1.0f, texts[i], kButtonText, kSmallScale);
        // Has to advance by the same parts that were summed into total, or the row would no longer
        // end at its right limit or fill its backing.
        x += kCoinTextGap + Width(batch, texts[i], kSmallScale) + kCoinGap;
    }
}

void Tab(UiBatch& batch, float x, float y, float w, const std::string& label, bool active)
{
    batch.FillRect(x, y, w, kTabHeight, active ? palette::kRowHighlighted : palette::kRowIdle);
    Text(batch, x + 8.0f, y + 3.0f, label, active ? palette::kLime : palette::kRowIdleText);
}

// Draws the tabs, the rows between bagScroll and bagScroll + bagVisibleRows, and a scroll bar if
// some rows stay out of view. Without bag rows it draws nothing, tabs included.
void DrawBags(UiBatch& batch, const InventoryPanelView& view)
{
    const InventoryLayout& layout = view.layout;
    if (layout.bagRows <= 0) return;
    const game::Inventory& inventory = *view.inventory;
    const std::string backpack = "Mochila (" + std::to_string(inventory.backpackSize) + ")";
    const std::string pouch = "Bolsa de minerales (" + std::to_string(inventory.pouchSize) + ")";
    if (layout.twoBags) {
        Tab(batch, layout.gridX, layout.bagTabsY, kHalfTabWidth, backpack, !layout.showingPouch);
        Tab(batch, layout.gridX + kHalfTabWidth + 4.0f, layout.bagTabsY, kHalfTabWidth, pouch, layout.showingPouch);
    } else {
        // A lone bag gets one tab across the full grid width, shown as active since there is
        // nothing to switch to.
        Tab(batch, layout.gridX, layout.bagTabsY, kInventoryGridWidth,
            layout.showingPouch ? pouch + ": lo que picas entra solo" : backpack, true);
    }
    // k counts slots from the start of the shown bag, hidden rows included. With bagScroll 2 and 3
    // visible rows it runs from 18 to 44, and slot 18 lands on screen row 18 / 9 - 2 = 0. The
    // bagSlots bound cuts a last row that is not full. bagScroll must not be negative, because it
    // is cast to unsigned here.
    const auto first = static_cast<std::uint32_t>(layout.bagScroll) * 9;
    const auto end = static_cast<std::uint32_t>(layout.bagScroll + layout.bagVisibleRows) * 9;
    for (std::uint32_t k = first; k < layout.bagSlots && k < end; ++k) {
        const float x = layout.gridX + kInventorySlotPitch * static_cast<float>(k % 9);
        const float y = static_cast<float>(static_cast<std::int32_t>(k / 9) - layout.bagScroll) * kInventorySlotPitch +
                        layout.bagGridY;
        // bagFirstSlot turns the bag's own count into an index into the inventory's slots, so the
        // same loop serves the backpack and the pouch.
        DrawItemSlot(batch, view.slotLook, x, y, inventory.slots[layout.bagFirstSlot + k], false);
    }
    if (layout.bagRows > layout.bagVisibleRows) {
        const float rows = static_cast<float>(layout.bagVisibleRows);
        // Height of the visible rows without the gap below the last one: 3 rows give 3 * 44 + 2 *
        // 4 = 140. The thumb takes the visible share of it, so with 6 rows in all it is 70 high;
        // scrolled by 2 it starts at about 46.7, and at the last scroll position, 3, it spans 70
        // to 140 and meets the track's end.
        const float track = rows * kInventorySlotSize + (rows - 1.0f) * 4.0f;
        const float x = layout.gridX + kInventoryGridWidth + 4.0f;
        batch.FillRect(x, layout.bagGridY, kTrackWidth, track, palette::kRowIdle);
        const float all = static_cast<float>(layout.bagRows);
        batch.FillRect(x, layout.bagGridY + static_cast<float>(layout.bagScroll) * track / all, kTrackWidth,
                       track * rows / all, palette::kLime);
    }
}

// Draws the open container beside the panel: frame, title, the two move-all buttons, a hint if
// there is room, and then every slot of the frame in rows of nine. Its geometry comes from the
// container's own frame, not from the inventory layout.
void DrawContainer(UiBatch& batch, const InventoryPanelView& view)
{
    const ContainerFrame& frame = *view.container;
    const PanelRect& f = frame.frame;
    batch.FillRect(f.x, f.y, f.w, f.h, palette::kPanelFill);
    Outline(batch, f.x, f.y, f.w, f.h);
    const std::string title(view.containerTitle);
    Text(batch, frame.gridX, f.y + kTitleDown, title, palette::kLime);
    const PanelRect store = StoreAllButton(frame);
    const PanelRect take = TakeAllButton(frame);
    SortStyleButton(batch, view, store.x, store.y, store.w, store.h, "Guardar todo");
    SortStyleButton(batch, view, take.x, take.y, take.w, take.h, "Sacar todo");
    const std::string hint = "Mayús+clic: pasar la pila";
    const float hintX = take.x - 10.0f - Width(batch, hint, kHintScale);
    // The hint is right-aligned to end 10 before the take-all button and is dropped, not shrunk,
    // when a long title would come within 12 of it.
    if (frame.gridX + Width(batch, title) + 12.0f < hintX) Text(batch, hintX, take.y + 4.0f, hint, kHint, kHintScale);
    // Stands in for slots that have no stored stack: the stack list may be null or shorter than
    // the frame's slot count, and those slots are still drawn, as empty ones.
    static const game::ItemStack kEmpty;
    for (std::uint32_t i = 0; i < frame.slots; ++i) {
        const bool stored = view.containerStacks != nullptr && i < view.containerStacks->size();
        DrawItemSlot(batch, view.slotLook, frame.gridX + static_cast<float>(i % 9) * kInventorySlotPitch,
                     frame.gridY + static_cast<float>(i / 9) * kInventorySlotPitch,
                     stored ? (*view.containerStacks)[i] : kEmpty, false);
    }
}

// Tells whether the stack on the mouse could go into this equipment position; DrawEquipment marks
// the positions that accept it. An empty cursor or a missing item table marks none.
bool CursorFits(const InventoryPanelView& view, std::uint32_t position)
{
    const game::ItemStack& cursor = view.state->cursorStack;
    if (cursor.IsEmpty() || view.slotLook.items == nullptr) return false;
    return game::FitsEquipmentSlot(position, view.slotLook.items->Get(cursor.item));
}

// Centred in the slot; in an armour slot below the show-or-hide toggle in its top corner.
void LabelInBox(UiBatch& batch, float x, float y, const std::string& label, std::uint32_t colour, bool underToggle)
{
    const float width = Width(batch, label);
    // A label may be at most 38 wide, which leaves 3 on either side of the 44 slot. One that
    // measures 60 at full size is drawn at 38 / 60, about 0.63; up to about 44.7 it keeps 0.85.
    // The width test avoids dividing by zero for an empty label.
    const float scale = width > 0.0f ? std::min(kSmallScale, 38.0f / width) : kSmallScale;
    const float w = width * scale;
    const float h = batch.LineAdvance(scale);
    // Under a toggle the text sits on the slot's lower edge, 2 up, instead of in the middle, which
    // leaves the top corner to the toggle.
    const float top = underToggle ? y + kInventorySlotSize - h - 2.0f : y + (kInventorySlotSize - h) / 2.0f;
    Text(batch, x + (kInventorySlotSize - w) / 2.0f, top, label, colour, scale);
}

// Draws the equipment positions and, in the empty ones, the name of what goes there. The first
// kArmourPieces positions are the armour slots that carry a toggle, so their names are placed
// lower.
void DrawEquipment(UiBatch& batch, const InventoryPanelView& view)
{
    for (std::uint32_t position = 0; position < game::kEquipmentPositions; ++position) {
        float x = 0.0f;
        float y = 0.0f;
        EquipmentSlotPosition(view.layout, position, x, y);
        const game::ItemStack& stack = view.inventory->equipment[position];
        DrawItemSlot(batch, view.slotLook, x, y, stack, CursorFits(view, position));
        if (stack.IsEmpty())
            LabelInBox(batch, x, y, std::string(EquipSlotName(static_cast<std::uint8_t>(position))), kEmptySlotName,
                       position < kArmourPieces);
    }
}

// Returns the tip of the hovered toggle, or null.
const char* DrawArmourToggles(UiBatch& batch, const InventoryPanelView& view)
{
    const char* tip = nullptr;
    for (std::uint32_t piece = 0; piece < kArmourPieces; ++piece) {
        // 28 + 15 = 43, so in a 44-wide slot starting at equipX the toggle stops 1 short of the
        // right edge; it also starts 1 below the slot's top. Moving it here alone would part it
        // from the area ArmourEyeAt answers for.
        const float x = view.layout.equipX + 28.0f;
        const float y = view.layout.slotsY + kInventorySlotPitch * static_cast<float>(piece) + 1.0f;
        // Bit n of hiddenArmour hides piece n: a value of 5, binary 101, hides pieces 0 and 2.
        const bool hidden = (view.state->hiddenArmour >> piece) & 1u;
        const bool hovered = Hovered(view, x, y, kArmourEyeSize, kArmourEyeSize);
        batch.FillRect(x, y, kArmourEyeSize, kArmourEyeSize,
                       hidden    ? PackRgba(70, 24, 24, 230)
                       : hovered ? PackRgba(16, 22, 30, 240)
                                 : PackRgba(16, 22, 30, 190));
        Outline(batch, x, y, kArmourEyeSize, kArmourEyeSize, hovered ? palette::kLime : PackRgba(110, 122, 140, 200));
        batch.FillRect(x + 3.0f, y + 6.0f, 9.0f, 3.0f, hidden ? PackRgba(150, 90, 90, 220) : PackRgba(220, 228, 240, 230));
        batch.FillRect(x + 6.0f, y + 4.0f, 3.0f, 7.0f, hidden ? PackRgba(150, 90, 90, 220) : PackRgba(90, 170, 255, 240));
        if (hidden) batch.FillRect(x + 2.0f, y + 6.5f, 11.0f, 2.0f, PackRgba(255, 110, 110, 240));
        if (hovered)
            tip = hidden ? "Pieza oculta: sigue protegiendo. Clic: que se vea"
                         : "Clic: ocultar esta pieza (sigue protegiendo)";
    }
    return tip;
}

// A button of fixed size for the row at buttonsY. Its label shrinks to leave 4 free on each side:
// at 240 wide it is drawn at 168 / 240 = 0.7, while one up to about 215 wide keeps 0.78.
void ToggleButton(UiBatch& batch, const InventoryPanelView& view, float x, float y, const std::string& label,
                  std::uint32_t textColour)
{
    const bool hovered = Hovered(view, x, y, kInventoryButtonWidth, kInventoryButtonHeight);
    batch.FillRect(x, y, kInventoryButtonWidth, kInventoryButtonHeight,
                   hovered ? PackRgba(70, 90, 120, 235) : PackRgba(26, 34, 46, 215));
    Outline(batch, x, y, kInventoryButtonWidth, kInventoryButtonHeight, hovered ? palette::kLime : PackRgba(90, 104, 124, 200));
    const float width = Width(batch, label);
    const float scale = width > 0.0f ? std::min(0.78f, (kInventoryButtonWidth - 8.0f) / width) : 0.78f;
    Text(batch, x + (kInventoryButtonWidth - width * scale) / 2.0f,
         y + (kInventoryButtonHeight - batch.LineAdvance(scale)) / 2.0f, label, textColour, scale);
}

// Draws the trash slot, marked while a stack is on the mouse, and returns the tip to show, or null
// when the mouse is elsewhere.
const char* DrawTrash(UiBatch& batch, const InventoryPanelView& view)
{
    const float x = TrashSlotX(view.layout);
    const float y = TrashSlotY(view.layout);
    const game::ItemStack& trash = view.state->trashStack;
    const bool carrying = !view.state->cursorStack.IsEmpty();
    DrawItemSlot(batch, view.slotLook, x, y, trash, carrying);
    if (trash.IsEmpty()) {
        LabelInBox(batch, x, y, "Papelera", kTrashLabel, false);
    } else {
        // The reddish veil goes over the item, 1 in from each side, so the slot's border keeps its
        // own colour.
        batch.FillRect(x + 1.0f, y + 1.0f, 42.0f, 42.0f, kTrashVeil);
    }
    if (!Hovered(view, x, y, kInventorySlotSize, kInventorySlotSize)) return nullptr;
    // Carrying is tested first: with a stack in hand the click is a drop, even if the trash
    // already holds something to take back.
    if (carrying) return "Papelera: suelta aquí para tirarlo para siempre";
    if (!trash.IsEmpty()) return "Papelera: clic para recuperar lo último que tiraste";
    return "Papelera: suelta aquí lo que quieras tirar";
}

void DrawStatLines(UiBatch& batch, const InventoryPanelView& view)
{
    const InventoryPanelStats& s = view.stats;
    char first[128];
    // Takes 0.01 off before rounding up, so a tiny float excess does not show as an extra point:
    // 100.005 reads 100, while 100.5 reads 101. Zero health gives a negative zero after ceil, and
    // std::max then returns its first argument, so the text is "0" and not "-0". The plus flag
    // puts a sign on the damage bonus even when positive: 0.1 prints as +10.
    std::snprintf(first, sizeof first, "Armadura %.0f   Vida %.0f   Daño %+.0f %%", s.armour,
                  std::max(0.0f, std::ceil(s.maxHealth - 0.01f)), s.damageBonus * 100.0f);
    char second[160];
    std::snprintf(second, sizeof second, "Maná %.0f   Estamina %.0f   Crítico %.0f %%   Esquiva %.0f %%", s.maxMana,
                  s.maxStamina, s.critChance * 100.0f, s.dodge * 100.0f);
    // The first line keeps right of the sort button, smaller when it would reach it; the
    // second runs below the button, above the slots.
    const InventoryLayout& layout = view.layout;
    const float right = layout.panelX + kInventoryPanelWidth - 18.0f;
    const float room = right - (layout.sortX + layout.sortWidth + kStatGapPixels);
    const float firstScale = std::min(1.0f, room / std::max(1.0f, Width(batch, first)));
    Text(batch, right - Width(batch, first, firstScale), layout.panelY + kTitleDown, first, kStatLine, firstScale);
    Text(batch, right - Width(batch, second, kStatSecondScale), layout.sortY + kSortButtonHeight, second,
         kStatLineSmall, kStatSecondScale);
}

}  // namespace

const char* ShowArmourButtonLabel(bool allHidden, bool evolvedForm)
{
    if (allHidden) return "Mostrar la armadura";
    return evolvedForm ? "Mostrar mi evolución" : "Ocultar la armadura";
}

// Splits like digits in the given base: with ratio 100, a purse of 1234567 is 123 gold, 45 silver
// and 67 copper. Gold has no upper limit, while silver and copper stay below the base.
PurseCoins SplitPurse(std::uint64_t purse, std::uint64_t coinRatio)
{
    // A ratio of 0 would divide by zero, and with 1 silver and copper could never be anything but
    // 0, so 2 is the smallest base.
    const std::uint64_t base = std::max<std::uint64_t>(2, coinRatio);
    // Checks by division before multiplying, since an unsigned product would wrap without notice
    // and could even reach 0. A base whose square does not fit uses the largest 64-bit value
    // instead, which makes gold 0 for any purse below that value.
    const std::uint64_t square = base > UINT64_MAX / base ? UINT64_MAX : base * base;
    return {purse / square, (purse / base) % base, purse % base};
}

// Order is depth here: the veil comes first so that it dims the world but not the panel, the
// panel's fill comes before its contents, and the container is last. Call it before
// DrawInventoryPanelFront in the same frame.
void DrawInventoryPanelBack(UiBatch& batch, const InventoryPanelView& view)
{
    const InventoryLayout& layout = view.layout;
    const game::Inventory& inventory = *view.inventory;
    batch.FillRect(0.0f, 0.0f, layout.screenWidth, layout.screenHeight, kVeil);
    batch.FillRect(layout.panelX, layout.panelY, layout.panelWidth, layout.panelHeight, palette::kPanelFill);
    Outline(batch, layout.panelX, layout.panelY, layout.panelWidth, layout.panelHeight);
    Text(batch, layout.equipX, layout.panelY + kTitleDown, "Equipo", palette::kLime);
    DrawCoins(batch, view);
    Text(batch, layout.gridX, layout.panelY + kTitleDown, "Inventario", palette::kLime);
    SortStyleButton(batch, view, layout.sortX, layout.sortY, layout.sortWidth, kSortButtonHeight, "Ordenar");
    DrawBags(batch, view);
    for (std::uint32_t row = 0; row < 3; ++row)
        for (std::uint32_t column = 0; column < 9; ++column)
            DrawItemSlot(batch, view.slotLook, layout.gridX + kInventorySlotPitch * static_cast<float>(column),
                         layout.slotsY + kInventorySlotPitch * static_cast<float>(row),
                         inventory.slots[game::kMainFirstSlot + 9 * row + column], false);
    // The hotbar is slots 0 to kHotbarSlots - 1 of the same array the main grid and the bags index
    // into; the selected one is marked here as well.
    for (std::uint32_t column = 0; column < game::kHotbarSlots; ++column)
        DrawItemSlot(batch, view.slotLook, layout.gridX + kInventorySlotPitch * static_cast<float>(column),
                     layout.bottomRowY, inventory.slots[column], column == inventory.selectedSlot);

    if (view.container != nullptr) DrawContainer(batch, view);
}

void DrawInventoryPanelFront(UiBatch& batch, const InventoryPanelView& view)
{
    const InventoryLayout& layout = view.layout;
    // A container frame that covers the equipment column takes its place, so the equipment slots
    // are not drawn over it.
    if (view.container == nullptr || !FrameCoversEquipment(*view.container, layout)) DrawEquipment(batch, view);
    // Must follow DrawEquipment, or the slots would paint over the toggles in their corners.
    const char* tip = DrawArmourToggles(batch, view);

    // Compares with the whole mask instead of testing for non-zero: with three of the four pieces
    // hidden the button does not yet offer to show the armour.
    const bool allHidden = (view.state->hiddenArmour & kAllArmourHidden) == kAllArmourHidden;
    ToggleButton(batch, view, layout.equipX, layout.buttonsY, ShowArmourButtonLabel(allHidden, view.evolvedForm),
                 kButtonText);
    // This second button exists only in an evolved form; at 182 from equipX it stands 6 to the
    // right of the 176-wide first one.
    if (view.evolvedForm)
        ToggleButton(batch, view, layout.equipX + 182.0f, layout.buttonsY,
                     view.state->skinInForm ? "Mi skin en la forma: sí" : "Mi skin en la forma: no",
                     view.state->skinInForm ? PackRgba(150, 230, 170, 255) : kButtonText);
    // A trash tip replaces a toggle's tip, and a null one leaves it standing.
    if (const char* trashTip = DrawTrash(batch, view)) tip = trashTip;
    DrawStatLines(batch, view);
    // Drawn after the stat lines so that no part of the panel covers it.
    if (tip != nullptr) DrawSmallTip(batch, layout.screenWidth, view.mouseX, view.mouseY, tip);
}

void DrawCursorStack(UiBatch& batch, const InventoryPanelView& view)
{
    const game::ItemStack& cursor = view.state->cursorStack;
    if (cursor.IsEmpty()) return;
    // 22 is half of a 44 slot, which puts the pointer at its centre.
    DrawItemSlot(batch, view.slotLook, view.mouseX - 22.0f, view.mouseY - 22.0f, cursor, true);
}

void DrawSmallTip(UiBatch& batch, float screenWidth, float mouseX, float mouseY, const char* text)
{
    const float width = batch.MeasureText(text, kSmallScale);
    // x is where the text starts, and the box reaches 4 beyond it on both sides. On a screen 640
    // wide with a text 200 wide and the mouse at 600, 614 is held to 432 and the box ends at 636.
    // The inner max keeps the upper limit from falling below the lower, which std::clamp requires,
    // when the text is wider than the screen.
    const float x = std::clamp(mouseX + 14.0f, 4.0f, std::max(4.0f, screenWidth - width - 8.0f));
    batch.FillRect(x - 4.0f, mouseY - 22.0f, width + 8.0f, kSmallScale * batch.LineAdvance(1.0f) + 6.0f, kTipFill);
    batch.DrawTextShadowed(x, mouseY - 19.0f, text, kTipText, kSmallScale);
}
