/*
 * Runs a vertical, scrollable list of entries and draws it. UpdateMenuList places the list,
 * applies one frame's input and returns the index of the activated entry or -1; DrawMenuList then
 * paints from that stored position, so the update has to come first. The selection and the first
 * visible row are the shared state: choosing an entry or using the up and down keys scrolls the
 * selection into view, while the wheel moves only the rows.
 */
#include "render/menu_list.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <utility>

#include "render/menu_chrome.h"
#include "render/menu_input.h"
#include "render/menu_sounds.h"
#include "render/ui_batch.h"

namespace {

// Leaves 22 units on either side of the widest text; the highlight's marker, 10 to 18 units from
// the left edge, fits inside that.
constexpr float kTextMargin = 44.0f;  // the row's width less this is what its texts may fill
constexpr float kGlowSpread = 5.0f;
constexpr float kMarkerSize = 8.0f;

constexpr std::uint32_t kScrollHintColor = 0xFFD2C8BEu;
constexpr std::uint32_t kGlowColor = 0x00FF7Cu;  // alpha added per frame
constexpr std::uint32_t kHighlightFill = 0xEB2C3A24u;
constexpr std::uint32_t kEnabledFill = 0xD71C1612u;
constexpr std::uint32_t kDisabledFill = 0x961C1612u;
constexpr std::uint32_t kHighlightColor = 0xFF00FF7Cu;
constexpr std::uint32_t kOutline = 0xE6988878u;
constexpr std::uint32_t kTextColor = 0xFFFFFFFFu;
constexpr std::uint32_t kDisabledTextColor = 0xFF908882u;
constexpr std::uint32_t kDescriptionColor = 0xFFC0B6AAu;
constexpr std::uint32_t kDisabledDescriptionColor = 0xFF766E69u;

std::int32_t Count(const MenuList& list)
{
    return static_cast<std::int32_t>(list.entries.size());
}

// Accepts any index, including the -1 that stands for no entry, so callers can pass a hit test's
// result unchecked.
bool IsEnabledEntry(const MenuList& list, std::int32_t index)
{
    return index >= 0 && index < Count(list) && list.entries[static_cast<std::size_t>(index)].enabled;
}

// Keeps the last page full: 10 entries in 4 rows allow first rows 0 to 6. The outer max also turns
// the -1 of an empty list into 0.
void LimitFirstRow(MenuList& list)
{
    const auto rows = static_cast<std::int32_t>(MenuVisibleRowCount(list));
    list.firstVisibleRow = std::max(0, std::min(list.firstVisibleRow, Count(list) - rows));
}

// Steps the selection by `direction` with wrap-around to the next enabled entry, at most count steps.
void StepSelection(MenuList& list, std::int32_t direction)
{
    const std::int32_t count = Count(list);
    for (std::int32_t step = 1; step <= count; ++step) {
        // The remainder of a negative number is negative in C++, so count is added before the
        // second one. Going up from entry 0 of 5: -1 % 5 is -1, plus 5 is 4, the last entry. The
        // final step returns to the start, so with nothing else enabled the selection stays.
        const std::int32_t index = ((list.selection + direction * step) % count + count) % count;
        if (list.entries[static_cast<std::size_t>(index)].enabled) {
            list.selection = index;
            return;
        }
    }
}

// Seconds since the first highlighted row was drawn, for the glow's pulse.
double HighlightSeconds()
{
    // Process-wide: the pulse runs from the first highlighted row the program ever drew.
    static std::optional<std::chrono::steady_clock::time_point> start;
    // Read once, so the first call returns exactly 0; the steady clock does not jump when the
    // system time is changed.
    const auto now = std::chrono::steady_clock::now();
    if (!start) {
        start = now;
    }
    return std::chrono::duration<double>(now - *start).count();
}

// Centres on the list, not the window, using the left edge that UpdateMenuList stored.
void DrawCentred(UiBatch& batch, const MenuList& list, float y, const std::string& text, std::uint32_t color)
{
    const float width = batch.MeasureText(text.c_str(), 1.0f);
    batch.DrawTextShadowed(list.left + (list.width - width) * 0.5f, y, text.c_str(), color, 1.0f);
}

}  // namespace

