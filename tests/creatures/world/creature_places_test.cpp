/*
 * Checks three CreatureWorld calls on hand-placed creatures in a single loaded column: sight for a
 * settlement's people, confinement to a room, and the burst at a death. The fixture prepares the
 * ground and one species, and a test adds creatures and calls the method directly, with no update
 * step in between. Creatures are mostly reached by id through FindCreatureById.
 */
#include <gtest/gtest.h>

#include <vector>

#include "creatures/world/creature_world.h"
#include "world/particle_system.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace creatures {
namespace {

using world_testing::AddColumn;
using world_testing::PutBlock;

// One loaded column with a stone floor up to y 63, a creature species and a world of records.
struct PlacesScene : ::testing::Test {
    World world;
    std::vector<game::CreatureSpecies> species = std::vector<game::CreatureSpecies>(1);
    CreatureWorld creatures;

    void SetUp() override
    {
        AddColumn(world, 0, 0, [](std::int32_t y) {
            return y <= 63 ? blocks::kStone : blocks::kAir;
        });
        game::InitCreatureSpecies(species[0]);
        creatures.species = &species;
    }

    // Sets position and body.position alike, so the record and its body agree from the start.
    // Returns an id because a later Add may move the records in the vector. City 0 means no
    // settlement.
    EntityId Add(const Vector3& at, std::uint64_t city = 0)
    {
        Creature creature;
        InitCreatureDefaults(creature);
        creatures.InitCreature(creature, species[0]);
        creature.position = at;
        creature.body.position = at;
        creature.awake = 1;
        creature.cityKey = city;
        creatures.creatures.push_back(creature);
        return creature.id;
    }
};

TEST_F(PlacesScene, CitizensSeeThroughGlassButNotStone)
{
    Add({5.5f, 64.0f, 5.5f}, 77);
    // A wall along z 8, glass at x 5 and stone at x 6 to 10. The line to x 9.5 crosses it between
    // about x 7.2 and 7.8, so it meets stone.
    for (std::int32_t y = 64; y <= 67; ++y) {
        PutBlock(world, 5, y, 8, blocks::kGlass);
        for (std::int32_t x = 6; x <= 10; ++x) {
            PutBlock(world, x, y, 8, blocks::kStone);
        }
    }
    struct Case {
        std::uint64_t city;
        Vector3 point;
        float range;
        bool seen;
    };
    // The first point is about 6 blocks from the citizen, inside 16 and beyond 5. The last one is
    // half a block along z with no wall between, so key 0 alone makes it unseen.
    const Case cases[] = {
        {77, {5.5f, 64.5f, 11.5f}, 16.0f, true},   // through the glass
        {77, {9.5f, 64.5f, 11.5f}, 16.0f, false},  // behind the stone
        {77, {5.5f, 64.5f, 11.5f}, 5.0f, false},   // out of range
        {78, {5.5f, 64.5f, 11.5f}, 16.0f, false},  // another settlement
        {0, {5.5f, 64.5f, 6.0f}, 16.0f, false},    // no settlement
    };
    for (const Case& c : cases) {
        EXPECT_EQ(creatures.CityGuardSees(c.city, c.point, c.range, world), c.seen) << c.point.x << " " << c.range;
    }
}

TEST_F(PlacesScene, ConfinementMovesOnlyCreaturesFarFromTheRoom)
{
    // Lowest x, y, z, then highest x, y, z; index 4 is the top, y 66.
    const std::array<std::int32_t, 6> room{0, 60, 0, 20, 66, 20};
    const EntityId near = Add({3.5f, 68.0f, 3.5f});      // within two blocks of the top
    const EntityId far = Add({3.5f, 100.0f, 3.5f});
    const EntityId flyer = Add({3.5f, 120.0f, 3.5f});
    creatures.FindCreatureById(flyer)->freeMover = 1;
    // Gives the creature a push, so that the zero checked later proves the move cleared it.
    creatures.FindCreatureById(far)->pushVelocity = {2.0f, 0.0f, 0.0f};
    Vector3 position;
    // Starts as true so that the first call has to write false itself.
    bool moved = true;

    ASSERT_TRUE(creatures.ConfineCreature(world, near, room, {10.5f, 64.0f, 10.5f}, true, position, moved));
    EXPECT_FALSE(moved);
    EXPECT_FLOAT_EQ(position.y, 68.0f);
    EXPECT_EQ(creatures.FindCreatureById(near)->confined, 1);
    EXPECT_EQ(creatures.FindCreatureById(near)->confineBox[4], 66);

    ASSERT_TRUE(creatures.ConfineCreature(world, far, room, {10.5f, 64.0f, 10.5f}, true, position, moved));
    EXPECT_TRUE(moved);
    EXPECT_FLOAT_EQ(position.x, 10.5f);
    EXPECT_FLOAT_EQ(position.y, 64.0f);
    // Home and body must follow the position; a body left at y 100 would disagree with the record.
    const Creature& placed = *creatures.FindCreatureById(far);
    EXPECT_FLOAT_EQ(placed.pushVelocity.x, 0.0f);
    EXPECT_FLOAT_EQ(placed.homePoint.y, 64.0f);
    EXPECT_FLOAT_EQ(placed.body.position.x, 10.5f);

    ASSERT_TRUE(creatures.ConfineCreature(world, flyer, room, {10.5f, 64.0f, 10.5f}, true, position, moved));
    EXPECT_TRUE(moved);
    // The free mover ends at 68, not at the 64 of the point passed in, unlike the walker before
    // it.
    EXPECT_FLOAT_EQ(position.y, 68.0f);

    // Without setting nothing changes; an unknown id is not found.
    creatures.FindCreatureById(far)->position.y = 100.0f;
    // With the flag false the call just reports the current position, even 34 blocks above the
    // top.
    ASSERT_TRUE(creatures.ConfineCreature(world, far, room, {10.5f, 64.0f, 10.5f}, false, position, moved));
    EXPECT_FALSE(moved);
    EXPECT_FLOAT_EQ(position.y, 100.0f);
    EXPECT_FALSE(creatures.ConfineCreature(world, 999, room, {}, true, position, moved));
}

TEST_F(PlacesScene, DeathBurstMarksTheRecordAndThrowsThreeBursts)
{
    species[0].width = 1.0f;
    species[0].height = 2.0f;
    Add({4.5f, 64.0f, 4.5f});
    // No particle system has been attached yet; the mark must be set all the same.
    creatures.EmitDeathBurst(creatures.creatures[0]);
    EXPECT_EQ(creatures.creatures[0].shatterPending, 1);

    ParticleSystem particles;
    creatures.particles = &particles;
    creatures.EmitDeathBurst(creatures.creatures[0]);
    // floor(min(1 × 2 × 10, 40) + 8) / 3 = 9 particles per burst.
    EXPECT_EQ(particles.particles.size(), 27u);
}

}  // namespace
}  // namespace creatures
