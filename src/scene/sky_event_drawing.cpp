/*
 * Draws the current sky event as flat, vertex-coloured shapes in a UI batch. DrawSkyEvent builds
 * the projector and picks one drawer by night or day; the drawer turns angles into directions,
 * projects them to pixels and appends quads, lines and glow discs. Long soft shapes are bands:
 * rows of points are projected one after another and each row is joined to the one before.
 * Softness comes from vertex colours whose alpha drops to zero at the edges. The drawers only read
 * the event state, so its ages, times and strengths must be up to date before the call, and later
 * shapes are appended after earlier ones.
 */
#include "scene/sky_event_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/vector_math.h"

namespace {

constexpr float kReferenceHeightPixels = 720.0f;
constexpr float kProjectBoundScreens = 4.0f;  // generous, so shapes leaving the screen still draw
constexpr float kEclipseSunDistance = 400.0f;
constexpr float kSunSquarePixels = 46.0f;
constexpr float kVisibleAbove = 0.02f;
constexpr float kMoteMarginPixels = 8.0f;

float Radians(float degrees)
{
    return degrees * kRadiansPerDegree;
}

// Clamps first and then truncates, so 0.5 gives 127 and anything from 1 up gives 255.
std::uint32_t Alpha(float x)
{
    return static_cast<std::uint32_t>(Clamp01(x) * 255.0f);
}

// Red sits in the lowest byte and alpha in the highest. Only alpha is masked, so r, g and b must
// already be at most 255 or they spill into the next channel.
std::uint32_t Rgba(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a)
{
    return r | g << 8 | b << 16 | (a & 255u) << 24;
}

std::uint32_t WithAlpha(std::uint32_t color, std::uint32_t a)
{
    return (color & 0x00FFFFFFu) | (a & 255u) << 24;
}

void Square(UiBatch& batch, float cx, float cy, float side, std::uint32_t color)
{
    batch.AddQuad(cx - side * 0.5f, cy - side * 0.5f, side, side, kWhiteTexel, kWhiteTexel, kWhiteTexel, kWhiteTexel,
                  color);
}

void Rect(UiBatch& batch, float x, float y, float w, float h, std::uint32_t color)
{
    batch.AddQuad(x, y, w, h, kWhiteTexel, kWhiteTexel, kWhiteTexel, kWhiteTexel, color);
}

struct ScreenPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// The projected points of one sample of a band; a sample is valid only when every point projects.
template <int N>
struct BandSample {
    ScreenPoint points[N];
    std::uint32_t colors[N];
    // Starts false, so the first row of a band has nothing to join to and draws nothing.
    bool valid = false;
};

template <int N>
bool ProjectAll(const SkyProjector& projector, const Vector3 (&directions)[N], BandSample<N>& sample)
{
    // Cleared first because a failure returns with only some of the points written. Callers may
    // ignore the result, since JoinSamples tests the flag.
    sample.valid = false;
    for (int i = 0; i < N; ++i) {
        if (!ProjectSkyDirection(projector, directions[i], sample.points[i].x, sample.points[i].y))
            return false;
    }
    sample.valid = true;
    return true;
}

// One quad per neighbouring pair of points, joining the previous sample to the current one.
template <int N>
void JoinSamples(UiBatch& batch, const BandSample<N>& previous, const BandSample<N>& current)
{
    if (!previous.valid || !current.valid)
        return;
    // N points across make N - 1 quads: two for the three-point bands, three for the aurora's
    // four. The corners go round the quad, from previous to current at i and back at i + 1, and
    // the colours follow the same order.
    for (int i = 0; i + 1 < N; ++i) {
        batch.AddFreeQuad(previous.points[i].x, previous.points[i].y, current.points[i].x, current.points[i].y,
                          current.points[i + 1].x, current.points[i + 1].y, previous.points[i + 1].x,
                          previous.points[i + 1].y, previous.colors[i], current.colors[i], current.colors[i + 1],
                          previous.colors[i + 1]);
    }
}

// Azimuth 0 points to +z and a quarter turn to +x; elevation is measured up from the horizontal.
// Both are in radians, and the result has unit length.
Vector3 ElevationDirection(float azimuth, float elevation)
{
    return {std::sin(azimuth) * std::cos(elevation), std::sin(elevation), std::cos(azimuth) * std::cos(elevation)};
}

// Aurora curtains by index: azimuth offset of the centre in degrees.
constexpr float kAuroraOffsetDegrees[3] = {0.0f, -24.0f, 26.0f};

// The half width grows evenly from the head to the far end, while the bend grows with the square
// of the distance. The colour holds no alpha of its own, as it is put in for each sample.
struct CometTail {
    float lengthDegrees;
    float halfWidthFromDegrees;
    float halfWidthToDegrees;
    float bendRadians;
    std::uint32_t color;
    float alphaOfVisibility;
};
constexpr CometTail kCometTails[2] = {
    {46.0f, 0.35f, 1.3f, 0.0f, 150u | 215u << 8 | 255u << 16, 0.8f},
    {38.0f, 1.0f, 8.0f, 0.16f, 255u | 240u << 8 | 205u << 16, 0.92f},
};

struct CometFrame {
    Vector3 head;
    Vector3 tailAxis;  // away from the sun
    Vector3 side;
};

// Needs samples above zero, because it divides by that number. It lays samples + 1 rows from the
// head to the end of the tail.
void DrawCometTail(UiBatch& batch, const SkyProjector& projector, const CometFrame& comet, const CometTail& tail,
                   int samples, float alpha)
{
    BandSample<3> previous;
    for (int i = 0; i <= samples; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(samples);
        const float a = f * Radians(tail.lengthDegrees);
        // Leans from the head direction towards the tail axis by the angle a; the sum is
        // normalized only after the sideways shift is added.
        const Vector3 c = comet.head * std::cos(a) + comet.tailAxis * std::sin(a);
        // For the first tail, halfway along, this is 0.35 + 0.95 * 0.5 = 0.825 degrees.
        const float w = Radians(tail.halfWidthFromDegrees + (tail.halfWidthToDegrees - tail.halfWidthFromDegrees) * f);
        // The second tail is shifted by 0.16 * 0.25 = 0.04 halfway and by the full 0.16 at its
        // end, which makes a curve instead of a slant.
        const float k = tail.bendRadians * f * f;
        const Vector3 directions[3] = {(c + comet.side * (k - w)).Normalized(), (c + comet.side * k).Normalized(),
                                       (c + comet.side * (k + w)).Normalized()};
        BandSample<3> current;
        ProjectAll(projector, directions, current);
        // Full strength at the head, 0.8 * 0.5 = 0.4 of it halfway, and zero at the end, so the
        // tail has no visible cut.
        const float sampleAlpha = (1.0f - 0.4f * f) * (1.0f - f) * alpha;
        current.colors[0] = WithAlpha(tail.color, 0);
        current.colors[1] = WithAlpha(tail.color, Alpha(sampleAlpha));
        current.colors[2] = WithAlpha(tail.color, 0);
        JoinSamples(batch, previous, current);
        // Copied even when the row did not project, so the band is left open there and not bridged
        // across the gap.
        previous = current;
    }
}

}  // namespace

