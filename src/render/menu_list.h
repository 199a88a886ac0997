// A selectable list of the front-end screens: rows 50 units high, 60 apart,
// keyboard and mouse selection, optional scrolling by visible rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MenuInput;
struct UiBatch;

inline constexpr float kMenuRowPitch = 60.0f;   // units from one row's top to the next
inline constexpr float kMenuRowHeight = 50.0f;  // the box; the rest is a gap that selects nothing
inline constexpr float kMenuListDefaultWidth = 380.0f;

struct MenuEntry {
    std::string text;         // UTF-8
    std::string description;  // UTF-8, may be empty
    bool enabled = true;
};

struct MenuList {
    std::vector<MenuEntry> entries;
    std::int32_t selection = 0;  // -1 when the list is empty
    std::uint32_t visibleRows = 0;  // 0: all rows
    std::int32_t firstVisibleRow = 0;
    bool laidOut = false;  // set by the first UpdateMenuList
    float width = kMenuListDefaultWidth;
    float left = 0.0f;
    float top = 0.0f;
    // The mouse as the previous update saw it; a resting mouse leaves the selection alone.
    float lastMouseX = -1.0f;
    float lastMouseY = -1.0f;
};

// Replaces the entries (the given list is left empty, even when it was a named one) and selects the first enabled one.
void SetMenuEntries(MenuList& list, std::vector<MenuEntry>&& entries);
// Clamps the index and moves forward, wrapping, past disabled entries; then scrolls to it.
void SelectMenuEntry(MenuList& list, std::int32_t index);
void ScrollMenuToSelection(MenuList& list);
// Rows shown: the visible-row setting, or every entry when it is 0 or larger.
std::uint32_t MenuVisibleRowCount(const MenuList& list);
float MenuListHeight(const MenuList& list);
// The entry whose row box holds the point (disabled ones too), or -1.
std::int32_t MenuListEntryAt(const MenuList& list, float x, float y);
// Lays the list out centred on centreX from topY and applies the input; returns
// the entry activated this frame (click or confirm), or -1. Runs before drawing.
std::int32_t UpdateMenuList(MenuList& list, const MenuInput& input, float centreX, float topY);
void DrawMenuList(const MenuList& list, UiBatch& batch, bool focused);
