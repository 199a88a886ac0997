#include <gtest/gtest.h>

#include "core/translation.h"
#include "render/text_field.h"
#include "render/ui_batch.h"
#include "support/recorded_ui.h"

namespace {

// A typed text that happens to be a translatable word is still shown as typed, with the
// caret after it; the label is translated.
TEST(TextFieldTyped, TheTextIsShownAsTypedAndTheLabelTranslated)
{
    LanguageTable& table = GetLanguageTable();
    table.language = 1;
    table.drawCache.clear();
    table.exact["Aventurero"] = "Adventurer (long)";
    table.exact["Nombre"] = "Name";

    UiBatch batch;
    batch.atlasReady = true;
    TextField field{"Aventurero", 20};
    DrawTextField(field, batch, 0.0f, 0.0f, 300.0f, "Nombre", "", true, 0.2);
    const std::vector<testing_support::RecordedText> texts = testing_support::RecordedTexts(batch);
    EXPECT_NE(testing_support::FindText(texts, "Aventurero"), nullptr);
    EXPECT_NE(testing_support::FindText(texts, "Name"), nullptr);
    EXPECT_EQ(testing_support::FindText(texts, "Adventurer (long)"), nullptr);
    // The caret stands right after the ten typed characters.
    const std::vector<testing_support::RecordedQuad> caret = testing_support::QuadsColoured(batch, 0xff00ff7cu);
    ASSERT_FALSE(caret.empty());
    EXPECT_FLOAT_EQ(caret.back().x, 10.0f + 10.0f * 8.0f + 1.0f);

    table.language = 0;
    table.exact.clear();
    table.drawCache.clear();
    table.missShapes.clear();
}

}  // namespace
