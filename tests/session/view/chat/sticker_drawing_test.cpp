/*
 * Draws a tiny sticker of two colour runs and checks its timing, size and place in three settings:
 * as a bare image, over a player's head and at the own player's point. The age functions give pop
 * size, hop and opacity, which the show applies to the image. Distance shrinks shows over remote
 * players, and the own sticker has a fixed size. Solids filters the recorded quads down to the
 * picture's rectangles, so the first one is the red run.
 */
#include "session/view/chat/sticker_drawing.h"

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
// Colours are packed with alpha in the top byte and red in the lowest.
constexpr std::uint32_t kRed = 0xFF0000FFu;
constexpr std::uint32_t kHalfBlue = 0x80FF0000u;

// A 4 × 2 sticker: a red run of 3 on the top row, a half-transparent blue pixel under it.
screens::StickerList OneSticker(std::string caption = {})
{
    // A run is its left pixel, its row, its length and its colour. The second one starts at x 2 on
    // row 1 and is one pixel long.
    return {{"feliz", std::move(caption), 4, 2, {{0, 0, 3, kRed}, {2, 1, 1, kHalfBlue}}}};
}

// The drawing order is kept, because the tests tell the two runs apart by index.
std::vector<RecordedQuad> Solids(const UiBatch& batch)
{
    std::vector<RecordedQuad> solids;
    for (const RecordedQuad& q : RecordedQuads(batch))
        if (q.solid)
            solids.push_back(q);
    return solids;
}

