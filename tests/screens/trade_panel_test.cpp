/*
 * Draws the merchant panel into a recording text batch and sends it clicks and wheel steps at
 * fixed coordinates, without a window. The panel object carries the state between calls: the tab,
 * the first row shown and the stepper's position. Drawing also writes to it, because the left edge
 * of the minus button is worked out from the label's width and clicks read it afterwards.
 * Positions are written as sums from the panel's corner, so a change in the panel's layout has to
 * be repeated in these numbers.
 */
#include "screens/trade_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/ui_batch.h"
#include "screens/panel_look.h"
#include "support/recorded_ui.h"

namespace {

using testing_support::FindText;

constexpr float kLeft = 100.0f;
constexpr float kTop = 50.0f;
constexpr float kWidth = 560.0f;
constexpr float kHeight = 460.0f;

// The flag is set by hand because no atlas is loaded here; the tests then read the texts back from
// the batch.
UiBatch TextBatch()
{
    UiBatch batch;
    batch.atlasReady = true;
    return batch;
}

screens::TradePanel Panel()
{
    screens::TradePanel panel;
    panel.left = kLeft;
    panel.top = kTop;
    panel.width = kWidth;
    panel.height = kHeight;
    return panel;
}

// The index in the name tells rows apart in the recorded texts, and the count of 2 is drawn after
// it, so row 0 reads "Pan0 x2".
std::vector<screens::TradeRow> Rows(std::size_t count, bool enabled = true)
{
    std::vector<screens::TradeRow> rows;
    for (std::size_t i = 0; i < count; ++i) {
        screens::TradeRow row;
        row.item = 3;
        row.name = "Pan" + std::to_string(i);
        row.priceText = "9 de cobre";
        row.count = 2;
        row.enabled = enabled;
        rows.push_back(row);
    }
    return rows;
}

// The middle of row i's button on the first page.
float ButtonX() { return kLeft + kWidth - 120.0f + 48.0f; }
// Rows are 48 apart, so ButtonY(0) is 50 + 94 + 14 = 158 and ButtonY(1) is 206. The argument is
// the place on the page, not the index in the list; the two differ once the panel is scrolled.
float ButtonY(int i) { return kTop + 94.0f + 48.0f * static_cast<float>(i) + 14.0f; }

TEST(TradePanel, SixRowsAPageAndTheWheelWalksThemOneByOne)
{
    EXPECT_EQ(screens::TradeRowsPerPage(460.0f), 6u);
    // A panel too low for a row still reports one, so paging never works with a page of zero rows.
    EXPECT_EQ(screens::TradeRowsPerPage(100.0f), 1u);
    screens::TradePanel panel = Panel();
    const std::vector<screens::TradeRow> rows = Rows(7);
    struct Step {
        float wheel;
        const char* counter;
        const char* firstShown;
    };
    // The steps share one panel, so each starts where the last one ended. With 7 rows and 6 a page
    // the first row can only be 0 or 1, and the repeated steps check that both ends hold.
    const Step steps[] = {
        {0.0f, "1-6 de 7 (rueda)", "Pan0 x2"},
        {-1.0f, "2-7 de 7 (rueda)", "Pan1 x2"},
        {-1.0f, "2-7 de 7 (rueda)", "Pan1 x2"},  // already at the last page
        {+1.0f, "1-6 de 7 (rueda)", "Pan0 x2"},
        {+1.0f, "1-6 de 7 (rueda)", "Pan0 x2"},
    };
    for (const Step& step : steps) {
        screens::ScrollTradePanel(panel, step.wheel, 7);
        UiBatch batch = TextBatch();
        screens::DrawMerchantPanel(panel, batch, 0.0f, 0.0f, "Mercader · peligro 3", "Llevas 9 de cobre", rows, "");
        const auto counter = FindText(batch, step.counter);
        ASSERT_TRUE(counter.has_value()) << step.counter;
        // The counter is aligned by its right edge: its start plus its width at scale 0.85 must
        // reach 100 + 560 - 18 = 642, whatever its text.
        EXPECT_FLOAT_EQ(counter->x + batch.MeasureText(step.counter, 0.85f), kLeft + kWidth - 18.0f);
        const auto first = FindText(batch, step.firstShown);
        ASSERT_TRUE(first.has_value()) << step.firstShown;
        EXPECT_FLOAT_EQ(first->x, kLeft + 64.0f);
        EXPECT_FLOAT_EQ(first->y, kTop + 86.0f + 4.0f);
    }
    // Six rows fit one page: no counter, and the wheel does nothing.
    panel.firstRow = 0;
    // The row count is passed on its own, so 6 here makes the list fit although the panel was used
    // with 7 before.
    screens::ScrollTradePanel(panel, -1.0f, 6);
    EXPECT_EQ(panel.firstRow, 0u);
    UiBatch batch = TextBatch();
    screens::DrawMerchantPanel(panel, batch, 0.0f, 0.0f, "T", "", Rows(6), "");
    EXPECT_FALSE(FindText(batch, "1-6 de 6 (rueda)").has_value());
}

// Tabs lie 126 apart from x = 118, so the clicks land at x = 178 and x = 304. Clicking the shown
// tab must keep the scroll at 3, while a real switch goes back to row 0, as the old offset belongs
// to the other list.
TEST(TradePanel, TabsSwitchOnlyWhenAnotherIsClickedAndStartAtTheTop)
{
    screens::TradePanel panel = Panel();
    const std::vector<screens::TradeRow> rows = Rows(9);
    panel.firstRow = 3;
    const float tabY = kTop + 48.0f + 10.0f;
    screens::TradeAction action = screens::ClickTradePanel(panel, kLeft + 18.0f + 60.0f, tabY, false, rows);
    EXPECT_EQ(panel.tab, 0u);
    EXPECT_EQ(panel.firstRow, 3u);  // the tab already shown
    EXPECT_FALSE(action.rowButton);
    action = screens::ClickTradePanel(panel, kLeft + 18.0f + 126.0f + 60.0f, tabY, false, rows);
    EXPECT_EQ(panel.tab, 1u);
    EXPECT_EQ(panel.firstRow, 0u);
    EXPECT_FALSE(action.rowButton);
    EXPECT_EQ(action.priceStep, 0);
}

TEST(TradePanel, AnEnabledRowsButtonNamesItsRowAndShiftTakesTheWholeRow)
{
    screens::TradePanel panel = Panel();
    panel.tab = 1;
    std::vector<screens::TradeRow> rows = Rows(8);
    rows[2].enabled = false;
    panel.firstRow = 1;
    // With firstRow at 1, the top button stands for row 1. The action gives the index in the full
    // list, so the caller can use it without adding the scroll.
    screens::TradeAction action = screens::ClickTradePanel(panel, ButtonX(), ButtonY(0), true, rows);
    EXPECT_TRUE(action.rowButton);
    EXPECT_EQ(action.rowIndex, 1u);
    EXPECT_EQ(action.tab, 1u);
    EXPECT_TRUE(action.wholeRow);
    action = screens::ClickTradePanel(panel, ButtonX(), ButtonY(1), false, rows);  // row 2: disabled
    EXPECT_FALSE(action.rowButton);
    action = screens::ClickTradePanel(panel, ButtonX(), ButtonY(2), false, rows);
    EXPECT_TRUE(action.rowButton);
    EXPECT_EQ(action.rowIndex, 3u);
    EXPECT_FALSE(action.wholeRow);
    action = screens::ClickTradePanel(panel, kLeft + 200.0f, ButtonY(2), false, rows);  // beside the button
    EXPECT_FALSE(action.rowButton);

    // Row boxes are 44 high with a gap of 4. The first covers y from 136 to 180, with its top and
    // left edges included; 227.9 is just inside the second, which ends at 228, and 181 falls in
    // the gap. The right edge at x = 642 is already outside. Results count from firstRow, hence 1
    // and 2.
    EXPECT_EQ(screens::TradeRowAt(panel, kLeft + 18.0f, kTop + 86.0f, 8), 1);
    EXPECT_EQ(screens::TradeRowAt(panel, kLeft + 200.0f, kTop + 129.9f + 48.0f, 8), 2);
    EXPECT_EQ(screens::TradeRowAt(panel, kLeft + 200.0f, kTop + 131.0f, 8), -1);  // the gap between rows
    EXPECT_EQ(screens::TradeRowAt(panel, kLeft + kWidth - 18.0f, kTop + 90.0f, 8), -1);
}

TEST(TradePanel, PricesShowInGoldOrDimAndNamesInTheirColourOrWhite)
{
    screens::TradePanel panel = Panel();
    std::vector<screens::TradeRow> rows = Rows(2);
    // Both rows start with the same price; changing one lets FindText tell the enabled price from
    // the disabled one.
    rows[0].priceText = "5 de cobre";
    rows[1].enabled = false;
    rows[1].nameColour = PackRgba(200, 100, 50, 255);
    rows[1].secondLine = "Raro";
    UiBatch batch = TextBatch();
    screens::DrawMerchantPanel(panel, batch, 0.0f, 0.0f, "T", "P", rows, "");
    const auto enabledPrice = FindText(batch, "5 de cobre");
    const auto disabledPrice = FindText(batch, "9 de cobre");
    ASSERT_TRUE(enabledPrice && disabledPrice);
    EXPECT_EQ(enabledPrice->colour, screens::kGold);
    EXPECT_EQ(disabledPrice->colour, screens::kDimGrey);
    EXPECT_FLOAT_EQ(enabledPrice->x + batch.MeasureText("5 de cobre", 0.9f), kLeft + kWidth - 126.0f);
    // Row 0 never sets a name colour, so white is the fallback; row 1 keeps its own colour
    // although it is disabled.
    EXPECT_EQ(FindText(batch, "Pan0 x2")->colour, screens::kPanelWhite);
    EXPECT_EQ(FindText(batch, "Pan1 x2")->colour, PackRgba(200, 100, 50, 255));
    const auto second = FindText(batch, "Raro");
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->colour, screens::kTextGrey);
    EXPECT_FLOAT_EQ(second->y, kTop + 86.0f + 48.0f + 4.0f + screens::PanelLineStep(batch));
}

