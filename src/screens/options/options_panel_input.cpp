/*
 * Turns a frame of mouse and keyboard input into changes of the options panel, and computes the
 * layout shared with the drawing code. UpdateOptionsPanel goes through a fixed order: scales, a
 * running key capture, hover, back, wheel, arrows, value changes and last the activation of an
 * item. Mouse and arrow keys write the same panel.selection, which later steps of the same frame
 * already see. A result of true from UpdateOptionsPanel or Activate asks the caller to close the
 * panel.
 */
#include "screens/options/options_panel.h"

#include <algorithm>
#include <cmath>

#include "platform/app_window.h"
#include "render/menu_input.h"
#include "saves/settings.h"

namespace screens {

namespace {

// Both distances count leftwards from the row's right edge: from 200 to 100 px a click steps the
// value down, in the last 100 px it steps it up. DrawOptionRow places its box with a 200 of its
// own, so the two must change together.
constexpr float kValueAreaFromRight = 200.0f;
constexpr float kValueHalfFromRight = 100.0f;
constexpr int kWheelRowsPerNotch = 3;

bool IsHeader(const OptionsPanel& panel, std::int32_t index)
{
    return panel.rows[static_cast<std::size_t>(index)].kind == kOptionHeader;
}

// The scroll that puts the last row at the bottom: 40 rows with 12 visible give 28. A list that
// fits gives 0 and never a negative number, which std::clamp needs for a valid range.
std::int32_t MaxScroll(const OptionsPanel& panel, const OptionsLayout& layout)
{
    return std::max<std::int32_t>(0, static_cast<std::int32_t>(panel.rows.size()) - layout.visibleRows);
}

bool Inside(float x, float y, float left, float top, float w, float h)
{
    return x >= left && x < left + w && y >= top && y < top + h;
}

// The item under the mouse: a button, a row that is not a header, or none (-1).
std::int32_t ItemUnderMouse(const OptionsPanel& panel, const OptionsLayout& layout, float x, float y)
{
    // The buttons are tested before the list, because in a very low window the list keeps one row
    // and can overlap them.
    if (Inside(x, y, layout.defaultsX, layout.defaultsY, layout.defaultsWidth, layout.defaultsHeight))
        return kSelectDefaultsButton;
    if (Inside(x, y, layout.backX, layout.backY, layout.backWidth, layout.backHeight))
        return kSelectBackButton;
    if (!Inside(x, y, layout.listX, layout.listY, layout.listWidth, layout.listHeight))
        return -1;
    // Each row owns a full pitch, down to the top of the next one. With scroll 5, a mouse 2.4
    // pitches below listY is on row 7.
    const std::int32_t index = panel.scroll + static_cast<std::int32_t>(std::floor((y - layout.listY) / kOptionRowPitch));
    // The list area can be taller than a short list, so a point inside it may still lie past the
    // last row.
    if (index < 0 || index >= static_cast<std::int32_t>(panel.rows.size()) || IsHeader(panel, index))
        return -1;
    return index;
}

// Scrolls the selected row, with the header just above it, into view.
void ScrollSelectionIntoView(OptionsPanel& panel, const OptionsLayout& layout)
{
    const std::int32_t selected = panel.selection;
    if (selected < 0)
        return;
    // Going up to the first row of a section also brings its header back into view.
    const std::int32_t shown = selected > 0 && IsHeader(panel, selected - 1) ? selected - 1 : selected;
    if (shown < panel.scroll)
        panel.scroll = shown;
    // This test uses the row itself and comes second, so the row wins over its header when only
    // one fits. With 10 visible rows and scroll 0, selecting row 12 gives scroll 3, which shows
    // rows 3 to 12.
    if (selected > panel.scroll + layout.visibleRows - 1)
        panel.scroll = selected - layout.visibleRows + 1;
    panel.scroll = std::clamp(panel.scroll, 0, MaxScroll(panel, layout));
}

// A click, Enter or Space on an item; true when the panel is to close.
bool Activate(OptionsPanel& panel, platform::AppWindow& window, const OptionsLayout& layout, std::int32_t item,
              bool byClick, float mouseX)
{
    // The two button values are handled before the range check, since they are not row indexes.
    if (item == kSelectBackButton)
        return true;
    if (item == kSelectDefaultsButton) {
        ResetKeysToDefaults(panel);
        return false;
    }
    if (item < 0 || item >= static_cast<std::int32_t>(panel.rows.size()))
        return false;
    // The row must be selected before a capture starts, as the drawing shows the prompt only on
    // the selected row.
    panel.selection = item;
    const OptionRow& row = panel.rows[static_cast<std::size_t>(item)];
    if (row.kind == kOptionKeyBinding) {
        StartKeyCapture(panel, window);
        return false;
    }
    // Toggles react to Enter and to a click anywhere on the row, with the step fixed at 1.
    if (IsToggleOption(row.kind)) {
        ChangeOptionValue(panel, row, 1);
        return false;
    }
    // Enter leaves the remaining kinds alone; their values change with left and right or by a
    // click in the value area.
    if (!byClick)
        return false;
    const float right = layout.listX + layout.listWidth;
    if (mouseX >= right - kValueAreaFromRight && mouseX < right - kValueHalfFromRight)
        ChangeOptionValue(panel, row, -1);
    else if (mouseX >= right - kValueHalfFromRight && mouseX < right)
        ChangeOptionValue(panel, row, 1);
    return false;
}

}  // namespace

// Works from fixed margins, in the same units as the mouse position. A 1000 x 700 area gives a
// panel 720 wide at x 140 and y 110, a list from y 126, the status line at 604 and the buttons at
// 632.
OptionsLayout ComputeOptionsLayout(float width, float height)
{
    OptionsLayout layout;
    layout.titleY = std::max(12.0f, 0.05f * height);
    layout.panelWidth = std::min(width - 32.0f, 720.0f);
    layout.panelX = (width - layout.panelWidth) / 2.0f;
    layout.panelY = layout.titleY + 75.0f;
    layout.panelHeight = height - 16.0f - layout.panelY;
    layout.listX = layout.panelX + 16.0f;
    layout.listY = layout.panelY + 16.0f;
    layout.listWidth = layout.panelWidth - 32.0f;
    // The list must end 104 px above the bottom, which leaves 8 px before the status line at
    // height - 96.
    const float space = height - 104.0f - layout.listY;
    // At least one row is kept however low the window is, so the paging sums always have a row to
    // work with.
    layout.visibleRows = space > kOptionRowPitch ? static_cast<std::int32_t>(std::floor(space / kOptionRowPitch)) : 1;
    layout.listHeight = kOptionRowPitch * static_cast<float>(layout.visibleRows);
    // The 44 px are the two side margins of 16 and the gap of 12: a panel of 720 gives two buttons
    // of 338.
    const float buttonWidth = (layout.panelWidth - 44.0f) / 2.0f;
    layout.defaultsX = layout.panelX + 16.0f;
    layout.defaultsY = height - 68.0f;
    layout.defaultsWidth = buttonWidth;
    layout.defaultsHeight = 36.0f;
    layout.backX = layout.defaultsX + buttonWidth + 12.0f;
    layout.backY = layout.defaultsY;
    layout.backWidth = buttonWidth;
    layout.backHeight = 36.0f;
    layout.statusY = height - 96.0f;
    return layout;
}

// Steps through the selectable items in screen order: rows without the headers, then the two
// buttons. The list always holds the buttons, so it is never empty.
std::int32_t MoveOptionsSelection(const OptionsPanel& panel, std::int32_t current, int step)
{
    std::vector<std::int32_t> order;
    order.reserve(panel.rows.size() + 2);
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(panel.rows.size()); ++i)
        if (!IsHeader(panel, i))
            order.push_back(i);
    order.push_back(kSelectDefaultsButton);
    order.push_back(kSelectBackButton);
    const auto found = std::find(order.begin(), order.end(), current);
    // A current value that is not selectable, such as -1, leads to the first item in either
    // direction.
    if (found == order.end())
        return order.front();
    // The ends hold instead of wrapping round: down on the back button stays there.
    const std::ptrdiff_t at = std::clamp<std::ptrdiff_t>((found - order.begin()) + (step < 0 ? -1 : 1), 0,
                                                         static_cast<std::ptrdiff_t>(order.size()) - 1);
    return order[static_cast<std::size_t>(at)];
}

