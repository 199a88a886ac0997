/*
 * Checks the animated sky behind the menus, from the clock that moves it to the quads that reach
 * the device. The clock gives an hour and a camera, ComputeDaylight turns the hour into colours
 * and visibilities, and DrawSkyBackdrop writes the gradient, the stars and the sun or moon into a
 * batch. DrawMenuBackdrop joins these steps and flushes the batch. The clock is shared by the
 * whole process, so tests that move it use a fixture that restores it, while the others pass hours
 * or hand-made skies directly.
 */
#include "render/menu_backdrop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "render/daylight.h"
#include "render/sky_backdrop.h"
#include "render/ui_batch.h"
#include "ui_test_support.h"

namespace {

using ui_test::ColorOf;

// Runs a test on a fresh backdrop clock and puts the process's clock back afterwards.
class BackdropClockTest : public testing::Test {
protected:
    // Tests expect the starting values, so the clock is reset even if something in the process has
    // already advanced it.
    void SetUp() override
    {
        saved_ = BackdropClock();
        BackdropClock() = BackdropClockState{};
    }
    // googletest runs this after a failed assertion too, so a broken test does not leave its hour
    // behind.
    void TearDown() override { BackdropClock() = saved_; }

private:
    BackdropClockState saved_;
};

std::uint32_t Rgba(int r, int g, int b, int a)
{
    return PackRgba(r, g, b, a);
}

TEST_F(BackdropClockTest, TheEveningRollsOverIntoTheNextDay)
{
    // This is a reference to the live clock, so each advance below shows up in it without reading
    // it again.
    const BackdropClockState& clock = BackdropClock();
    EXPECT_FLOAT_EQ(clock.hour, 17.4f);
    EXPECT_EQ(clock.dayCount, 0);
    EXPECT_FLOAT_EQ(clock.reservedSeconds, 1200.0f);
    EXPECT_FLOAT_EQ(clock.camera.position.y, 64.0f);
    EXPECT_FLOAT_EQ(clock.camera.yaw, 1.2f);
    EXPECT_FLOAT_EQ(clock.camera.pitch, -0.08f);
    // An hour passes every five seconds: 17.4 + 35 / 5 = 24.4, which is 0.4 on the next day. The
    // camera turns by 0.02 a second, from 1.2 to 1.9.
    AdvanceBackdropClock(35.0f);
    EXPECT_EQ(clock.dayCount, 1);
    EXPECT_NEAR(clock.hour, 0.4f, 1e-4f);
    EXPECT_FLOAT_EQ(clock.elapsedSeconds, 35.0f);
    EXPECT_NEAR(clock.camera.yaw, 1.9f, 1e-5f);
    // 0.4 + 50 = 50.4 hours is two whole days and 2.4 hours, so a single step must be able to
    // cross more than one midnight.
    AdvanceBackdropClock(250.0f);  // fifty hours more
    EXPECT_EQ(clock.dayCount, 3);
    EXPECT_NEAR(clock.hour, 2.4f, 1e-3f);
}

TEST(MenuStarfield, TheSame260StarsAboveTheHorizonEveryRun)
{
    const std::vector<Star> stars = BuildMenuStarfield();
    ASSERT_EQ(stars.size(), 260u);
    const std::vector<Star> again = BuildMenuStarfield();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const Star& s = stars[i];
        EXPECT_NEAR(s.direction.Length(), 1.0f, 1e-5f);
        EXPECT_GE(s.direction.y, 0.02f);
        EXPECT_GE(s.size, 1.5f);
        EXPECT_LE(s.size, 3.5f);
        EXPECT_GE(s.brightness, 0.45f);
        EXPECT_LE(s.brightness, 1.0f);
        // Exact equality is intended, since both runs must produce the same numbers and not merely
        // similar stars.
        EXPECT_EQ(s.direction.x, again[i].direction.x);
        EXPECT_EQ(s.size, again[i].size);
    }
    // Guards against a generator that repeats one star, which would pass all the range checks
    // above.
    EXPECT_NE(stars[0].direction.x, stars[1].direction.x);
}