void SetMenuEntries(MenuList& list, std::vector<MenuEntry>&& entries)
{
    list.entries = std::move(entries);
    // A moved-from vector has unspecified contents; clearing it gives the caller a vector that is
    // certain to be empty.
    entries.clear();
    // Also corrects a scroll position left over from a longer list.
    SelectMenuEntry(list, 0);
}

// Selects the given entry or the next enabled one after it, wrapping at the end. In a list of 4,
// index 9 is limited to 3, and if entry 3 is disabled the search goes on at 0. If all are disabled
// the selection comes back to the limited index, where it is neither highlighted nor activated.
void SelectMenuEntry(MenuList& list, std::int32_t index)
{
    const std::int32_t count = Count(list);
    if (count == 0) {
        list.selection = -1;
        ScrollMenuToSelection(list);
        return;
    }
    std::int32_t selection = std::clamp(index, 0, count - 1);
    for (std::int32_t step = 0; step < count && !list.entries[static_cast<std::size_t>(selection)].enabled; ++step) {
        selection = (selection + 1) % count;
    }
    list.selection = selection;
    ScrollMenuToSelection(list);
}

// Scrolls by the least amount that shows the selection: with 4 rows starting at 0, selecting entry
// 6 makes row 3 the first, showing 3 to 6.
void ScrollMenuToSelection(MenuList& list)
{
    const auto rows = static_cast<std::int32_t>(MenuVisibleRowCount(list));
    if (list.selection < list.firstVisibleRow) {
        list.firstVisibleRow = list.selection;
    } else if (list.selection >= list.firstVisibleRow + rows) {
        list.firstVisibleRow = list.selection - rows + 1;
    }
    LimitFirstRow(list);
}

// A visibleRows of zero means no limit, and the result never exceeds the number of entries.
std::uint32_t MenuVisibleRowCount(const MenuList& list)
{
    const auto count = static_cast<std::uint32_t>(list.entries.size());
    return list.visibleRows == 0 || list.visibleRows > count ? count : list.visibleRows;
}

float MenuListHeight(const MenuList& list)
{
    if (list.entries.empty()) {
        return 0.0f;
    }
    // The gap below the last row is not part of the list, so one gap is taken off.
    return static_cast<float>(MenuVisibleRowCount(list)) * kMenuRowPitch - (kMenuRowPitch - kMenuRowHeight);
}

// Returns the entry under a point, or -1 outside the list, in the gap between two rows, or before
// the first UpdateMenuList has placed the list.
std::int32_t MenuListEntryAt(const MenuList& list, float x, float y)
{
    if (!list.laidOut || x < list.left || x >= list.left + list.width || y < list.top) {
        return -1;
    }
    const float below = y - list.top;
    // The 64-bit row number leaves room for points far below the list; it is narrowed only after
    // the range checks.
    const auto row = static_cast<std::int64_t>(below / kMenuRowPitch);
    const auto index = static_cast<std::int64_t>(list.firstVisibleRow) + row;
    if (row < static_cast<std::int64_t>(MenuVisibleRowCount(list)) && index < Count(list) &&
        below - kMenuRowPitch * static_cast<float>(row) < kMenuRowHeight) {
        return static_cast<std::int32_t>(index);
    }
    return -1;
}

std::int32_t UpdateMenuList(MenuList& list, const MenuInput& input, float centreX, float topY)
{
    // The position is stored before anything else because the hit test below depends on it.
    list.laidOut = true;
    list.top = topY;
    list.left = centreX - list.width / 2.0f;
    if (list.entries.empty()) {
        return -1;
    }
    // Only a moving mouse changes the selection; otherwise a pointer resting on a row would take
    // it back from the arrow keys in every frame.
    const bool moved = input.mouseX != list.lastMouseX || input.mouseY != list.lastMouseY;
    list.lastMouseX = input.mouseX;
    list.lastMouseY = input.mouseY;
    // Found before the keys and the wheel scroll the list, so a click counts for the row that was
    // under the pointer when the call began.
    const std::int32_t hovered = MenuListEntryAt(list, input.mouseX, input.mouseY);
    if (moved && IsEnabledEntry(list, hovered) && hovered != list.selection) {
        list.selection = hovered;
        PlayMenuSound(kSoundUiHover, kUiHoverVolume);
    }

    if (input.up) {
        StepSelection(list, -1);
    }
    if (input.down) {
        StepSelection(list, 1);
    }
    if (input.up || input.down) {
        ScrollMenuToSelection(list);
        PlayMenuSound(kSoundUiHover, kUiHoverVolume);
    }

    if (input.wheel != 0.0f && list.visibleRows != 0) {
        // Turning the wheel away from the user shows earlier rows. Fractions are dropped, not
        // saved up: 0.6 of a notch moves nothing. The selection stays put and may leave the view
        // until an up or down key brings it back.
        list.firstVisibleRow -= static_cast<std::int32_t>(std::trunc(input.wheel));
        LimitFirstRow(list);
    }

    // A click needs no mouse movement and takes precedence over a confirm in the same frame.
    if (input.click && IsEnabledEntry(list, hovered)) {
        list.selection = hovered;
        PlayMenuSound(kSoundUiClick, kUiClickVolume);
        return hovered;
    }
    if (input.confirm && IsEnabledEntry(list, list.selection)) {
        PlayMenuSound(kSoundUiClick, kUiClickVolume);
        return list.selection;
    }
    return -1;
}

