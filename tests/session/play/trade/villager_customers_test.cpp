/*
 * Checks how a stall finds a customer among the world's creatures and how that villager's errand
 * is followed by id. CallStallCustomer picks a villager and puts it on an errand; IsOnErrand and
 * HasReachedErrand then read that creature's state. A result of 0 means that nobody comes, also
 * when the session has no creature world.
 */
#include "session/play/trade/villager_customers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "session/state/opening/session_world.h"

namespace {

// A villager out of doors at (5, 64, 0) and a wolf beside it, at noon.
struct CustomerScene {
    // The creature world keeps a pointer to this vector, so the scene must stay where it was
    // built. Being declared before the world, the vector is also destroyed after it.
    std::vector<game::CreatureSpecies> species;
    SessionWorld world;
    std::int32_t villager = 0;
    std::int32_t wolf = 0;

    CustomerScene()
    {
        species.resize(2);
        for (game::CreatureSpecies& s : species) game::InitCreatureSpecies(s);
        species[0].id = "lobo";
        species[1].id = "villager_human";
        species[1].factionRole = game::FactionRole::kVillager;
        world.creatureWorld = std::make_unique<creatures::CreatureWorld>();
        creatures::CreatureWorld& creatures = *world.creatureWorld;
        creatures.species = &species;
        creatures.hour = 12.0f;
        wolf = Add(0, {4.0f, 64.0f, 0.0f});
        villager = Add(1, {5.0f, 64.0f, 0.0f});
    }

    // Returns the creature's id, which is what the errand functions take, not its place in the
    // vector.
    std::int32_t Add(std::uint32_t index, const Vector3& at)
    {
        creatures::Creature c;
        creatures::InitCreatureDefaults(c);
        c.speciesIndex = index;
        world.creatureWorld->InitCreature(c, species[index]);
        c.position = at;
        // The creature and its physics body hold separate positions, and both must start at the
        // same point.
        c.body.position = at;
        c.homePoint = at - Vector3{0.0f, 0.0f, 6.0f};  // six blocks out of its door
        c.doorOutside = at - Vector3{0.0f, 0.0f, 5.0f};
        c.villager = index == 1 ? 1 : 0;
        c.awake = 1;
        world.creatureWorld->creatures.push_back(c);
        return c.id;
    }
};

TEST(VillagerCustomers, TheStallCallsAVillagerAndFollowsItsErrand)
{
    CustomerScene scene;
    EXPECT_TRUE(IsVillagerSpecies(scene.world, 1));
    EXPECT_FALSE(IsVillagerSpecies(scene.world, 0));
    EXPECT_FALSE(IsVillagerSpecies(scene.world, -1));
    EXPECT_FALSE(IsVillagerSpecies(scene.world, 2));

    EXPECT_FALSE(IsOnErrand(scene.world, scene.villager));
    // Both creatures are within the reach of 6, the villager at 3 blocks and the wolf at 4, so
    // distance alone does not rule out the wolf.
    EXPECT_EQ(CallStallCustomer(scene.world, {8.0f, 64.0f, 0.0f}, 6.0f), scene.villager);
    EXPECT_TRUE(IsOnErrand(scene.world, scene.villager));
    EXPECT_FALSE(HasReachedErrand(scene.world, scene.villager));
    // Arrival is set by hand, since no simulation step runs here. The villager was added last, so
    // back() is the villager.
    scene.world.creatureWorld->creatures.back().errandReached = 1;
    EXPECT_TRUE(HasReachedErrand(scene.world, scene.villager));
    // Busy now: nobody else comes.
    EXPECT_EQ(CallStallCustomer(scene.world, {8.0f, 64.0f, 0.0f}, 6.0f), 0);
}

TEST(VillagerCustomers, NoCreatureWorldSendsNobody)
{
    SessionWorld world;
    EXPECT_FALSE(IsVillagerSpecies(world, 0));
    EXPECT_EQ(CallStallCustomer(world, {0.0f, 64.0f, 0.0f}, 6.0f), 0);
    EXPECT_FALSE(IsOnErrand(world, 1));
    EXPECT_FALSE(HasReachedErrand(world, 1));
}

}  // namespace
