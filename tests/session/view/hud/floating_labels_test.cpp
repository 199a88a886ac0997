/*
 * Draws damage numbers and player titles through the AlongZ camera and reads the recorded texts
 * back to check wording, colour, alpha, scale and place. Texts are looked up by red, green and
 * blue alone, so that a faded one is still found and its alpha can be checked on its own. World
 * positions are chosen so that the label's anchor falls on the screen centre.
 */
#include "session/view/hud/floating_labels.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "session/label_view_fixture.h"
#include "render/ui_batch.h"
#include "support/recorded_ui.h"

namespace {

using testing_support::RecordedText;
using testing_support::RecordedTexts;

using label_testing::AlongZ;
using label_testing::kHeight;
using label_testing::kWidth;
using label_testing::TextBatch;

// The drawn text of that colour's red, green and blue, shadows left aside; none when absent.
std::optional<RecordedText> TextOfColour(const UiBatch& batch, std::uint32_t rgb)
{
    for (const RecordedText& text : RecordedTexts(batch)) {
        // The mask drops the top byte, where the alpha lies; comparing whole colours would miss
        // each faded text.
        if ((text.colour & 0x00FFFFFFu) == (rgb & 0x00FFFFFFu)) return text;
    }
    return std::nullopt;
}

std::uint8_t AlphaOf(std::uint32_t colour) { return static_cast<std::uint8_t>(colour >> 24); }

// Kind sets the colour of a plain hit. A kill replaces that colour, adds "!" and raises the scale
// from 1.3 to 1.6; an emphasised kill has a colour of its own and 1.9.
TEST(FloatingLabels, ADamageNumberShowsItsValueKindAndWeight)
{
    struct Case {
        const char* what;
        float amount;
        float life;
        game::DamageKind kind;
        bool killed;
        bool emphasised;
        const char* text;
        std::uint32_t colour;
        float scale;
    };
    // Amounts are rounded to the nearest whole number but never shown below 1: 12.4 gives 12, 99.5
    // gives 100 and 0.4 gives 1. A life of 0.2 is already in the fade, at half alpha: 127 of 255.
    const Case cases[] = {
        {"a fire hit", 12.4f, 1.1f, game::DamageKind::kFire, false, false, "12", PackRgba(255, 150, 50, 255), 1.3f},
        {"less than one", 0.4f, 1.1f, game::DamageKind::kPure, false, false, "1", PackRgba(255, 255, 255, 255), 1.3f},
        {"an ice kill", 30.0f, 1.1f, game::DamageKind::kIce, true, false, "30!", PackRgba(255, 224, 70, 255), 1.6f},
        {"an emphasised kill", 8.0f, 1.1f, game::DamageKind::kHoly, true, true, "8!", PackRgba(255, 140, 40, 255),
         1.9f},
        {"a critical heavy hit of 0.4", 0.4f, 1.1f, game::DamageKind::kFire, true, true, "1!",
         PackRgba(255, 140, 40, 255), 1.9f},
        {"a holy hit fading", 7.0f, 0.2f, game::DamageKind::kHoly, false, false, "7", PackRgba(230, 120, 255, 127),
         1.3f},
        {"a shadow hit", 99.5f, 1.1f, game::DamageKind::kShadow, false, false, "100", PackRgba(190, 120, 255, 255),
         1.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiBatch batch = TextBatch();
        game::HitEvent number;
        number.position = {0.0f, -0.7f, 10.0f};  // 0.7 up it stands at the centre of the screen
        number.amount = c.amount;
        number.life = c.life;
        number.kind = c.kind;
        number.killed = c.killed;
        number.emphasised = c.emphasised;
        const std::vector<game::HitEvent> numbers{number};
        DrawDamageNumbers(batch, AlongZ(), numbers);
        const std::optional<RecordedText> text = TextOfColour(batch, c.colour);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(text->text, c.text);
        EXPECT_EQ(AlphaOf(text->colour), AlphaOf(c.colour));
        EXPECT_NEAR(text->scale, c.scale, 1e-4f);
        EXPECT_NEAR(text->x, kWidth / 2.0f - batch.MeasureText(c.text, c.scale) / 2.0f, 1e-3f) << "centred";
        EXPECT_NEAR(text->y, kHeight / 2.0f, 1e-3f);
    }
}

// Both kinds of label go into the same batch, so it stays empty only if neither is drawn.
TEST(FloatingLabels, NothingFloatsBehindTheCamera)
{
    UiBatch batch = TextBatch();
    game::HitEvent number;
    number.position = {0.0f, 0.0f, -3.0f};
    number.amount = 5.0f;
    const std::vector<game::HitEvent> numbers{number};
    DrawDamageNumbers(batch, AlongZ(), numbers);
    const std::vector<TitleTag> tags{{{0.0f, 0.0f, -3.0f}, "Sir", 0}};
    DrawTitleTags(batch, AlongZ(), tags);
    EXPECT_TRUE(batch.vertices.empty());
}

// The fade covers the last 16 blocks before 40. At 20 blocks (40 - 20) / 16 is above 1 and is
// capped at full alpha; at 36 it is a quarter, 63.75, cut to 63. The scale is down to 0.85 by 20
// blocks and is the same at 36.
TEST(FloatingLabels, ATitleShrinksAfarAndFadesOutAtForty)
{
    struct Case {
        float distance;
        bool shown;
        float scale;
        std::uint8_t alpha;
    };
    const Case cases[] = {
        {5.0f, true, 1.0f, 255},
        {20.0f, true, 0.85f, 255},
        {36.0f, true, 0.85f, 63},  // (40 - 36) / 16 of full
        {41.0f, false, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        UiBatch batch = TextBatch();
        const std::vector<TitleTag> tags{{{0.0f, 0.0f, c.distance}, "Matadragones", 0}};
        DrawTitleTags(batch, AlongZ(), tags);
        const std::optional<RecordedText> text = TextOfColour(batch, PackRgba(255, 210, 90, 255));
        ASSERT_EQ(text.has_value(), c.shown);
        // The remaining checks read through the optional, which is empty for a title out of range.
        if (!c.shown) continue;
        EXPECT_EQ(text->text, "«Matadragones»");
        EXPECT_EQ(AlphaOf(text->colour), c.alpha);
        EXPECT_NEAR(text->scale, c.scale, 1e-4f);
        EXPECT_NEAR(text->y, kHeight / 2.0f - batch.LineAdvance(c.scale), 1e-3f) << "its bottom edge at the head";
        EXPECT_NEAR(text->x, kWidth / 2.0f - batch.MeasureText("«Matadragones»", c.scale) / 2.0f, 1e-3f);
    }
}

}  // namespace
