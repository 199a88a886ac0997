/*
 * Sizes a box to its fitted text and hangs it from the footer's top edge, so a taller font moves
 * the box's top up and leaves its bottom in place.
 */
#include "mods/screen/status_notice.h"

#include "render/menu_chrome.h"
#include "render/ui_batch.h"

namespace screens {
namespace {

constexpr std::uint32_t kNoticeFill = 0xF01C1612u;
constexpr std::uint32_t kNoticeOutlineAlpha = 0xAA000000u;
constexpr float kNoticeSideMargin = 32.0f;
constexpr float kNoticePadding = 12.0f;
constexpr float kNoticeGapAboveFooter = 6.0f;

}  // namespace

void DrawStatusNotice(UiBatch& batch, const std::string& text, std::uint32_t colour, float width, float footerTop)
{
    // The text gets at most width - 32 and the padding adds 24, so the box keeps 4 units free at
    // each side.
    const std::string shown = FitTextToWidth(batch, text.c_str(), width - kNoticeSideMargin, 1.0f);
    const float boxWidth = batch.MeasureText(shown.c_str(), 1.0f) + 2.0f * kNoticePadding;
    const float boxHeight = batch.LineAdvance(1.0f) + kNoticePadding;
    const float x = (width - boxWidth) * 0.5f;
    const float y = footerTop - boxHeight - kNoticeGapAboveFooter;
    batch.FillRect(x, y, boxWidth, boxHeight, kNoticeFill);
    // Swaps only the alpha byte: 0xFFA0E696 becomes 0xAAA0E696.
    batch.DrawRectOutline(x, y, boxWidth, boxHeight, 1.0f, (colour & 0x00FFFFFFu) | kNoticeOutlineAlpha);
    batch.DrawTextShadowed(x + kNoticePadding, y + kNoticePadding * 0.5f, shown.c_str(), colour, 1.0f);
}

}  // namespace screens
