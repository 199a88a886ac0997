/*
 * Checks the small lights and spheres gathered for a frame: the glow of an upgraded item in the
 * hand, the ring shown while charging, the eyes of unique monsters, and the spheres around
 * creatures. Each function under test appends to a list passed in by the caller, so the tests
 * start with an empty list and read back what was added. Clock, phase and positions are passed in
 * or set on the creatures, which lets every expected value be worked out by hand. LightScene
 * supplies the creatures.
 */
#include "session/view/fx/frame_lights.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "session/state/shared_records.h"

namespace {

// A creature world with one ordinary species (0) and one unique monster (1).
struct LightScene {
    creatures::SpeciesList species;
    creatures::CreatureWorld world;

    LightScene()
    {
        for (int i = 0; i < 2; ++i) {
            game::CreatureSpecies& s = species.emplace_back();
            game::InitCreatureSpecies(s);
            s.width = 2.0f;
            s.height = 3.0f;
        }
        // Both species have the same size, so this flag is the only thing that sets the unique one
        // apart.
        species[1].unique.valid = true;
    }

    // Adds an awake creature and returns it for further changes. The callers are done with the
    // reference before they add another one, as growing the list may move the earlier entries.
    creatures::Creature& Add(std::uint32_t speciesIndex, const Vector3& at, float scale = 1.0f)
    {
        creatures::Creature& c = world.creatures.emplace_back();
        creatures::InitCreatureDefaults(c);
        c.speciesIndex = speciesIndex;
        c.position = at;
        c.scale = scale;
        c.awake = 1;
        return c;
    }
};

TEST(HeldItemLight, GlowsFromLevelSevenWithTheSizeOfItsLevel)
{
    struct Case {
        std::uint8_t level;
        float factor;  // 0: no light
    };
    // The pairs stand at both ends of each step: 7 to 10, 11 to 14, and 15 upwards, where 40 shows
    // that the size grows no further.
    const Case cases[] = {{0, 0.0f},  {6, 0.0f},   {7, 0.95f}, {10, 0.95f},
                          {11, 1.1f}, {14, 1.1f}, {15, 1.25f}, {40, 1.25f}};
    const Vector3 hand{3.0f, 70.0f, -2.0f};
    for (const Case& c : cases) {
        std::vector<PointLight> lights;
        // At t 0 and phase 0 the flicker is at its base 0.72.
        AddHeldItemLight(lights, hand, c.level, 2.0f, 0.0f, 0.0f);
        if (c.factor == 0.0f) {
            EXPECT_TRUE(lights.empty()) << int(c.level);
            continue;
        }
        ASSERT_EQ(lights.size(), 1u) << int(c.level);
        // The flicker scales radius and intensity alike. At level 7 with a base size of 2 the
        // radius is 0.95 × 2 × 0.72 = 1.368, and the intensity is 0.85 × 0.72 = 0.612 at any lit
        // level.
        EXPECT_NEAR(lights[0].radius, c.factor * 2.0f * 0.72f, 1e-5f) << int(c.level);
        EXPECT_NEAR(lights[0].intensity, 0.85f * 0.72f, 1e-5f);
        EXPECT_EQ(lights[0].colour, UpgradeGlowColour(c.level, 0.0f));
        EXPECT_FLOAT_EQ(lights[0].posY, hand.y);
    }
}

TEST(HeldItemLight, FlickersWithTheClockAndThePhase)
{
    std::vector<PointLight> lights;
    const float quarterTurn = 1.57079633f;
    AddHeldItemLight(lights, {}, 12, 1.0f, quarterTurn, 0.0f);  // sin = 1: the brightest
    // The phase is multiplied by 5.2 inside the sine, so the division here leaves exactly three
    // quarter turns. The flicker swings by 0.28 around 0.72, giving 1 at its brightest and 0.44 at
    // its dimmest.
    AddHeldItemLight(lights, {}, 12, 1.0f, 0.0f, 3.0f * quarterTurn / 5.2f);  // sin = -1: the dimmest
    ASSERT_EQ(lights.size(), 2u);
    EXPECT_NEAR(lights[0].intensity, 0.85f, 1e-5f);
    EXPECT_NEAR(lights[1].intensity, 0.85f * 0.44f, 1e-4f);
}

TEST(ChargeRingLights, SitEvenlyOnALevelRingThatTurnsWithTheClock)
{
    std::vector<PointLight> lights;
    const Vector3 centre{10.0f, 64.0f, -5.0f};
    // At t = 2 the ring has turned by 1.2 radians and the second light stands at about 1.42. Both
    // are below π, so atan2 returns them without wrapping round.
    const float t = 2.0f;
    const float charge = 0.5f;
    AddChargeRingLights(lights, centre, ChargeRingRadius(charge), 0x44AAFF, kChargeRingLightCount,
                        kChargeRingLightRadius, ChargeRingIntensity(charge), t);
    ASSERT_EQ(lights.size(), 28u);
    // This gives 2.95. At half charge the value is the same whether the ring grows or shrinks with
    // the charge; the check at full charge below settles that it shrinks.
    const float radius = 0.5f * 4.5f + 0.7f;
    for (const PointLight& light : lights) {
        EXPECT_NEAR(std::hypot(light.posX - centre.x, light.posZ - centre.z), radius, 1e-4f);
        EXPECT_FLOAT_EQ(light.posY, centre.y + 0.25f);
        EXPECT_FLOAT_EQ(light.radius, 0.3f);
        EXPECT_FLOAT_EQ(light.intensity, 0.5f * 0.7f + 0.3f);
        EXPECT_EQ(light.colour, 0x44AAFFu);
    }
    // The first light stands at the angle the clock has turned, the next 2π/28 further on.
    EXPECT_NEAR(std::atan2(lights[0].posZ - centre.z, lights[0].posX - centre.x), 0.6f * t, 1e-4f);
    EXPECT_NEAR(std::atan2(lights[1].posZ - centre.z, lights[1].posX - centre.x), 0.6f * t + 6.2831853f / 28, 1e-4f);
    // A full charge closes the ring to its narrowest and brightest.
    EXPECT_FLOAT_EQ(ChargeRingRadius(1.0f), 0.7f);
    EXPECT_FLOAT_EQ(ChargeRingIntensity(1.0f), 1.0f);
}

TEST(UniqueEyeLights, OnlyNearUniqueMonstersThatAreStillThere)
{
    struct Case {
        std::uint32_t species;
        float distance;
        bool removed;
        std::size_t lights;
    };
    const Case cases[] = {
        {1, 10.0f, false, 2},   // a unique monster in view: two eyes
        {1, 95.0f, false, 2},
        {1, 100.0f, false, 0},  // beyond 96 blocks
        {1, 10.0f, true, 0},    // removed
        {0, 10.0f, false, 0},   // an ordinary creature never has them
    };
    const Vector3 camera{0.0f, 64.0f, 0.0f};
    for (const Case& c : cases) {
        LightScene scene;
        scene.Add(c.species, {c.distance, 64.0f, 0.0f}).removed = c.removed ? 1 : 0;
        std::vector<PointLight> lights;
        // The camera is level with the creature, so the distance in the table is the whole
        // distance that is compared with the limit.
        AddUniqueEyeLights(lights, scene.world, scene.species, camera, 0.0f);
        EXPECT_EQ(lights.size(), c.lights) << c.species << " at " << c.distance;
    }
}

TEST(UniqueEyeLights, APairAheadOfTheHeadAcrossTheFacing)
{
    LightScene scene;
    // The scale of 2 applies to both measures of the species: width 2 × 2 = 4 and height 3 × 2 =
    // 6. The eyes are placed by these scaled sizes.
    creatures::Creature& monster = scene.Add(1, {0.0f, 64.0f, 0.0f}, 2.0f);  // s = 4, h = 6
    monster.view.yaw = 0.0f;  // facing +z
    monster.id = 0;
    std::vector<PointLight> lights;
    // The camera is at the origin, 64 blocks from the monster, which is still within the 96 at
    // which eyes are lit.
    AddUniqueEyeLights(lights, scene.world, scene.species, {}, 0.0f);
    ASSERT_EQ(lights.size(), 2u);
    for (const PointLight& eye : lights) {
        // The eyes stand 0.68 to either side, 1.8 ahead and at a height of 68.92. The side is
        // compared without its sign, as the order of the pair is not fixed here.
        EXPECT_NEAR(std::fabs(eye.posX), 0.17f * 4.0f, 1e-5f);
        EXPECT_NEAR(eye.posZ, 0.45f * 4.0f, 1e-5f);
        EXPECT_NEAR(eye.posY, 64.0f + 0.82f * 6.0f, 1e-4f);
        EXPECT_EQ(eye.colour, 0xFF2A1Au);
        EXPECT_NEAR(eye.radius, 0.56f, 1e-5f);
        EXPECT_NEAR(eye.intensity, 0.75f, 1e-5f);
    }
    // Without this, two eyes on the same side would pass the loop above.
    EXPECT_NEAR(lights[0].posX, -lights[1].posX, 1e-5f);
}

TEST(CreatureSpheres, RoundAwakeLivingCreaturesAndStandingHordeUnitsNearTheCamera)
{
    LightScene scene;
    // Every creature that is turned away fails in just one respect, so each condition is tested by
    // itself.
    scene.Add(0, {4.0f, 64.0f, 0.0f});                   // kept: width 2, height 3
    scene.Add(0, {70.0f, 64.0f, 0.0f});                  // too far
    scene.Add(0, {4.0f, 64.0f, 0.0f}).awake = 0;         // asleep
    scene.Add(0, {4.0f, 64.0f, 0.0f}).removed = 1;       // gone
    scene.Add(0, {4.0f, 64.0f, 0.0f}).stats.health = 0;  // dead
    scene.Add(0, {0.0f, 64.0f, 4.0f}, 0.1f);             // kept: tiny, the smallest sphere
    creatures::HordeUnit& unit = scene.world.hordes.units.emplace_back();
    unit.gone = 0;
    unit.position = {-3.0f, 64.0f, 0.0f};
    unit.width = 1.0f;
    unit.height = 2.0f;
    scene.world.hordes.units.emplace_back().gone = 1;  // a free slot

    std::vector<CreatureSphere> spheres;
    AddCreatureSpheres(spheres, scene.world, scene.species, {0.0f, 64.0f, 0.0f});
    // The creatures come first in the order they were added, then the horde units; the indices
    // below depend on that.
    ASSERT_EQ(spheres.size(), 3u);
    EXPECT_FLOAT_EQ(spheres[0].x, 4.0f);
    // The sphere's centre lies above the creature's head: 64 + 1.1 × 3 + 0.25 = 67.55.
    EXPECT_FLOAT_EQ(spheres[0].y, 64.0f + 1.1f * 3.0f + 0.25f);
    EXPECT_FLOAT_EQ(spheres[0].radius, 0.32f * 3.0f);
    // At a scale of 0.1 the height is 0.3 and the radius would be only 0.096, so the lower limit
    // of 0.28 takes over.
    EXPECT_FLOAT_EQ(spheres[1].radius, 0.28f);
    EXPECT_FLOAT_EQ(spheres[2].x, -3.0f);
    EXPECT_FLOAT_EQ(spheres[2].y, 64.0f + 1.1f * 2.0f + 0.25f);
    EXPECT_FLOAT_EQ(spheres[2].radius, 0.44f);
}

}  // namespace
