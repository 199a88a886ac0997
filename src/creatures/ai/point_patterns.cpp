/*
 * Turns plain numbers into distances, pushes, flashes and positions, with no state, so the same
 * arguments give the same result on every call. The ring, quarter-turn, spiral and scatter
 * functions derive a heading and mostly a radius from an index and hand both to AtHeading. The two
 * line functions take their axis from HorizontalDirection, while the flank and fan functions
 * rotate an offset themselves. Angles are radians unless a parameter name says degrees, and
 * heading 0 is +z. A caller gets a whole pattern by running the index i upward from 0.
 */
#include "creatures/ai/point_patterns.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"

namespace creatures {

namespace {

constexpr float kQuarterTurn = kPi / 2.0f;

// The point at the heading and distance from the centre, on the centre's height.
Vector3 AtHeading(const Vector3& centre, float angle, float radius)
{
    // Sine goes to x and cosine to z, so heading 0 points to +z and a quarter turn to +x, the same
    // convention as a yaw from atan2(x, z).
    return {centre.x + std::sin(angle) * radius, centre.y, centre.z + std::cos(angle) * radius};
}

// The unit horizontal direction from a to b, +z when they are closer than 0.1.
void HorizontalDirection(const Vector3& a, const Vector3& b, float& ux, float& uz, float& distance)
{
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    distance = std::sqrt(dx * dx + dz * dz);
    // Dividing by a tiny distance would give a wild or undefined direction, so a fixed one is
    // used. The distance output still holds the measured value.
    if (distance < 0.1f) {
        ux = 0.0f;
        uz = 1.0f;
        return;
    }
    ux = dx / distance;
    uz = dz / distance;
}

}  // namespace

// Projects p onto the line through a and b and clamps the share t to the segment. With a at x 0, b
// at x 4 and p at x 6, t is 24 / 16 = 1.5, clamped to 1, so the distance is 2.
float DistanceToSegmentXZ(const Vector3& p, const Vector3& a, const Vector3& b)
{
    const float abx = b.x - a.x;
    const float abz = b.z - a.z;
    const float lengthSquared = abx * abx + abz * abz;
    float t = 0.0f;
    // For a segment of almost no length t stays 0, which measures the distance to a and avoids a
    // division by zero.
    if (lengthSquared > 0.0001f) {
        t = std::clamp(((p.x - a.x) * abx + (p.z - a.z) * abz) / lengthSquared, 0.0f, 1.0f);
    }
    const float dx = p.x - (a.x + abx * t);
    const float dz = p.z - (a.z + abz * t);
    return std::sqrt(dx * dx + dz * dz);
}

// The cast alone would round towards zero and put -0.5 in cell 0; flooring first gives -1.
std::int32_t FloorToInt(float x)
{
    return static_cast<std::int32_t>(std::floor(x));
}

// Treats both bodies as upright cylinders. nx and nz are written only when there is an overlap, so
// a caller must not read them after a result of 0.
float OverlapPush(const Vector3& player, const Vector3& body, float radius, float height, float& nx, float& nz)
{
    const float reach = radius + 0.3f;
    const float dx = body.x - player.x;
    const float dz = body.z - player.z;
    // A cheap box and height test comes before the circle test, so distant bodies cost no square
    // root.
    if (std::fabs(dx) >= reach || std::fabs(dz) >= reach || player.y >= body.y + height - 0.1f ||
        body.y >= player.y + 1.7f) {
        return 0.0f;
    }
    const float squared = dx * dx + dz * dz;
    if (squared >= reach * reach) {
        return 0.0f;
    }
    const float distance = std::sqrt(squared);
    // Coincident centres have no direction, so the push goes to +z.
    if (distance < 0.001f) {
        nx = 0.0f;
        nz = 1.0f;
    } else {
        nx = dx / distance;
        nz = dz / distance;
    }
    // Grows by 8 per block of overlap and is capped at 4, reached at half a block. With reach 0.8
    // and distance 0.6 the push is 1.6.
    return std::min((reach - distance) * 8.0f, 4.0f);
}

float BlinkFactor(float t)
{
    // Negative times count as 0, and the cycle repeats every 4.2 s.
    const float a = std::fmod(std::max(t, 0.0f), 4.2f);
    if (a > 3.4f) {
        return 0.0f;
    }
    const bool fast = a < 1.6f;
    const float k = fast ? 2.6f : 1.3f;
    // A flash is lit for the first 22% of each period, about 0.08 of 0.38 s when fast and 0.17 of
    // 0.77 s when slow. At a = 2.0 the slow product is 2.6, whose fraction 0.6 is dark.
    return std::fmod(k * a, 1.0f) < 0.22f ? (fast ? 1.0f : 0.55f) : 0.0f;
}

bool SphereInsideViewPlanes(const float planes[4][4], const Vector3& centre, float radius)
{
    for (int p = 0; p < 4; ++p) {
        const float* plane = planes[p];
        const float length = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
        // The planes need not be normalised: scaling the radius by the normal's length has the
        // same effect as dividing the plane by it. A sphere that touches or straddles a plane
        // passes.
        if (plane[0] * centre.x + plane[1] * centre.y + plane[2] * centre.z + plane[3] < -radius * length) {
            return false;
        }
    }
    return true;
}

Vector3 RingPoint(const Vector3& centre, float startAngle, float radius, std::int32_t i, std::int32_t n)
{
    // At least one slot is assumed, so n = 0 cannot divide by zero. With n = 4 the points lie 90°
    // apart, each turned a further 0.3 rad from startAngle.
    const float step = 2.0f * kPi / static_cast<float>(std::max(n, 1));
    return AtHeading(centre, step * static_cast<float>(i) + startAngle + 0.3f, radius);
}

// Indexes 0 to 3 give four points a quarter turn apart; index 4 falls on the first again.
Vector3 QuarterTurnPoint(const Vector3& centre, float startAngle, float radius, std::int32_t i)
{
    return AtHeading(centre, startAngle + static_cast<float>(i) * kQuarterTurn, radius);
}

Vector3 QuarterTurnDirection(float startAngle, std::int32_t i)
{
    const float angle = startAngle + static_cast<float>(i) * kQuarterTurn;
    return {std::sin(angle), 0.0f, std::cos(angle)};
}

Vector3 SpiralPoint(const Vector3& centre, float startAngle, std::int32_t i)
{
    const float fi = static_cast<float>(i);
    // Each index turns 0.9 rad further and moves 1.3 out: radius 4.0, 5.3, 6.6 and so on.
    return AtHeading(centre, startAngle + 0.9f * fi, 4.0f + 1.3f * fi);
}

Vector3 ScatterPointThirds(const Vector3& centre, std::uint32_t id, std::int32_t i)
{
    if (i == 0) {
        return centre;
    }
    // The id picks one of 13 start headings, which together span nearly a full turn. Steps of
    // 2.0944 rad are 120°, so indexes 1 to 3 form a triangle and index 4 meets index 1 again.
    return AtHeading(centre, static_cast<float>(id % 13u) * 0.48f + 2.0944f * static_cast<float>(i), 2.6f);
}

Vector3 ScatterPointMod13(const Vector3& centre, std::uint32_t id, std::int32_t i)
{
    if (i == 0) {
        return centre;
    }
    const float fi = static_cast<float>(i);
    // The radius grows with the index, 3.3 at 1 and 4.4 at 2, so later points do not land on
    // earlier ones.
    return AtHeading(centre, static_cast<float>(id % 13u) * 0.53f + 2.1f * fi + 0.7f, 2.2f + 1.1f * fi);
}

Vector3 ScatterPointGolden(const Vector3& centre, std::uint32_t id, std::int32_t i)
{
    if (i == 0) {
        return centre;
    }
    const float fi = static_cast<float>(i);
    // The step is the golden angle, which keeps successive headings from lining up, while the
    // radius grows from 3.7 at index 1.
    return AtHeading(centre, static_cast<float>(id % 17u) * 0.37f + 2.3999631f * fi, 2.8f + 0.9f * fi);
}

Vector3 ScatterPointScaled(const Vector3& centre, std::uint32_t id, float scale, std::int32_t i)
{
    // Index 0 is not the centre here. With scale 10 the radii run 1.8, 4, 7, 4, 7.
    const float share = i == 0 ? 0.18f : (i % 2 != 0 ? 0.4f : 0.7f);
    return AtHeading(centre, static_cast<float>(id % 17u) * 0.37f + 2.3999631f * static_cast<float>(i),
                     scale * share);
}

Vector3 ScatterPointWide(const Vector3& centre, std::uint32_t id, std::int32_t i, bool wide)
{
    if (!wide && i == 0) {
        return centre;
    }
    // The narrow pattern grows steadily, 2.9 at index 1 and 3.4 at 2. The wide one replaces this
    // radius with 3.0 at index 0, then alternates 6.5 for odd and 5.0 for even indexes.
    float radius = 2.4f + 0.5f * static_cast<float>(i);
    if (wide) {
        radius = i == 0 ? 3.0f : 5.0f + 1.5f * static_cast<float>(i % 2 != 0 ? 1 : 0);
    }
    return AtHeading(centre, static_cast<float>(id % 13u) * 0.48f + 2.39996f * static_cast<float>(i), radius);
}

Vector3 ScatterPointOctant(const Vector3& centre, std::uint32_t id, float radius, std::int32_t i)
{
    // The step runs 0 to 3 and spreads the radius from 45% to 100% in equal parts. Headings
    // advance 45° an index, so indexes i and i + 4 lie opposite each other at the same radius.
    const std::uint32_t step = (id + static_cast<std::uint32_t>(i)) % 4u;
    return AtHeading(centre, static_cast<float>(id % 7u) * 0.41f + static_cast<float>(i) * (kPi / 4.0f),
                     radius * (0.45f + 0.55f / 3.0f * static_cast<float>(step)));
}

Vector3 FlankSlotPoint(const Vector3& centre, float heading, float scale, std::int32_t i)
{
    // Two slots share a row: 0 and 1 are the first, 2 and 3 the second, even on the negative side.
    // With heading 0 and scale 1, slot 2 is 3 forward in z and 3.8 towards -x.
    const float row = static_cast<float>(i / 2);
    const float forward = 1.5f + 1.5f * row;
    const float side = (2.2f + 0.6f * scale + row) * (i % 2 != 0 ? 1.0f : -1.0f);
    const float s = std::sin(heading);
    const float c = std::cos(heading);
    return {centre.x + s * forward + c * side, centre.y, centre.z + c * forward - s * side};
}

Vector3 LineFormationPoint(const Vector3& centre, const Vector3& target, std::int32_t i, std::int32_t n)
{
    float ux = 0.0f;
    float uz = 0.0f;
    float distance = 0.0f;
    HorizontalDirection(centre, target, ux, uz, distance);
    // Centres the slots on the target: n = 3 gives -1, 0, 1. With n = 0 the slots count outward
    // from the target to one side.
    const float h = n == 0 ? static_cast<float>(i) : static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f;
    // Neighbours alternate 0.8 beyond and before the line, and the square term pulls the ends back
    // towards the centre. Slot 0 of 3 gets -0.8 - 0.12 = -0.92.
    const float bow = (i % 2 != 0 ? 0.8f : -0.8f) - 0.12f * h * h;
    return {target.x + 2.2f * h * uz + bow * ux, target.y, target.z - 2.2f * h * ux + bow * uz};
}

Vector3 LinePointTowards(const Vector3& centre, float reach, const Vector3& target, std::int32_t i, std::int32_t n)
{
    float ux = 0.0f;
    float uz = 0.0f;
    float distance = 0.0f;
    HorizontalDirection(centre, target, ux, uz, distance);
    const float near = reach + 0.8f;
    const float share = n < 2 ? 1.0f : static_cast<float>(i) / static_cast<float>(n - 1);
    // The far end is kept at least 2 beyond the near one, even for a close target. With reach 2,
    // distance 10 and n = 3, the points lie at 2.8, 7.15 and 11.5; a lone point takes the far end.
    const float g = near + (std::max(distance + 1.5f, near + 2.0f) - near) * share;
    return {centre.x + g * ux, centre.y, centre.z + g * uz};
}

float FanAngle(float base, std::int32_t i, std::int32_t n)
{
    // Neighbours lie 0.32 rad apart, symmetric about base: n = 3 gives -0.32, 0 and +0.32, and n =
    // 1 gives base itself.
    return base + (static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f) * 0.32f;
}

float SweepAngle(float base, float widthDegrees, float t)
{
    const float half = widthDegrees * 0.5f * kRadiansPerDegree;
    // A width of 90 sweeps from 45° below base at t = 0 to 45° above it at t = 1, and holds at the
    // ends outside that range.
    return base - half + 2.0f * half * std::clamp(t, 0.0f, 1.0f);
}

Vector3 FanPointAround(const Vector3& centre, const Vector3& point, float spreadDegrees, std::int32_t i,
                       std::int32_t n, float scale)
{
    // A single point is not turned, which also avoids dividing by n - 1 = 0. With n = 3 and a
    // spread of 60, the turns are -30°, 0 and +30°.
    const float turn =
        n < 2 ? 0.0f
              : (static_cast<float>(i) / static_cast<float>(n - 1) - 0.5f) * spreadDegrees * kRadiansPerDegree;
    const float dx = point.x - centre.x;
    const float dz = point.z - centre.z;
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    return {centre.x + (c * dx + s * dz) * scale, point.y, centre.z + (c * dz - s * dx) * scale};
}

float ChainSegmentOffset(std::int32_t i, float spacing)
{
    // Advances by half the spacing per index from a fixed 0.15: index 3 at spacing 0.5 gives 0.9.
    return static_cast<float>(i) * spacing * 0.5f + 0.15f;
}

}  // namespace creatures