void DrawMenuList(const MenuList& list, UiBatch& batch, bool focused)
{
    const std::int32_t count = Count(list);
    if (count == 0) {
        return;
    }
    const float lineAdvance = batch.LineAdvance(1.0f);
    const auto rows = static_cast<std::int32_t>(MenuVisibleRowCount(list));
    // Both hints lie outside the list's own height, so the layout needs room for one line above
    // and one below.
    if (list.firstVisibleRow > 0) {
        DrawCentred(batch, list, list.top - lineAdvance - 4.0f, "más arriba", kScrollHintColor);
    }
    if (list.firstVisibleRow + rows < count) {
        DrawCentred(batch, list, list.top + MenuListHeight(list) + 4.0f, "más abajo", kScrollHintColor);
    }
    const float textWidth = list.width - kTextMargin;
    for (std::int32_t i = list.firstVisibleRow; i < list.firstVisibleRow + rows && i < count; ++i) {
        const MenuEntry& entry = list.entries[static_cast<std::size_t>(i)];
        const float y = list.top + kMenuRowPitch * static_cast<float>(i - list.firstVisibleRow);
        const bool highlighted = focused && i == list.selection && entry.enabled;
        if (highlighted) {
            const double t = HighlightSeconds();
            // The alpha swings between 36 and 62 around 49, once every 1.6 seconds or so. The glow
            // colour has an empty alpha byte, so it can simply be combined with this by OR.
            const auto alpha = static_cast<std::uint32_t>((std::sin(4.0 * t) * 0.5 + 0.5) * 26.0 + 36.0);
            // Drawn before the row's own fill, which covers the middle and leaves mainly the rim
            // showing.
            batch.FillRect(list.left - kGlowSpread, y - kGlowSpread, list.width + 2.0f * kGlowSpread, kMenuRowPitch,
                           kGlowColor | alpha << 24);
        }
        const std::uint32_t fill = highlighted ? kHighlightFill : entry.enabled ? kEnabledFill : kDisabledFill;
        batch.FillRect(list.left, y, list.width, kMenuRowHeight, fill);
        if (highlighted) {
            batch.DrawRectOutline(list.left, y, list.width, kMenuRowHeight, 2.0f, kHighlightColor);
        } else {
            batch.DrawRectOutline(list.left, y, list.width, kMenuRowHeight, 1.0f, kOutline);
        }

        const std::string text = FitTextToWidth(batch, entry.text.c_str(), textWidth, 1.0f);
        const std::uint32_t textColor = entry.enabled ? kTextColor : kDisabledTextColor;
        // A lone text is centred in the row's height; with a description the two lines are stacked
        // with one unit between them.
        if (entry.description.empty()) {
            DrawCentred(batch, list, y + (kMenuRowHeight - lineAdvance) * 0.5f, text, textColor);
        } else {
            DrawCentred(batch, list, y + 7.0f, text, textColor);
            const std::string description = FitTextToWidth(batch, entry.description.c_str(), textWidth, 1.0f);
            DrawCentred(batch, list, y + 8.0f + lineAdvance, description,
                        entry.enabled ? kDescriptionColor : kDisabledDescriptionColor);
        }
        if (highlighted) {
            batch.FillRect(list.left + 10.0f, y + 21.0f, kMarkerSize, kMarkerSize, kHighlightColor);
        }
    }
}
