/*
 * Adds up what the bosses' live zones do to a single point, without changing any zone.
 * CurrentPushAt hands one PushSum to a row of helpers; each walks its own list, skips the zones
 * that do not reach the point and adds the rest. PullZonesAt works likewise for magnets but keeps
 * two sums, for bodies and for metal. Round zones share Measure for distance and direction and,
 * where the force weakens outward, Falloff. Both queries give no value when nothing reached the
 * point, which differs from forces that cancel out.
 */
#include "bosses/effects/zone_push_queries.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/vector_math.h"
#include "creatures/world/creature_world.h"

namespace game {

namespace {

using creatures::BossEffectLists;

// Magnets.
constexpr float kMagnetLeastDistance = 1.5f;
// The height limits compared with the absolute offset count both up and down from the centre, so
// 12 covers a band 24 blocks tall.
constexpr float kMagnetHeight = 12.0f;
// Winds: reach above the cone's origin.
constexpr float kWindAbove = 4.0f;
// The pulls that draw in toward a centre: their nearest distance, their height and how much of
// the pull turns sideways.
constexpr float kVortexLeastDistance = 0.6f;
constexpr float kVortexHeight = 4.0f;
constexpr float kVortexSwirl = 0.5f;
constexpr float kWhirlwindLeastDistance = 0.4f;
constexpr float kWhirlwindHeight = 4.0f;
constexpr float kWhirlwindSwirl = 0.6f;
constexpr float kSwallowLeastDistance = 1.2f;
constexpr float kSwallowHeight = 10.0f;
// Inside the least distance a zone does nothing, since the direction to the centre would flip with
// each small step across it. These limits also keep later divisions by the distance away from
// zero.
constexpr float kTornadoLeastDistance = 0.5f;
// Sandstorms carry round and a little outward.
constexpr float kSandstormLeastDistance = 0.8f;
constexpr float kSandstormHeight = 8.0f;
constexpr float kSandstormOutward = 0.2f;
constexpr float kCurrentHeight = 8.0f;
// Walls stand from a while after they rose until a while before they fall.
constexpr float kWallRisingSeconds = 0.3f;
constexpr float kWallFallingSeconds = 0.5f;
constexpr float kBoneWallLeastDistance = 0.2f;
// Wall thickness counts to each side of the wall's line, so 0.9 makes a ring 1.8 blocks wide.
constexpr float kBoneWallThickness = 0.9f;
constexpr float kWallBelow = 1.5f;
constexpr float kBoneWallAbove = 2.6f;
constexpr float kBlueprintThickness = 0.8f;
constexpr float kBlueprintPush = 12.0f;

// The point seen from a zone's centre: the offset, its horizontal length, the unit vector toward
// the centre and the one a quarter turn to its left.
struct FromCentre {
    Vector3 offset;
    float d = 0.0f;
    Vector3 inward;
    Vector3 across;
};

// Distance and both directions are horizontal; height stays only in offset. An offset of (3, 4) in
// x and z gives d = 5, inward (-0.6, -0.8) and across (0.8, -0.6).
FromCentre Measure(const Vector3& centre, const Vector3& point)
{
    FromCentre m;
    m.offset = point - centre;
    m.d = std::hypot(m.offset.x, m.offset.z);
    // Straight above or below the centre there is no direction to give. Callers reject such a
    // point through their least distance before they use either vector.
    if (m.d > 0.0f) {
        m.inward = {-m.offset.x / m.d, 0.0f, -m.offset.z / m.d};
        m.across = {-m.inward.z, 0.0f, m.inward.x};
    }
    return m;
}

// Full near the centre, falling to `rim` of it at the radius.
float Falloff(float d, float radius, float rim) { return rim + (1.0f - rim) * (1.0f - d / radius); }

// total - remaining is the wall's age. With a total of 8 it stands from 7.7 seconds remaining down
// to 0.5; a total under 0.8 never stands.
bool WallStands(float remaining, float total)
{
    return remaining >= kWallFallingSeconds && total - remaining >= kWallRisingSeconds;
}

// reached is kept apart from the sum because two opposite pushes can add up to zero and must still
// count as an answer.
struct PushSum {
    Vector3 push;
    bool reached = false;