// Grows with the window height but never falls below 1: 1080 pixels give 1.5, and 720 or fewer
// give 1.
float SkyUiScale(const SkyProjector& projector)
{
    return std::max(1.0f, projector.height / kReferenceHeightPixels);
}

bool ProjectSkyDirection(const SkyProjector& projector, const Vector3& direction, float& x, float& y)
{
    float px = 0.0f;
    float py = 0.0f;
    if (!ProjectToScreen(projector.viewProjection, projector.viewer + direction * kSkyEventRadius, projector.width,
                         projector.height, px, py))
        return false;
    // For a 1920 x 1080 window the bound is 7680 pixels either way from the centre, so x may run
    // from -6720 to 8640.
    const float bound = kProjectBoundScreens * std::max(projector.width, projector.height);
    // Written as a negated "within bounds" so that a NaN coordinate is rejected too. The outputs
    // are written only after this test, so a failed call leaves the caller's x and y as they were.
    if (!(std::fabs(px - projector.width * 0.5f) <= bound && std::fabs(py - projector.height * 0.5f) <= bound))
        return false;
    x = px;
    y = py;
    return true;
}

// Measures the local scale by projecting a second direction one degree to the side and taking the
// pixel distance. x and y must be the projection of the same direction, which must have unit
// length.
float PixelsPerDegree(const SkyProjector& projector, const Vector3& direction, float x, float y)
{
    Vector3 perpendicular{-direction.z, 0.0f, direction.x};
    perpendicular = perpendicular.Length() < 0.01f ? Vector3{0.0f, 1.0f, 0.0f} : perpendicular.Normalized();
    // Adding tan(1 degree) of a perpendicular unit vector to a unit direction and normalizing
    // turns it by exactly one degree.
    const Vector3 tilted = (direction + perpendicular * std::tan(Radians(1.0f))).Normalized();
    float tx = 0.0f;
    float ty = 0.0f;
    if (!ProjectSkyDirection(projector, tilted, tx, ty))
        return projector.height / 70.0f;
    return std::hypot(tx - x, ty - y);
}