TEST(TradePanel, TheStepperTakesThePursesPlaceAndNarrowsTheTitle)
{
    const std::string title(60, 'T');
    // Draws a 60-letter title beside the given label and returns how many letters were left after
    // cutting. It also hands out minusLeft, which the draw has just set.
    auto titleDrawn = [&](const char* label, float& minusLeft) {
        screens::TradePanel panel = Panel();
        panel.stepperShown = true;
        panel.stepperLabel = label;
        UiBatch batch = TextBatch();
        screens::DrawMerchantPanel(panel, batch, 0.0f, 0.0f, title, "Llevas 3 de cobre", {}, "");
        EXPECT_FALSE(FindText(batch, "Llevas 3 de cobre").has_value());
        const auto stepperLabel = FindText(batch, label);
        // A fatal ASSERT needs a function returning void, and this lambda returns a length, so the
        // check is followed by an if before the label is read.
        EXPECT_TRUE(stepperLabel.has_value());
        if (stepperLabel) {
            EXPECT_EQ(stepperLabel->colour, screens::kGold);
        }
        minusLeft = panel.minusLeft;
        for (const auto& text : testing_support::RecordedTexts(batch)) {
            if (text.colour == screens::kAccentGreen && text.text.starts_with("T")) return text.text.size();
        }
        // The type is spelled out because both returns of the lambda must deduce the same one.
        return std::size_t{0};
    };
    float shortMinus = 0.0f;
    float longMinus = 0.0f;
    const std::size_t shortTitle = titleDrawn("90 % del valor", shortMinus);
    const std::size_t longTitle = titleDrawn("300 % del valor", longMinus);
    // The longer label pushes the minus button left and leaves less room for the title.
    EXPECT_GT(shortTitle, longTitle);
    EXPECT_FLOAT_EQ(shortMinus - longMinus, 8.0f);  // one more character in the label

    screens::TradePanel panel = Panel();
    panel.stepperShown = true;
    panel.stepperLabel = "100 % del valor";
    UiBatch batch = TextBatch();
    // Must come before the clicks: the minus button is hit through panel.minusLeft, which this
    // draw fills in.
    screens::DrawMerchantPanel(panel, batch, 0.0f, 0.0f, "T", "", {}, "");
    EXPECT_EQ(screens::ClickTradePanel(panel, kLeft + kWidth - 44.0f + 5.0f, kTop + 20.0f, false, {}).priceStep, 1);
    EXPECT_EQ(screens::ClickTradePanel(panel, panel.minusLeft + 5.0f, kTop + 20.0f, false, {}).priceStep, -1);
    panel.stepperShown = false;
    // minusLeft still holds the drawn position, so only stepperShown stops the click from
    // counting.
    EXPECT_EQ(screens::ClickTradePanel(panel, panel.minusLeft + 5.0f, kTop + 20.0f, false, {}).priceStep, 0);
}

