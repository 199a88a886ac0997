/*
 * Checks what the companion shows on screen and the texts behind it. The overlay tests draw into a
 * UiBatch and search its recorded rectangles by place and colour, with the companion placed so
 * that its anchor projects to the centre of the screen. The last test drives CompanionSurvivalStep
 * from waking to the first stone, gathers the speech and status after every step, and then
 * requires English for all of them.
 */
#include "creatures/companion/companion_drawing.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "creatures/creature_ai_scene.h"
#include "creatures/companion/companion.h"
#include "render/ui_batch.h"
#include "support/english_expectation.h"
#include "support/recorded_ui.h"
#include "support/shipped_item_registry.h"

namespace creatures {
namespace {

using testing_support::CountRects;
using testing_support::RecordedQuads;

// The anchor projects to half of these, hence the 400 and 300 in the expected rectangles.
constexpr float kWidth = 800.0f;
constexpr float kHeight = 600.0f;

// With the identity as view-projection the point 2.2 above these feet lands mid-screen.
Companion AwakeAtTheMiddle()
{
    Companion c = CreateCompanion();
    CompanionWakeUp(c, {0.0f, -2.2f, 0.0f}, 0, kCompanionName);
    return c;
}

TEST(CompanionOverlay, PlateStatusAndAFadingBubbleOverTheHead)
{
    UiBatch batch;
    Companion c = AwakeAtTheMiddle();
    c.speechTimer = 0.3f;  // half way through its fade
    DrawCompanionOverlay(c, batch, IdentityMatrix4(), {0.0f, 0.0f, 5.0f}, kWidth, kHeight);
    // Plate and bubble sizes follow the font, so the expectations are built from the batch's own
    // line height and text widths. With h = 20 the plate spans y 276 to 302 and the bubble 230 to
    // 262, clear above it.
    const float h = batch.lineHeight + 2.0f;
    const float plateWidth = batch.MeasureText(CompanionPlateText(c).c_str(), 1.0f);
    EXPECT_EQ(CountRects(batch, 400.0f - plateWidth * 0.5f - 8.0f, 300.0f - h - 4.0f, plateWidth + 16.0f, h + 6.0f,
                         0xD21A120Au),
              1);
    const float bubbleWidth = batch.MeasureText(CompanionSpeechText(c).c_str(), 1.0f) + 24.0f;
    EXPECT_EQ(CountRects(batch, 400.0f - bubbleWidth * 0.5f, 300.0f - h * 2.8f - 14.0f, bubbleWidth, h + 12.0f,
                         0x7320160Fu),
              1);

    struct Case {
        const char* name;
        float speechTimer;
        Vector3 camera;
        bool plate;
        bool bubble;
    };
    // In the second row the speech timer still runs, so the distance alone must hide the bubble
    // along with the plate.
    const Case cases[] = {
        {"bubble gone", 0.0f, {0.0f, 0.0f, 5.0f}, true, false},
        {"beyond 35 blocks", 2.0f, {0.0f, 0.0f, 36.0f}, false, false},
    };
    for (const Case& k : cases) {
        // A batch keeps all that is drawn into it, so a fresh one stops an earlier case's plate
        // from counting here.
        UiBatch other;
        Companion d = AwakeAtTheMiddle();
        d.speechTimer = k.speechTimer;
        DrawCompanionOverlay(d, other, IdentityMatrix4(), k.camera, kWidth, kHeight);
        bool plate = false;
        bool bubble = false;
        for (const testing_support::RecordedQuad& q : RecordedQuads(other)) {
            plate = plate || q.colour == 0xD21A120Au;
            // The top byte is the opacity and changes with the fade, as in the 0x73 expected
            // above, so only the lower 24 bits identify the bubble.
            bubble = bubble || (q.colour & 0xFFFFFFu) == 0x20160Fu;
        }
        EXPECT_EQ(plate, k.plate) << k.name;
        EXPECT_EQ(bubble, k.bubble) << k.name;
    }
}

TEST(CompanionOverlay, TheStatusLineCountsLogsAndStones)
{
    Companion c = AwakeAtTheMiddle();
    c.task = CompanionTask::kMineStone;
    c.logsCut = 2;
    c.stonesMined = 5;
    // M shows logsCut and P shows stonesMined. The test hands over no pickaxe, so the one in the
    // text goes with the task.
    EXPECT_EQ(CompanionStatusText(c), "Minando piedra (Pico madera) | M:2 P:5");
    EXPECT_EQ(CompanionPlateText(c), "[LPC] Kaelen (LPC)");
}

class CompanionInEnglish : public testing_support::ShippedEnglishTest {};

// A whole run, from waking to its first stone, says and shows only texts with English.
TEST_F(CompanionInEnglish, EverythingItSaysAndShowsOnAWholeRun)
{
    ai_testing::AiScene scene;
    for (std::int32_t y = 64; y < 66; ++y) scene.Put(6, y, 0, blocks::kWood);
    class Ground final : public CompanionGround {
    public:
        std::vector<std::pair<Vector3, std::uint16_t>> lying;
        void Drop(const Vector3& p, std::uint16_t item) override { lying.push_back({p, item}); }
        bool Take(const Vector3&, std::uint16_t item) override
        {
            // Matches by item alone and ignores the point, so a drop can be taken from anywhere.
            // Erasing makes the iterator invalid, which is why the method returns at once.
            for (auto it = lying.begin(); it != lying.end(); ++it)
                if (it->second == item) {
                    lying.erase(it);
                    return true;
                }
            return false;
        }
    } ground;
    Companion c = CreateCompanion();
    CompanionWakeUp(c, {0.5f, 64.0f, 0.5f}, 0, kCompanionName);
    // Speech and status are overwritten as the run goes on, so they are gathered after each step;
    // the set keeps a text shown for many steps only once.
    std::set<std::string> seen;
    for (int i = 0; i < 60 * 60 && c.stonesMined == 0; ++i) {
        CompanionSurvivalStep(c, ai_testing::kStep, {scene.world, ShippedItemRegistry(), nullptr, ground,
                                                     Vector3{0.5f, 64.0f, -6.5f}});
        seen.insert(c.speech);
        seen.insert(CompanionStatusText(c));
    }
    // Stops here if the run did not finish within the 3600 steps, since the set would then lack
    // the later texts.
    ASSERT_EQ(c.stonesMined, 1u);
    seen.insert(CompanionPlateText(c));
    // These lines come from felling, crafting, mining and picking up. Finding them proves that the
    // run passed through those stages, so the English check below covers more than the first few
    // texts.
    for (const char* line : {"¡Listo! Bloque talado, voy a recogerlo.", "¡Palos listos! Ahora forjare un pico de madera.",
                             "¡Piedra conseguida! Servira para forjar herramientas de piedra.",
                             "Recogiendo botin | M:1 P:0"})
        EXPECT_EQ(seen.count(line), 1u) << line;
    for (const std::string& text : seen)
        ExpectEnglish(text);
}

}  // namespace
}  // namespace creatures