// Builds a disc that fades from the colour at its centre to nothing at the rim. Each wedge appends
// four vertices and six indices, so 10 wedges cost 40 and 60.
void AddGlowDisc(UiBatch& batch, float cx, float cy, float radius, std::uint32_t color, int wedges)
{
    if (wedges <= 0)
        return;
    const std::uint32_t rim = WithAlpha(color, 0);
    const float step = kTwoPi / static_cast<float>(wedges);
    for (int i = 0; i < wedges; ++i) {
        const float a0 = step * static_cast<float>(i);
        const float a1 = step * static_cast<float>(i + 1);
        float x1 = cx + std::cos(a0) * radius;
        float y1 = cy + std::sin(a0) * radius;
        float x2 = cx + std::cos(a1) * radius;
        float y2 = cy + std::sin(a1) * radius;
        // The wedge is a quad whose last corner repeats the centre; its rim corners are
        // swapped when needed so that every wedge is wound the same way.
        if ((x1 - cx) * (y2 - cy) - (y1 - cy) * (x2 - cx) < 0.0f) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        // Taken before the pushes, so the indices stay right whatever the batch already holds.
        const auto base = static_cast<std::uint32_t>(batch.vertices.size());
        batch.vertices.push_back({cx, cy, kWhiteTexel, kWhiteTexel, static_cast<std::uint8_t>(color),
                                  static_cast<std::uint8_t>(color >> 8), static_cast<std::uint8_t>(color >> 16),
                                  static_cast<std::uint8_t>(color >> 24)});
        for (const ScreenPoint& p : {ScreenPoint{x1, y1}, ScreenPoint{x2, y2}}) {
            batch.vertices.push_back({p.x, p.y, kWhiteTexel, kWhiteTexel, static_cast<std::uint8_t>(rim),
                                      static_cast<std::uint8_t>(rim >> 8), static_cast<std::uint8_t>(rim >> 16), 0});
        }
        batch.vertices.push_back(batch.vertices[base]);
        // The second triangle, 2, 3, 0, has two corners on the centre and so covers no area.
        for (std::uint32_t offset : {0u, 1u, 2u, 2u, 3u, 0u})
            batch.indices.push_back(base + offset);
    }
}

// Gives the direction lying `radius` radians away from the sun, with `angle` choosing where on
// that circle: 0 is towards side1, a quarter turn towards side2. The three vectors must be
// perpendicular unit vectors for the distance to hold.
Vector3 SkyBasisDirection(const Vector3& sun, const Vector3& side1, const Vector3& side2, float angle, float radius)
{
    return ((side2 * std::sin(angle) + side1 * std::cos(angle)) * std::sin(radius) + sun * std::cos(radius))
        .Normalized();
}

void DrawMeteors(const SkyEvents& sky, UiBatch& batch, const SkyProjector& projector)
{
    const float s = SkyUiScale(projector);
    for (const Meteor& meteor : sky.meteors) {
        // The negated test also drops a NaN life, and it protects the division below from zero.
        if (meteor.active == 0 || !(meteor.life > 0.0f))
            continue;
        const float p = meteor.age / meteor.life;
        // Fades in and out over the meteor's life: nothing at birth, half strength after a sixth,
        // full at the middle and nothing again at the end.
        const float t = sky.clearSky * std::sin(kPi * p);
        if (t <= 0.01f)
            continue;
        // The path is a straight line from the start, pushed back onto the unit sphere; the tail
        // is found by stepping back along the same motion.
        const Vector3 head = (meteor.start + meteor.motion * (meteor.speed * meteor.age)).Normalized();
        const Vector3 tail = (head - meteor.motion * meteor.trail).Normalized();
        float hx = 0.0f;
        float hy = 0.0f;
        float tx = 0.0f;
        float ty = 0.0f;
        // Both ends must project, otherwise the whole meteor is skipped for this frame.
        if (!ProjectSkyDirection(projector, head, hx, hy) || !ProjectSkyDirection(projector, tail, tx, ty))
            continue;
        const auto a = static_cast<std::uint32_t>(std::clamp(t * 255.0f, 0.0f, 255.0f));
        batch.DrawLine(tx, ty, hx, hy, s * meteor.thickness, WithAlpha(meteor.tailColor, 0),
                       WithAlpha(meteor.headColor, a));
        if (meteor.fireball != 0)
            AddGlowDisc(batch, hx, hy, 12.0f * s, WithAlpha(meteor.headColor, a / 2), 10);
        Square(batch, hx, hy, s * meteor.thickness * 1.5f, WithAlpha(meteor.headColor, a));
    }
}

