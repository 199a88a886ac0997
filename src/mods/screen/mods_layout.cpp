/*
 * Stacks the screen from the top down: title, then report or card lines, then the list, and last
 * the number of rows that fit above the footer. The view held in the state decides only where the
 * list starts; the other positions follow from the window size and line height.
 */
#include "mods/screen/mods_layout.h"

#include <algorithm>

namespace screens {
namespace {

constexpr float kTitleTopShare = 0.06f;
constexpr float kTitleTopMin = 20.0f;
constexpr float kTitleBlockHeight = 10.0f + 68.0f + 8.0f + 4.0f;  // gaps, the big title, its ornament
constexpr float kReportGap = 16.0f;
constexpr float kListGapBelowTitle = 30.0f;
constexpr float kDetailGapAboveList = 18.0f;  // the card's lines start this far above the room below the title
constexpr float kFooterPadding = 30.0f;  // the footer bar is a line and this high
constexpr float kFooterGap = 40.0f;
constexpr float kListMargin = 64.0f;
constexpr std::uint32_t kMinVisibleRows = 2;

std::uint32_t ShownRows(const MenuList& menu)
{
    // A visibleRows of 0 means no limit, so the entries all count.
    const auto count = static_cast<std::uint32_t>(menu.entries.size());
    return menu.visibleRows == 0 ? count : std::min(count, menu.visibleRows);
}

}  // namespace

float ModsListHeight(const MenuList& menu)
{
    const std::uint32_t rows = ShownRows(menu);
    return rows == 0 ? 0.0f : static_cast<float>(rows) * kMenuRowPitch - (kMenuRowPitch - kMenuRowHeight);
}

ModsLayout ComputeModsLayout(const ModsScreenState& state, float width, float height, float lineHeight)
{
    ModsLayout layout;
    const float k = lineHeight + 2.0f;
    const float footer = k + kFooterPadding;
    layout.lineStep = k;
    layout.titleTop = std::max(kTitleTopShare * height, kTitleTopMin);
    layout.titleBottom = k + kTitleBlockHeight + layout.titleTop;
    layout.reportTop = layout.titleBottom + kReportGap;
    // With height 1000 and line height 20, k is 22 and the title spans 60 to 172, so the plain
    // list starts at 224.
    if (state.selectedMod < 0) {
        layout.listTop = k + layout.titleBottom + kListGapBelowTitle;
    } else if (state.reportShown) {
        // The list is pushed down to the footer, but never above three text lines plus 28 below
        // the report's top.
        layout.listTop = std::max(height - footer - kFooterGap - ModsListHeight(state.menu),
                                  3.0f * k + layout.reportTop + 28.0f);
    } else {
        layout.listTop = static_cast<float>(kModsCardLineRoom) * k + layout.titleBottom + kListGapBelowTitle;
    }
    layout.detailTop = layout.titleBottom + kListGapBelowTitle - kDetailGapAboveList;
    layout.listWidth = std::min(width - kListMargin, kModsListMaxWidth);
    // The last row needs no gap after it, so one gap is added back before dividing.
    const float rowsRoom = (height - footer - kFooterGap - layout.listTop + (kMenuRowPitch - kMenuRowHeight)) / kMenuRowPitch;
    // The sign is tested first because converting a negative float to unsigned is undefined.
    // Fractions are cut, and two rows remain even when the room is too small.
    layout.visibleRows = std::max(kMinVisibleRows, rowsRoom > 0.0f ? static_cast<std::uint32_t>(rowsRoom) : 0u);
    return layout;
}

}  // namespace screens
