/*
 * Draws the naming dialog into a recording batch and looks for its boxes and texts by position,
 * size and colour. The look chosen for a pet or a menhir supplies the width and the words, while
 * the typed name and the clock are passed at drawing time.
 */
#include "session/frame/panels/naming_entry.h"
#include "session/view/panels/naming_dialog.h"

#include <gtest/gtest.h>

#include "render/ui_batch.h"
#include "support/recorded_ui.h"

namespace {

using testing_support::CountRects;
using testing_support::FindText;

constexpr float kWidth = 1000.0f;
constexpr float kHeight = 600.0f;

// A batch that draws its texts.
UiBatch TextBatch()
{
    UiBatch batch;
    batch.atlasReady = true;
    return batch;
}

TEST(NamingDialog, APetsNamingAsksAfterItsSpeciesWithABlinkingCaret)
{
    const NamingDialogLook look = PetNamingLook("Lobo");
    // The box is centred across the screen: (1000 - 420) / 2 = 290, with its top at 0.3 * 600 =
    // 180.
    const float x = (kWidth - 420.0f) * 0.5f;
    const float y = 0.3f * kHeight;
    struct Case {
        double seconds;
        const char* field;
    };
    // The caret is an underscore added to the drawn name, there at 0.2 seconds and gone at 0.7.
    for (const Case& c : {Case{0.2, "Niebla_"}, Case{0.7, "Niebla"}}) {
        UiBatch batch = TextBatch();
        DrawNamingDialog(batch, kWidth, kHeight, look, "Niebla", c.seconds);
        EXPECT_EQ(CountRects(batch, x, y, 420.0f, 110.0f, PackRgba(14, 18, 26, 235)), 1);
        // The field is inset by 16 on both sides, 420 - 32 = 388, and its text starts 8 further
        // in, at x + 24.
        EXPECT_EQ(CountRects(batch, x + 16.0f, y + 44.0f, 388.0f, 28.0f, PackRgba(6, 8, 12, 240)), 1);
        const auto question = FindText(batch, "¡Has domado Lobo! ¿Cómo se llama?");
        ASSERT_TRUE(question.has_value());
        EXPECT_EQ(question->colour, PackRgba(255, 210, 230, 255));
        const auto field = FindText(batch, c.field);
        ASSERT_TRUE(field.has_value()) << c.field;
        EXPECT_FLOAT_EQ(field->x, x + 24.0f);
        EXPECT_TRUE(FindText(batch, "Intro: aceptar  ·  Esc: dejar el de su especie").has_value());
    }
}

TEST(NamingDialog, AMenhirsNamingIsWiderWithItsOwnWords)
{
    UiBatch batch = TextBatch();
    DrawNamingDialog(batch, kWidth, kHeight, MenhirNamingLook(), "", 0.0);
    EXPECT_EQ(CountRects(batch, (kWidth - 460.0f) * 0.5f, 0.3f * kHeight, 460.0f, 110.0f, PackRgba(14, 18, 26, 235)),
              1);
    EXPECT_TRUE(FindText(batch, "¿Cómo se llama este Menhir de Paso?").has_value());
    EXPECT_TRUE(FindText(batch, "Intro: aceptar  ·  Esc: dejar el que tiene").has_value());
}

}  // namespace
