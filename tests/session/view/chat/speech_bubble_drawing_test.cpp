/*
 * Places one speaker in front of a fixed camera, draws speech bubbles for that player and checks
 * opacity, range, box and tail. BubbleScene holds the player table and the view that points into
 * it, and its Draw returns a fresh batch for each call. Said builds a bubble for slot 3, the slot
 * the scene fills, and Box finds the drawn paper rectangle again. A bubble has to match a used
 * slot to show up at all.
 */
#include "session/view/chat/speech_bubble_drawing.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "render/ui_batch.h"
#include "support/recorded_ui.h"

namespace {

using testing_support::RecordedQuad;
using testing_support::RecordedQuads;

constexpr float kWidth = 800.0f;
constexpr float kHeight = 600.0f;

// The camera at the origin looking along +z; remote player 3 stands where the case puts it.
struct BubbleScene {
    // The view keeps a pointer to this array, so the scene must stay where it was built while it
    // is drawn. A copy would still point at the first scene's players.
    std::array<LanPlayerListEntry, kLanPlayerSlots> players{};
    OverHeadView view;

    explicit BubbleScene(Vector3 speakerFeet)
    {
        Camera camera;
        camera.position = {0.0f, 0.0f, 0.0f};
        camera.yaw = 0.0f;
        camera.pitch = 0.0f;
        // The projection takes its aspect from the same size that the view gets below. If they
        // differed, projected points would not match the screen positions.
        view.viewProjection = ComputeCameraViewProjection(camera, kWidth / kHeight);
        view.camera = camera.position;
        view.width = kWidth;
        view.height = kHeight;
        view.speakers.ownKey = 0;
        view.speakers.remote = &players;
        players[3].used = true;
        players[3].position = speakerFeet;
    }
    UiBatch Draw(const std::vector<SpeechBubble>& bubbles) const
    {
        UiBatch batch;
        batch.atlasReady = true;
        DrawSpeechBubbles(bubbles, batch, view);
        return batch;
    }
};

// The third value is the time left, not the time passed. The default of 3 lies between fade-in and
// fade-out, so the opacity depends on distance alone.
SpeechBubble Said(std::string text, float left = 3.0f)
{
    return SpeechBubble{3, std::move(text), left, kSpeechBubbleSeconds};
}

// The bubble's box: the first solid quad, in the paper colour.
RecordedQuad Box(const UiBatch& batch)
{
    // The alpha is masked off on both sides so that a faded bubble still matches. Without a bubble
    // an empty quad comes back, and the size checks fail on it.
    for (const RecordedQuad& q : RecordedQuads(batch))
        if (q.solid && (q.colour & 0x00FFFFFFu) == (PackRgba(250, 246, 232, 0) & 0x00FFFFFFu))
            return q;
    return {};
}

TEST(SpeechBubbleDrawing, OpacityFadesInOutAndWithDistance)
{
    struct Case {
        const char* name;
        float left;
        float distance;
        float opacity;
    };
    // The time counts down: 5.84 left means 0.16 s have passed and the fade-in from 0.2 is
    // complete. A quarter second before the end half is left. Distance costs nothing up to 18
    // blocks and gives 0.8 at 20. A straight line on from there would reach 0.2 at 26, but 0.4 is
    // expected.
    const Case cases[] = {
        {"just said", 6.0f, 5.0f, 0.2f},
        {"0.16 s in", 5.84f, 5.0f, 1.0f},
        {"middle", 3.0f, 18.0f, 1.0f},
        {"20 blocks", 3.0f, 20.0f, 0.8f},
        {"26 blocks", 3.0f, 26.0f, 0.4f},
        {"last quarter second", 0.25f, 5.0f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(SpeechBubbleOpacity(Said("x", c.left), c.distance), c.opacity, 1e-4f);
    }
}

TEST(SpeechBubbleDrawing, DrawnUpTo28Blocks)
{
    struct Case {
        float distance;
        bool drawn;
    };
    for (const Case c : {Case{10.0f, true}, Case{27.9f, true}, Case{28.5f, false}}) {
        SCOPED_TRACE(c.distance);
        // The bubble's point is 2.2 over the feet; the feet stand low so that it is c.distance away.
        const BubbleScene scene({0.0f, -kRemoteSpeakerRise, c.distance});
        const UiBatch batch = scene.Draw({Said("hola")});
        EXPECT_EQ(!batch.vertices.empty(), c.drawn);
    }
    // Five blocks is well within range, so only the position behind the camera keeps this one from
    // being drawn.
    const BubbleScene behind({0.0f, 0.0f, -5.0f});
    EXPECT_TRUE(behind.Draw({Said("hola")}).vertices.empty());
    const BubbleScene unknown({0.0f, 0.0f, 5.0f});
    SpeechBubble stranger = Said("hola");
    // Player 3 stands in plain view here, so it is the slot that rules the bubble out.
    stranger.slot = 9;  // no player in that slot
    EXPECT_TRUE(unknown.Draw({stranger}).vertices.empty());
}

TEST(SpeechBubbleDrawing, TheBoxStaysOnScreenAndTheTailFollowsTheSpeaker)
{
    // Far to the right and high up: the speaker projects past the right edge's inset.
    const BubbleScene scene({9.0f, 4.0f, 10.0f});
    float sx = 0.0f;
    float sy = 0.0f;
    // sx is where the box would be centred if nothing held it back. The test needs it for its own
    // precondition and for the tail.
    ASSERT_TRUE(ProjectToScreen(scene.view.viewProjection, {9.0f, 4.0f + kRemoteSpeakerRise + 0.5f, 10.0f}, kWidth,
                                kHeight, sx, sy));
    const UiBatch batch = scene.Draw({Said("hola que tal")});
    const RecordedQuad box = Box(batch);
    // Twelve characters are 96 units, and 10 on each side make 116. The box then starts at 800 −
    // 116 − 4 = 680.
    const float width = 20.0f + batch.MeasureText("hola que tal", 1.0f);
    ASSERT_GT(sx, kWidth - width / 2.0f - 4.0f) << "the case must push the box into the edge";
    EXPECT_FLOAT_EQ(box.w, width);
    EXPECT_FLOAT_EQ(box.x, kWidth - width - 4.0f);
    EXPECT_FLOAT_EQ(box.y, 40.0f) << "never above 40";
    // The tail's wide piece under the box, 10 inside its right end at most.
    const float tail = std::min(sx, box.x + box.w - 10.0f);
    EXPECT_EQ(testing_support::CountRects(batch, tail - 4.0f, box.y + box.h, 8.0f, 4.0f, box.colour), 1);
}

TEST(SpeechBubbleDrawing, LongTextWrapsAtThreeHundred)
{
    const BubbleScene scene({0.0f, 0.0f, 8.0f});
    // 76 characters, 608 units in one row. At 300 a row holds 37 characters, so the breaks come
    // after "siete" (36) and after "trece" (31), and "catorce" stands alone in the third row.
    const std::string words = "uno dos tres cuatro cinco seis siete ocho nueve diez once doce trece catorce";
    const UiBatch batch = scene.Draw({Said(words)});
    const RecordedQuad box = Box(batch);
    // The 300 limit is for the text; the padding of 10 on each side comes on top.
    EXPECT_LE(box.w, 320.0f);
    EXPECT_FLOAT_EQ(box.h, 3.0f * batch.LineAdvance(1.0f) + 12.0f);
}

}  // namespace
