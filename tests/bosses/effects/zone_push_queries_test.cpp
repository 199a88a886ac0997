// How each kind of boss zone pushes or pulls a point: the magnets' two pulls, the winds,
// vortices, whirlwinds, mouths, sandstorms, currents, bone walls with their gaps, blueprint
// walls in their standing window and tornadoes with their band and cone.
#include "bosses/effects/zone_push_queries.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "creatures/world/creature_world.h"

namespace {

using creatures::BossEffectLists;

constexpr float kY = 64.0f;
// At the origin in x and z, so a point's coordinates are also its direction and distance from the
// zone.
const Vector3 kCentre{0.0f, kY, 0.0f};

// Failures are reported from these lines whatever the case, so callers set a trace with the case's
// name first.
void ExpectVector(const Vector3& got, const Vector3& want)
{
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

// The strength falls in a straight line from the centre to 0.6 of the full pull at the rim. With 5
// over 22 blocks, a point at 11 gets 4 and one at 22 gets 3.
TEST(ZonePushQueries, AMagnetDrawsMetalAndBodiesByItsShareStrongerNearItsCentre)
{
    struct Case {
        const char* name;
        // The part of the pull that acts on everyone: 0.5 splits the 4 at halfway into 2 for metal
        // and 2 for bodies.
        float share;
        Vector3 point;
        std::optional<Vector3> metal;  // the body pull is the rest of the share
        Vector3 body;
    };
    const Case cases[] = {
        {"metal only, halfway", 0.0f, {11.0f, kY, 0.0f}, Vector3{-4.0f, 0.0f, 0.0f}, {}},
        {"half on everyone", 0.5f, {11.0f, kY, 0.0f}, Vector3{-2.0f, 0.0f, 0.0f}, {-2.0f, 0.0f, 0.0f}},
        {"at the rim", 0.0f, {0.0f, kY, 22.0f}, Vector3{0.0f, 0.0f, -3.0f}, {}},
        {"on the chest", 0.0f, {1.0f, kY, 0.0f}, std::nullopt, {}},
        {"beyond", 0.0f, {22.5f, kY, 0.0f}, std::nullopt, {}},
        {"far below", 0.0f, {11.0f, kY - 12.5f, 0.0f}, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        creatures::CreatureWorld creatures;
        creatures.bossEffects.magnetZones.push_back({kCentre, 22.0f, 5.0f, c.share});
        const std::optional<game::MagnetPull> pull = game::PullZonesAt(creatures, c.point);
        // Must stop the test on a mismatch, since the expected value is dereferenced below.
        ASSERT_EQ(pull.has_value(), c.metal.has_value());
        if (!pull) continue;
        ExpectVector(pull->metalPull, *c.metal);
        ExpectVector(pull->bodyPull, c.body);
    }
}

// The ring's age is total minus remaining. Passing both lets a case place it just after rising, in
// the middle of its life or just before it falls.
creatures::BoneWall RingOfBones(float remaining, float total)
{
    creatures::BoneWall wall;
    wall.centre = kCentre;
    wall.radius = 4.5f;
    wall.push = 9.0f;
    wall.remaining = remaining;
    wall.total = total;
    wall.pieceCount = 8;
    wall.raisedPieces = 0xFFu & ~(1u << 2);  // piece 2 (a quarter turn toward +x) has fallen
    return wall;
}

creatures::PlanesField Square(float remaining, float total)
{
    creatures::PlanesField square;
    square.centre = kCentre;
    square.halfSize = 4.0f;
    square.height = 6.0f;
    square.remaining = remaining;
    square.total = total;
    return square;
}

// coneCos is the least cosine between the axis, here +x, and the direction to the point. -1 admits
// all directions, and 0.5 admits those within 60 degrees.
creatures::TornadoZone Tornado(float coneCos)
{
    creatures::TornadoZone zone;
    zone.centre = kCentre;
    zone.axis = {1.0f, 0.0f, 0.0f};
    zone.radius = 6.0f;
    zone.pull = 4.0f;
    zone.swirl = 0.5f;
    zone.coneCos = coneCos;
    return zone;
}

// With 8 seconds left the pull is at full strength; with 0.5 left it has faded to half, as the two
// whirlwind cases show.
creatures::Whirlwind Whirl(float remaining)
{
    creatures::Whirlwind wind;
    wind.centre = kCentre;
    wind.radius = 4.0f;
    wind.pull = 4.0f;
    wind.remaining = remaining;
    return wind;
}

// Each case fills a world with its own zones and asks for the summed push at one point, so zones
// of different kinds cannot disturb one another unless a case adds both.
TEST(ZonePushQueries, EachZoneReachesItsOwnShapeAndPushesItsOwnWay)
{
    using Fill = std::function<void(BossEffectLists&)>;
    struct Case {
        const char* name;
        Fill fill;
        Vector3 point;
        // Empty means that no zone acts on the point, which is checked apart from a push of zero
        // length.
        std::optional<Vector3> push;
    };
    // The cone's cosine is 0.8. The point at (6, 6) lies 45 degrees off the axis, with a cosine of
    // 0.71, and so falls outside.
    const Fill wind = [](BossEffectLists& l) {
        l.gales.push_back({kCentre, {1.0f, 0.0f, 0.0f}, 12.0f, 0.8f, 5.0f});
    };
    const Fill vortex = [](BossEffectLists& l) { l.vortexZones.push_back({kCentre, 10.0f, 4.0f}); };
    const Fill mouth = [](BossEffectLists& l) { l.swallowZones.push_back({kCentre, 10.0f, 4.0f}); };
    const Fill sand = [](BossEffectLists& l) { l.sandstormZones.push_back({kCentre, 18.0f, 4.0f}); };
    // Carries along +z at its full 4 with no weakening on the way. A point 1 block aside is taken
    // along; 3 aside or 8.5 along is out.
    const Fill current = [](BossEffectLists& l) {
        l.currentStrips.push_back({kCentre, {0.0f, 0.0f, 1.0f}, 8.0f, 2.0f, 4.0f});
    };
    const Fill bones = [](BossEffectLists& l) { l.boneWalls.push_back(RingOfBones(5.0f, 10.0f)); };
    const Fill square = [](BossEffectLists& l) { l.planes.push_back(Square(4.0f, 5.0f)); };
    const Fill tornado = [](BossEffectLists& l) { l.tornadoZones.push_back(Tornado(-1.0f)); };
    const Fill coned = [](BossEffectLists& l) { l.tornadoZones.push_back(Tornado(0.5f)); };
    // For the vortex, halfway out leaves 0.8 of the pull: 4 * 0.8 = 3.2 inward and half of that,
    // 1.6, sideways. Bone and square walls push away from the wall itself and not from the centre,
    // so a point just inside is driven inward and one just outside outward. The last case adds the
    // mouth's 3.2 to the vortex's for 6.4.
    const Case cases[] = {
        {"wind halfway along", wind, {6.0f, kY, 0.0f}, Vector3{3.75f, 0.0f, 0.0f}},
        {"wind outside its cone", wind, {6.0f, kY, 6.0f}, std::nullopt},
        {"behind the wind", wind, {-3.0f, kY, 0.0f}, std::nullopt},
        {"above the wind", wind, {6.0f, kY + 4.5f, 0.0f}, std::nullopt},
        {"vortex swirls in", vortex, {5.0f, kY, 0.0f}, Vector3{-3.2f, 0.0f, -1.6f}},
        {"vortex's eye", vortex, {0.5f, kY, 0.0f}, std::nullopt},
        {"whirlwind", [](BossEffectLists& l) { l.whirlwinds.push_back(Whirl(8.0f)); }, {2.0f, kY, 0.0f},
         Vector3{-3.0f, 0.0f, -1.8f}},
        {"whirlwind in its last half second",
         [](BossEffectLists& l) { l.whirlwinds.push_back(Whirl(0.5f)); }, {2.0f, kY, 0.0f},
         Vector3{-1.5f, 0.0f, -0.9f}},
        {"mouth draws in", mouth, {0.0f, kY, 5.0f}, Vector3{0.0f, 0.0f, -3.2f}},
        {"inside the mouth", mouth, {0.0f, kY, 1.0f}, std::nullopt},
        {"sandstorm carries round and out", sand, {10.0f, kY, 0.0f}, Vector3{0.8f, 0.0f, 4.0f}},
        {"current", current, {1.0f, kY, 5.0f}, Vector3{0.0f, 0.0f, 4.0f}},
        {"beside the current", current, {3.0f, kY, 5.0f}, std::nullopt},
        {"past the current's end", current, {0.0f, kY, 8.5f}, std::nullopt},
        {"bones push out", bones, {0.0f, kY, 5.0f}, Vector3{0.0f, 0.0f, 9.0f}},
        {"bones push in", bones, {0.0f, kY, 4.0f}, Vector3{0.0f, 0.0f, -9.0f}},
        {"bones on the far side", bones, {-5.0f, kY, 0.0f}, Vector3{-9.0f, 0.0f, 0.0f}},
        {"the fallen piece lets through", bones, {5.0f, kY, 0.0f}, std::nullopt},
        {"bones just risen", [](BossEffectLists& l) { l.boneWalls.push_back(RingOfBones(9.8f, 10.0f)); },
         {0.0f, kY, 5.0f}, std::nullopt},
        {"bones about to fall", [](BossEffectLists& l) { l.boneWalls.push_back(RingOfBones(0.4f, 10.0f)); },
         {0.0f, kY, 5.0f}, std::nullopt},
        {"square wall from outside", square, {4.5f, kY, 1.0f}, Vector3{12.0f, 0.0f, 0.0f}},
        {"square wall from inside", square, {-3.5f, kY, 0.0f}, Vector3{12.0f, 0.0f, 0.0f}},
        {"square's other side", square, {1.0f, kY, -4.6f}, Vector3{0.0f, 0.0f, -12.0f}},
        {"square's middle", square, {1.0f, kY, 1.0f}, std::nullopt},
        {"over the square's walls", square, {4.5f, kY + 6.5f, 1.0f}, std::nullopt},
        {"square in its first 0.3 s", [](BossEffectLists& l) { l.planes.push_back(Square(4.8f, 5.0f)); },
         {4.5f, kY, 1.0f}, std::nullopt},
        {"square in its last 0.5 s", [](BossEffectLists& l) { l.planes.push_back(Square(0.4f, 5.0f)); },
         {4.5f, kY, 1.0f}, std::nullopt},
        {"tornado", tornado, {3.0f, kY, 0.0f}, Vector3{-3.0f, 0.0f, -1.5f}},
        {"above the tornado's band", tornado, {3.0f, kY + 5.0f, 0.0f}, std::nullopt},
        {"in the tornado's cone", coned, {3.0f, kY, 0.0f}, Vector3{-3.0f, 0.0f, -1.5f}},
        {"behind the tornado's cone", coned, {-3.0f, kY, 0.0f}, std::nullopt},
        {"two zones add up", [&](BossEffectLists& l) { vortex(l); mouth(l); }, {5.0f, kY, 0.0f},
         Vector3{-6.4f, 0.0f, -1.6f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        creatures::CreatureWorld creatures;
        c.fill(creatures.bossEffects);
        const std::optional<Vector3> push = game::CurrentPushAt(creatures, c.point);
        // Agreement on whether there is a push comes first, which makes reading the expected
        // vector below valid.
        ASSERT_EQ(push.has_value(), c.push.has_value());
        if (push) ExpectVector(*push, *c.push);
    }
}

}  // namespace
