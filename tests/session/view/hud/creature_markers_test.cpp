/*
 * Draws boss bars, target bars, name and title tags, pet panels and markers into a recording
 * UiBatch and reads the rectangles and texts back from it. The tests fill a small view struct,
 * call one draw function, then look for a rectangle by place, size and colour with CountRects or
 * for a text by its colour or wording. Anything tied to the world goes through the AlongZ camera,
 * which puts a point straight ahead at the screen centre, (400, 300). The plain tests expect
 * Spanish wording; the fixture at the end is for the English one.
 */
#include "session/view/hud/creature_markers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "session/label_view_fixture.h"
#include "render/ui_batch.h"
#include "session/view/hud/floating_labels.h"
#include "support/english_expectation.h"
#include "support/recorded_ui.h"

namespace {

using testing_support::CountRects;
using testing_support::RecordedText;
using testing_support::RecordedTexts;

using label_testing::AlongZ;
using label_testing::kHeight;
using label_testing::kWidth;
using label_testing::TextBatch;

// The drawn text of that colour (alpha included); none when absent.
std::optional<RecordedText> TextColoured(const UiBatch& batch, std::uint32_t colour)
{
    // The first match wins, so a test can tell two texts apart only when their colours differ.
    // Alpha counts too: a half-faded text is not found by its opaque colour.
    for (const RecordedText& text : RecordedTexts(batch))
        if (text.colour == colour) return text;
    return std::nullopt;
}

// Builds phases that carry nothing but their health threshold, in the order given. Two thresholds
// split the boss's life into three phases, which is where the "de 3" in the boss line comes from.
std::vector<game::BossPhase> PhasesBelow(std::initializer_list<float> shares)
{
    std::vector<game::BossPhase> phases;
    for (const float share : shares) {
        game::BossPhase phase;
        phase.below = share;
        phases.push_back(phase);
    }
    return phases;
}

// The phase comes from the view and not from the health: it is zero-based there and one-based in
// the text, so 1 reads "Fase 2". It also picks the colour of the fill.
TEST(BossBar, ShowsTheBossLifeAndPhaseAcrossTheTop)
{
    struct Case {
        const char* what;
        float health;
        float maxHealth;
        std::uint32_t phase;
        const char* line;
        std::uint32_t fill;
    };
    // The shown health is rounded up, with a small allowance so that 149.005 stays 149 while 30.4
    // becomes 31. The maximum is 300 in each row, so only the health and the phase move the fill.
    const Case cases[] = {
        {"two thresholds at full health", 300.0f, 300.0f, 0, "Nv 40  ·  Fase 1 de 3  ·  300 / 300",
         PackRgba(200, 48, 44, 255)},
        // A health a hair above a whole number does not show the next one up.
        {"the second phase", 149.005f, 300.0f, 1, "Nv 40  ·  Fase 2 de 3  ·  149 / 300", PackRgba(226, 96, 36, 255)},
        {"the last phase", 30.4f, 300.0f, 2, "Nv 40  ·  Fase 3 de 3  ·  31 / 300", PackRgba(170, 40, 150, 255)},
    };
    const std::vector<game::BossPhase> phases = PhasesBelow({0.6f, 0.3f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiBatch batch = TextBatch();
        BossBarView boss{"Roc de la Tormenta", "Madre del Trueno", 40, c.phase, phases, c.health, c.maxHealth};
        DrawBossBar(batch, kWidth, boss);
        // Half the screen wide (below 640), centred, from y 46.
        EXPECT_EQ(CountRects(batch, 200.0f, 46.0f, 400.0f, 14.0f, PackRgba(12, 10, 14, 220)), 1);
        // The fill sits 2 inside the frame, leaving 396 of the 400 for full health, and uses the
        // unrounded health: 30.4 of 300 gives about 40.1, not the width for 31.
        EXPECT_EQ(CountRects(batch, 202.0f, 48.0f, 396.0f * c.health / c.maxHealth, 10.0f, c.fill), 1);
        // Each threshold has a tick 2 wide, centred on its share of the inner width: 0.6 lies at
        // 202 + 237.6 = 439.6, so its tick starts at 438.6. It runs from 44 to 62, 2 beyond the
        // frame at either end.
        for (const float share : {0.6f, 0.3f})
            EXPECT_EQ(CountRects(batch, 202.0f + 396.0f * share - 1.0f, 44.0f, 2.0f, 18.0f, PackRgba(255, 230, 160, 220)),
                      1);
        const std::optional<RecordedText> line = TextColoured(batch, PackRgba(255, 255, 255, 255));
        ASSERT_TRUE(line.has_value());
        EXPECT_EQ(line->text, c.line);
        EXPECT_NEAR(line->x, (kWidth - batch.MeasureText(c.line, 1.0f)) / 2.0f, 1e-3f);
        EXPECT_FLOAT_EQ(line->y, 64.0f);
        const std::optional<RecordedText> title = TextColoured(batch, PackRgba(255, 210, 120, 255));
        ASSERT_TRUE(title.has_value());
        EXPECT_EQ(title->text, "Roc de la Tormenta, Madre del Trueno");
        EXPECT_NEAR(title->scale, 1.3f, 1e-4f);
    }
}

// Half of 1920 would be 960, so the cap of 640 applies and the bar starts at (1920 - 640) / 2 =
// 640. With a maximum of 0 there is no share to work out, yet the line still shows both numbers.
TEST(BossBar, AWideScreenKeepsItAt640AndAnEmptyMaximumFillsNothing)
{
    UiBatch batch = TextBatch();
    DrawBossBar(batch, 1920.0f, BossBarView{"Ojo del Cielo", "", 70, 0, {}, 50.0f, 0.0f});
    EXPECT_EQ(CountRects(batch, 640.0f, 46.0f, 640.0f, 14.0f, PackRgba(12, 10, 14, 220)), 1);
    EXPECT_TRUE(testing_support::QuadsColoured(batch, PackRgba(200, 48, 44, 255)).empty());
    const std::optional<RecordedText> title = TextColoured(batch, PackRgba(255, 210, 120, 255));
    ASSERT_TRUE(title.has_value());
    EXPECT_EQ(title->text, "Ojo del Cielo") << "no epithet, no comma";
    const std::optional<RecordedText> line = TextColoured(batch, PackRgba(255, 255, 255, 255));
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->text, "Nv 70  ·  Fase 1 de 1  ·  50 / 0");
}

// Both rows pass the same level and danger colour, so the passive one shows that they are left out
// of its text: it is white and has no "Nv 12".
TEST(TargetBar, APassiveCreatureShowsItsNameAloneAFoeItsLevelInItsDangerColour)
{
    const std::uint32_t danger = PackRgba(255, 160, 40, 255);
    struct Case {
        bool passive;
        const char* text;
        std::uint32_t colour;
    };
    const Case cases[] = {{true, "Conejo", PackRgba(255, 255, 255, 255)}, {false, "Conejo  Nv 12", danger}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        UiBatch batch = TextBatch();
        TargetBarView target{{0.0f, 0.0f, 10.0f}, "Conejo", c.passive, 12, danger, 15.0f, 60.0f};
        DrawTargetBar(batch, AlongZ(), target);
        const std::optional<RecordedText> text = TextColoured(batch, c.colour);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(text->text, c.text);
        EXPECT_FLOAT_EQ(text->y, kHeight / 2.0f - batch.LineAdvance(1.0f) - 6.0f);
        // The bar is 96 wide and centred on the projected point, 400 - 48 = 352. Inside its border
        // of 1 there are 94 left, and 15 of 60 health fills a quarter of them, 23.5.
        EXPECT_EQ(CountRects(batch, 352.0f, 300.0f, 96.0f, 7.0f, PackRgba(12, 15, 20, 210)), 1);
        EXPECT_EQ(CountRects(batch, 353.0f, 301.0f, 94.0f * 0.25f, 5.0f, PackRgba(224, 64, 52, 255)), 1);
    }
}

// At 41 blocks the title is past its range while the name is still drawn; at 48.5 both are gone. A
// title takes the head point itself, a name takes the feet, so the two are given different
// positions for the same player.
TEST(NameTags, ANameShowsFartherThanATitleButNotPast48Blocks)
{
    struct Case {
        float distance;
        bool name;
        bool title;
    };
    const Case cases[] = {{30.0f, true, true}, {41.0f, true, false}, {48.5f, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        UiBatch batch = TextBatch();
        // The head anchors both 2.15 above the feet; the camera looks level at it.
        const Vector3 feet{0.0f, -2.15f, c.distance};
        const std::vector<TitleTag> titles{{feet + Vector3{0.0f, 2.15f, 0.0f}, "Matadragones", 0}};
        const std::vector<NameTag> names{{feet, "Aria", true}};
        DrawTitleTags(batch, AlongZ(), titles);
        DrawNameTags(batch, AlongZ(), names);
        EXPECT_EQ(testing_support::FindText(batch, "Aria").has_value(), c.name);
        EXPECT_EQ(testing_support::FindText(batch, "«Matadragones»").has_value(), c.title);
    }
}

// The panel is placed from an x and a bottom edge: its left side is 220 left of the x, and its bar
// starts 50 above the bottom, at 540 - 50 = 490.
TEST(PetPanel, ShowsThePetsStateBesideTheHotbarOrTheStoredOne)
{
    struct Case {
        const char* what;
        PetPanelView pet;
        const char* text;
        std::uint32_t colour;
        std::uint32_t fill;  // 0: no bar
    };
    // Being knocked out outranks being ridden: with both flags set the text says "(inconsciente)"
    // and the bar turns grey. A stored pet is shown by the name in the last field, without level
    // or bar.
    const Case cases[] = {
        {"out", {true, false, false, "Lobo", 7, 30.0f, 60.0f, false, ""}, "Lobo  Nv 7", PackRgba(140, 230, 120, 255),
         PackRgba(96, 208, 72, 255)},
        {"ridden", {true, false, true, "Lobo", 7, 30.0f, 60.0f, false, ""}, "Lobo  Nv 7  (montado)",
         PackRgba(140, 230, 120, 255), PackRgba(96, 208, 72, 255)},
        {"knocked out while ridden", {true, true, true, "Lobo", 7, 30.0f, 60.0f, false, ""},
         "Lobo  Nv 7  (inconsciente)", PackRgba(200, 200, 200, 255), PackRgba(120, 120, 120, 255)},
        {"in the whistle", {false, false, false, "", 1, 0.0f, 0.0f, true, "Luna"},
         "Luna  (guardada)  silbato: sacarla", PackRgba(170, 200, 170, 255), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiBatch batch = TextBatch();
        DrawPetPanel(batch, 500.0f, 540.0f, c.pet);
        const std::optional<RecordedText> text = TextColoured(batch, c.colour);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(text->text, c.text);
        EXPECT_FLOAT_EQ(text->x, 500.0f - 220.0f);
        EXPECT_FLOAT_EQ(text->y, 490.0f - batch.LineAdvance(1.0f) - 2.0f);
        // Half health fills half of the 148 inside the border, 74. A row whose fill is 0 expects
        // no such rectangle.
        EXPECT_EQ(CountRects(batch, 281.0f, 491.0f, 74.0f, 5.0f, c.fill), c.fill != 0 ? 1 : 0);
    }
    // Here 100 - 220 would put the panel at -120, so it is held at 8. The maximum health of 0
    // still leaves the empty frame drawn.
    UiBatch near = TextBatch();
    DrawPetPanel(near, 100.0f, 540.0f, PetPanelView{true, false, false, "Lobo", 7, 0.0f, 0.0f, false, ""});
    EXPECT_EQ(CountRects(near, 8.0f, 490.0f, 150.0f, 7.0f, PackRgba(12, 15, 20, 200)), 1) << "never left of x 8";
    // A default view has neither a pet out nor a stored one, so not even the frame may be drawn.
    UiBatch none = TextBatch();
    DrawPetPanel(none, 500.0f, 540.0f, PetPanelView{});
    EXPECT_TRUE(none.vertices.empty());
}

TEST(CreatureMarkers, LockOnAndTamingSitOnTheCreatureAndNothingShowsBehindTheCamera)
{
    UiBatch batch = TextBatch();
    // The outline is a square of 22 around the centre, 389 to 411, with a dot of 4 in its middle,
    // 398 to 402.
    DrawLockOnMarker(batch, AlongZ(), {0.0f, 0.0f, 10.0f});
    EXPECT_EQ(CountRects(batch, 389.0f, 289.0f, 22.0f, 2.0f, PackRgba(255, 90, 70, 255)), 1) << "the outline's top";
    EXPECT_EQ(CountRects(batch, 398.0f, 298.0f, 4.0f, 4.0f, PackRgba(255, 90, 70, 255)), 1);

    UiBatch heart = TextBatch();
    // The heart is put together from rectangles around the projected point: one is 9 wide and
    // centred on 400, another ends at 399.5, just left of the middle. The count of bites starts 9
    // below the point.
    DrawTamingProgress(heart, AlongZ(), TamingView{{0.0f, 0.0f, 10.0f}, 2, 5, 0.0f});  // no pulse at 0 s: e = 5
    EXPECT_EQ(CountRects(heart, 392.5f, 295.0f, 7.0f, 7.0f, PackRgba(255, 110, 160, 255)), 1);
    EXPECT_EQ(CountRects(heart, 395.5f, 299.0f, 9.0f, 8.0f, PackRgba(255, 110, 160, 255)), 1);
    const std::optional<RecordedText> bites = TextColoured(heart, PackRgba(255, 200, 220, 255));
    ASSERT_TRUE(bites.has_value());
    EXPECT_EQ(bites->text, "2 / 5");
    EXPECT_FLOAT_EQ(bites->y, 309.0f);

    // The three calls share one batch, so a single vertex from any of them fails the check.
    UiBatch behind = TextBatch();
    DrawLockOnMarker(behind, AlongZ(), {0.0f, 0.0f, -10.0f});
    DrawTamingProgress(behind, AlongZ(), TamingView{{0.0f, 0.0f, -10.0f}, 2, 5, 0.0f});
    DrawTargetBar(behind, AlongZ(), TargetBarView{{0.0f, 0.0f, -10.0f}, "Conejo", true, 1, 0, 1.0f, 1.0f});
    EXPECT_TRUE(behind.vertices.empty());
}

// Gives the shared English fixture a suite name of its own; tests that expect English wording must
// use TEST_F with it, as the plain tests in this file expect Spanish.
class CreatureMarkersInEnglish : public testing_support::ShippedEnglishTest {};

TEST_F(CreatureMarkersInEnglish, TheBossLineThePetAndTheTargetReadInEnglish)
{
    // Everything goes into one batch because the check looks only for wording, never for place or
    // colour. That is also why the target's danger colour can be an arbitrary one. Creature names
    // appear just as the view passes them in.
    UiBatch batch = TextBatch();
    const std::vector<game::BossPhase> phases = PhasesBelow({0.6f, 0.3f});
    DrawBossBar(batch, kWidth, BossBarView{"Storm Roc", "", 40, 0, phases, 300.0f, 300.0f});
    DrawPetPanel(batch, 500.0f, 540.0f, PetPanelView{true, true, false, "Aria", 7, 0.0f, 60.0f, false, ""});
    DrawPetPanel(batch, 500.0f, 400.0f, PetPanelView{true, false, true, "Aria", 7, 30.0f, 60.0f, false, ""});
    DrawPetPanel(batch, 500.0f, 300.0f, PetPanelView{false, false, false, "", 1, 0.0f, 0.0f, true, "Luna"});
    DrawTargetBar(batch, AlongZ(), TargetBarView{{0.0f, 0.0f, 10.0f}, "Wolf", false, 12, PackRgba(1, 2, 3, 255), 1.0f,
                                                 2.0f});
    for (const char* text : {"Lv 40  ·  Phase 1 of 3  ·  300 / 300", "Aria  Lv 7  (knocked out)", "Aria  Lv 7  (ridden)",
                             "Luna  (stored)  whistle: bring it out", "Wolf  Lv 12"})
        EXPECT_TRUE(testing_support::FindText(batch, text).has_value()) << text;
}

}  // namespace