    void Add(const Vector3& v)
    {
        push = push + v;
        reached = true;
    }
};

void AddWinds(const BossEffectLists& lists, const Vector3& point, PushSum& sum)
{
    for (const creatures::GaleCone& wind : lists.gales) {
        const Vector3 offset = point - wind.origin;
        const float d = std::hypot(offset.x, offset.z);
        const float along = wind.direction.x * offset.x + wind.direction.z * offset.z;
        // Compares along with d times the cosine, which tests the cone without dividing by d; this
        // relies on a direction of unit length in the horizontal. At d = 10 and a cosine of 0.8,
        // along must be at least 8. The first test drops points behind the origin or exactly on
        // it.
        if (!(along > 0.0f) || d > wind.length || along < d * wind.halfAngleCos) continue;
        // The gust reaches a full length downward but only a little upward, so it can sweep the
        // ground under a flying boss.
        if (point.y < wind.origin.y - wind.length || point.y > wind.origin.y + kWindAbove) continue;
        // Strength falls evenly to half at the far end: 10 blocks into a 20-block wind leaves 0.75
        // of it. The lower bound of 1 keeps a tiny length from being a divisor.
        sum.Add(wind.direction * ((1.0f - 0.5f * d / std::max(wind.length, 1.0f)) * wind.strength));
    }
}

void AddVortices(const BossEffectLists& lists, const Vector3& point, PushSum& sum)
{
    for (const creatures::PullZone& zone : lists.vortexZones) {
        const FromCentre m = Measure(zone.centre, point);
        if (m.d < kVortexLeastDistance || m.d > zone.radius || std::fabs(m.offset.y) > kVortexHeight) continue;
        // Halfway out, Falloff with a rim of 0.6 gives 0.8 of the pull. It divides by the radius,
        // which the range test above has shown to be no smaller than a positive distance.
        const float s = Falloff(m.d, zone.radius, 0.6f) * zone.pull;
        sum.Add(m.inward * s + m.across * (kVortexSwirl * s));
    }
}

// A whirlwind drags from where it now is, fading out over its last second.
void AddWhirlwinds(const BossEffectLists& lists, const Vector3& point, PushSum& sum)
{
    for (const creatures::Whirlwind& wind : lists.whirlwinds) {
        const FromCentre m = Measure(wind.centre, point);
        if (m.d < kWhirlwindLeastDistance || m.d > wind.radius || std::fabs(m.offset.y) > kWhirlwindHeight) continue;
        // The clamp leaves the pull whole until one second remains. With a pull of 8, halfway out
        // and 0.25 seconds left, this is 0.25 * 8 * 0.75 = 1.5.
        const float s = std::clamp(wind.remaining, 0.0f, 1.0f) * wind.pull * Falloff(m.d, wind.radius, 0.5f);
        sum.Add(m.inward * s + m.across * (kWhirlwindSwirl * s));
    }
}

// Draws straight in with no sideways part, and over a taller band than the vortices.
void AddSwallows(const BossEffectLists& lists, const Vector3& point, PushSum& sum)
{
    for (const creatures::PullZone& zone : lists.swallowZones) {
        const FromCentre m = Measure(zone.centre, point);
        if (m.d < kSwallowLeastDistance || m.d > zone.radius || std::fabs(m.offset.y) > kSwallowHeight) continue;
        sum.Add(m.inward * (Falloff(m.d, zone.radius, 0.6f) * zone.pull));
    }
}

void AddSandstorms(const BossEffectLists& lists, const Vector3& point, PushSum& sum)
{
    for (const creatures::SandstormZone& zone : lists.sandstormZones) {
        const FromCentre m = Measure(zone.centre, point);
        if (m.d < kSandstormLeastDistance || m.d > zone.radius || std::fabs(m.offset.y) > kSandstormHeight) continue;
        const Vector3 outward = m.inward * -1.0f;
        // The push is equally strong over the whole radius. Its turning direction is built from
        // outward and not inward, so it runs opposite to the across vector that vortices use.
        sum.Add(Vector3{-outward.z, 0.0f, outward.x} * zone.push + outward * (kSandstormOutward * zone.push));
    }
}

void AddCurrents(const BossEffectLists& lists, const Vector3& point, PushSum& sum)
{
    for (const creatures::CurrentStrip& strip : lists.currentStrips) {
        const Vector3 offset = point - strip.centre;
        const Vector3& axis = strip.direction;
        const float along = axis.x * offset.x + axis.z * offset.z;
        // along and aside are the offset in the strip's own axes, so the strip may lie at any
        // angle; the direction must be horizontal and of unit length for the half sizes to hold in
        // blocks.
        const float aside = axis.x * offset.z - axis.z * offset.x;
        if (std::fabs(along) > strip.halfLength || std::fabs(aside) > strip.halfWidth) continue;
        if (std::fabs(offset.y) > kCurrentHeight) continue;
        sum.Add(axis * strip.push);
    }
}

// A standing piece of the ring pushes out whoever is outside it and in whoever is inside; a
// fallen piece lets players through at its angle.
void AddBoneWalls(const BossEffectLists& lists, const Vector3& point, PushSum& sum)
{
    for (const creatures::BoneWall& wall : lists.boneWalls) {
        // The piece count must be positive because it is the divisor of the remainder below.
        if (!WallStands(wall.remaining, wall.total) || wall.pieceCount <= 0) continue;
        const FromCentre m = Measure(wall.centre, point);
        if (m.d < kBoneWallLeastDistance || std::fabs(m.d - wall.radius) > kBoneWallThickness) continue;
        if (point.y < wall.centre.y - kWallBelow || point.y > wall.centre.y + kBoneWallAbove) continue;
        float angle = std::atan2(m.offset.x, m.offset.z);
        // Brings the angle into 0 to a full turn, measured from +z toward +x, so that the piece
        // number cannot be negative.
        if (angle < 0.0f) angle += kTwoPi;
        const auto n = static_cast<std::int64_t>(wall.pieceCount);
        // Rounding centres each piece on its own angle, and the remainder joins the end to the
        // start: with 12 pieces, 350 degrees gives 11.67, rounds to 12 and becomes piece 0.
        const std::int64_t piece = std::llround(angle / kTwoPi * static_cast<float>(n)) % n;
        // The mask has 64 bits and a shift by 64 or more is undefined, so the number is tested
        // before the shift.
        if (piece >= 64 || (wall.raisedPieces & (std::uint64_t{1} << piece)) == 0) continue;
        const Vector3 outward = m.inward * -1.0f;
        sum.Add(outward * (m.d >= wall.radius ? wall.push : -wall.push));
    }
}

// The square's walls push along the nearer side's normal: out from outside, in from inside.
void AddBlueprintWalls(const BossEffectLists& lists, const Vector3& point, PushSum& sum)
{
    for (const creatures::PlanesField& square : lists.planes) {
        if (!WallStands(square.remaining, square.total)) continue;
        const Vector3 offset = point - square.centre;
        if (offset.y < -kWallBelow || offset.y > square.height) continue;
        const float ax = std::fabs(offset.x);
        const float az = std::fabs(offset.z);
        // The larger of the two offsets is the same all along a square's outline. With a half size
        // of 10, the point (9.5, 3) gives 9.5: inside, within the thickness, and pushed by -12
        // along x.
        const float m = std::max(ax, az);
        if (std::fabs(m - square.halfSize) > kBlueprintThickness) continue;
        const float push = m < square.halfSize ? -kBlueprintPush : kBlueprintPush;
        if (ax >= az) {
            sum.Add(Vector3{std::copysign(1.0f, offset.x) * push, 0.0f, 0.0f});
        } else {
            sum.Add(Vector3{0.0f, 0.0f, std::copysign(1.0f, offset.z) * push});
        }
    }
}

void AddTornadoes(const BossEffectLists& lists, const Vector3& point, PushSum& sum)
{
    for (const creatures::TornadoZone& zone : lists.tornadoZones) {
        const FromCentre m = Measure(zone.centre, point);
        if (m.d < kTornadoLeastDistance || m.d > zone.radius) continue;
        if (m.offset.y < zone.bandLow || m.offset.y > zone.bandHigh) continue;
        // A cosine of -1 stands for the full circle and skips this test; a larger one limits the
        // tornado to a sector around its axis.
        if (zone.coneCos > -1.0f && (zone.axis.x * m.offset.x + zone.axis.z * m.offset.z) / m.d < zone.coneCos)
            continue;
        const float s = Falloff(m.d, zone.radius, 0.5f) * zone.pull;
        // Each zone brings its own swirl, whose sign sets the turning direction.
        sum.Add(m.inward * s + m.across * (zone.swirl * s));
    }
}

}  // namespace

std::optional<MagnetPull> PullZonesAt(const creatures::CreatureWorld& creatures, const Vector3& point)
{
    MagnetPull pull;
    bool pulled = false;
    for (const creatures::MagnetZone& zone : creatures.bossEffects.magnetZones) {
        const FromCentre m = Measure(zone.centre, point);
        if (m.d > zone.radius || m.d < kMagnetLeastDistance || std::fabs(m.offset.y) > kMagnetHeight) continue;
        const Vector3 draw = m.inward * (zone.pull * Falloff(m.d, zone.radius, 0.6f));
        // share splits one draw in two without changing its total: a draw of 8 with a share of
        // 0.25 puts 2 on the body and 6 on the metal.
        pull.bodyPull = pull.bodyPull + draw * zone.share;
        pull.metalPull = pull.metalPull + draw * (1.0f - zone.share);
        pulled = true;
    }
    if (!pulled) return std::nullopt;
    return pull;
}

// The helpers only add to the sum, so their order carries no meaning and overlapping zones all
// count.
std::optional<Vector3> CurrentPushAt(const creatures::CreatureWorld& creatures, const Vector3& point)
{
    const BossEffectLists& lists = creatures.bossEffects;
    PushSum sum;
    AddWinds(lists, point, sum);
    AddVortices(lists, point, sum);
    AddWhirlwinds(lists, point, sum);
    AddSwallows(lists, point, sum);
    AddSandstorms(lists, point, sum);
    AddCurrents(lists, point, sum);
    AddBoneWalls(lists, point, sum);
    AddBlueprintWalls(lists, point, sum);
    AddTornadoes(lists, point, sum);
    if (!sum.reached) return std::nullopt;
    return sum.push;
}

}  // namespace game