void ExpectColor(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Daylight, NoonAndMidnightAreTheEndsOfEveryBlend)
{
    const DaylightState noon = ComputeDaylight(12.0f);
    ExpectColor(noon.skyColor, {0.29f, 0.56f, 0.97f});
    ExpectColor(noon.horizonColor, {0.68f, 0.85f, 1.0f});
    EXPECT_NEAR(noon.sunDirection.y, 0.952f, 1e-3f);
    EXPECT_FLOAT_EQ(noon.sunVisibility, 1.0f);
    EXPECT_FLOAT_EQ(noon.moonVisibility, 0.0f);
    EXPECT_FLOAT_EQ(noon.starVisibility, 0.0f);

    for (float hour : {0.0f, 24.0f}) {
        const DaylightState night = ComputeDaylight(hour);
        ExpectColor(night.skyColor, {0.003f, 0.005f, 0.018f});
        ExpectColor(night.horizonColor, {0.012f, 0.016f, 0.038f});
        EXPECT_FLOAT_EQ(night.starVisibility, 1.0f);
        EXPECT_FLOAT_EQ(night.moonVisibility, 1.0f);
        EXPECT_FLOAT_EQ(night.redMoon, 0.0f);
    }
}

// Without the glow, the horizon's red at day factor 0.2857 would be 0.012 + 0.668 * 0.2857 =
// 0.203. The expected 0.621 therefore shows how much orange was mixed in.
TEST(Daylight, SunriseAndSunsetGlowAtTheHorizon)
{
    for (float hour : {6.0f, 18.0f}) {
        const DaylightState sky = ComputeDaylight(hour);
        EXPECT_NEAR(sky.sunDirection.y, 0.0f, 1e-6f);
        EXPECT_NEAR(sky.sunVisibility, 0.3936f, 1e-3f);  // smooth(0.06 / 0.14)
        // Day factor 0.2857 and glow 0.4934 pull the horizon toward orange.
        EXPECT_NEAR(sky.horizonColor.x, 0.6209f, 1e-3f);
        // Stars fade with the square of the missing daylight: 0.7143 squared is about 0.51.
        EXPECT_NEAR(sky.starVisibility, (1.0f - 0.2857f) * (1.0f - 0.2857f), 1e-3f);
    }
    EXPECT_NEAR(ComputeDaylight(6.0f).sunDirection.x, 0.952f, 1e-3f);  // rising toward +x
    EXPECT_GT(ComputeDaylight(17.8f).horizonColor.x, 0.98f);
    EXPECT_LT(ComputeDaylight(18.3f).horizonColor.x, 0.1f);  // the glow is gone soon after sunset
}

// A view-projection that puts every point at one clip x, so the screen x is exact.
Matrix4 FixedScreenPoint(float clipX)
{
    // Element 12 is the x translation and element 15 the resulting w of 1, so the star or sun
    // direction has no influence on the screen position.
    Matrix4 m;
    m.m[12] = clipX;
    m.m[15] = 1.0f;
    return m;
}

DaylightState NightWithoutBodies()
{
    // Sun and moon keep their default visibility, too low to be drawn, so quads after the gradient
    // can come from stars alone.
    DaylightState sky;
    sky.starVisibility = 1.0f;
    return sky;
}

TEST(SkyBackdrop, GradientRunsFromTheSkyToTheHorizonColour)
{
    DaylightState sky;
    sky.skyColor = {0.29f, 0.56f, 0.97f};
    sky.horizonColor = {1.05f, 0.46f, -0.1f};
    UiBatch batch;
    DrawSkyBackdrop(batch, sky, FixedScreenPoint(0.0f), {}, {}, 640.0f, 360.0f);
    ASSERT_EQ(batch.vertices.size(), 4u);
    // Channels are cut, not rounded: 0.29 * 255 = 73.95 becomes 73.
    EXPECT_EQ(ColorOf(batch.vertices[0]), Rgba(73, 142, 247, 255));
    // The horizon colour leaves the 0 to 1 range on purpose. 1.05 is clamped to 255 and -0.1 to 0
    // instead of spilling into a neighbouring channel.
    EXPECT_EQ(ColorOf(batch.vertices[2]), Rgba(255, 117, 0, 255));
    EXPECT_FLOAT_EQ(batch.vertices[2].x, 640.0f);
    EXPECT_FLOAT_EQ(batch.vertices[2].y, 360.0f);

    UiBatch empty;
    DrawSkyBackdrop(empty, sky, FixedScreenPoint(0.0f), {}, {}, 0.0f, 360.0f);
    // A screen without width gets no gradient either.
    EXPECT_TRUE(empty.vertices.empty());
}

