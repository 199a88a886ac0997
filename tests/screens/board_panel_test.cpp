/*
 * Draws the notice board into a recorded batch and clicks it at computed points, checking the
 * texts, their colours and the action that comes back. Drawing and clicking are separate calls
 * that share no state except the BoardPanel, which holds the rectangle and the current tab. Both
 * get the same offer and accepted rows, so a click finds the button the player sees only if the
 * two agree on the layout. The position helpers repeat that layout in numbers and must change
 * along with it.
 */
#include "screens/board_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "render/ui_batch.h"
#include "screens/panel_look.h"
#include "session/state/in_game_panels.h"
#include "support/recorded_ui.h"

namespace {

using screens::BoardActionKind;
using screens::BoardRow;
using testing_support::FindText;

constexpr float kLeft = 100.0f;
constexpr float kTop = 50.0f;
constexpr float kWidth = 560.0f;
constexpr float kHeight = 460.0f;

// Each drawing starts from a fresh batch, with the atlas flag set by hand because nothing here
// loads an atlas.
UiBatch TextBatch()
{
    UiBatch batch;
    batch.atlasReady = true;
    return batch;
}

screens::BoardPanel Panel(std::int32_t tab)
{
    screens::BoardPanel panel;
    panel.left = kLeft;
    panel.top = kTop;
    panel.width = kWidth;
    panel.height = kHeight;
    panel.tab = tab;
    return panel;
}

// `flag` depends on the list the row goes into: in the offers it means already taken, in the
// accepted entries it means done and ready to claim.
BoardRow Row(const std::string& title, bool flag, const std::string& claimLabel = {})
{
    return {title, "En curso", "8 de plata y 45 de cobre", flag, claimLabel};
}

// The middle of an offer's accept button and of an accepted entry's button.
float ButtonX() { return kLeft + kWidth - 128.0f + 52.0f; }
// Offers start 70 below the panel's top and are 62 apart; the button begins 15 into its row and is
// 28 high. For offer 0 that gives 50 + 70 + 15 + 14 = 149.
float OfferButtonY(int i) { return kTop + 70.0f + 62.0f * static_cast<float>(i) + 15.0f + 14.0f; }
// Accepted entries follow the offers, so each offer pushes them down by 62. With three offers,
// entry 0 has its button at 50 + 104 + 186 + 8 + 14 = 362 and entry 1 at 410.
float EntryButtonY(int offers, int m)
{
    return kTop + 104.0f + 62.0f * static_cast<float>(offers) + 48.0f * static_cast<float>(m) + 8.0f + 14.0f;
}

TEST(BoardPanel, EachTabWordsItsHeadingsAndEmptyNotices)
{
    struct Case {
        std::int32_t tab;
        const char* section;
        const char* noOffers;
        const char* counted;
        const char* noEntries;
    };
    const Case cases[] = {
        {0, "Cacerías", "No hay únicos que cazar por aquí", "Tus contratos (0 de 3)",
         "Ninguno. Acepta una cacería de arriba"},
        {1, "Encargos de la aldea", "Hoy no hay encargos en este tablón", "Tus encargos (0 de 3)",
         "Ninguno. Acepta un encargo de arriba"},
    };
    for (const Case& c : cases) {
        UiBatch batch = TextBatch();
        screens::DrawBountyBoard(Panel(c.tab), batch, 0.0f, 0.0f, "Tablón · peligro 4", {}, {}, 3);
        const std::vector<testing_support::RecordedText> texts = testing_support::RecordedTexts(batch);
        // Text and height must both match, so the same word drawn elsewhere, for example on a tab,
        // does not pass for the section heading.
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&c](const testing_support::RecordedText& text) {
            return text.text == c.section && text.y == kTop + 48.0f;
        })) << c.section;
        EXPECT_TRUE(FindText(batch, c.noOffers).has_value()) << c.noOffers;
        const auto counted = FindText(batch, c.counted);
        ASSERT_TRUE(counted.has_value()) << c.counted;
        EXPECT_FLOAT_EQ(counted->y, kTop + 82.0f);  // no offers push it down
        EXPECT_TRUE(FindText(batch, c.noEntries).has_value()) << c.noEntries;
    }
}

TEST(BoardPanel, AFullListDimsEveryAcceptAndTakesNoAcceptClick)
{
    const std::vector<BoardRow> offers = {Row("Lobo", false), Row("Oso", true)};
    const std::vector<BoardRow> accepted = {Row("Jabalí", false), Row("Ciervo", false)};
    UiBatch batch = TextBatch();
    // The pointer rests on the first accept button, so hovering must not light it up while the
    // list is full. Drawing works out fullness from the two accepted rows and the limit of 2.
    screens::DrawBountyBoard(Panel(0), batch, ButtonX(), OfferButtonY(0), "Tablón", offers, accepted, 2);
    const auto accept = FindText(batch, "Aceptar");
    ASSERT_TRUE(accept.has_value());
    EXPECT_EQ(accept->colour, screens::kDimGrey);
    const auto taken = FindText(batch, "Aceptada");
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->colour, screens::kDimGrey);
    EXPECT_TRUE(FindText(batch, "Tus contratos (2 de 2)").has_value());

    screens::BoardPanel panel = Panel(0);
    // Clicking gets no limit: the caller passes whether there is room for another entry, and false
    // turns the accept button off.
    EXPECT_EQ(screens::ClickBountyBoard(panel, ButtonX(), OfferButtonY(0), offers, accepted, false).kind,
              BoardActionKind::kNone);
}