void DrawAurora(const SkyEvents& sky, UiBatch& batch, const DaylightState& daylight, const SkyProjector& projector)
{
    // Reaches full strength well before the stars do: visibility 0.5 gives 0.7, and from about
    // 0.72 up it is 1. A cloudy sky then scales it down.
    const float d = std::min(1.0f, 1.4f * daylight.starVisibility) * sky.clearSky;
    if (d <= kVisibleAbove)
        return;
    const float e = sky.time;
    const int curtains = sky.lowDetail != 0 ? 2 : 3;
    const int columns = sky.lowDetail != 0 ? 41 : 85;
    for (int l = 0; l < curtains; ++l) {
        const auto lf = static_cast<float>(l);
        // A phase shift for each curtain, so they do not wave in step.
        const float m = 1.7f * lf;
        const float o = Radians(kAuroraOffsetDegrees[l]);
        const float curtainHeight = Radians(48.0f - 8.0f * lf);
        const float b0 = Radians(18.0f + 6.0f * lf);
        const float c = (1.0f - 0.2f * lf) * d;
        BandSample<4> previous;
        for (int j = 0; j < columns; ++j) {
            // Runs from 0 to 1 inclusive, so 41 columns make 40 strips and 85 make 84.
            const float u = static_cast<float>(j) / static_cast<float>(columns - 1);
            // The curtain spans 75 degrees to each side of its centre. The slow and fast waves
            // together move a column by at most 11 + 3 = 14 degrees.
            const float azimuth = (u - 0.5f) * Radians(150.0f) + o +
                                  Radians(11.0f) * std::sin(5.0f * u + 0.23f * e + m) +
                                  Radians(3.0f) * std::sin(13.0f * u - 0.31f * e + 2.0f * m);
            const float base = b0 + Radians(3.0f) * std::sin(7.0f * u + 0.4f * e + m);
            // The factor stays between 0.44 and 1, so a curtain never collapses to zero height.
            const float height = curtainHeight * (0.72f + 0.28f * std::sin(9.0f * u - 0.27f * e + m));
            // Fine vertical streaks: the first factor stays between 0.55 and 1 and the second
            // between 0 and 1, so q is within 0 to 1 as the smoothing curve below expects.
            const float q = (0.55f + 0.45f * (0.5f + 0.5f * std::sin(137.0f * u - 1.3f * e + m))) *
                            (0.5f + 0.5f * std::sin(61.0f * u + 0.9f * e + 3.0f * m));
            // The sine fades the curtain out at both ends. Rounding can make it slightly negative
            // at u = 1, and a negative base with a fractional power would give NaN, hence the max.
            // The streak factor runs from 0.32 to 1.27, so the product can pass 1; Alpha clamps
            // it.
            const float columnAlpha = std::pow(std::max(std::sin(kPi * u), 0.0f), 0.7f) * c *
                                      (0.78f + 0.22f * std::sin(3.0f * u + 0.5f * e + m)) *
                                      (0.95f * q * q * (3.0f - 2.0f * q) + 0.32f);
            // For a column 48 degrees high with its base at 18, the points lie at 16, 24.72, 42.96
            // and 66 degrees.
            const Vector3 directions[4] = {
                ElevationDirection(azimuth, base - Radians(2.0f)),
                ElevationDirection(azimuth, base + 0.14f * height),
                ElevationDirection(azimuth, base + 0.52f * height),
                ElevationDirection(azimuth, base + height),
            };
            BandSample<4> current;
            ProjectAll(projector, directions, current);
            // The lowest and highest points have zero alpha, and the second is the brightest, so
            // the light is strongest near the foot.
            current.colors[0] = Rgba(60, 255, 150, 0);
            current.colors[1] = Rgba(90, 255, 165, Alpha(0.95f * columnAlpha));
            current.colors[2] = Rgba(50, 225, 225, Alpha(0.62f * columnAlpha));
            current.colors[3] = Rgba(175, 85, 250, 0);
            JoinSamples(batch, previous, current);
            previous = current;
        }
    }
}

