// Where frozen ground catches a player (its shrinking last seconds, its inner hole and its
// cone) and how hard this step's shakes reach him.
#include "bosses/effects/effect_zone_queries.h"

#include <gtest/gtest.h>

#include <cmath>

#include "creatures/world/creature_world.h"

namespace {

// Fills creature worlds by hand with frozen rings and shakes, then asks at single points whether
// the ground catches and how strong the shaking is. Ring gives remaining and total the same value,
// so a ring made with one second is already within its shrinking time. Its default cone cosine of
// -1 admits every direction, which makes a full disc or ring unless a test narrows it.
creatures::FrostRing Ring(float outer, float inner, float seconds, float coneCos = -1.0f, float facing = 0.0f)
{
    creatures::FrostRing ring;
    ring.centre = {0.0f, 64.0f, 0.0f};
    ring.facing = facing;
    ring.outerRadius = outer;
    ring.innerRadius = inner;
    ring.coneCos = coneCos;
    ring.remaining = seconds;
    ring.total = seconds;
    return ring;
}

TEST(EffectZoneQueries, ADangerZoneCatchesWithinItsRingAndShrinksOverItsLastTwoSeconds)
{
    struct Case {
        const char* name;
        creatures::FrostRing ring;
        Vector3 point;
        bool caught;
    };
    // Facing 0 looks along +z, and a quarter turn swings the cone to +x, where the turned cone's
    // point lies.
    const float quarterTurn = 0.5f * 3.14159265f;
    // With one of the last two seconds left, radius 6 shrinks to 6 * 1 / 2 = 3, so 3.5 is free and
    // 2.5 is caught. A point 4.5 above the ring is out of reach. Just 0.4 behind the tip the
    // direction no longer matters, while 4 behind it does.
    const Case cases[] = {
        {"inside a fresh disc", Ring(6.0f, 0.0f, 5.0f), {5.0f, 64.0f, 0.0f}, true},
        {"beyond it", Ring(6.0f, 0.0f, 5.0f), {6.5f, 64.0f, 0.0f}, false},
        {"one second left: half the radius", Ring(6.0f, 0.0f, 1.0f), {3.5f, 64.0f, 0.0f}, false},
        {"one second left, near the centre", Ring(6.0f, 0.0f, 1.0f), {2.5f, 64.0f, 0.0f}, true},
        {"in a ring's hole", Ring(6.0f, 3.0f, 5.0f), {1.0f, 64.0f, 0.0f}, false},
        {"on a ring", Ring(6.0f, 3.0f, 5.0f), {0.0f, 64.0f, 4.0f}, true},
        {"too high above", Ring(6.0f, 0.0f, 5.0f), {2.0f, 68.5f, 0.0f}, false},
        {"in front inside the cone", Ring(6.0f, 0.0f, 5.0f, 0.7f), {0.5f, 64.0f, 4.0f}, true},
        {"behind the cone", Ring(6.0f, 0.0f, 5.0f, 0.7f), {0.0f, 64.0f, -4.0f}, false},
        {"a turned cone", Ring(6.0f, 0.0f, 5.0f, 0.7f, quarterTurn), {4.0f, 64.0f, 0.0f}, true},
        {"at the cone's tip every way counts", Ring(6.0f, 0.0f, 5.0f, 0.7f), {0.0f, 64.0f, -0.4f}, true},
    };
    for (const Case& c : cases) {
        creatures::CreatureWorld creatures;
        creatures.bossEffects.frostRings.push_back(c.ring);
        EXPECT_EQ(game::PointInDangerZones(creatures, c.point), c.caught) << c.name;
    }
    // With no rings at all the answer is false, even at the point where the other cases have their
    // centre.
    const creatures::CreatureWorld none;
    EXPECT_FALSE(game::PointInDangerZones(none, {0.0f, 64.0f, 0.0f}));
}

TEST(EffectZoneQueries, TheStrongestShakeFadesToNothingAtItsRadius)
{
    struct Case {
        Vector3 point;
        float strength;
    };
    // The strongest shake counts, not the sum: at x 3 the wide one gives 1.6 * (1 - 3 / 24) = 1.4
    // and the small one 2.0, so 2.0 is the result. At the origin the small one has faded to 2.0 *
    // (1 - 3 / 4) = 0.5 and the wide one wins with 1.6.
    const Case cases[] = {
        {{12.0f, 64.0f, 0.0f}, 0.8f},  // halfway out of 24: half of 1.6
        {{0.0f, 64.0f, 0.0f}, 1.6f},
        {{24.5f, 64.0f, 0.0f}, 0.0f},
        {{0.0f, 72.5f, 0.0f}, 0.0f},   // more than 8 above
        {{3.0f, 64.0f, 0.0f}, 2.0f},   // the small strong one wins near it
    };
    creatures::CreatureWorld creatures;
    creatures.bossEffects.shakes.push_back({{0.0f, 64.0f, 0.0f}, 1.6f, 24.0f});
    creatures.bossEffects.shakes.push_back({{3.0f, 64.0f, 0.0f}, 2.0f, 4.0f});
    for (const Case& c : cases) {
        EXPECT_NEAR(game::ScreenShakeAt(creatures, c.point), c.strength, 1e-5f) << c.point.x << " " << c.point.y;
    }
}

}  // namespace
