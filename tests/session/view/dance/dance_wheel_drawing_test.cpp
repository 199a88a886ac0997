/*
 * Builds the session's dance wheel, opens it at a given page and pointer, draws it and checks the
 * recorded boxes and texts. The pointer's direction picks one of eight slots, 45 degrees apart and
 * clockwise from the top, whether or not the page fills them. Emotes are drawn as labels on a ring
 * at 175 units and stickers as square boxes at 150, with the chosen one in its own fill. The tests
 * count boxes by those fills and find texts by their wording, so the colour constants here have to
 * match the drawing exactly.
 */
#include "session/view/dance/dance_wheel_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "render/ui_batch.h"
#include "session/play/dance/dance_wheel.h"
#include "support/recorded_ui.h"

namespace {

// Stickers without a picture whose captions are the given texts.
screens::StickerList Captioned(const std::vector<std::string>& captions)
{
    // The ids run s0, s1 and so on. Size and pixels are left at their defaults, so a sticker's box
    // can be checked without a picture in it.
    screens::StickerList stickers;
    for (const std::string& caption : captions)
        stickers.push_back(screens::StickerImage{"s" + std::to_string(stickers.size()), caption});
    return stickers;
}

using testing_support::CountRects;
using testing_support::FindText;
using testing_support::RecordedQuads;

constexpr std::uint32_t kGold = PackRgba(255, 214, 92, 255);
constexpr std::uint32_t kChosenFill = PackRgba(70, 52, 20, 220);
// This fill and the caption's differ in alpha alone, 170 against 200, so the counts depend on
// comparing the whole colour.
constexpr std::uint32_t kEntryFill = PackRgba(12, 10, 18, 170);
constexpr std::uint32_t kCaptionFill = PackRgba(12, 10, 18, 200);
constexpr float kWidth = 1280.0f;
constexpr float kHeight = 720.0f;
constexpr float kCx = 640.0f;
constexpr float kCy = 360.0f;

// The session's wheel with three stickers: pages 0-1 dances, 2-3 gestures, 4 stickers.
DanceWheel OpenSessionWheel(std::uint32_t page, float pointerX, float pointerY)
{
    // The page and the pointer are written after OpenWheel, so nothing that opening sets can
    // replace them. The wheel is told of three stickers by number only. The pictures come
    // separately when drawing, and the two may disagree.
    DanceWheel wheel;
    BuildSessionDanceWheel(wheel, 3);
    OpenWheel(wheel);
    wheel.page = page;
    wheel.pointerX = pointerX;
    wheel.pointerY = pointerY;
    return wheel;
}

UiBatch TextBatch()
{
    UiBatch batch;
    batch.atlasReady = true;
    return batch;
}

TEST(DanceWheelDrawing, AStickerPixelFitsItsBoxUnderTheCap)
{
    struct Case {
        std::int32_t width, height;
        bool chosen;
        float size;
    };
    // The longer side is fitted into 66 units, or 78 when chosen, and the result is capped at 1.3
    // or 1.6. A 16-wide picture would get 4.1 and is cut down, while 66 / 60 = 1.1 stays. An empty
    // picture gets the cap, with no division by zero.
    const Case cases[] = {
        {16, 8, false, 1.3f},        // 66 / 16 capped
        {16, 8, true, 1.6f},         // 78 / 16 capped
        {96, 96, false, 66.0f / 96.0f},
        {96, 96, true, 78.0f / 96.0f},
        {40, 60, false, 1.1f},       // the taller side decides
        {0, 0, true, 1.6f},          // no picture still gives a size
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(WheelStickerPixelSize(c.width, c.height, c.chosen), c.size) << c.width << "x" << c.height;
}

TEST(DanceWheelDrawing, NothingWhileClosedOrOnAPageThatIsNotOne)
{
    const screens::StickerList stickers = Captioned({"hola", "gg", "risa"});
    // This wheel has a valid page and a pointer on an entry, so closing it is the only reason for
    // it to draw nothing. The next one is open, but its pages end at 4. The last is open and was
    // never built.
    DanceWheel closed = OpenSessionWheel(0, 0.0f, -60.0f);
    CloseWheel(closed);
    DanceWheel lost = OpenSessionWheel(5, 0.0f, -60.0f);
    DanceWheel empty;
    OpenWheel(empty);
    for (const DanceWheel* wheel : {&closed, &lost, &empty}) {
        UiBatch batch = TextBatch();
        DrawDanceWheel(batch, *wheel, stickers, kWidth, kHeight);
        EXPECT_TRUE(batch.vertices.empty());
    }
}

TEST(DanceWheelDrawing, TheCentreNamesTheGroupAndThePageAndTheChosenEmoteIsGold)
{
    UiBatch batch = TextBatch();
    const float line = batch.lineHeight + 2.0f;
    // Pointing right on the first page: entry 2 of the dance list.
    const DanceWheel wheel = OpenSessionWheel(0, 60.0f, 0.0f);
    DrawDanceWheel(batch, wheel, {}, kWidth, kHeight);

    // Six letters measure 48 units, so the minimum width of 110 decides the box, and its left edge
    // is 55 from the middle.
    const float nameWidth = batch.MeasureText("Bailes", 1.0f);
    EXPECT_EQ(CountRects(batch, kCx - 55.0f, std::floor(kCy - 1.5f * line) - 6.0f, 110.0f, 3.0f * line + 12.0f,
                         PackRgba(12, 10, 18, 190)),
              1)
        << "a short name keeps the box 110 wide";
    const auto name = FindText(batch, "Bailes");
    ASSERT_TRUE(name.has_value());
    EXPECT_FLOAT_EQ(name->x, std::floor(kCx - nameWidth / 2.0f));
    // Three rows are centred on the middle: the name starts 1.5 rows above it, and the page
    // counter half a row above, so that it sits in the centre.
    EXPECT_FLOAT_EQ(name->y, std::floor(kCy - 1.5f * line));
    EXPECT_EQ(name->colour, kGold);
    const auto counter = FindText(batch, "1 / 5");
    ASSERT_TRUE(counter.has_value());
    EXPECT_FLOAT_EQ(counter->y, std::floor(kCy - line / 2.0f));
    ASSERT_TRUE(FindText(batch, "rueda: página").has_value());

    // Eight entries; the third (to the right, at 175) is chosen.
    const std::string chosenLabel = "La gallina loca";
    // The label's 15 letters are 120 units, and 26 of padding make 146, above the minimum of 84.
    // The drawing rounds to whole units, so the expected values are floored in the same way.
    const float chosenWidth = std::floor(std::max(84.0f, batch.MeasureText(chosenLabel.c_str(), 1.0f) + 26.0f));
    EXPECT_EQ(CountRects(batch, std::floor(kCx + 175.0f - chosenWidth / 2.0f), std::floor(kCy - (line + 16.0f) / 2.0f),
                         chosenWidth, line + 16.0f, kChosenFill),
              1);
    const auto chosen = FindText(batch, chosenLabel);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->colour, kGold);
    const auto first = FindText(batch, "Fiesta de bloques");
    ASSERT_TRUE(first.has_value()) << "the first entry straight up";
    EXPECT_EQ(first->colour, PackRgba(235, 235, 245, 255));
    EXPECT_FLOAT_EQ(first->y, std::floor(kCy - 175.0f - line / 2.0f));
    // Seven plain boxes and the chosen one make up the full page of eight.
    EXPECT_EQ(testing_support::QuadsColoured(batch, kEntryFill).size(), 7u) << "the seven others";
    EXPECT_EQ(testing_support::QuadsColoured(batch, kCaptionFill).size(), 0u) << "an emote has no caption";
}

TEST(DanceWheelDrawing, AShortPageDrawsOnlyItsEntriesAndPointingPastThemChoosesNone)
{
    UiBatch batch = TextBatch();
    // Straight down is 180 degrees, slot 4, but this page fills only slots 0 to 2. The choice
    // stays empty and does not move to the nearest entry.
    const DanceWheel wheel = OpenSessionWheel(1, 0.0f, 60.0f);  // dances 8 to 10, pointing down
    DrawDanceWheel(batch, wheel, {}, kWidth, kHeight);
    EXPECT_EQ(testing_support::QuadsColoured(batch, kEntryFill).size(), 3u);
    EXPECT_TRUE(testing_support::QuadsColoured(batch, kChosenFill).empty());
    EXPECT_TRUE(FindText(batch, "2 / 5").has_value());
}

TEST(DanceWheelDrawing, StickersSitInSquareBoxesAndTheChosenOnesCaptionStandsBelow)
{
    struct Case {
        std::vector<std::string> stickers;
        std::string caption;  // on one line
    };
    const Case cases[] = {
        {{"hola", "gg\nwp", "risa"}, "gg wp"},
        {{"hola", "", "risa"}, ""},  // still its 16-unit box
    };
    for (const Case& c : cases) {
        UiBatch batch = TextBatch();
        const float line = batch.lineHeight + 2.0f;
        // Screen y grows downwards, so the negative value points up. This is 45 degrees, slot 1.
        const DanceWheel wheel = OpenSessionWheel(4, 50.0f, -50.0f);  // up right: the second sticker
        DrawDanceWheel(batch, wheel, Captioned(c.stickers), kWidth, kHeight);
        EXPECT_TRUE(FindText(batch, "Stickers").has_value());
        EXPECT_TRUE(FindText(batch, "5 / 5").has_value());
        // The first straight up at 150, the chosen one at 45 degrees.
        EXPECT_EQ(CountRects(batch, kCx - 40.0f, kCy - 150.0f - 40.0f, 80.0f, 80.0f, kEntryFill), 1);
        // The offset is 106.07 both ways. Flooring after the addition gives 746 and 253, and the
        // chosen box of 92 is centred on that point.
        const float ex = std::floor(kCx + std::sin(0.785398163f) * 150.0f);
        const float ey = std::floor(kCy - std::cos(0.785398163f) * 150.0f);
        EXPECT_EQ(CountRects(batch, ex - 46.0f, ey - 46.0f, 92.0f, 92.0f, kChosenFill), 1);
        const float width = batch.MeasureText(c.caption.c_str(), 1.0f);
        const float x = std::floor(kCx - width / 2.0f);
        // The caption's box has 8 units of padding on either side, so "gg wp" with 40 units gets
        // 56 and an empty caption 16. Its top is 4 above the text, which starts 58 below the
        // sticker ring.
        EXPECT_EQ(CountRects(batch, x - 8.0f, kCy + 150.0f + 58.0f - 4.0f, width + 16.0f, line + 8.0f, kCaptionFill), 1)
            << '"' << c.caption << '"';
        // An empty caption has a box but no words to look for.
        if (!c.caption.empty()) {
            const auto caption = FindText(batch, c.caption);
            ASSERT_TRUE(caption.has_value());
            EXPECT_EQ(caption->colour, kGold);
            EXPECT_FLOAT_EQ(caption->y, kCy + 208.0f);
        }
    }
}

TEST(DanceWheelDrawing, AStickerOutsideTheRegistryIsLeftOut)
{
    UiBatch batch = TextBatch();
    // The pointer is on slot 2, whose index is past the end of the two stickers passed in. That
    // entry must get neither a box nor a caption, while the other two are still drawn as unchosen.
    const DanceWheel wheel = OpenSessionWheel(4, 60.0f, 0.0f);  // the third: the registry holds two
    DrawDanceWheel(batch, wheel, Captioned({"hola", "gg"}), kWidth, kHeight);
    EXPECT_EQ(testing_support::QuadsColoured(batch, kEntryFill).size(), 2u);
    EXPECT_TRUE(testing_support::QuadsColoured(batch, kCaptionFill).empty());
}

TEST(DanceWheelDrawing, ACaptionLosesItsLineBreaks)
{
    // Each line break becomes one space, so the words do not run together.
    EXPECT_EQ(WheelCaptionLine("¡Hola\na\ntodos!"), "¡Hola a todos!");
    EXPECT_EQ(WheelCaptionLine(""), "");
}

}  // namespace