// Everything here is placed around the sun's projected position, in fixed pixels without
// SkyUiScale. The strength runs up to 1 for a full cover, and the caller has already left out very
// small values.
void DrawEclipse(const SkyEvents& sky, UiBatch& batch, const DaylightState& daylight, const SkyProjector& projector)
{
    // The sun's own disc sits at the backdrop's distance, not on the events' sphere.
    float sx = 0.0f;
    float sy = 0.0f;
    if (!ProjectToScreen(projector.viewProjection, projector.viewer + daylight.sunDirection * kEclipseSunDistance,
                         projector.width, projector.height, sx, sy))
        return;
    const float e = sky.eclipse;
    AddGlowDisc(batch, sx, sy, 147.2f, Rgba(255, 236, 200, Alpha(0.42f * e)), 20);

    constexpr int kRays = 32;
    constexpr float kRayInnerPixels = 27.6f;
    const auto rayAlpha = static_cast<std::uint32_t>(static_cast<int>(200.0f * e));
    for (int i = 0; i < kRays; ++i) {
        const auto fi = static_cast<float>(i);
        const float angle = fi * (kTwoPi / kRays) + 0.04f * sky.time;
        // The first factor changes with time, between 0.5 and 1.2; the second is fixed for each
        // ray, between 0 and 1, so some rays stay short.
        const float flicker =
            (0.85f + 0.35f * std::sin(2.0f * sky.time + 3.7f * fi)) * (0.5f + 0.5f * std::sin(1.9f * fi));
        // At full eclipse the longest ray ends at 27.6 + 34 + 84 = 145.6 pixels, just inside the
        // 147.2 of the glow.
        const float outer = kRayInnerPixels + e * (34.0f + 70.0f * flicker);
        const float cx = std::cos(angle);
        const float cy = std::sin(angle);
        batch.DrawLine(sx + cx * kRayInnerPixels, sy + cy * kRayInnerPixels, sx + cx * outer, sy + cy * outer, 4.0f,
                       Rgba(255, 245, 210, rayAlpha), Rgba(255, 190, 90, 0));
    }

    // The moon square slides in from the right and above; only its overlap with the sun's square is drawn.
    const float half = kSunSquarePixels * 0.5f;
    // At strength 0.5 the offset is 21.85, which leaves a dark rectangle 24.15 wide and 38.35
    // high; at 1 the offset is 0 and the whole square is dark.
    const float offset = (1.0f - e) * kSunSquarePixels * 0.95f;
    const float left = sx - half + offset;
    const float right = sx + half;
    const float top = sy - half;
    const float bottom = sy + half - 0.35f * offset;
    if (right > left && bottom > top)
        Rect(batch, left, top, right - left, bottom - top, Rgba(8, 10, 16, 255));

    // Near full cover a bright spark sits on the dark square's lower left corner, next to the
    // strip of sun still showing. It is appended after the dark square to lie over it.
    if (e >= 0.65f && e <= 0.94f) {
        const float rx = left;
        const float ry = bottom;
        AddGlowDisc(batch, rx, ry, 26.0f, Rgba(255, 255, 240, 191), 12);
        Square(batch, rx, ry, 10.0f, 0xFFFFFFFFu);
        Rect(batch, rx - 18.0f, ry - 1.5f, 36.0f, 3.0f, Rgba(255, 255, 220, 230));
        Rect(batch, rx - 1.5f, ry - 18.0f, 3.0f, 36.0f, Rgba(255, 255, 220, 230));
    }
}