TEST(SkyBackdrop, StarsNearTheScreenEdgeAreDrawnUpToEightPixelsOut)
{
    const std::vector<Star> star = {{Vector3(0.0f, 1.0f, 0.0f), 2.0f, 0.5f}};
    // Width 2: the screen x is clip x + 1.
    const struct {
        float clipX;
        float starVisibility;
        float size;
        bool drawn;
    } cases[] = {
        {-9.0f, 1.0f, 2.0f, true},   // x = -8
        {-10.0f, 1.0f, 2.0f, false},  // x = -9
        {9.0f, 1.0f, 2.0f, true},    // x = width + 8
        {9.5f, 1.0f, 2.0f, false},
        {0.0f, 0.01f, 2.0f, false},  // stars hidden by day
        {0.0f, 0.02f, 2.0f, true},
        {0.0f, 1.0f, 0.0f, false},
    };
    for (const auto& c : cases) {
        DaylightState sky = NightWithoutBodies();
        sky.starVisibility = c.starVisibility;
        std::vector<Star> stars = star;
        stars[0].size = c.size;
        UiBatch batch;
        DrawSkyBackdrop(batch, sky, FixedScreenPoint(c.clipX), {}, stars, 2.0f, 2.0f);
        // The gradient takes four vertices, and a visible star adds four more.
        ASSERT_EQ(batch.vertices.size(), c.drawn ? 8u : 4u) << c.clipX << " " << c.starVisibility;
        if (c.drawn) {
            EXPECT_FLOAT_EQ(batch.vertices[4].x, c.clipX + 1.0f);
            // Alpha is brightness times visibility: 0.5 * 255 gives 127, and at visibility 0.02 a
            // star is still drawn with alpha 2.
            EXPECT_EQ(ColorOf(batch.vertices[4]),
                      0x00FFFFFFu | static_cast<std::uint32_t>(0.5f * c.starVisibility * 255.0f) << 24);
            EXPECT_FLOAT_EQ(batch.vertices[6].x - batch.vertices[4].x, c.size);
        }
    }
    Matrix4 behind = FixedScreenPoint(0.0f);
    // With w at zero the point has no screen position, so the star is skipped before a division by
    // w could matter.
    behind.m[15] = 0.0f;
    UiBatch batch;
    DrawSkyBackdrop(batch, NightWithoutBodies(), behind, {}, star, 2.0f, 2.0f);
    EXPECT_EQ(batch.vertices.size(), 4u);
}

