/*
 * Checks where wrapped text breaks its lines and which vertical position the draw hands back. The
 * tests draw into fresh batches with text switched on, then read the lines back from what the
 * batch recorded. With a fixed advance of 8, a width is simply a count of characters, so the
 * expected breaks can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/ui_batch.h"
#include "support/recorded_ui.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// Glyph advance 8, line height 16, text switched on.
UiBatch TextBatch()
{
    UiBatch batch;
    batch.atlasReady = true;
    return batch;
}

std::vector<std::string> DrawnLines(const UiBatch& batch)
{
    std::vector<std::string> lines;
    for (const testing_support::RecordedText& text : testing_support::RecordedTexts(batch))
        lines.push_back(text.text);
    return lines;
}

TEST(DrawWrappedText, BreaksAtSpacesAndDropsLeadingOnes)
{
    UiBatch batch = TextBatch();
    // 13 advances fit: "uno dos  tres" keeps its inner spaces; the next line loses its leading ones.
    const float below = batch.DrawWrappedText(10.0f, 100.0f, 104.0f, "uno dos  tres   cuatro", kWhite, 3.0f);
    EXPECT_EQ(DrawnLines(batch), (std::vector<std::string>{"uno dos  tres", "cuatro"}));
    // The last line pays for its gap too: 2 * 21 moves the returned position from 100 to 142,
    // while the second line starts at 121.
    EXPECT_FLOAT_EQ(below, 100.0f + 2.0f * (16.0f + 2.0f + 3.0f));
    const std::vector<testing_support::RecordedText> texts = testing_support::RecordedTexts(batch);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FLOAT_EQ(texts[1].x, 10.0f);
    EXPECT_FLOAT_EQ(texts[1].y, 121.0f);
}

TEST(DrawWrappedText, ALongWordSplitsBetweenWholeCharacters)
{
    UiBatch batch = TextBatch();
    // Two advances (16) fit in 20 and a third (24) does not. These letters take two bytes each in
    // UTF-8, so a split counted in bytes would give other lines or cut a letter in half.
    batch.DrawWrappedText(0.0f, 0.0f, 20.0f, "ñáéíó", kWhite, 0.0f);
    EXPECT_EQ(DrawnLines(batch), (std::vector<std::string>{"ñá", "éí", "ó"}));
    // Narrower than one character: still one character a line.
    UiBatch narrow = TextBatch();
    narrow.DrawWrappedText(0.0f, 0.0f, 3.0f, "ab", kWhite, 0.0f);
    EXPECT_EQ(DrawnLines(narrow), (std::vector<std::string>{"a", "b"}));
}

TEST(DrawWrappedText, AtHalfScaleTwiceTheTextFitsALineAndTheHeightIsForetold)
{
    struct Case {
        float scale;
        std::vector<std::string> lines;
    };
    // 104 units hold 13 advances at scale 1 and 26 at scale 0.5.
    const Case cases[] = {
        {1.0f, {"uno dos tres", "cuatro cinco", "seis"}},
        {0.5f, {"uno dos tres cuatro cinco", "seis"}},
    };
    // At scale 1, "uno dos tres" is 12 characters and " cuatro" would make 19, past the 13 that
    // fit. At scale 0.5 the first five words make 25 of 26. The heights are 3 * 21 = 63 and 2 * 21
    // * 0.5 = 21.
    for (const Case& c : cases) {
        UiBatch batch = TextBatch();
        const char* text = "uno dos tres cuatro cinco seis";
        const float foretold = batch.WrappedTextHeight(104.0f, text, 3.0f, c.scale);
        const float below = batch.DrawWrappedText(0.0f, 10.0f, 104.0f, text, kWhite, 3.0f, c.scale);
        EXPECT_EQ(DrawnLines(batch), c.lines) << c.scale;
        // Lines, gaps and all shrink alike: (16 + 2 + 3) a line at full size.
        EXPECT_FLOAT_EQ(below - 10.0f, static_cast<float>(c.lines.size()) * 21.0f * c.scale);
        EXPECT_FLOAT_EQ(foretold, below - 10.0f);
        // The first batch already holds the drawn text, so only a fresh one can show that
        // measuring adds no vertices.
        UiBatch quiet = TextBatch();
        quiet.WrappedTextHeight(104.0f, text, 3.0f, c.scale);
        EXPECT_TRUE(quiet.vertices.empty()) << "foretelling draws nothing";
    }
}

TEST(DrawWrappedText, NothingForAnEmptyOrBlankText)
{
    UiBatch batch = TextBatch();
    // Without a line to draw, the position comes back unchanged, without even a gap added.
    EXPECT_FLOAT_EQ(batch.DrawWrappedText(0.0f, 40.0f, 100.0f, "", kWhite, 0.0f), 40.0f);
    EXPECT_FLOAT_EQ(batch.DrawWrappedText(0.0f, 40.0f, 100.0f, nullptr, kWhite, 0.0f), 40.0f);
    EXPECT_FLOAT_EQ(batch.DrawWrappedText(0.0f, 40.0f, 100.0f, "    ", kWhite, 0.0f), 40.0f);
    EXPECT_TRUE(batch.vertices.empty());
}

}  // namespace