void DrawHalo(const SkyEvents& sky, UiBatch& batch, const DaylightState& daylight, const SkyProjector& projector)
{
    // Zero at a sun visibility of 0.2, half at 0.45 and full from 0.7, before the clear-sky
    // factor.
    const float e = Clamp01((daylight.sunVisibility - 0.2f) * 2.0f) * sky.clearSky;
    if (e <= kVisibleAbove)
        return;
    const Vector3 sun = daylight.sunDirection.Normalized();
    // Perpendicular to the sun by construction, but it shrinks to nothing when the sun lies along
    // z; the next line then uses a vector in the y-z plane.
    Vector3 side1{sun.y, -sun.x, 0.0f};
    side1 = side1.Length() < 0.05f ? Vector3{0.0f, sun.z, -sun.y}.Normalized() : side1.Normalized();
    const Vector3 side2 = Cross(sun, side1).Normalized();

    BandSample<3> previous;
    // The 61 rows are 6 degrees apart, and the last one repeats the first to close the ring.
    for (int i = 0; i <= 60; ++i) {
        const float angle = Radians(6.0f * static_cast<float>(i));
        // The ring is brightest at 22 degrees from the sun and fades to nothing at 20 and at 25.
        const Vector3 directions[3] = {SkyBasisDirection(sun, side1, side2, angle, Radians(20.0f)),
                                       SkyBasisDirection(sun, side1, side2, angle, Radians(22.0f)),
                                       SkyBasisDirection(sun, side1, side2, angle, Radians(25.0f))};
        BandSample<3> current;
        ProjectAll(projector, directions, current);
        current.colors[0] = Rgba(255, 170, 110, 0);
        current.colors[1] = Rgba(255, 240, 215, Alpha(0.6f * e));
        current.colors[2] = Rgba(120, 185, 255, 0);
        JoinSamples(batch, previous, current);
        previous = current;
    }

    // Rounding can leave a unit vector's y slightly beyond 1, where asin would give NaN.
    const float elevation = std::asin(std::clamp(sun.y, -1.0f, 1.0f));
    if (elevation < Radians(2.0f) || elevation > Radians(55.0f))
        return;
    const float azimuth = std::atan2(sun.x, sun.z);
    // Circles of equal elevation shrink with height, so the azimuth step has to grow to keep the
    // spots about 22 degrees from the sun: 22 degrees at the horizon, about 38 at elevation 55.
    const float offset = Radians(22.0f) / std::cos(elevation);
    for (int k : {-1, 1}) {
        const auto kf = static_cast<float>(k);
        const Vector3 direction = ElevationDirection(azimuth + kf * offset, elevation);
        float x = 0.0f;
        float y = 0.0f;
        if (!ProjectSkyDirection(projector, direction, x, y))
            continue;
        // Lets the sizes below be given in degrees: a glow of radius 3.2, a square of side 1 and a
        // streak 9 long.
        const float px = PixelsPerDegree(projector, direction, x, y);
        AddGlowDisc(batch, x, y, 3.2f * px, Rgba(255, 240, 200, Alpha(0.7f * e)), 14);
        if (px > 0.0f)
            Square(batch, x, y, px, Rgba(255, 255, 240, Alpha(0.9f * e)));
        batch.DrawLine(x, y, x + 9.0f * kf * px, y, px * 0.5f, Rgba(255, 250, 225, Alpha(0.65f * e)),
                       Rgba(255, 250, 225, 0));
    }
}

void DrawComet(const SkyEvents& sky, UiBatch& batch, const DaylightState& daylight, const SkyProjector& projector)
{
    // Progress from hour 6 to hour 20, clamped outside it; hour 13 gives 0.5.
    const float d = Clamp01((sky.hour - 6.0f) / 14.0f);
    // Fades in over the first ninth of the path, about 1.6 hours, and out over the last.
    const float g = std::min(1.0f, 9.0f * std::min(d, 1.0f - d)) * sky.clearSky;
    if (g <= kVisibleAbove)
        return;
    // Moves across 200 degrees of azimuth while the elevation climbs from 30 degrees to 54 at the
    // middle and back.
    const float azimuth = Radians(100.0f - 200.0f * d);
    const float elevation = Radians(30.0f + 24.0f * std::sin(kPi * d));
    CometFrame comet;
    comet.head = {std::cos(elevation) * std::sin(azimuth), std::sin(elevation),
                  std::cos(elevation) * std::cos(azimuth)};
    const Vector3 sun = daylight.sunDirection.Normalized();
    // Removes the part of the head direction that lies along the sun. When the two are in line
    // almost nothing remains to normalize, so the next line takes straight up.
    const Vector3 away = comet.head - sun * Dot(comet.head, sun);
    comet.tailAxis = away.Length() < 0.01f ? Vector3{0.0f, 1.0f, 0.0f} : away.Normalized();
    comet.side = Cross(comet.head, comet.tailAxis).Normalized();
    const int samples = sky.lowDetail != 0 ? 10 : 22;
    for (const CometTail& tail : kCometTails)
        DrawCometTail(batch, projector, comet, tail, samples, tail.alphaOfVisibility * g);

    float x = 0.0f;
    float y = 0.0f;
    // The tails are already in the batch, so a head that does not project costs only its own glow.
    if (!ProjectSkyDirection(projector, comet.head, x, y))
        return;
    const float px = PixelsPerDegree(projector, comet.head, x, y);
    AddGlowDisc(batch, x, y, 4.2f * px, Rgba(190, 235, 255, Alpha(0.7f * g)), 16);
    AddGlowDisc(batch, x, y, 1.8f * px, Rgba(255, 255, 255, Alpha(0.95f * g)), 12);
    Square(batch, x, y, std::max(4.0f, 0.7f * px), Rgba(255, 255, 255, Alpha(g)));
}

