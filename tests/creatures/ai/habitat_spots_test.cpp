/*
 * Checks where the creature world lets a species appear and what it writes into a creature placed
 * there. FindHabitatSpot is run on a small uniform world, so all of its 16 tries meet the same
 * conditions and one reject counter can name the reason for a failure. PlaceCreature is then
 * called with a point of the test's choosing and inspected field by field. Both use the seed
 * stored in the creature world, which makes results repeatable and lets the tests see whether a
 * random number was drawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "creatures/world/creature_world.h"
#include "world/world.h"
#include "world/world_fixture.h"
#include "worldgen/structure_definitions.h"

namespace creatures {
namespace {

using world_testing::AddColumn;
using world_testing::BlockFill;
using world_testing::PutBlock;

// One bit per slot of 32 blocks. Floors, water levels and ceilings used below must lie within this
// span, because no other slot is filled.
constexpr std::uint32_t kSlotsNearSea = (1u << (kSlotOfYZero + 1)) | (1u << (kSlotOfYZero + 2));  // y 32..95

// A terrain source with one sample everywhere and a fixed list of settlement sites.
class SceneSource : public world_testing::FakeColumnSource {
public:
    std::vector<StructurePlacement> sites;
    void FindVillagesNear(std::int32_t, std::int32_t, std::int32_t, std::vector<StructurePlacement>& out) override
    {
        out.insert(out.end(), sites.begin(), sites.end());
    }
};

// A square of loaded columns (−2..2 in both axes, 160 blocks) filled near the sea level.
struct SpotScene {
    World world;
    // Points at the generator owned by world and is valid as long as world keeps that generator.
    // It lets a test add sites after construction.
    SceneSource* source = nullptr;
    CreatureWorld creatures;

    explicit SpotScene(const BlockFill& fill, TerrainSample sample = Plains())
    {
        auto owned = std::make_unique<SceneSource>();
        // The raw pointer has to be taken before the move below, which leaves owned empty.
        source = owned.get();
        source->sample = [sample](std::int32_t, std::int32_t) { return sample; };
        world.generator = std::move(owned);
        // Five columns of 32 blocks per axis cover x and z from -64 up to 96. Searches of up to 60
        // blocks around the origin stay inside.
        for (std::int32_t cx = -2; cx <= 2; ++cx)
            for (std::int32_t cz = -2; cz <= 2; ++cz) AddColumn(world, cx, cz, fill, kSlotsNearSea);
        // Far away, so the rule about nearness to the player rejects nothing unless a test moves
        // the player.
        creatures.playerPos = {5000.0f, 64.0f, 5000.0f};
    }

    static TerrainSample Plains()
    {
        TerrainSample sample;
        sample.biome = 2;
        sample.baseBiome = 2;
        return sample;
    }
};

// Builds a world that is the same at every x and z: stone up to stoneTop, water from there to
// waterTop, then one layer of the given block. Equal tops mean no water at all. The values are
// captured by copy, so the returned function can outlive this call.
BlockFill Layers(std::int32_t stoneTop, std::int32_t waterTop, BlockId above = blocks::kAir)
{
    return [=](std::int32_t, std::int32_t y, std::int32_t) {
        if (y <= stoneTop) return blocks::kStone;
        if (y <= waterTop) return blocks::kWater;
        return y == waterTop + 1 ? above : blocks::kAir;
    };
}

// The small height and the depth range of 1 to 8 are defaults for these tests; those that depend
// on size or depth overwrite them.
game::CreatureSpecies Species(game::MovementType type, bool swimmer = false)
{
    game::CreatureSpecies species;
    species.movementType = type;
    species.swimmer = swimmer;
    species.height = 0.5f;
    species.depthMin = 1.0f;
    species.depthMax = 8.0f;
    return species;
}

// Runs one search for each mix of movement type and terrain. A walker needs dry solid ground, and
// one that swims needs a bed under water: stone to 60 with water to 64 puts it at 61. A flyer
// above a floor at 40 is still placed at 64 and not down at the floor.
TEST(HabitatSpot, SpotsByMovementAndGround)
{
    using game::MovementType;
    struct Case {
        const char* name;
        game::CreatureSpecies species;
        BlockFill fill;
        bool found;
        float minY;
        float maxY;
    };
    const Case cases[] = {
        {"ground on stone", Species(MovementType::kGround), Layers(63, 63), true, 64.0f, 64.0f},
        {"ground in a pool", Species(MovementType::kGround), Layers(63, 64), false, 0, 0},
        {"ground below the sea level", Species(MovementType::kGround), Layers(55, 55), false, 0, 0},
        {"ground on leaves", Species(MovementType::kGround), Layers(62, 62, blocks::kLeaves), false, 0, 0},
        {"ground swimmer on a bed", Species(MovementType::kGround, true), Layers(60, 64), true, 61.0f, 61.0f},
        {"ground swimmer on dry land", Species(MovementType::kGround, true), Layers(63, 63), false, 0, 0},
        {"flyer over stone", Species(MovementType::kAir), Layers(63, 63), true, 64.0f, 64.0f},
        {"flyer over a low floor", Species(MovementType::kAir), Layers(40, 40), true, 64.0f, 64.0f},
        {"water creature in a lake", Species(MovementType::kWater), Layers(49, 64), true, 50.3f, 64.3f},
        {"water creature with no water", Species(MovementType::kWater), Layers(63, 63), false, 0, 0},
    };
    for (const Case& c : cases) {
        SpotScene scene(c.fill);
        // A value no search can return, used to show that a failed search leaves the output
        // untouched.
        const Vector3 unset{-1.0f, -1.0f, -1.0f};
        Vector3 spot = unset;
        const bool found = scene.creatures.FindHabitatSpot(scene.world, c.species, {0, 64, 0}, 0.0f, 40.0f, spot);
        EXPECT_EQ(found, c.found) << c.name;
        if (!c.found) {
            EXPECT_EQ(spot.x, unset.x) << c.name;
            // All 16 tries must fail for this one reason, which is also the counter used when a
            // water creature finds no water.
            EXPECT_EQ(scene.creatures.habitatRejects[kRejectNoGround], 16u) << c.name;
            continue;
        }
        EXPECT_GE(spot.y, c.minY - 1e-4f) << c.name;
        EXPECT_LE(spot.y, c.maxY + 1e-4f) << c.name;
        // Spots lie on block centres. floor keeps this true for negative values: -3.5 - (-4) is
        // 0.5, while truncation would give -0.5.
        EXPECT_FLOAT_EQ(spot.x - std::floor(spot.x), 0.5f) << c.name;
        // The limit is above the search radius of 40 because moving a point to its block centre
        // can push it slightly outwards.
        EXPECT_LE(std::hypot(spot.x, spot.z), 41.5f) << c.name;
    }
}

// The same lake is tried with two minimum depths. Half of the wanted minimum has to be there: 20
// asks for 10 and fails with seven blocks, 12 asks for 6 and passes.
TEST(HabitatSpot, ShallowWaterIsTooShallowForADeepSwimmer)
{
    // Seven blocks of water: a species wanting at least 20 needs 10 from its lowest height up.
    SpotScene scene(Layers(57, 64));
    game::CreatureSpecies deep = Species(game::MovementType::kWater);
    deep.depthMin = 20.0f;
    deep.depthMax = 30.0f;
    Vector3 spot;
    EXPECT_FALSE(scene.creatures.FindHabitatSpot(scene.world, deep, {0, 64, 0}, 0.0f, 40.0f, spot));
    deep.depthMin = 12.0f;
    EXPECT_TRUE(scene.creatures.FindHabitatSpot(scene.world, deep, {0, 64, 0}, 0.0f, 40.0f, spot));
    // The bed's surface is at 58 and the body keeps 0.3 above it, although a depth of 12 would lie
    // lower.
    EXPECT_FLOAT_EQ(spot.y, 58.3f);  // wants deeper than the bed: rests just above it
}

// The sample is the same everywhere, so a mismatch rejects all 16 tries. A zone biome such as 20
// falls back to its base biome 3, but biome 0 does not: the walker is turned down there in spite
// of a matching base.
TEST(HabitatSpot, BiomeAndClimate)
{
    struct Case {
        const char* name;
        std::uint8_t biome;
        std::uint8_t baseBiome;
        float temperature;
        float humidity;
        game::MovementType type;
        bool found;
    };
    const Case cases[] = {
        {"its biome", 3, 3, 0.0f, 0.0f, game::MovementType::kGround, true},
        {"its biome under a zone", 20, 3, 0.0f, 0.0f, game::MovementType::kGround, true},
        {"other biome", 20, 5, 0.0f, 0.0f, game::MovementType::kGround, false},
        {"too warm", 3, 3, 0.6f, 0.0f, game::MovementType::kGround, false},
        {"too dry", 3, 3, 0.0f, -0.6f, game::MovementType::kGround, false},
        {"ocean for a walker", 0, 3, 0.0f, 0.0f, game::MovementType::kGround, false},
        {"ocean for a flyer", 0, 3, 0.0f, 0.0f, game::MovementType::kAir, true},
    };
    for (const Case& c : cases) {
        TerrainSample sample;
        sample.biome = c.biome;
        sample.baseBiome = c.baseBiome;
        sample.temperature = c.temperature;
        sample.humidity = c.humidity;
        SpotScene scene(Layers(63, 63), sample);
        game::CreatureSpecies species = Species(c.type);
        // spawnBiomes is a bit mask with one bit per biome number, so bit 3 stands for biome 3.
        // Flyers also get bit 0 on the next line, which is what lets them appear over biome 0.
        species.spawnBiomes = std::uint64_t{1} << 3;
        if (c.type == game::MovementType::kAir) species.spawnBiomes |= 1;
        // With these limits 0.6 is just too warm and -0.6 just too dry, while the zeros of the
        // other cases pass.
        species.temperatureMax = 0.5f;
        species.humidityMin = -0.5f;
        Vector3 spot;
        EXPECT_EQ(scene.creatures.FindHabitatSpot(scene.world, species, {0, 64, 0}, 0.0f, 40.0f, spot), c.found)
            << c.name;
        if (!c.found) {
            EXPECT_EQ(scene.creatures.habitatRejects[kRejectBiome], 16u) << c.name;
        }
    }
}

// Places the player, the start point or a settlement so that one distance rule decides each case.
// The points not under test are moved 5000 blocks away to keep their rules silent.
TEST(HabitatSpot, DistanceRejections)
{
    // Static because the site stores only a pointer to it.
    static const StructureDefinition kHouse;
    struct Case {
        const char* name;
        game::Temper temper;
        bool farFromStart;
        std::uint64_t siteKey;  // a settlement site around the centre; 0: none
        Vector3 player;
        Vector3 start;
        Vector3 centre;
        float minRadius;
        float maxRadius;
        std::int32_t reason;  // -1: a spot is found
    };
    const Vector3 far{5000, 64, 5000};
    // Only the top bit makes this a village. The site with key 1 has the same place and size and
    // must not keep hostile creatures away.
    const std::uint64_t village = 0x8000000000000001ull;  // the key's sign marks a village
    // Equal radii put all tries on one circle, so 35.5 and 36.5 lie on either side of the player's
    // limit. The corner of the loaded square is about 136 blocks from the centre, so a radius of
    // 140 or more misses it in every direction, diagonals included. Nearness to the start counts
    // under the village reason and applies to the hostile species, not to the defensive one.
    const Case cases[] = {
        {"inside the player's ring", game::Temper::kPassive, false, 0, {0, 64, 0}, far, {0, 64, 0}, 35.5f, 35.5f,
         kRejectNearPlayer},
        {"just beyond the player's ring", game::Temper::kPassive, false, 0, {0, 64, 0}, far, {0, 64, 0}, 36.5f,
         36.5f, -1},
        {"outside the loaded square", game::Temper::kPassive, false, 0, far, far, {0, 64, 0}, 140.0f, 150.0f,
         kRejectNotLoaded},
        {"hostile near a village", game::Temper::kHostile, false, village, far, far, {0, 64, 0}, 0.0f, 60.0f,
         kRejectVillage},
        {"hostile near a site that is no village", game::Temper::kHostile, false, 1, far, far, {0, 64, 0}, 0.0f,
         60.0f, -1},
        {"passive near a village", game::Temper::kPassive, false, village, far, far, {0, 64, 0}, 0.0f, 60.0f, -1},
        {"hostile near the start", game::Temper::kHostile, true, 0, far, {0, 64, 0}, {0, 64, 0}, 0.0f, 60.0f,
         kRejectVillage},
        {"defensive near the start", game::Temper::kDefensive, true, 0, far, {0, 64, 0}, {0, 64, 0}, 0.0f, 60.0f,
         -1},
    };
    for (const Case& c : cases) {
        SpotScene scene(Layers(63, 63));
        if (c.siteKey != 0) {
            StructurePlacement site;
            site.definition = &kHouse;
            // The footprint runs from -10 to 10 on both axes and so surrounds the search centre.
            site.x0 = -10;
            site.z0 = -10;
            site.width = 20;
            site.depth = 20;
            site.key = c.siteKey;
            scene.source->sites.push_back(site);
        }
        scene.creatures.playerPos = c.player;
        scene.world.spawnPoint = c.start;
        game::CreatureSpecies species = Species(game::MovementType::kGround);
        species.temper = c.temper;
        species.farFromStart = c.farFromStart;
        Vector3 spot;
        const bool found =
            scene.creatures.FindHabitatSpot(scene.world, species, c.centre, c.minRadius, c.maxRadius, spot);
        EXPECT_EQ(found, c.reason < 0) << c.name;
        if (c.reason >= 0) {
            EXPECT_EQ(scene.creatures.habitatRejects[static_cast<std::size_t>(c.reason)], 16u) << c.name;
            // The floor is good everywhere, so a count here would mean that a try was booked under
            // the wrong reason.
            EXPECT_EQ(scene.creatures.habitatRejects[kRejectNoGround], 0u) << c.name;
        } else if (c.minRadius == c.maxRadius) {
            // The distance is measured from the centre of the origin block, and one block of slack
            // covers the move to a block centre.
            EXPECT_NEAR(std::hypot(spot.x - 0.5f, spot.z - 0.5f), c.minRadius, 1.0f) << c.name;
        }
    }
}

// Two separate worlds must give the same spot and end with the same seed, which shows that both
// made the same random draws. The last check shows that the search really advances the seed.
TEST(HabitatSpot, SameSeedSameSpot)
{
    SpotScene a(Layers(63, 63));
    SpotScene b(Layers(63, 63));
    const game::CreatureSpecies species = Species(game::MovementType::kGround);
    Vector3 first;
    Vector3 second;
    ASSERT_TRUE(a.creatures.FindHabitatSpot(a.world, species, {0, 64, 0}, 10.0f, 40.0f, first));
    ASSERT_TRUE(b.creatures.FindHabitatSpot(b.world, species, {0, 64, 0}, 10.0f, 40.0f, second));
    EXPECT_EQ(first.x, second.x);
    EXPECT_EQ(first.z, second.z);
    EXPECT_EQ(a.creatures.seed, b.creatures.seed);
    EXPECT_NE(a.creatures.seed, CreatureWorld::kInitialSeed);
}

// Places a flyer under different blocks at y 66. Stone there limits the feet to 66 - 1 - 0.3 =
// 64.7, below the lowest wanted height of 65; leaves and air change nothing.
TEST(PlaceCreature, FlyingHeightUnderCeilings)
{
    struct Case {
        const char* name;
        BlockId ceiling;  // at y 66 over the floor at 63
        float minY;
        float maxY;
    };
    // Flying height 1..1.9 over the ground at 64; the body is 1 block tall, so its top
    // always reaches the cell at 66.
    const Case cases[] = {
        {"open sky", blocks::kAir, 65.0f, 65.9f},
        {"leaves are no ceiling", blocks::kLeaves, 65.0f, 65.9f},
        {"stone overhang", blocks::kStone, 64.7f, 64.7f},
    };
    for (const Case& c : cases) {
        SpotScene scene(Layers(63, 63));
        PutBlock(scene.world, 0, 66, 0, c.ceiling);
        game::CreatureSpecies species = Species(game::MovementType::kAir);
        species.height = 1.0f;
        species.flyHeightMin = 1.0f;
        species.flyHeightMax = 1.9f;
        // The height is drawn at random, so eight placements sample the range instead of trusting
        // one draw.
        for (int i = 0; i < 8; ++i) {
            Creature creature;
            InitCreatureDefaults(creature);
            // Starts out moving, so the check for zero velocity below can fail if placing does not
            // reset it.
            creature.velocity = {1, 2, 3};
            scene.creatures.PlaceCreature(creature, species, scene.world, {0.5f, 64.0f, 0.5f});
            EXPECT_GE(creature.position.y, c.minY - 1e-4f) << c.name;
            EXPECT_LE(creature.position.y, c.maxY + 1e-4f) << c.name;
            EXPECT_EQ(creature.freeMover, 1) << c.name;
            EXPECT_EQ(creature.homePoint.y, creature.position.y) << c.name;
            EXPECT_EQ(creature.body.position.y, creature.position.y) << c.name;
            EXPECT_EQ(creature.velocity.y, 0.0f) << c.name;
        }
    }
    // A low overhang never pushes the body closer than 0.3 to the ground.
    SpotScene low(Layers(63, 63));
    PutBlock(low.world, 0, 65, 0, blocks::kStone);
    game::CreatureSpecies species = Species(game::MovementType::kAir);
    species.height = 1.0f;
    species.flyHeightMin = 1.0f;
    species.flyHeightMax = 1.9f;
    Creature creature;
    InitCreatureDefaults(creature);
    low.creatures.PlaceCreature(creature, species, low.world, {0.5f, 64.0f, 0.5f});
    // The stone at 65 would allow only 65 - 1 - 0.3 = 63.7, which is under the ground surface at
    // 64. The lower limit of 64 + 0.3 wins.
    EXPECT_FLOAT_EQ(creature.position.y, 64.3f);
}

// Fills a creature with stale values and checks what placing overwrites. Motion, swim and drown
// state is cleared for both types. Home and aim points move only for the water creature; the
// walker keeps its old ones.
TEST(PlaceCreature, GroundAndWaterRecords)
{
    SpotScene scene(Layers(63, 63));
    struct Case {
        game::MovementType type;
        std::uint8_t freeMover;
        std::uint8_t waterMover;
        bool homeMoves;
    };
    const Case cases[] = {{game::MovementType::kGround, 0, 0, false}, {game::MovementType::kWater, 1, 1, true}};
    for (const Case& c : cases) {
        Creature creature;
        InitCreatureDefaults(creature);
        creature.homePoint = {7, 7, 7};
        creature.aimPoint = {8, 8, 8};
        // Starts as the opposite of the expected flag, so the check passes only if PlaceCreature
        // writes it.
        creature.freeMover = static_cast<std::uint8_t>(1 - c.freeMover);
        creature.swimTime = 3.0f;
        creature.drownTime = 2.0f;
        creature.pushVelocity = {1, 0, 1};
        creature.body.velocity = {0, -4, 0};
        creature.pose.gaitPhase = 2.0f;
        const std::uint32_t seed = scene.creatures.seed;
        const Vector3 point{3.5f, 64.0f, 4.5f};
        // There is no water in this scene, yet the water creature is placed exactly at the given
        // point: choosing a fitting spot is left to the caller.
        scene.creatures.PlaceCreature(creature, Species(c.type), scene.world, point);
        EXPECT_EQ(scene.creatures.seed, seed);  // only flyers draw a height
        EXPECT_EQ(creature.position.y, point.y);
        // The previous position moves along with the current one, so no trace of a jump from the
        // old place remains.
        EXPECT_EQ(creature.prevPosition.x, point.x);
        EXPECT_EQ(creature.freeMover, c.freeMover);
        EXPECT_EQ(creature.waterMover, c.waterMover);
        EXPECT_EQ(creature.homePoint.x, c.homeMoves ? point.x : 7.0f);
        EXPECT_EQ(creature.aimPoint.x, c.homeMoves ? point.x : 8.0f);
        EXPECT_EQ(creature.swimTime, 0.0f);
        EXPECT_EQ(creature.drownTime, 0.0f);
        EXPECT_EQ(creature.pushVelocity.x, 0.0f);
        EXPECT_EQ(creature.body.velocity.y, 0.0f);
        EXPECT_EQ(creature.pose.gaitPhase, 0.0f);
    }
}

}  // namespace
}  // namespace creatures
