/*
 * Draws the trade panel and turns clicks, wheel movement and the mouse position into tab changes,
 * scrolling and actions. Drawing and hit tests build their boxes from the same constants, and
 * SpanOf picks the visible rows for drawing, clicks and hover, so a change to one side must reach
 * the other. Drawing also writes to the panel: it stores where the minus button landed, which
 * ClickTradePanel reads back, and the clamped first row. A click changes at most the tab and the
 * first row itself; price steps and row buttons go back to the caller as a TradeAction.
 */
#include "screens/trade_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "models/item_icons.h"
#include "render/ui_batch.h"
#include "screens/panel_look.h"

namespace screens {

namespace {

constexpr float kInset = 18.0f;
constexpr float kHeaderTextTop = 18.0f;
constexpr float kStepperTop = 14.0f;
constexpr float kStepperButtonWidth = 26.0f;
constexpr float kStepperButtonHeight = 24.0f;
constexpr float kStepperGap = 12.0f;
constexpr float kStepperLabelOffset = 38.0f;
constexpr float kTitleRoomWithStepper = 36.0f;
constexpr float kTitleRoomWithPurse = 54.0f;
constexpr float kTabTop = 48.0f;
constexpr float kTabWidth = 120.0f;
constexpr float kTabHeight = 28.0f;
constexpr float kTabStep = 126.0f;
constexpr float kRowsTop = 86.0f;
constexpr float kRowStep = 48.0f;
constexpr float kRowHeight = 44.0f;
// Height that is not available to rows. With n whole rows the last one ends at 82 + 48n while the
// panel is at least 130 + 48n high, which leaves 48 or more for the footer.
constexpr float kPageChrome = 130.0f;
constexpr float kNoticeTop = 90.0f;
constexpr float kIconSize = 32.0f;
constexpr float kSwatchSize = 24.0f;
constexpr float kNameLeft = 64.0f;
// Taken off the panel width for the name's room. Names start at 64 and so end by width - 280,
// while the widest price starts at width - 126 - 150 = width - 276: a gap of 4.
constexpr float kNameRoom = 344.0f;
constexpr float kSecondLineScale = 0.85f;
constexpr float kPriceScale = 0.9f;
constexpr float kPriceWidth = 150.0f;
constexpr float kPriceRightFromEdge = 126.0f;
constexpr float kButtonFromRight = 120.0f;
constexpr float kButtonWidth = 96.0f;
constexpr float kButtonHeight = 28.0f;
constexpr float kButtonTopInRow = 8.0f;
constexpr float kFooterScale = 0.85f;
constexpr float kStatusShare = 0.6f;
// The longest counter, with three ten-digit numbers, takes 43 characters.
constexpr std::size_t kCounterChars = 48;  // 47 characters and the end

struct PageSpan {
    std::uint32_t perPage = 1;
    std::uint32_t first = 0;
};

// Rows per page and the first row, clamped to the rows there are.
PageSpan SpanOf(const TradePanel& panel, std::uint32_t rowCount)
{
    PageSpan span;
    span.perPage = TradeRowsPerPage(panel.height);
    // Comparing before subtracting keeps the unsigned difference from wrapping when all rows fit.
    // With 10 rows, 6 per page and a stored first row of 9, the span starts at 4, so the last page
    // is still full.
    span.first = std::min(panel.firstRow, rowCount > span.perPage ? rowCount - span.perPage : 0u);
    return span;
}

// The 44 is kInset plus kStepperButtonWidth, so the button ends at the inset.
float PlusLeft(const TradePanel& panel) { return panel.left + panel.width - 44.0f; }

// Adds up from the right edge: inset, plus button, gap, label, gap, minus button. A label 60 wide
// puts the minus button 154 from the edge, the label from 116 to 56 and the plus button at 44.
float MinusLeft(const TradePanel& panel, float labelWidth)
{
    return panel.left + panel.width - kInset - kStepperButtonWidth - kStepperGap - labelWidth - kStepperGap -
           kStepperButtonWidth;
}

void DrawStepperButton(UiBatch& batch, float x, float y, const char* label, float mouseX, float mouseY)
{
    DrawPanelButton(batch, x, y, kStepperButtonWidth, kStepperButtonHeight, label, true,
                    IsUnderMouse(mouseX, mouseY, x, y, kStepperButtonWidth, kStepperButtonHeight));
}

// The stepper and the purse share the right side of the header; with the stepper shown the purse
// is not drawn.
void DrawHeader(TradePanel& panel, UiBatch& batch, float mouseX, float mouseY, const std::string& title,
                const std::string& purse)
{
    const float x = panel.left;
    const float y = panel.top;
    if (panel.stepperShown) {
        const float labelWidth = batch.MeasureText(panel.stepperLabel.c_str(), 1.0f);
        // Kept in the panel because the position depends on the measured label and ClickTradePanel
        // has no batch to measure with. Clicks therefore test the minus button where the last
        // frame drew it.
        panel.minusLeft = MinusLeft(panel, labelWidth);
        DrawStepperButton(batch, panel.minusLeft, y + kStepperTop, "-", mouseX, mouseY);
        DrawStepperButton(batch, PlusLeft(panel), y + kStepperTop, "+", mouseX, mouseY);
        batch.DrawTextShadowed(panel.minusLeft + kStepperLabelOffset, y + kHeaderTextTop, panel.stepperLabel.c_str(),
                               kGold, 1.0f);
        const std::string fitted = FitPanelText(batch, title, panel.minusLeft - x - kTitleRoomWithStepper, 1.0f);
        batch.DrawTextShadowed(x + kInset, y + kHeaderTextTop, fitted.c_str(), kAccentGreen, 1.0f);
        return;
    }
    const float purseWidth = batch.MeasureText(purse.c_str(), 1.0f);
    // The 54 covers the inset on both sides plus a gap of 18 between title and purse.
    const std::string fitted = FitPanelText(batch, title, panel.width - kTitleRoomWithPurse - purseWidth, 1.0f);
    batch.DrawTextShadowed(x + kInset, y + kHeaderTextTop, fitted.c_str(), kAccentGreen, 1.0f);
    batch.DrawTextShadowed(x + panel.width - kInset - purseWidth, y + kHeaderTextTop, purse.c_str(), kGold, 1.0f);
}

void DrawRow(const TradePanel& panel, UiBatch& batch, const TradeRow& row, float rowTop, float mouseX, float mouseY)
{
    const float x = panel.left;
    const float w = panel.width;
    const float line = PanelLineStep(batch);
    batch.FillRect(x + kInset, rowTop, w - 2.0f * kInset, kRowHeight, kRowFill);
    batch.DrawRectOutline(x + kInset, rowTop, w - 2.0f * kInset, kRowHeight, 1.0f, kPanelEdge);
    const bool iconDrawn =
        panel.icons != nullptr && DrawItemIcon(*panel.icons, batch, row.item, x + 24.0f, rowTop + 6.0f, kIconSize, 255);
    // The swatch stands in when there are no icons or the icon was not drawn. It is 24 wide inside
    // the icon's 32, so an offset of 4 more on both axes centres it.
    if (!iconDrawn) batch.FillRect(x + 28.0f, rowTop + 10.0f, kSwatchSize, kSwatchSize, kTextGrey);

    char count[24];
    std::snprintf(count, sizeof count, " x%u", row.count);
    // The count is joined on before fitting, so name and count share one room.
    const std::string name = FitPanelText(batch, row.name + count, w - kNameRoom, 1.0f);
    // A colour of 0 means the row sets none.
    const std::uint32_t nameColour = row.nameColour != 0 ? row.nameColour : kPanelWhite;
    batch.DrawTextShadowed(x + kNameLeft, rowTop + 4.0f, name.c_str(), nameColour, 1.0f);
    if (!row.secondLine.empty()) {
        const std::string second = FitPanelText(batch, row.secondLine, w - kNameRoom, kSecondLineScale);
        batch.DrawTextShadowed(x + kNameLeft, rowTop + 4.0f + line, second.c_str(), kTextGrey, kSecondLineScale);
    }
    const std::string price = FitPanelText(batch, row.priceText, kPriceWidth, kPriceScale);
    // Measured after fitting, because the right-aligned start depends on the width of the text
    // really drawn.
    const float priceWidth = batch.MeasureText(price.c_str(), kPriceScale);
    batch.DrawTextShadowed(x + w - kPriceRightFromEdge - priceWidth, rowTop + (kRowHeight - line) * 0.5f,
                           price.c_str(), row.enabled ? kGold : kDimGrey, kPriceScale);
    const float buttonLeft = x + w - kButtonFromRight;
    const float buttonTop = rowTop + kButtonTopInRow;
    DrawPanelButton(batch, buttonLeft, buttonTop, kButtonWidth, kButtonHeight, panel.buttonLabels[panel.tab & 1u],
                    row.enabled, IsUnderMouse(mouseX, mouseY, buttonLeft, buttonTop, kButtonWidth, kButtonHeight));
}

void DrawFooter(const TradePanel& panel, UiBatch& batch, const PageSpan& span, std::uint32_t rowCount,
                const std::string& status)
{
    const float x = panel.left;
    const float footerTop = panel.top + panel.height - kInset - kFooterScale * PanelLineStep(batch);
    // With one page there is nothing to scroll, so no counter appears. Row indices start at 0 and
    // the text at 1: first 4, 6 per page and 14 rows read "5-10 de 14 (rueda)".
    if (rowCount > span.perPage) {
        char counter[kCounterChars];
        std::snprintf(counter, sizeof counter, "%u-%u de %u (rueda)", span.first + 1,
                      std::min(span.first + span.perPage, rowCount), rowCount);
        const float width = batch.MeasureText(counter, kFooterScale);
        batch.DrawTextShadowed(x + panel.width - kInset - width, footerTop, counter, kTextGrey, kFooterScale);
    }
    const bool hasStatus = !status.empty();
    // The hint fills the line while there is no status. Limiting either to 60% of the width leaves
    // the right side for the counter.
    const std::string line = FitPanelText(batch, hasStatus ? status : std::string("Mayús+clic: toda la fila"),
                                          kStatusShare * panel.width, kFooterScale);
    batch.DrawTextShadowed(x + kInset, footerTop, line.c_str(), hasStatus ? kGold : kDimGrey, kFooterScale);
}

}  // namespace

std::uint32_t TradeRowsPerPage(float height)
{
    const float rows = std::floor((height - kPageChrome) / kRowStep);
    // Panels too low for a row, even those under 130 high, give 1. The test comes before the cast
    // because converting a negative float to an unsigned integer is undefined.
    return rows >= 1.0f ? static_cast<std::uint32_t>(rows) : 1u;
}

void DrawMerchantPanel(TradePanel& panel, UiBatch& batch, float mouseX, float mouseY, const std::string& title,
                       const std::string& purse, const std::vector<TradeRow>& rows, const std::string& status)
{
    const float x = panel.left;
    const float y = panel.top;
    if (panel.width > 0.0f && panel.height > 0.0f) batch.FillRect(x, y, panel.width, panel.height, kPanelFill);
    batch.DrawRectOutline(x, y, panel.width, panel.height, 1.0f, kPanelEdge);
    DrawHeader(panel, batch, mouseX, mouseY, title, purse);

    for (std::uint8_t tab = 0; tab < 2; ++tab) {
        const float tabLeft = x + kInset + kTabStep * tab;
        DrawPanelTab(batch, tabLeft, y + kTabTop, kTabWidth, kTabHeight, panel.tabLabels[tab], panel.tab == tab,
                     IsUnderMouse(mouseX, mouseY, tabLeft, y + kTabTop, kTabWidth, kTabHeight));
    }

    const std::uint32_t rowCount = static_cast<std::uint32_t>(rows.size());
    const PageSpan span = SpanOf(panel, rowCount);
    // Written back so that scrolling continues from the row shown, for instance after the list
    // became shorter.
    panel.firstRow = span.first;
    if (rows.empty()) {
        const char* notice =
            panel.tab == 0 ? "No queda nada a la venta hoy" : "No llevas nada que se pueda vender aquí";
        batch.DrawTextShadowed(x + kInset, y + kNoticeTop, notice, kTextGrey, 1.0f);
    }
    for (std::uint32_t i = 0; i < span.perPage && span.first + i < rowCount; ++i) {
        DrawRow(panel, batch, rows[span.first + i], y + kRowsTop + kRowStep * static_cast<float>(i), mouseX, mouseY);
    }
    DrawFooter(panel, batch, span, rowCount, status);
}

// Tests the stepper, then the tabs, then the row buttons, and stops at the first hit. A miss, a
// tab click or a click on a disabled row's button returns the action as it was constructed. `rows`
// must be the list last drawn, since the result is an index into it.
TradeAction ClickTradePanel(TradePanel& panel, float x, float y, bool wholeRow, const std::vector<TradeRow>& rows)
{
    TradeAction action;
    const float top = panel.top + kStepperTop;
    if (panel.stepperShown) {
        if (IsUnderMouse(x, y, PlusLeft(panel), top, kStepperButtonWidth, kStepperButtonHeight)) {
            action.priceStep = 1;
            return action;
        }
        if (IsUnderMouse(x, y, panel.minusLeft, top, kStepperButtonWidth, kStepperButtonHeight)) {
            action.priceStep = -1;
            return action;
        }
    }
    for (std::uint8_t tab = 0; tab < 2; ++tab) {
        if (!IsUnderMouse(x, y, panel.left + kInset + kTabStep * tab, panel.top + kTabTop, kTabWidth, kTabHeight))
            continue;
        // Only a real change of tab goes back to the first row; clicking the open tab keeps the
        // scroll position.
        if (panel.tab != tab) {
            panel.tab = tab;
            panel.firstRow = 0;
        }
        return action;
    }
    const std::uint32_t rowCount = static_cast<std::uint32_t>(rows.size());
    const PageSpan span = SpanOf(panel, rowCount);
    for (std::uint32_t i = 0; i < span.perPage && span.first + i < rowCount; ++i) {
        if (!rows[span.first + i].enabled) continue;
        // Must match DrawRow's button: the third row on the page has its button 86 + 8 + 96 = 190
        // below the panel's top.
        const float buttonTop = panel.top + kRowsTop + kButtonTopInRow + kRowStep * static_cast<float>(i);
        if (IsUnderMouse(x, y, panel.left + panel.width - kButtonFromRight, buttonTop, kButtonWidth, kButtonHeight)) {
            action.rowButton = true;
            action.tab = panel.tab;
            // An index into the whole list, not the page: the third visible row with a first row
            // of 4 is 6.
            action.rowIndex = span.first + i;
            action.wholeRow = wholeRow;
            return action;
        }
    }
    return action;
}

// Only the sign of `wheel` counts, so a large movement still scrolls one row.
void ScrollTradePanel(TradePanel& panel, float wheel, std::uint32_t rowCount)
{
    const std::uint32_t perPage = TradeRowsPerPage(panel.height);
    const std::uint32_t last = rowCount > perPage ? rowCount - perPage : 0u;
    std::uint32_t first = panel.firstRow;
    if (wheel > 0.0f && first > 0) {
        // The check for 0 above prevents unsigned wrap. The minimum handles a first row left
        // beyond the end: 9 with a last start of 4 becomes 4, not 8.
        first = std::min(last, first - 1);
    } else if (wheel < 0.0f && first < last) {
        first = first + 1;
    }
    // Clamps also when the wheel did not move the row, so the stored value is in range after each
    // call.
    panel.firstRow = std::min(first, last);
}

// Covers the row's full width between the insets, button included, and disabled rows too. The 4
// pixels between rows belong to none.
std::int32_t TradeRowAt(const TradePanel& panel, float mouseX, float mouseY, std::uint32_t rowCount)
{
    const PageSpan span = SpanOf(panel, rowCount);
    if (mouseX < panel.left + kInset || mouseX >= panel.left + panel.width - kInset) return -1;
    for (std::uint32_t i = 0; i < span.perPage && span.first + i < rowCount; ++i) {
        const float rowTop = panel.top + kRowsTop + kRowStep * static_cast<float>(i);
        if (mouseY >= rowTop && mouseY < rowTop + kRowHeight) return static_cast<std::int32_t>(span.first + i);
    }
    return -1;
}

}  // namespace screens