void DrawSunMotes(const SkyEvents& sky, UiBatch& batch, const SkyProjector& projector)
{
    const float s = SkyUiScale(projector);
    const std::size_t drawn = sky.lowDetail != 0 ? kSkySunMoteCount / 2 : kSkySunMoteCount;
    // The smaller of the two counts, so a list shorter than the drawn number is never read past
    // its end.
    const std::size_t count = std::min(sky.sunMotes.size(), drawn);
    for (std::size_t i = 0; i < count; ++i) {
        const SunMote& mote = sky.sunMotes[i];
        const float h = mote.height;
        // Skips motes below the horizon as well as a NaN height.
        if (!(h >= 0.0f))
            continue;
        float x = 0.0f;
        float y = 0.0f;
        float ux = 0.0f;
        float uy = 0.0f;
        // The second point lies 0.035 radians, about 2 degrees, above the mote and is the
        // transparent end of its streak.
        if (!ProjectSkyDirection(projector, ElevationDirection(mote.angle, h), x, y) ||
            !ProjectSkyDirection(projector, ElevationDirection(mote.angle, h + 0.035f), ux, uy))
            continue;
        if (x < -kMoteMarginPixels || y < -kMoteMarginPixels || x > projector.width + kMoteMarginPixels ||
            y > projector.height + kMoteMarginPixels)
            continue;
        // Fades in over the first sixth of a radian above the horizon, then twinkles between 0.1
        // and 1 with the mote's own phase.
        const float b = std::min(1.0f, 6.0f * h) * (0.55f + 0.45f * std::sin(4.0f * sky.time + mote.phase)) * sky.motes;
        const float z = s * mote.size;
        batch.DrawLine(ux, uy, x, y, 0.6f * z, Rgba(255, 225, 120, 0), Rgba(255, 225, 120, Alpha(0.8f * b)));
        if (z > 0.0f)
            Square(batch, x, y, z, Rgba(255, 240, 150, Alpha(b)));
    }
}

void DrawSkyEvent(const SkyEvents& sky, UiBatch& batch, const DaylightState& daylight, const Matrix4& viewProjection,
                  const Vector3& viewer, float width, float height)
{
    const SkyProjector projector{viewProjection, viewer, width, height};
    // Night takes precedence: the day event is not looked at while it is set, even when the night
    // event is none.
    if (sky.night != 0) {
        switch (static_cast<SkyNightEvent>(sky.nightEvent)) {
        case SkyNightEvent::kShootingStars:
        case SkyNightEvent::kCrimsonMeteors: DrawMeteors(sky, batch, projector); break;
        case SkyNightEvent::kAurora: DrawAurora(sky, batch, daylight, projector); break;
        case SkyNightEvent::kNone: break;
        }
        return;
    }
    switch (static_cast<SkyDayEvent>(sky.dayEvent)) {
    case SkyDayEvent::kSolarEclipse:
        // DrawEclipse has no strength test of its own, unlike the aurora, halo and comet, so the
        // cut-off is made here.
        if (sky.eclipse > 0.01f)
            DrawEclipse(sky, batch, daylight, projector);
        break;
    case SkyDayEvent::kHalo: DrawHalo(sky, batch, daylight, projector); break;
    case SkyDayEvent::kGreatComet: DrawComet(sky, batch, daylight, projector); break;
    case SkyDayEvent::kSunMotes:
        if (sky.motes > 0.0f)
            DrawSunMotes(sky, batch, projector);
        break;
    case SkyDayEvent::kNone: break;
    }
}
