/*
 * Checks what light creatures and projectiles give off, and how such lights turn into sprites on
 * the screen. The LightScene tests share a fixture of five hand-made species: a test fills the
 * creature world, Collect rebuilds the light list from it, and the test reads count, colour,
 * radius and intensity. The last test uses no creatures and feeds hand-made lights, a world with
 * one stone and a hand-built view straight to PlanGlowSprites.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "creatures/drawing/creature_lights.h"
#include "creatures/drawing/glow_sprites.h"
#include "creatures/quiet_boss_port.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace creatures {
namespace {

// Indices into the fixture's species table. kSpeciesCount is its size and so also the first index
// past its end, which one case uses for a creature whose species is not in the table.
enum SpeciesSlot : std::uint32_t { kHalo, kPlain, kMorkath, kMorrigan, kVorgrath, kSpeciesCount };

struct LightScene : ::testing::Test {
    std::vector<game::CreatureSpecies> species;
    CreatureWorld creatures;
    creatures_testing::QuietBossPort bosses;
    std::vector<GlowLight> lights;
    Vector3 camera{0.5f, 65.0f, 0.5f};

    void SetUp() override
    {
        // The world gets the port's address, while the port itself is a member of the fixture and
        // lives through the whole test.
        creatures.bossPort = &bosses;
        species.resize(kSpeciesCount);
        for (game::CreatureSpecies& s : species) game::InitCreatureSpecies(s);
        species[kHalo].haloColour = 0x40A0FF;
        species[kHalo].haloSize = 2.0f;
        species[kHalo].haloPulse = 0.5f;
        species[kHalo].drawDistance = 30.0f;
        // Within this fixture the dungeon number is all that sets the three boss species apart
        // from kPlain.
        species[kMorkath].dungeon = 8;
        species[kMorrigan].dungeon = 14;
        species[kVorgrath].dungeon = 15;
    }

    // The returned reference points into the vector, so it must not be used after the next Add or
    // clear. Creatures start awake, since a sleeping one is expected to give no light.
    Creature& Add(std::uint32_t speciesIndex, const Vector3& at)
    {
        Creature creature;
        InitCreatureDefaults(creature);
        creature.speciesIndex = speciesIndex;
        creature.position = at;
        creature.awake = 1;
        creatures.creatures.push_back(creature);
        return creatures.creatures.back();
    }

    void Collect()
    {
        // Emptied first so that the counts describe a single call, even when a test collects in a
        // loop.
        lights.clear();
        CollectCreatureLights(creatures, species, camera, lights);
    }
};

TEST_F(LightScene, EachCreatureLightFollowsItsConditions)
{
    struct Case {
        const char* name;
        std::uint32_t speciesIndex;
        float distance;
        std::uint8_t awake;
        std::uint8_t removed;
        std::uint8_t rank;
        float frozen;
        float stun;
        std::size_t lights;
        std::uint32_t firstColour;
    };
    // The "removed" row switches on three sources at once: the halo (10 is within 30), the rank 4
    // aura and the icy shine. Its first colour is that of the "frozen by ice" row, so it also pins
    // the shine ahead of the other two. The "stunned" row has the same freeze of 2 plus a stun of
    // 2, and expects no shine.
    const Case cases[] = {
        {"halo in reach", kHalo, 10.0f, 1, 0, 0, 0.0f, 0.0f, 1, 0x40A0FF},
        {"halo beyond its draw distance", kHalo, 31.0f, 1, 0, 0, 0.0f, 0.0f, 0, 0},
        {"asleep", kHalo, 10.0f, 0, 0, 4, 2.0f, 0.0f, 0, 0},
        {"removed keeps halo, aura and shine", kHalo, 10.0f, 1, 1, 4, 2.0f, 0.0f, 3, 0x8FD8FF},
        {"frozen by ice", kPlain, 10.0f, 1, 0, 0, 2.0f, 0.0f, 1, 0x8FD8FF},
        {"stunned by a blow", kPlain, 10.0f, 1, 0, 0, 2.0f, 2.0f, 0, 0},
        {"champion", kPlain, 10.0f, 1, 0, 3, 0.0f, 0.0f, 1, 0xFF5A3A},
        {"legend", kPlain, 10.0f, 1, 0, 4, 0.0f, 0.0f, 1, 0xFFD040},
        {"elite", kPlain, 10.0f, 1, 0, 2, 0.0f, 0.0f, 0, 0},
        {"out of the species table", kSpeciesCount, 10.0f, 1, 0, 4, 2.0f, 0.0f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        creatures.creatures.clear();
        // Offset along x alone, so the distance to the camera is the case's own value: 31 falls
        // just outside the draw distance of 30.
        Creature& creature = Add(c.speciesIndex, {camera.x + c.distance, camera.y, camera.z});
        creature.awake = c.awake;
        creature.removed = c.removed;
        creature.stats.rank = c.rank;
        creature.stats.frozenTimer = c.frozen;
        creature.stats.stunTimer = c.stun;
        Collect();
        // An ASSERT, because lights[0] is read next and a wrong count could leave nothing there.
        ASSERT_EQ(lights.size(), c.lights);
        if (c.lights > 0) EXPECT_EQ(lights[0].colour, c.firstColour);
    }
}

TEST_F(LightScene, TheIcyShineGrowsWithTheFreezeWithinItsBounds)
{
    struct Case {
        float frozen;
        float intensity;
    };
    // These values fit 0.35 + 0.2 per unit of the timer: 0.1 gives 0.37 and 1.0 gives 0.55, while
    // 5.0 would give 1.35 and is held at 0.8.
    const Case cases[] = {{0.1f, 0.37f}, {1.0f, 0.55f}, {5.0f, 0.8f}};
    for (const Case& c : cases) {
        creatures.creatures.clear();
        Add(kPlain, {2.5f, 64.0f, 2.5f}).stats.frozenTimer = c.frozen;
        Collect();
        ASSERT_EQ(lights.size(), 1u);
        EXPECT_NEAR(lights[0].intensity, c.intensity, 1e-5f);
        EXPECT_NEAR(lights[0].radius, 0.9f * 1.6f, 1e-5f);  // the default species is 0.8 by 0.9
        // Half the body's height above its position: 64 + 0.9 / 2.
        EXPECT_NEAR(lights[0].posY, 64.45f, 1e-5f);
    }
}

TEST_F(LightScene, HalosOfOneSpeciesPulseOutOfStepByIndex)
{
    for (std::int32_t k = 0; k < 3; ++k) Add(kHalo, {camera.x + 2.0f + static_cast<float>(k), camera.y, camera.z});
    Collect();
    ASSERT_EQ(lights.size(), 3u);
    for (std::int32_t k = 0; k < 3; ++k) {
        // The phase is 2.399 radians per index, and the test lets no time pass. Index 0 has s =
        // 0.5 and intensity 0.4375, index 1 about 0.777, and index 2 almost the lower bound of
        // 0.25.
        const float s = 0.5f + 0.5f * std::sin(2.399f * static_cast<float>(k));
        EXPECT_NEAR(lights[static_cast<std::size_t>(k)].intensity, 0.25f + 0.75f * s * s, 1e-5f) << k;
        EXPECT_FLOAT_EQ(lights[static_cast<std::size_t>(k)].radius, 2.0f);
    }
}

TEST_F(LightScene, OnlyTheGlowingProjectileKindsGiveLight)
{
    // Indexed by projectile kind, with 0 standing for no light: kinds 4 to 8 glow, 0 to 3 and 9
    // stay dark.
    const std::uint32_t colours[] = {0, 0, 0, 0, 0x8AE04A, 0xB060FF, 0x9CC8FF, 0xFF8A30, 0x9AE8FF, 0};
    for (std::uint8_t kind = 0; kind < 10; ++kind) {
        SCOPED_TRACE(static_cast<int>(kind));
        creatures.projectiles.clear();
        CreatureProjectile shot;
        shot.kind = kind;
        shot.position = {1.0f, 2.0f, 3.0f};
        creatures.projectiles.push_back(shot);
        Collect();
        if (colours[kind] == 0) {
            EXPECT_TRUE(lights.empty());
            continue;
        }
        ASSERT_EQ(lights.size(), 1u);
        EXPECT_EQ(lights[0].colour, colours[kind]);
        EXPECT_FLOAT_EQ(lights[0].radius, 1.4f);
        EXPECT_FLOAT_EQ(lights[0].intensity, 0.8f);
    }
}

TEST_F(LightScene, SomeBossesGoDarkInOneStepOfOneAttack)
{
    struct Case {
        const char* name;
        std::uint32_t speciesIndex;
        std::uint8_t attack;
        std::uint8_t step;
        bool lit;
    };
    // Attack and step must both match for a boss to go dark: 71 with step 1, 99 with step 1, 28
    // with step 0. The same attack at a neighbouring step is lit again.
    const Case cases[] = {
        {"morkath, attack 71 step 1", kMorkath, 71, 1, false},
        {"morkath, attack 71 step 2", kMorkath, 71, 2, true},
        {"morkath at rest", kMorkath, 0, 0, true},
        {"morrigan, attack 99 step 1", kMorrigan, 99, 1, false},
        {"morrigan, attack 99 step 0", kMorrigan, 99, 0, true},
        {"vorgrath, attack 28 step 0", kVorgrath, 28, 0, false},
        {"vorgrath, attack 28 step 1", kVorgrath, 28, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        creatures.creatures.clear();
        Creature& boss = Add(c.speciesIndex, {camera.x + 5.0f, camera.y, camera.z});
        boss.attackId = c.attack;
        boss.attackStep = c.step;
        Collect();
        EXPECT_EQ(!lights.empty(), c.lit);
    }
}

TEST_F(LightScene, MorkathsLightIsStrongInItsBigAttacksAndColouredByItsLook)
{
    struct Case {
        std::uint8_t attack;
        std::uint8_t step;
        std::int32_t variant;
        float radius;
        std::uint32_t colour;
    };
    // The base radius of 0.6 doubles in attack 72 and in step 1 of attack 70, but not in step 0 of
    // attack 70. The scale multiplies it again, so 1.2 at scale 2 is expected as 2.4. The variant
    // alone picks the colour.
    const Case cases[] = {{0, 0, 0, 0.6f, 0x8AE8FF}, {72, 0, 1, 1.2f, 0xD86AFF}, {70, 1, 2, 1.2f, 0x6AFF8A},
                          {70, 0, 2, 0.6f, 0x6AFF8A}};
    for (const Case& c : cases) {
        creatures.creatures.clear();
        Creature& boss = Add(kMorkath, {camera.x + 5.0f, camera.y, camera.z});
        boss.attackId = c.attack;
        boss.attackStep = c.step;
        boss.variant = c.variant;
        boss.scale = 2.0f;
        Collect();
        ASSERT_EQ(lights.size(), 1u);
        EXPECT_FLOAT_EQ(lights[0].radius, 2.0f * c.radius);
        EXPECT_EQ(lights[0].colour, c.colour);
    }
}

// A camera at the origin column looking along +z with a 90-degree view on a square screen.
GlowView LookingAlongZ(const Vector3& camera)
{
    GlowView view;
    view.camera = camera;
    view.screenWidth = 800.0f;
    view.screenHeight = 800.0f;
    view.fovY = 1.5707964f;
    // Clip x and y are the offsets from the camera, unscaled because 1 / tan(45 degrees) is 1, and
    // clip w is the distance ahead along z. A point 2 to the left and 20 ahead lands at -2 / 20 =
    // -0.1 of the half screen.
    Matrix4& m = view.viewProjection;
    m.m[0] = 1.0f;
    m.m[5] = 1.0f;
    m.m[11] = 1.0f;
    m.m[12] = -camera.x;
    m.m[13] = -camera.y;
    m.m[15] = -camera.z;
    return view;
}

TEST(GlowSprites, VisibleLightsBecomeThreeGlowsAndACore)
{
    World world;
    // A single stone fills z 10 to 11 straight ahead of the camera. The two cases at x -1.5 have
    // sight lines that pass beside it.
    world_testing::AddColumn(world, 0, 0, [](std::int32_t x, std::int32_t y, std::int32_t z) {
        return (z == 10 && x == 0 && y == 65) ? blocks::kStone : blocks::kAir;
    });
    const Vector3 camera{0.5f, 65.5f, 0.5f};
    const GlowView view = LookingAlongZ(camera);

    struct Case {
        const char* name;
        Vector3 at;
        float radius;
        std::size_t sprites;
        float size;  // of the largest glow's base, pixels
    };
    // The size is radius times 400 (half the screen) over the distance. The first light is 2 aside
    // and 20 ahead, hence sqrt(404) and about 19.9 pixels; the small one would come to 1.3 and is
    // raised to 4. A light 0.2 into the stone still shows, one 0.6 into it does not.
    const Case cases[] = {
        {"ahead in the open", {-1.5f, 65.5f, 20.5f}, 1.0f, 4, 400.0f / std::sqrt(404.0f)},
        {"small and far", {-1.5f, 65.5f, 30.5f}, 0.1f, 4, 4.0f},
        {"behind a stone", {0.5f, 65.5f, 14.5f}, 1.0f, 0, 0.0f},
        {"just past the front of a stone", {0.5f, 65.5f, 10.6f}, 1.0f, 0, 0.0f},
        {"inside the stone it lights", {0.5f, 65.5f, 10.2f}, 1.0f, 4, 400.0f / 9.7f},
        {"behind the camera", {0.5f, 65.5f, -5.5f}, 1.0f, 0, 0.0f},
        {"off the screen", {30.5f, 65.5f, 5.5f}, 1.0f, 0, 0.0f},
        {"at the eye", {0.5f, 65.5f, 0.7f}, 1.0f, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<GlowLight> lights{{c.at.x, c.at.y, c.at.z, 0x336699, c.radius, 0.5f}};
        std::vector<GlowSprite> sprites;
        PlanGlowSprites(lights, view, world, sprites);
        ASSERT_EQ(sprites.size(), c.sprites);
        if (c.sprites == 0) continue;
        // Three nested glows and a small core, from widest to narrowest. A base of 19.9 pixels
        // gives widths of about 24.9, 18.9, 12.9 and 4.4.
        EXPECT_NEAR(sprites[0].width, 1.25f * c.size, 1e-2f);
        EXPECT_NEAR(sprites[1].width, 0.95f * c.size, 1e-2f);
        EXPECT_NEAR(sprites[2].width, 0.65f * c.size, 1e-2f);
        EXPECT_NEAR(sprites[3].width, 0.22f * c.size, 1e-2f);
        EXPECT_NEAR(sprites[0].alpha, 0.5f * 110.0f / 3.0f, 1e-3f);
        EXPECT_NEAR(sprites[2].alpha, 55.0f, 1e-3f);
        EXPECT_EQ(sprites[2].colour, 0x336699u);
        EXPECT_EQ(sprites[3].colour, 0xFFFFE6u);
        EXPECT_NEAR(sprites[3].alpha, 115.0f, 1e-3f);
    }
}

}  // namespace
}  // namespace creatures
