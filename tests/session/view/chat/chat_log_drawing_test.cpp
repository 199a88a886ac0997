/*
 * Draws the chat log and its input box into a UiBatch and compares the recorded rectangles and
 * texts with the expected layout. Small builders make the batch, the place and the log lines, and
 * DrawChat turns them into quads that LineBlocks and FindText pick out again. The log is passed
 * oldest first and drawn from the newest upwards, so the first block found is the lowest one. The
 * expected sizes rest on the batch's own measures, at 8 units a character where numbers are worked
 * out.
 */
#include "session/view/chat/chat_log_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/ui_batch.h"
#include "support/recorded_ui.h"

namespace {

using testing_support::FindText;
using testing_support::RecordedQuad;
using testing_support::RecordedQuads;

// Place puts the chat here and LineBlocks finds the backgrounds again by comparing x and width
// exactly, so both have to use the same constants.
constexpr float kX = 10.0f;
constexpr float kBottom = 600.0f;
constexpr float kWidth = 300.0f;

UiBatch TextBatch()
{
    UiBatch batch;
    batch.atlasReady = true;
    return batch;
}

// The default clock of 0.2 falls in the part of the blink where the caret shows.
ChatDrawPlace Place(bool open, std::string_view input = {}, double clock = 0.2)
{
    ChatDrawPlace place;
    place.x = kX;
    place.bottom = kBottom;
    place.width = kWidth;
    place.inputOpen = open;
    place.inputText = input;
    place.clock = clock;
    return place;
}

// The colour belongs to the sender's name and is looked for again in the prefix test. The age is
// set apart because it decides the fading.
ChatLogLine Line(std::string name, std::string text, float age)
{
    ChatLogLine line{std::move(name), std::move(text), 0xFF78E6FFu};
    line.age = age;
    return line;
}

// The line blocks' backgrounds (the chat's dark fill, any alpha), bottom first.
std::vector<RecordedQuad> LineBlocks(const UiBatch& batch)
{
    std::vector<RecordedQuad> blocks;
    for (const RecordedQuad& q : RecordedQuads(batch)) {
        // The top byte of a colour is its alpha. Masking it off lets a half-faded block still
        // match, while a quad of the same fill at alpha 215 is not counted as a line. The unfaded
        // blocks have 140, so the two do not collide.
        if (q.solid && q.x == kX && q.w == kWidth && (q.colour & 0x00FFFFFFu) == 0x000E0808u &&
            (q.colour >> 24) != 215u)
            blocks.push_back(q);
    }
    return blocks;
}

TEST(ChatLogDrawing, WrapsAtWordsAndBreaksLongWordsAtLetters)
{
    const UiBatch batch;  // 8 units a character
    struct Case {
        const char* name;
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // At 8 units a character, 40 units hold five letters. A word too long for a row starts on a
    // row of its own: "ab cdefghij" gives "ab", "cdefg", "hij" and does not fill up the first row.
    // The two-byte letters count as one character each, so three fit into 24 units and no break
    // falls inside a pair. A width below one letter still puts one letter on each row.
    const Case cases[] = {
        {"empty", "", 100.0f, {}},
        {"fits", "hola mundo", 80.0f, {"hola mundo"}},
        {"two words", "hola mundo", 40.0f, {"hola", "mundo"}},
        {"long word", "abcdefghijkl", 40.0f, {"abcde", "fghij", "kl"}},
        {"after a short word", "ab cdefghij", 40.0f, {"ab", "cdefg", "hij"}},
        {"two-byte letters", "\xC3\xB1\xC3\xB1\xC3\xB1\xC3\xB1\xC3\xB1", 24.0f,
         {"\xC3\xB1\xC3\xB1\xC3\xB1", "\xC3\xB1\xC3\xB1"}},
        {"leading spaces", "  hola", 80.0f, {"hola"}},
        {"narrower than a letter", "abc", 4.0f, {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WrapChatText(batch, c.text, c.width), c.lines);
    }
}

TEST(ChatLogDrawing, LinesFadeFromNineSecondsWhileTheInputIsClosed)
{
    struct Case {
        float age;
        bool open;
        int backgroundAlpha;  // -1: not drawn
    };
    // The fade runs evenly from 9 to 10 seconds: at 9.5 half of the 140 is left, and at 10 the
    // line is gone. With the input open, age makes no difference.
    const Case cases[] = {
        {0.0f, false, 140}, {9.0f, false, 140}, {9.5f, false, 70}, {10.0f, false, -1}, {10.0f, true, 140},
        {500.0f, true, 140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "age " << c.age << (c.open ? " open" : " closed"));
        UiBatch batch = TextBatch();
        DrawChat({Line("Ana", "hola", c.age)}, batch, Place(c.open));
        const std::vector<RecordedQuad> blocks = LineBlocks(batch);
        if (c.backgroundAlpha < 0) {
            EXPECT_TRUE(blocks.empty());
            EXPECT_FALSE(FindText(batch, "hola").has_value());
            continue;
        }
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(static_cast<int>(blocks[0].colour >> 24), c.backgroundAlpha);
        const auto text = FindText(batch, "hola");
        ASSERT_TRUE(text.has_value());
        // The text fades in step with its background, from 255 where the background has 140.
        // Multiplying before dividing keeps the precision: 70 × 255 / 140 is 127 in whole numbers.
        EXPECT_EQ(static_cast<int>(text->colour >> 24), c.backgroundAlpha * 255 / 140);
    }
}

TEST(ChatLogDrawing, AGoneLineHidesEveryOlderOne)
{
    UiBatch batch = TextBatch();
    // Drawing goes from the newest line back and ends at the 10-second one. The order is unusual,
    // with an old line between two fresh ones, to tell this stop apart from a plain skip.
    DrawChat({Line("", "antigua", 2.0f), Line("", "vieja", 10.0f), Line("", "nueva", 1.0f)}, batch, Place(false));
    EXPECT_TRUE(FindText(batch, "nueva").has_value());
    EXPECT_FALSE(FindText(batch, "vieja").has_value());
    EXPECT_FALSE(FindText(batch, "antigua").has_value()) << "older than a gone line, though fresh itself";
}

TEST(ChatLogDrawing, EightNewestLinesClosedAndFourteenOpen)
{
    std::vector<ChatLogLine> log;
    // The lines have age 0, so the limit on their number alone decides which ones show.
    for (int i = 0; i < 20; ++i)
        log.push_back(Line("", "linea " + std::to_string(i), 0.0f));
    for (const bool open : {false, true}) {
        UiBatch batch = TextBatch();
        DrawChat(log, batch, Place(open));
        const int shown = open ? 14 : 8;
        EXPECT_TRUE(FindText(batch, "linea 19").has_value());
        EXPECT_TRUE(FindText(batch, "linea " + std::to_string(20 - shown)).has_value()) << open;
        EXPECT_FALSE(FindText(batch, "linea " + std::to_string(19 - shown)).has_value()) << open;
    }
}

TEST(ChatLogDrawing, NewestLineSitsLowestAndTallBlocksStackUp)
{
    UiBatch batch = TextBatch();
    const float step = batch.LineAdvance(1.0f);
    // 80 letters wrap into three rows of at most 288 units (the width less 12): 36, 36 and 8.
    DrawChat({Line("", std::string(80, 'a'), 0.0f), Line("", "abajo", 0.0f)}, batch, Place(false));
    const std::vector<RecordedQuad> blocks = LineBlocks(batch);
    ASSERT_EQ(blocks.size(), 2u);
    // The stack grows upwards from the place's bottom. Each block is its rows plus 4 high, and the
    // next one ends exactly where the one below begins.
    EXPECT_FLOAT_EQ(blocks[0].y + blocks[0].h, kBottom);
    EXPECT_FLOAT_EQ(blocks[0].h, step + 4.0f);
    EXPECT_FLOAT_EQ(blocks[1].y + blocks[1].h, blocks[0].y);
    EXPECT_FLOAT_EQ(blocks[1].h, 3.0f * step + 4.0f);
}

TEST(ChatLogDrawing, ASenderGetsAPrefixASystemLineNone)
{
    UiBatch batch = TextBatch();
    DrawChat({Line("", "sistema", 0.0f), Line("Ana", "hola", 0.0f)}, batch, Place(false));
    const auto prefix = FindText(batch, "<Ana>");
    const auto said = FindText(batch, "hola");
    const auto system = FindText(batch, "sistema");
    ASSERT_TRUE(prefix && said && system);
    EXPECT_EQ(prefix->colour, 0xFF78E6FFu);
    // The gap includes the space after the prefix, though the recorded text is "<Ana>" without it:
    // six characters, 48 units.
    EXPECT_NEAR(said->x - system->x, batch.MeasureText("<Ana> ", 1.0f), 0.01f);
    EXPECT_NEAR(prefix->x, system->x, 0.01f) << "both start 6 in";
    EXPECT_EQ(said->colour, PackRgba(240, 239, 245, 255));
    EXPECT_EQ(system->colour, PackRgba(180, 180, 195, 255));
}

TEST(ChatLogDrawing, EmptyInputShowsThePlaceholderAndTheCaretBlinks)
{
    const float step = TextBatch().LineAdvance(1.0f);
    // With the input open, its box takes the lowest step + 10 units of the chat.
    const float boxTop = kBottom - step - 10.0f;
    for (const double clock : {0.2, 0.7}) {
        UiBatch batch = TextBatch();
        DrawChat({}, batch, Place(true, "", clock));
        EXPECT_TRUE(FindText(batch, "Escribe un mensaje \xC2\xB7 Esc: cancelar").has_value());
        // The caret is a white rectangle rather than a text, so it is counted by its exact place
        // and size. It shows at 0.2 and is gone at 0.7.
        EXPECT_EQ(testing_support::CountRects(batch, kX + 7.0f, boxTop + 4.0f, 2.0f, step + 1.0f,
                                              PackRgba(255, 255, 255, 255)),
                  clock < 0.55 ? 1 : 0)
            << clock;
    }
    // A narrow chat shrinks the placeholder to fit.
    UiBatch narrow = TextBatch();
    ChatDrawPlace place = Place(true);
    // The placeholder has 34 characters, 272 units at full scale: it fits a chat 300 wide but not
    // one of 124.
    place.width = 124.0f;
    DrawChat({}, narrow, place);
    const std::vector<testing_support::RecordedText> texts = testing_support::RecordedTexts(narrow);
    ASSERT_FALSE(texts.empty());
    EXPECT_LT(texts.front().scale, 1.0f);
}

TEST(ChatLogDrawing, ALongInputKeepsItsEndInView)
{
    // These 63 letters need 504 units, far more than the box has.
    const std::string typed = std::string(60, 'a') + "FIN";
    UiBatch batch = TextBatch();
    DrawChat({}, batch, Place(true, typed));
    const std::vector<testing_support::RecordedText> texts = testing_support::RecordedTexts(batch);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].text.ends_with("FIN"));
    // The two limits pin the number of letters kept. The room is 276 units, so 34 letters (272)
    // fit and 35 (280) do not, while 33 (264) would fall below the lower limit of 268. The
    // beginning is cut, never the end being typed.
    EXPECT_LE(batch.MeasureText(texts[0].text.c_str(), 1.0f), kWidth - 24.0f);
    EXPECT_GT(batch.MeasureText(texts[0].text.c_str(), 1.0f), kWidth - 32.0f);
}

}  // namespace
