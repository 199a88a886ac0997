#include "session/state/hud/hud_messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "render/ui_batch.h"
#include "support/english_expectation.h"
#include "support/recorded_ui.h"

namespace {

std::vector<std::string> Texts(const HudMessageList& list)
{
    std::vector<std::string> texts;
    for (const HudMessage& entry : list.entries)
        texts.push_back(entry.text);
    return texts;
}

TEST(HudMessages, TheThreeNewestStayInPushOrder)
{
    HudMessageList list;
    for (const char* text : {"uno", "dos", "tres", "cuatro"})
        PushHudMessage(list, text);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"dos", "tres", "cuatro"}));
    // A new one pushes out the oldest even with time left.
    AgeHudMessages(list, 1.0f);
    PushHudMessage(list, "cinco");
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"tres", "cuatro", "cinco"}));
    EXPECT_FLOAT_EQ(list.entries.back().remainingSeconds, 3.5f);
}

// A use that has nothing to say pushes out no line that is still being read.
TEST(HudMessages, AnEmptyTextFromAUseShowsNothing)
{
    HudMessageList list;
    PushHudMessageIfAny(list, "uno");
    for (int i = 0; i < 3; ++i)
        PushHudMessageIfAny(list, "");
    PushHudMessageIfAny(list, "dos");
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"uno", "dos"}));
}

TEST(HudMessages, AMessageStaysOpaqueThenFadesOverItsLastSecondsAndGoes)
{
    struct Case {
        float aged;  // seconds of frame time since the push
        float opacity;
    };
    const Case cases[] = {{0.0f, 1.0f}, {2.7f, 1.0f}, {3.1f, 0.5f}, {3.3f, 0.25f}};
    for (const Case& c : cases) {
        HudMessageList list;
        PushHudMessage(list, "Guardado");
        AgeHudMessages(list, c.aged);
        ASSERT_EQ(list.entries.size(), 1u) << c.aged;
        EXPECT_NEAR(HudMessageOpacity(list.entries[0].remainingSeconds), c.opacity, 1e-4f) << c.aged;
    }
    HudMessageList list;
    PushHudMessage(list, "Guardado");
    PushHudMessage(list, "Otro");
    for (int frame = 0; frame < 27; ++frame)
        AgeHudMessages(list, 0.125f);
    EXPECT_EQ(list.entries.size(), 2u);  // 3.375 s
    AgeHudMessages(list, 0.125f);
    EXPECT_TRUE(list.entries.empty());  // 3.5 s
}

TEST(HudMessages, EachLineIsDrawnCentredOnItsPanelBelowTheLast)
{
    HudMessageList list;
    PushHudMessage(list, "a");
    PushHudMessage(list, "bb");
    UiBatch batch;
    DrawHudMessages(list, HudMessageLayout{800.0f, 600.0f, false}, batch);
    // Without an atlas the text draws nothing: one panel quad per line.
    ASSERT_EQ(batch.vertices.size(), 8u);
    const float line = batch.LineAdvance(1.0f) * 1.3f;
    EXPECT_FLOAT_EQ(batch.vertices[0].y, 600.0f * 0.37f - 5.0f);
    EXPECT_FLOAT_EQ(batch.vertices[4].y, 600.0f * 0.37f + line + 14.0f - 5.0f);
    const float width = batch.MeasureText("a", 1.3f);
    EXPECT_FLOAT_EQ(batch.vertices[0].x, (800.0f - width) * 0.5f - 12.0f);
    EXPECT_EQ(batch.vertices[0].r, 12);
    EXPECT_EQ(batch.vertices[0].b, 22);
    EXPECT_EQ(batch.vertices[0].a, 204);  // 0.8 of a fully opaque line

    UiBatch lowered;
    DrawHudMessages(list, HudMessageLayout{800.0f, 600.0f, true}, lowered);
    ASSERT_EQ(lowered.vertices.size(), 8u);
    EXPECT_FLOAT_EQ(lowered.vertices[0].y, 600.0f * 0.37f + 60.0f - 5.0f);
}

TEST(HudMessages, AMessageWiderThanTheScreenBreaksIntoLinesOnOnePanelThatFits)
{
    UiBatch batch;
    const float letter = batch.MeasureText("a", 1.3f);
    ASSERT_GT(letter, 0.0f);
    // Forty words of four letters: far wider than a 400-pixel screen.
    std::string text = "word";
    for (int i = 1; i < 40; ++i) text += " word";
    HudMessageList list;
    PushHudMessage(list, text);
    PushHudMessage(list, "next");
    DrawHudMessages(list, HudMessageLayout{400.0f, 600.0f, false}, batch);
    ASSERT_EQ(batch.vertices.size(), 8u);  // still one panel per message
    const float left = batch.vertices[0].x;
    float right = left;
    float bottom = batch.vertices[0].y;
    for (std::size_t i = 0; i < 4; ++i) {
        right = std::max(right, batch.vertices[i].x);
        bottom = std::max(bottom, batch.vertices[i].y);
    }
    EXPECT_GE(left, 0.0f);
    EXPECT_LE(right, 400.0f);
    const float line = batch.LineAdvance(1.0f) * 1.3f;
    // Several lines high, and the next message starts below all of them.
    EXPECT_GT(bottom - batch.vertices[0].y, 3.0f * line);
    EXPECT_FLOAT_EQ(batch.vertices[4].y, bottom - 10.0f + 14.0f);
}

class HudMessagesInEnglish : public testing_support::ShippedEnglishTest {};

// A notice built around a player's words is drawn as it stands; any other is translated as
// it is drawn, wrapped or not.
TEST_F(HudMessagesInEnglish, AShownMessageKeepsThePlayersWordsAndAPlainOneIsTranslated)
{
    for (const float screenWidth : {1280.0f, 200.0f}) {
        HudMessageList list;
        PushHudMessage(list, "Bosque");
        PushShownHudMessage(list, "You reach «Bosque»");
        UiBatch batch;
        batch.atlasReady = true;
        DrawHudMessages(list, HudMessageLayout{screenWidth, 720.0f, false}, batch);
        const std::vector<testing_support::RecordedText> texts = testing_support::RecordedTexts(batch);
        EXPECT_NE(testing_support::FindText(texts, "Forest"), nullptr) << screenWidth;
        bool typedKept = false;
        for (const testing_support::RecordedText& text : texts)
            typedKept = typedKept || text.text.find("Bosque") != std::string::npos;
        EXPECT_TRUE(typedKept) << screenWidth;
    }
}

}  // namespace