bool UpdateOptionsPanel(OptionsPanel& panel, platform::AppWindow& window, float width, float height)
{
    panel.largestScale = platform::ComputeMaxUiScale(window.width, window.height);
    panel.automaticScale = platform::ComputeAutoUiScale(window.width, window.height);
    // Copied on each update, so a scale changed in the list reaches the window with the next one.
    if (panel.settings != nullptr)
        window.uiScale = panel.settings->guiScale;
    const OptionsLayout layout = ComputeOptionsLayout(width, height);
    // While a key is being captured the menu input is not read, so the pressed key cannot also
    // move the selection or close the panel.
    if (panel.capturing) {
        RunKeyCapture(panel, window);
        return false;
    }
    const MenuInput input = ReadMenuInput(window, false);

    const std::int32_t hovered = ItemUnderMouse(panel, layout, input.mouseX, input.mouseY);
    // Hover selects only when the mouse has moved; otherwise a resting pointer would take the
    // selection back after every arrow key.
    if ((input.mouseX != panel.lastMouseX || input.mouseY != panel.lastMouseY) && hovered != -1)
        panel.selection = hovered;
    panel.lastMouseX = input.mouseX;
    panel.lastMouseY = input.mouseY;

    if (input.back)
        return true;
    if (input.wheel != 0.0f) {
        // One notch up, +1, moves the list three rows towards its start. The selection stays where
        // it was, even if it scrolls out of view.
        panel.scroll -= static_cast<std::int32_t>(input.wheel) * kWheelRowsPerNotch;
        panel.scroll = std::clamp(panel.scroll, 0, MaxScroll(panel, layout));
    }
    if (input.up || input.down) {
        panel.selection = MoveOptionsSelection(panel, panel.selection, input.up ? -1 : 1);
        ScrollSelectionIntoView(panel, layout);
    }
    // Evaluated after the arrow keys, so it speaks of the new selection; it is false for the
    // buttons.
    const bool onRow = panel.selection >= 0 && panel.selection < static_cast<std::int32_t>(panel.rows.size());
    if (onRow && (input.left || input.right))
        ChangeOptionValue(panel, panel.rows[static_cast<std::size_t>(panel.selection)], input.left ? -1 : 1);
    if (onRow && input.del) {
        const OptionRow& row = panel.rows[static_cast<std::size_t>(panel.selection)];
        if (row.kind == kOptionKeyBinding)
            ClearKeyBinding(panel, row.action);
    }
    // A click acts on the item under the mouse, not on the selection, so a click on a header or on
    // empty space activates nothing.
    if (input.click && hovered != -1)
        return Activate(panel, window, layout, hovered, true, input.mouseX);
    if (input.confirm)
        return Activate(panel, window, layout, panel.selection, false, input.mouseX);
    return false;
}

}  // namespace screens