TEST(StickerDrawing, PopHopAndFadeOverTheShow)
{
    struct Case {
        float age;
        float size;
        float hop;
        float opacity;
    };
    // The pop overshoots from 0.3 to 1.2 at 0.12 s and settles at 1 by 0.24 s. Two hops follow, 22
    // high at 0.39 s and 10 high at 0.69 s, and end by 0.84 s. The fade runs from 2.7 to 3.2 s and
    // is at one half at 2.95 s. Between the hops and the fade the sticker stands still, which the
    // tests with age 1 rely on.
    const Case cases[] = {
        {0.0f, 0.3f, 0.0f, 1.0f},  {0.12f, 1.2f, 0.0f, 1.0f}, {0.24f, 1.0f, 0.0f, 1.0f},
        {0.39f, 1.0f, 22.0f, 1.0f}, {0.69f, 1.0f, 10.0f, 1.0f}, {0.84f, 1.0f, 0.0f, 1.0f},
        {2.7f, 1.0f, 0.0f, 1.0f},  {2.95f, 1.0f, 0.0f, 0.5f}, {3.2f, 1.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        EXPECT_NEAR(StickerPopSize(c.age), c.size, 1e-4f);
        EXPECT_NEAR(StickerHop(c.age), c.hop, 1e-3f);
        EXPECT_NEAR(StickerOpacity(c.age), c.opacity, 1e-4f);
    }
}

TEST(StickerDrawing, ImageRunsBecomeRectanglesWithScaledAlpha)
{
    const screens::StickerList stickers = OneSticker();
    UiBatch batch;
    // The point given is the middle of the picture's bottom edge, not its corner.
    DrawStickerImage(stickers, batch, 0, 100.0f, 50.0f, 2.0f, 128);
    const std::vector<RecordedQuad> solids = Solids(batch);
    ASSERT_EQ(solids.size(), 2u);
    // Left = 100 − 4 × 2 / 2, top = 50 − 2 × 2.
    EXPECT_FLOAT_EQ(solids[0].x, 96.0f);
    EXPECT_FLOAT_EQ(solids[0].y, 46.0f);
    EXPECT_FLOAT_EQ(solids[0].w, 6.0f);
    EXPECT_FLOAT_EQ(solids[0].h, 2.0f);
    EXPECT_EQ(solids[0].colour, 0x800000FFu);
    // The blue run is two pixels in and one row down: 96 + 2 × 2 = 100 and 46 + 1 × 2 = 48.
    EXPECT_FLOAT_EQ(solids[1].x, 100.0f);
    EXPECT_FLOAT_EQ(solids[1].y, 48.0f);
    // The sticker's own alpha is multiplied by the one passed in and rounded down: 128 × 128 / 255
    // is 64.
    EXPECT_EQ(solids[1].colour >> 24, 0x80u * 128u / 255u);

    // An index one past the list, a negative index and a zero alpha each leave the batch empty.
    for (const auto& [index, alpha] : {std::pair{1, 255}, std::pair{-1, 255}, std::pair{0, 0}}) {
        UiBatch nothing;
        DrawStickerImage(stickers, nothing, index, 100.0f, 50.0f, 2.0f, alpha);
        EXPECT_TRUE(nothing.vertices.empty()) << index << " " << alpha;
    }
}

TEST(StickerDrawing, TheShowPopsOverItsAnchorWithItsCaption)
{
    const screens::StickerList stickers = OneSticker("Hola\nami");
    UiBatch batch;
    batch.atlasReady = true;
    DrawStickerShow(batch, stickers, StickerShown{2, 0, 0.0f}, 200.5f, 300.0f, 2.0f);
    const std::vector<RecordedQuad> solids = Solids(batch);
    ASSERT_FALSE(solids.empty());
    // At age 0 each pixel is 0.3 × 2 wide, centred on the floored anchor.
    EXPECT_NEAR(solids[0].w, 3.0f * 0.6f, 1e-4f);
    EXPECT_NEAR(solids[0].x, 200.0f - 4.0f * 0.6f / 2.0f, 1e-4f);
    EXPECT_NEAR(solids[0].y, 300.0f - 2.0f * 0.6f, 1e-4f);
    // Each caption line twice: a dark copy a pixel right and down, then the gold one.
    const std::vector<testing_support::RecordedText> texts = testing_support::RecordedTexts(batch);
    // Both copies have the same text, so the colour has to tell them apart. The pointer returned
    // leads into texts, which must outlive it.
    const auto gold = [&texts](const std::string& text) {
        for (const testing_support::RecordedText& t : texts)
            if (t.text == text && t.colour == PackRgba(255, 214, 92, 255))
                return &t;
        // The cast gives both returns the same type; a bare nullptr would not let the lambda's
        // return type be deduced.
        return static_cast<const testing_support::RecordedText*>(nullptr);
    };
    const auto* first = gold("Hola");
    const auto* second = gold("ami");
    ASSERT_TRUE(first != nullptr && second != nullptr);
    EXPECT_NEAR(second->y - first->y, batch.LineAdvance(1.0f), 1e-4f);
    // FindText gives the first match, which is the dark copy because it is drawn before the gold
    // one.
    const auto under = testing_support::FindText(batch, "Hola");
    ASSERT_TRUE(under.has_value());
    EXPECT_EQ(under->colour, PackRgba(20, 14, 28, 216));
    EXPECT_NEAR(under->x - first->x, 1.0f, 1e-4f);
}

// The camera at the origin looking along +z; player 4 stands `distance` ahead.
struct StickerScene {
    // The view points into this array, so a scene must not be copied and then drawn in place of
    // the first.
    std::array<LanPlayerListEntry, kLanPlayerSlots> players{};
    OverHeadView view;

    explicit StickerScene(float distance)
    {
        Camera camera;
        camera.position = {0.0f, 0.0f, 0.0f};
        camera.pitch = 0.0f;
        view.viewProjection = ComputeCameraViewProjection(camera, kWidth / kHeight);
        view.width = kWidth;
        view.height = kHeight;
        view.speakers.remote = &players;
        players[4].used = true;
        // The feet are lowered by the rise, so the point above the player is level with the camera
        // and exactly this far away.
        players[4].position = {0.0f, -kRemoteSpeakerRise, distance};
    }
};

TEST(StickerDrawing, FarShowsShrinkAndVanishPast40Blocks)
{
    const screens::StickerList stickers = OneSticker();
    struct Case {
        float distance;
        float pixel;  // 0: not drawn
    };
    // The pixel size is 2 × 10 / distance, held between 1 and 2. At 5 blocks that would be 4 and
    // is cut to 2, at 15 it is 1.33, and at 30 it would be 0.67 and is raised to 1. Past 40 the
    // show is dropped instead of shrinking further.
    for (const Case c : {Case{5.0f, 2.0f}, Case{15.0f, 2.0f * 10.0f / 15.0f}, Case{30.0f, 1.0f}, Case{41.0f, 0.0f}}) {
        SCOPED_TRACE(c.distance);
        const StickerScene scene(c.distance);
        UiBatch batch;
        DrawStickerShows({StickerShown{4, 0, 1.0f}}, batch, stickers, scene.view);
        const std::vector<RecordedQuad> solids = Solids(batch);
        if (c.pixel == 0.0f) {
            EXPECT_TRUE(solids.empty());
            continue;
        }
        ASSERT_FALSE(solids.empty());
        // The red run is one pixel high, so its height is the pixel size itself.
        EXPECT_NEAR(solids[0].h, c.pixel, 1e-4f);
    }
}

TEST(StickerDrawing, OwnStickerStandsAtItsPointAtTwiceTheSize)
{
    const screens::StickerList stickers = OneSticker();
    UiBatch batch;
    // The other player's show comes first in the list, so taking the first entry instead of
    // matching key 1 would also draw two runs. The key decides which one belongs here.
    DrawOwnSticker({StickerShown{5, 0, 1.0f}, StickerShown{1, 0, 1.0f}}, batch, stickers, 1, 400.0f, 180.0f);
    const std::vector<RecordedQuad> solids = Solids(batch);
    ASSERT_EQ(solids.size(), 2u) << "only the own show";
    // At 2 units a pixel the picture is 8 by 4, so it starts 4 left of the point and 4 above it.
    EXPECT_FLOAT_EQ(solids[0].x, 400.0f - 4.0f);
    EXPECT_FLOAT_EQ(solids[0].y, 180.0f - 4.0f);
    EXPECT_FLOAT_EQ(solids[0].h, 2.0f);
}

}  // namespace
