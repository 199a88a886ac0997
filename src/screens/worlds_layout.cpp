/*
 * Turns the window size and text line height into positions for two side-by-side columns that
 * start at the same height. It keeps no state, so input and drawing agree as long as both pass the
 * same three values.
 */
#include "screens/worlds_layout.h"

#include <algorithm>
#include <cmath>

#include "render/menu_list.h"

namespace screens {
namespace {

constexpr float kTitleMinY = 20.0f;
constexpr float kTitleShare = 0.05f;
constexpr float kContentGap = 122.0f;
constexpr float kColumnMargin = 484.0f;
constexpr float kColumnMinWidth = 380.0f;
constexpr float kColumnMaxWidth = 540.0f;
constexpr float kActionsSpan = 420.0f;
constexpr float kActionsOffset = 230.0f;
constexpr float kFooterPadding = 32.0f;
constexpr float kBottomGap = 24.0f;
constexpr float kRowSlack = 10.0f;
constexpr std::uint32_t kMinWorldRows = 3;

}  // namespace

WorldsLayout ComputeWorldsLayout(float width, float height, float lineHeight)
{
    WorldsLayout layout;
    layout.centreX = width * 0.5f;
    layout.titleY = std::max(kTitleMinY, kTitleShare * height);
    layout.contentTop = layout.titleY + lineHeight + kContentGap;
    layout.columnWidth = std::clamp(width - kColumnMargin, kColumnMinWidth, kColumnMaxWidth);
    // Centres both columns as one group: at width 1280 the worlds column is 540 wide, its left
    // edge is 160 and the actions centre on 930.
    layout.left = (width - layout.columnWidth - kActionsSpan) * 0.5f;
    layout.actionsCentre = layout.left + layout.columnWidth + kActionsOffset;
    const float room = height - (lineHeight + kFooterPadding) - kBottomGap - layout.contentTop + kRowSlack;
    const float rows = std::floor(room / kMenuRowPitch);
    // Compared as a float first: a short window makes rows negative, and a negative float must not
    // be cast to unsigned.
    layout.visibleWorldRows = rows > static_cast<float>(kMinWorldRows) ? static_cast<std::uint32_t>(rows) : kMinWorldRows;
    return layout;
}

}  // namespace screens
