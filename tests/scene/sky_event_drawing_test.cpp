/*
 * Checks the geometry that sky events add to a UiBatch: how many vertices, in which colours and
 * where on a 1280 by 720 screen. A test builds a SkyProjector with Looking, takes a freshly
 * initialised SkyEvents, sets the few fields that matter and calls one draw function. It then
 * recognises the parts of the picture by their exact packed colour or by their place in the vertex
 * list. The counts therefore depend on the order and number of quads that the draw functions emit.
 */
#include "core/vector_math.h"
#include "scene/sky_event_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "render/inert_render_device.h"

namespace {

constexpr float kWidth = 1280.0f;
constexpr float kHeight = 720.0f;
const Vector3 kViewer{5.0f, 70.0f, -3.0f};

float Radians(float degrees)
{
    return degrees * kPi / 180.0f;
}

// The viewer looking along (sin yaw · cos pitch, -sin pitch, cos yaw · cos pitch).
SkyProjector Looking(float yaw, float pitch)
{
    // Positive pitch looks down, so the tests pass a negative one to look up: Looking(0,
    // Radians(-30)) aims 30° above +z.
    Camera camera;
    camera.position = kViewer;
    camera.yaw = yaw;
    camera.pitch = pitch;
    return {ComputeCameraViewProjection(camera, kWidth / kHeight), kViewer, kWidth, kHeight};
}

std::uint32_t ColorOf(const UiVertex& v)
{
    return PackRgba(v.r, v.g, v.b, v.a);
}

// Counts vertices, not quads: at four vertices a quad, a result of 8 means two quads of that
// colour. The match is exact, alpha included.
int CountColor(const UiBatch& batch, std::uint32_t color)
{
    int n = 0;
    for (const UiVertex& v : batch.vertices)
        n += ColorOf(v) == color ? 1 : 0;
    return n;
}

struct RecordingDevice : InertRenderDevice {
    std::uint32_t vertexCount = 0;
    std::uint32_t indexCount = 0;
    void DrawUi(const UiVertex*, std::uint32_t vertices, const std::uint32_t*, std::uint32_t indices) override
    {
        vertexCount += vertices;
        indexCount += indices;
    }
};

SkyEvents FreshSky()
{
    SkyEvents sky;
    InitSkyEvents(sky);
    return sky;
}

TEST(SkyEventDrawing, ProjectionKeepsAGenerousBoundAroundTheScreen)
{
    const SkyProjector projector = Looking(0.0f, 0.0f);
    float x = -1.0f;
    float y = -1.0f;
    ASSERT_TRUE(ProjectSkyDirection(projector, {0.0f, 0.0f, 1.0f}, x, y));
    EXPECT_NEAR(x, kWidth / 2, 0.01f);
    EXPECT_NEAR(y, kHeight / 2, 0.01f);

    struct Case {
        Vector3 direction;
        bool projects;
    };
    // On a 70° view a sideways offset t lands t / (tan 35° · 16/9) · 640 pixels from the centre:
    // about 2571 for 5 and 10283 for 20, against a bound of 4 · 1280 = 5120. Upwards, t / tan 35°
    // · 360 gives about 2057 for 4 and 6170 for 12.
    const Case cases[] = {
        {Vector3{5.0f, 0.0f, 1.0f}.Normalized(), true},    // off screen, inside four screen widths
        {Vector3{20.0f, 0.0f, 1.0f}.Normalized(), false},  // beyond the bound
        {Vector3{0.0f, 0.0f, -1.0f}, false},               // behind the viewer
        {Vector3{0.0f, 4.0f, 1.0f}.Normalized(), true},
        {Vector3{0.0f, 12.0f, 1.0f}.Normalized(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProjectSkyDirection(projector, c.direction, x, y), c.projects)
            << c.direction.x << " " << c.direction.y << " " << c.direction.z;
    }
}

TEST(SkyEventDrawing, PixelsPerDegreeFollowsTheFieldOfView)
{
    const SkyProjector projector = Looking(0.0f, 0.0f);
    float x = 0.0f;
    float y = 0.0f;
    ASSERT_TRUE(ProjectSkyDirection(projector, {0.0f, 0.0f, 1.0f}, x, y));
    // Half the screen height spans tan(35°) at the centre of a 70° view.
    const float expected = kHeight / 2 / std::tan(Radians(35.0f)) * std::tan(Radians(1.0f));
    // The expected value is about 8.97 pixels and the fallback 720 / 70 about 10.29, so the two
    // answers can't be confused.
    EXPECT_NEAR(PixelsPerDegree(projector, {0.0f, 0.0f, 1.0f}, x, y), expected, 0.05f);
    // A direction whose tilt falls behind the viewer answers the fallback.
    EXPECT_FLOAT_EQ(PixelsPerDegree(Looking(kPi, 0.0f), {0.0f, 0.0f, 1.0f}, 0.0f, 0.0f), kHeight / 70.0f);
}

TEST(SkyEventDrawing, GlowDiscFadesFromTheCentreAndEveryWedgeFacesTheSameWay)
{
    UiBatch batch;
    const std::uint32_t color = PackRgba(10, 20, 30, 200);
    AddGlowDisc(batch, 100.0f, 50.0f, 8.0f, color, 10);
    ASSERT_EQ(batch.vertices.size(), 40u);
    ASSERT_EQ(batch.indices.size(), 60u);
    for (std::size_t w = 0; w < 10; ++w) {
        // Corners 0 and 3 carry the full colour, while corners 1 and 2 sit on the rim, 8 pixels
        // out, with the same colour at alpha 0; blending between them makes the fade.
        const UiVertex* q = &batch.vertices[w * 4];
        EXPECT_EQ(ColorOf(q[0]), color);
        EXPECT_EQ(ColorOf(q[3]), color);
        for (int i : {1, 2}) {
            EXPECT_EQ(ColorOf(q[i]), PackRgba(10, 20, 30, 0));
            EXPECT_NEAR(std::hypot(q[i].x - 100.0f, q[i].y - 50.0f), 8.0f, 1e-4f);
        }
        // The cross product of two edges is twice the signed area of corners 0, 1 and 2. A
        // positive sign in all ten wedges shows one winding right round the disc.
        const float twiceArea = (q[1].x - q[0].x) * (q[2].y - q[0].y) - (q[1].y - q[0].y) * (q[2].x - q[0].x);
        EXPECT_GT(twiceArea, 0.0f) << "wedge " << w;
        EXPECT_EQ(batch.indices[w * 6], w * 4);
    }
}

TEST(SkyEventDrawing, EclipseMoonStaysInsideTheSunAndTheDiamondRingHasItsWindow)
{
    const SkyProjector projector = Looking(0.0f, 0.0f);
    DaylightState daylight;
    daylight.sunDirection = {0.0f, 0.0f, 1.0f};  // the sun square spans 617..663 by 337..383
    struct Case {
        float eclipse;
        bool ring;
    };
    const Case cases[] = {{1.0f, false}, {0.95f, false}, {0.94f, true}, {0.8f, true},
                          {0.65f, true}, {0.6f, false},  {0.3f, false}};
    for (const Case& c : cases) {
        SkyEvents sky = FreshSky();
        sky.eclipse = c.eclipse;
        UiBatch batch;
        DrawEclipse(sky, batch, daylight, projector);
        // As the eclipse wanes the moon slides right by d and up by 0.35 · d, cut to the sun
        // square, so its right and top edges stay put. At 0.3, d = 0.7 · 46 · 0.95 = 30.59: the
        // left edge is at 647.59 and the bottom at 383 - 10.71 = 372.29. At 1, d is 0 and the moon
        // covers the square.
        const float d = (1.0f - c.eclipse) * 46.0f * 0.95f;
        int moonCorners = 0;
        for (const UiVertex& v : batch.vertices) {
            if (ColorOf(v) != PackRgba(8, 10, 16, 255))
                continue;
            ++moonCorners;
            EXPECT_GE(v.x, 617.0f - 1e-3f);
            EXPECT_LE(v.x, 663.0f + 1e-3f);
            EXPECT_GE(v.y, 337.0f - 1e-3f);
            EXPECT_LE(v.y, 383.0f + 1e-3f);
            EXPECT_TRUE(std::fabs(v.x - (617.0f + d)) < 1e-3f || std::fabs(v.x - 663.0f) < 1e-3f) << v.x;
            EXPECT_TRUE(std::fabs(v.y - 337.0f) < 1e-3f || std::fabs(v.y - (383.0f - 0.35f * d)) < 1e-3f) << v.y;
        }
        // The position checks above would also pass with no moon at all, so the corners are
        // counted.
        EXPECT_EQ(moonCorners, 4) << c.eclipse;
        EXPECT_EQ(CountColor(batch, PackRgba(255, 255, 220, 230)), c.ring ? 8 : 0) << c.eclipse;
        // Corona: 20 wedges; rays: 32 lines.
        const std::size_t expected = (20 + 32 + 1 + (c.ring ? 12 + 3 : 0)) * 4;
        // The single quad is the moon. That makes 53 · 4 = 212 vertices, or 68 · 4 = 272 with the
        // ring's 15 extra quads.
        EXPECT_EQ(batch.vertices.size(), expected) << c.eclipse;
    }
}

TEST(SkyEventDrawing, HaloMockSunsOnlyBetweenTwoAndFiftyFiveDegreesWhileTheRingStays)
{
    struct Case {
        float elevationDegrees;
        bool mockSuns;
    };
    const Case cases[] = {{1.0f, false}, {2.5f, true}, {30.0f, true}, {54.5f, true}, {60.0f, false}};
    for (const Case& c : cases) {
        const float el = Radians(c.elevationDegrees);
        DaylightState daylight;
        daylight.sunDirection = {0.0f, std::sin(el), std::cos(el)};
        daylight.sunVisibility = 1.0f;
        SkyEvents sky = FreshSky();
        UiBatch batch;
        // Tilting the view up by the sun's own elevation centres the sun, so all 60 bands project
        // at each height and only the mock suns vary.
        DrawHalo(sky, batch, daylight, Looking(0.0f, -el));
        // e = 1: the ring's bright middle at alpha 153, the mock suns' cores at 229.
        EXPECT_EQ(CountColor(batch, PackRgba(255, 240, 215, 153)), 60 * 4) << c.elevationDegrees;
        EXPECT_EQ(CountColor(batch, PackRgba(255, 255, 240, 229)), c.mockSuns ? 8 : 0) << c.elevationDegrees;
    }
}

TEST(SkyEventDrawing, HaloOnlyJoinsSamplesThatBothProject)
{
    DaylightState daylight;
    daylight.sunDirection = {0.0f, 0.0f, 1.0f};
    daylight.sunVisibility = 1.0f;
    SkyEvents sky = FreshSky();
    // Looking along +x with the sun at the left edge: part of the ring lies behind the viewer.
    const SkyProjector projector = Looking(Radians(80.0f), 0.0f);
    UiBatch batch;
    DrawHalo(sky, batch, daylight, projector);
    // A full ring has 60 bands of four vertices, so a count strictly between 0 and 60 shows that
    // some samples were dropped and the rest still joined.
    const int bands = CountColor(batch, PackRgba(255, 240, 215, 153)) / 4;
    EXPECT_GT(bands, 0);
    EXPECT_LT(bands, 60);
    // A band joined to a sample that failed to project could reach far outside; the limit is the
    // projection's own bound, 5120 pixels, with one to spare.
    const float bound = 4.0f * kWidth;
    for (const UiVertex& v : batch.vertices) {
        EXPECT_LE(std::fabs(v.x - kWidth / 2), bound + 1.0f);
        EXPECT_LE(std::fabs(v.y - kHeight / 2), bound + 1.0f);
    }
}

TEST(SkyEventDrawing, MeteorBrightnessFollowsItsLifeAndTheClearSky)
{
    struct Case {
        bool fireball;
        float ageOfLife;
        float clearSky;
        std::uint32_t alpha;  // of the head; 0 for nothing drawn
    };
    // The alphas fit a sine arch over the life: 255 · sin(π · 0.25) = 180.3, stored as 180. Clear
    // sky scales it: 255 · 0.5 = 127.5, stored as 127.
    const Case cases[] = {
        {false, 0.5f, 1.0f, 255}, {false, 0.25f, 1.0f, 180}, {false, 0.5f, 0.5f, 127},
        {true, 0.5f, 1.0f, 255},  {false, 0.0f, 1.0f, 0},    {false, 0.5f, 0.005f, 0},
    };
    for (const Case& c : cases) {
        SkyEvents sky = FreshSky();
        sky.clearSky = c.clearSky;
        Meteor& m = sky.meteors[3];
        m.active = 1;
        m.start = {0.0f, 0.0f, 1.0f};
        m.motion = {1.0f, 0.0f, 0.0f};
        m.speed = 0.1f;
        m.life = 1.0f;
        m.age = c.ageOfLife;
        m.fireball = c.fireball ? 1 : 0;
        m.thickness = c.fireball ? 4.5f : 2.0f;
        m.headColor = PackRgba(255, 255, 200, 255);
        m.tailColor = PackRgba(240, 160, 40, 0);
        UiBatch batch;
        DrawMeteors(sky, batch, Looking(0.0f, 0.0f));
        // An invisible meteor leaves the batch empty, so the checks below, which index into it,
        // must be skipped.
        if (c.alpha == 0) {
            EXPECT_TRUE(batch.vertices.empty()) << c.ageOfLife << " " << c.clearSky;
            continue;
        }
        // A plain meteor is two quads, tail then head; a fireball has twelve, with the head still
        // last.
        ASSERT_EQ(batch.vertices.size(), c.fireball ? 48u : 8u);
        const UiVertex* head = &batch.vertices[batch.vertices.size() - 4];
        EXPECT_EQ(ColorOf(head[0]), PackRgba(255, 255, 200, c.alpha));
        EXPECT_NEAR(head[2].x - head[0].x, 1.5f * m.thickness, 1e-4f);
        EXPECT_EQ(ColorOf(batch.vertices[0]), PackRgba(240, 160, 40, 0));  // the tail end
        if (c.fireball) {
            EXPECT_EQ(ColorOf(batch.vertices[4]), PackRgba(255, 255, 200, c.alpha / 2));
        }
    }
}

TEST(SkyEventDrawing, SunMotesHalveInLowDetailAndReachTheDeviceInOneFlush)
{
    for (std::uint8_t low : {std::uint8_t{0}, std::uint8_t{1}}) {
        SkyEvents sky = FreshSky();
        sky.night = 0;
        sky.dayEvent = static_cast<std::uint8_t>(SkyDayEvent::kSunMotes);
        sky.motes = 1.0f;
        sky.lowDetail = low;
        // The motes share one spot in view, so none is lost to projection and the count depends on
        // the detail level and the hidden mote alone.
        for (SunMote& mote : sky.sunMotes) {
            mote.angle = 0.0f;
            mote.height = 0.2f;
        }
        sky.sunMotes[0].height = -0.01f;  // below the horizon: not drawn
        const SkyProjector p = Looking(0.0f, 0.0f);
        UiBatch batch;
        DrawSkyEvent(sky, batch, DaylightState{}, p.viewProjection, p.viewer, kWidth, kHeight);
        // The hidden mote is among those that low detail keeps: 170 less one is 169, and half of
        // 170, 85, less one is 84. A drawn mote takes two quads, so 8 vertices and 12 indices.
        const std::uint32_t motes = low != 0 ? 84 : 169;
        EXPECT_EQ(batch.vertices.size(), motes * 8);
        RecordingDevice device;
        batch.Flush(&device);
        EXPECT_EQ(device.vertexCount, motes * 8);
        EXPECT_EQ(device.indexCount, motes * 12);
    }
}

TEST(SkyEventDrawing, EachEventDrawsOnlyOnItsSideOfTheDay)
{
    struct Case {
        const char* what;
        std::uint8_t night;
        std::uint8_t nightEvent;
        std::uint8_t dayEvent;
        float eclipse;
        float motes;
        bool draws;
    };
    const Case cases[] = {
        {"quiet day", 0, 0, 0, 0.0f, 0.0f, false},
        {"aurora at night", 1, 2, 0, 0.0f, 0.0f, true},
        {"aurora field by day", 0, 2, 0, 0.0f, 0.0f, false},
        {"comet by day", 0, 0, 3, 0.0f, 0.0f, true},
        {"comet field at night", 1, 0, 3, 0.0f, 0.0f, false},
        {"eclipse", 0, 0, 1, 0.5f, 0.0f, true},
        {"eclipse barely begun", 0, 0, 1, 0.01f, 0.0f, false},
        {"sun motes without motes", 0, 0, 4, 0.0f, 0.0f, false},
    };
    DaylightState daylight;
    daylight.sunDirection = Vector3{0.3f, 0.8f, 0.5f}.Normalized();
    // Starlight is full even in the day cases, so the aurora field by day draws nothing because of
    // the night flag, not for lack of stars.
    daylight.starVisibility = 1.0f;
    const SkyProjector p = Looking(0.0f, Radians(-30.0f));
    for (const Case& c : cases) {
        SkyEvents sky = FreshSky();
        sky.night = c.night;
        sky.nightEvent = c.nightEvent;
        sky.dayEvent = c.dayEvent;
        sky.eclipse = c.eclipse;
        sky.motes = c.motes;
        // The comet is up at 13:00, so the comet case at night is decided by the night flag and
        // not by the hour.
        sky.hour = 13.0f;
        UiBatch batch;
        DrawSkyEvent(sky, batch, daylight, p.viewProjection, p.viewer, kWidth, kHeight);
        EXPECT_EQ(!batch.vertices.empty(), c.draws) << c.what;
    }
}

TEST(SkyEventDrawing, CometTailsFadeFromTheHeadAndLowDetailUsesFewerSamples)
{
    DaylightState daylight;
    daylight.sunDirection = {1.0f, 0.0f, 0.0f};
    // At 13:00 the comet's head stands due north (+z) at 54° elevation.
    const SkyProjector p = Looking(0.0f, Radians(-54.0f));
    for (std::uint8_t low : {std::uint8_t{0}, std::uint8_t{1}}) {
        SkyEvents sky = FreshSky();
        sky.hour = 13.0f;
        sky.lowDetail = low;
        UiBatch batch;
        DrawComet(sky, batch, daylight, p);
        const std::size_t samples = low != 0 ? 10 : 22;
        const std::size_t head = (16 + 12 + 1) * 4;
        // Two tails with two quads a sample, plus 29 head quads: 2 · 22 · 2 · 4 + 116 = 468
        // vertices, or 276 with 10 samples. int{low} prints a number where a uint8_t would print a
        // character.
        ASSERT_EQ(batch.vertices.size(), 2 * samples * 2 * 4 + head) << int{low};
        // The first quad of each tail starts at its head end with the full alpha of the table.
        EXPECT_EQ(ColorOf(batch.vertices[3]), PackRgba(150, 215, 255, 204));
        // The first tail fills samples · 8 vertices, so the second begins at 176 in full detail
        // and at 80 in low.
        EXPECT_EQ(ColorOf(batch.vertices[samples * 2 * 4 + 3]), PackRgba(255, 240, 205, 234));
        EXPECT_EQ(ColorOf(batch.vertices[0]), PackRgba(150, 215, 255, 0));
    }
    // Before 06:00 the comet is not up.
    SkyEvents early = FreshSky();
    early.hour = 5.5f;
    UiBatch batch;
    DrawComet(early, batch, daylight, p);
    EXPECT_TRUE(batch.vertices.empty());
}

TEST(SkyEventDrawing, AuroraNeedsStarlightAndLowDetailDrawsLess)
{
    const SkyProjector p = Looking(0.0f, Radians(-30.0f));
    DaylightState daylight;
    std::size_t drawn[2] = {};
    for (std::uint8_t low : {std::uint8_t{0}, std::uint8_t{1}}) {
        SkyEvents sky = FreshSky();
        sky.lowDetail = low;
        daylight.starVisibility = 1.0f;
        UiBatch batch;
        DrawAurora(sky, batch, daylight, p);
        drawn[low] = batch.vertices.size();
        EXPECT_EQ(drawn[low] % 12, 0u);  // three bands per joined column pair
        // An upper limit, since column pairs may go unjoined: 3 · 84 · 12 = 3024 vertices in full
        // detail, 2 · 40 · 12 = 960 in low.
        EXPECT_LE(drawn[low], (low != 0 ? 2u * 40u : 3u * 84u) * 12u);
    }
    EXPECT_GT(drawn[1], 0u);
    EXPECT_LT(drawn[1], drawn[0]);
    SkyEvents sky = FreshSky();
    daylight.starVisibility = 0.014f;  // 1.4 · 0.014 is below the threshold
    UiBatch batch;
    DrawAurora(sky, batch, daylight, p);
    EXPECT_TRUE(batch.vertices.empty());
}

}  // namespace