TEST(TradePanel, TheStatusLineOrItsHintAndTheEmptyListNotice)
{
    screens::TradePanel panel = Panel();
    UiBatch batch = TextBatch();
    // An empty status brings up the hint in its place, and an empty row list brings up the notice.
    screens::DrawMerchantPanel(panel, batch, 0.0f, 0.0f, "T", "P", {}, "");
    const auto hint = FindText(batch, "Mayús+clic: toda la fila");
    ASSERT_TRUE(hint.has_value());
    EXPECT_EQ(hint->colour, screens::kDimGrey);
    EXPECT_FLOAT_EQ(hint->x, kLeft + 18.0f);
    EXPECT_FLOAT_EQ(hint->y, kTop + kHeight - 18.0f - 0.85f * screens::PanelLineStep(batch));
    const auto notice = FindText(batch, "No queda nada a la venta hoy");
    ASSERT_TRUE(notice.has_value());
    EXPECT_FLOAT_EQ(notice->y, kTop + 90.0f);

    // The notice depends on the tab: the first says nothing is left for sale, the second that the
    // player carries nothing to sell.
    panel.tab = 1;
    UiBatch second = TextBatch();
    screens::DrawMerchantPanel(panel, second, 0.0f, 0.0f, "T", "P", {}, "El puesto está lleno");
    EXPECT_EQ(FindText(second, "El puesto está lleno")->colour, screens::kGold);
    EXPECT_FALSE(FindText(second, "Mayús+clic: toda la fila").has_value());
    EXPECT_TRUE(FindText(second, "No llevas nada que se pueda vender aquí").has_value());
}

}  // namespace