TEST(BoardPanel, ClicksNameTheRowAndWhatItsButtonDoes)
{
    const std::vector<BoardRow> offers = {Row("Lobo", false), Row("Oso", true), Row("Jabalí", false)};
    const std::vector<BoardRow> accepted = {Row("Ciervo", false), Row("Zorro", true)};
    struct Case {
        float x;
        float y;
        BoardActionKind kind;
        std::uint32_t index;
    };
    // The index counts within the row's own list, and taken offers count too: the third offer is 2
    // although the second cannot be accepted. With kNone the index stays 0.
    const Case cases[] = {
        {ButtonX(), OfferButtonY(0), BoardActionKind::kAccept, 0},
        {ButtonX(), OfferButtonY(1), BoardActionKind::kNone, 0},  // already taken
        {ButtonX(), OfferButtonY(2), BoardActionKind::kAccept, 2},
        {ButtonX(), EntryButtonY(3, 0), BoardActionKind::kAbandon, 0},
        {ButtonX(), EntryButtonY(3, 1), BoardActionKind::kClaim, 1},
        {kLeft + 40.0f, OfferButtonY(0), BoardActionKind::kNone, 0},  // the row, not its button
    };
    for (const Case& c : cases) {
        screens::BoardPanel panel = Panel(1);
        const screens::BoardAction action = screens::ClickBountyBoard(panel, c.x, c.y, offers, accepted, true);
        EXPECT_EQ(action.kind, c.kind) << c.y;
        EXPECT_EQ(action.index, c.index) << c.y;
        EXPECT_EQ(panel.tab, 1);
    }
}

TEST(BoardPanel, ATabClickSwitchesTheTabAndNothingElse)
{
    const std::vector<BoardRow> offers = {Row("Lobo", false)};
    screens::BoardPanel panel = Panel(0);
    // The tabs sit at the right edge, each 104 wide with a gap of 6 and a margin of 18. Their
    // middles are therefore at x = 590 for the village and x = 480 for the hunts.
    const float tabY = kTop + 14.0f + 13.0f;
    const float villageTabX = kLeft + kWidth - 18.0f - 52.0f;
    const float huntTabX = kLeft + kWidth - 18.0f - 208.0f - 6.0f + 52.0f;
    // A tab click changes panel.tab in place and returns kNone, so a caller that looks only at the
    // action does not notice the switch.
    EXPECT_EQ(screens::ClickBountyBoard(panel, villageTabX, tabY, offers, {}, true).kind, BoardActionKind::kNone);
    EXPECT_EQ(panel.tab, 1);
    EXPECT_EQ(screens::ClickBountyBoard(panel, huntTabX, tabY, offers, {}, true).kind, BoardActionKind::kNone);
    EXPECT_EQ(panel.tab, 0);
}

TEST(BoardPanel, ADoneEntryShowsItsRewardAndItsClaimLabel)
{
    struct Case {
        const char* claimLabel;
        const char* button;
    };
    for (const Case& c : {Case{"", "Cobrar"}, Case{"Entregar", "Entregar"}}) {
        UiBatch batch = TextBatch();
        // The pointer at (0, 0) lies outside the panel, which begins at (100, 50), so no hover
        // colour can affect the check.
        screens::DrawBountyBoard(Panel(1), batch, 0.0f, 0.0f, "Tablón", {}, {Row("Trae 5 troncos", true, c.claimLabel)},
                                 3);
        const auto line = FindText(batch, "¡Cumplido! 8 de plata y 45 de cobre");
        ASSERT_TRUE(line.has_value()) << c.button;
        EXPECT_EQ(line->colour, screens::kAccentGreen);
        EXPECT_TRUE(FindText(batch, c.button).has_value()) << c.button;
        // A done entry has one button, and claiming takes the place of abandoning.
        EXPECT_FALSE(FindText(batch, "Abandonar").has_value());
    }
}

TEST(BoardPanel, TheSessionsRecordReachesThePanel)
{
    screens::BoardPanel panel = Panel(0);
    const std::vector<BoardRow> offers = {Row("Lobo", false)};
    // There are no accepted entries and there is room for more, so the button of offer 0 at (584,
    // 149) accepts.
    EXPECT_EQ(screens::ClickBountyBoard(panel, ButtonX(), OfferButtonY(0), offers, {}, true).kind,
              BoardActionKind::kAccept);
}

}  // namespace