TEST(SkyBackdrop, TheBrighterBodyIsDrawnWithThreeGlowsAndADisc)
{
    // A tie goes to the moon, as the second row shows. A fully red moon grows from 34 to 34 * 1.45
    // = 49.3 pixels, and when both bodies are at 0.02 neither is drawn.
    const struct {
        float sun;
        float moon;
        float redMoon;
        float disc;  // side in pixels; 0 when no body is drawn
        std::uint32_t color;
        float glowTint;
    } cases[] = {
        {0.6f, 0.4f, 0.0f, 46.0f, Rgba(255, 242, 191, 0), 0.0f},
        {0.5f, 0.5f, 0.0f, 34.0f, Rgba(224, 234, 255, 0), 0.0f},
        {0.0f, 1.0f, 1.0f, 49.3f, Rgba(255, 56, 45, 0), 1.0f},
        {0.02f, 0.02f, 0.0f, 0.0f, 0, 0.0f},
    };
    for (const auto& c : cases) {
        DaylightState sky;
        sky.sunDirection = {0.0f, 1.0f, 0.0f};
        sky.sunVisibility = c.sun;
        sky.moonVisibility = c.moon;
        sky.redMoon = c.redMoon;
        UiBatch batch;
        DrawSkyBackdrop(batch, sky, FixedScreenPoint(0.0f), {}, {}, 100.0f, 100.0f);
        if (c.disc == 0.0f) {
            EXPECT_EQ(batch.vertices.size(), 4u);
            continue;
        }
        ASSERT_EQ(batch.vertices.size(), 20u) << c.sun;
        const float strength = std::max(c.sun, c.moon);
        // Glows come largest first and the disc last, so the disc is painted on top. Glow 3 starts
        // at vertex 4 and the disc, n = 0, at vertex 16.
        for (int n = 3; n >= 0; --n) {
            const UiVertex& corner = batch.vertices[4 + (3 - n) * 4];
            // For the sun's 46 pixel disc the glows measure 85.1, 124.2 and 163.3 pixels.
            const float side = n > 0 ? (n * 0.85f + 1.0f) * c.disc : c.disc;
            EXPECT_NEAR(corner.x, 50.0f - side / 2.0f, 1e-3f) << n;
            EXPECT_NEAR(batch.vertices[4 + (3 - n) * 4 + 2].y, 50.0f + side / 2.0f, 1e-3f) << n;
            // At strength 0.6 the innermost glow has alpha 0.09 * 0.6 * 255 = 13 and the outermost
            // a third of that, 4. A red moon raises the factor from 0.09 to 0.16.
            const float alpha = n > 0 ? (c.glowTint * 0.07f + 0.09f) * strength / n * 255.0f : strength * 255.0f;
            EXPECT_EQ(ColorOf(corner), c.color | static_cast<std::uint32_t>(alpha) << 24) << n;
        }
    }
}

TEST_F(BackdropClockTest, BackdropFrameClearsToTheHorizonAndFlushesTheSky)
{
    BackdropClock().hour = 12.0f;
    ui_test::RecordingDevice device;
    UiBatch batch;
    // The first vertex sent must be the sky's, which proves that this red quad was dropped before
    // drawing.
    batch.FillRect(0.0f, 0.0f, 5.0f, 5.0f, 0xFF0000FFu);  // left from another frame
    DrawMenuBackdrop(device, batch, BuildMenuStarfield(), 1280, 720);
    ASSERT_EQ(device.clearColors.size(), 1u);
    ExpectColor(device.clearColors[0], {0.68f, 0.85f, 1.0f});
    ASSERT_EQ(device.uiDraws.size(), 1u);
    const std::vector<UiVertex>& sent = device.uiDraws[0].vertices;
    EXPECT_EQ(ColorOf(sent[0]), Rgba(73, 142, 247, 255));
    EXPECT_EQ(ColorOf(sent[2]), Rgba(173, 216, 255, 255));
    EXPECT_FLOAT_EQ(sent[2].x, 1280.0f);
    EXPECT_FLOAT_EQ(sent[2].y, 720.0f);
    // By day: no stars; the sun, its glows and its disc stand high above the view.
    ASSERT_EQ(sent.size(), 20u);
    for (std::size_t i = 4; i < sent.size(); ++i) {
        // Screen y grows downward, so negative values lie above the top edge; the sun's quads are
        // still sent although they are out of view.
        EXPECT_LT(sent[i].y, 0.0f);
    }

    BackdropClock().hour = 0.0f;
    ui_test::RecordingDevice night;
    DrawMenuBackdrop(night, batch, BuildMenuStarfield(), 1280, 720);
    ASSERT_EQ(night.uiDraws.size(), 1u);
    // More than twenty quads must be sent. The gradient and the moon account for at most five,
    // which leaves at least sixteen stars.
    EXPECT_GT(night.uiDraws[0].vertices.size(), 4u * 20u) << "stars in view at midnight";
}

}  // namespace
