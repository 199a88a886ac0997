/*
 * Lets water run over a stone floor until it settles, then puts one creature at a time into the
 * scene and checks how much of the flow a single call of DriftCreaturesInWater gives it. FlowScene
 * builds the world, the water and two species, and all cases share it, with the creatures cleared
 * in between. The expected drift is worked out from WaterFlowAt at the same block, so the test
 * depends on the shares and not on how strong the flow is.
 */
#include "session/play/forces/water_drift.h"

#include <gtest/gtest.h>

#include <vector>

#include "world/block_ids.h"
#include "world/liquid_simulation.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr std::int32_t kFloorY = 63;
constexpr std::int32_t kWaterY = kFloorY + 1;

// A stone floor with a shallow channel of water poured from x = 2 that runs towards +x.
struct FlowScene {
    World world;
    WaterSimulation water;
    creatures::SpeciesList species;
    creatures::CreatureWorld creatures;

    FlowScene()
    {
        world_testing::AddColumn(world, 0, 0, [](std::int32_t y) {
            return y <= kFloorY ? blocks::kStone : blocks::kAir;
        });
        world.SetBlock(2, kWaterY, 8, blocks::kWater);
        std::vector<Vector3i> changed;
        world.TakeChangedBlocks(changed);
        // The simulation learns of the poured water only through this list of changed blocks, so
        // it has to be taken after the block is set and before the first step.
        NotifyChanges(water, changed, world);
        // Steps at least once and then until nothing is waiting in the queue. The 400 steps are a
        // limit, so water that never settles cannot hang the test.
        for (int i = 0; i < 400 && !(i > 0 && water.queue.empty()); ++i) {
            std::vector<BlockChange> changes;
            Step(water, 0.25f, world, changes);
        }
        // The order matters: index 0 is the walker and index 1 the swimmer, and the cases below
        // name them by these numbers.
        for (const bool swimmer : {false, true}) {
            game::CreatureSpecies& s = species.emplace_back();
            game::InitCreatureSpecies(s);
            s.swimmer = swimmer;
        }
    }

    creatures::Creature& Add(std::uint32_t kind, const Vector3& at)
    {
        creatures::Creature& c = creatures.creatures.emplace_back();
        // The defaults come first, as they could otherwise overwrite the fields set below.
        creatures::InitCreatureDefaults(c);
        c.speciesIndex = kind;
        c.position = at;
        c.awake = 1;
        return c;
    }
};

TEST(CreatureWaterDrift, FlowingWaterCarriesActiveLivingCreaturesAndSwimmersFiveTimesAsMuch)
{
    FlowScene scene;
    const Vector3 inFlow{4.5f, static_cast<float>(kWaterY), 8.5f};
    const Vector3 flow = WaterFlowAt(scene.water, scene.world, 4, kWaterY, 8);
    // Without a real flow every expected drift would be 0 and the cases would pass without proving
    // anything.
    ASSERT_GT(flow.x, 0.0f) << "the channel runs towards +x";

    struct Case {
        std::uint32_t species;
        bool freeMover;
        std::uint8_t awake;
        std::uint8_t removed;
        float health;
        Vector3 at;
        float share;  // of flow × dt added to its moving velocity
    };
    // The rows for sleeping, removed and dead creatures differ from the first walker in one
    // condition each, so a failure points straight at the rule that broke.
    const Case cases[] = {
        {0, false, 1, 0, 30.0f, inFlow, 1.0f},                        // a walker in the flow
        {1, false, 1, 0, 30.0f, inFlow, 5.0f},                        // a swimmer
        {1, true, 1, 0, 30.0f, inFlow, 5.0f},                         // a free-moving swimmer
        {0, false, 0, 0, 30.0f, inFlow, 0.0f},                        // asleep
        {0, false, 1, 1, 30.0f, inFlow, 0.0f},                        // removed
        {0, false, 1, 0, 0.0f, inFlow, 0.0f},                         // dead
        {0, false, 1, 0, 30.0f, {12.5f, kWaterY + 3.0f, 3.5f}, 0.0f},  // on dry ground
    };
    for (const Case& c : cases) {
        scene.creatures.creatures.clear();
        creatures::Creature& creature = scene.Add(c.species, c.at);
        creature.freeMover = c.freeMover ? 1 : 0;
        creature.awake = c.awake;
        creature.removed = c.removed;
        creature.stats.health = c.health;
        DriftCreaturesInWater(scene.creatures, scene.species, scene.water, scene.world, kStep);
        const creatures::Creature& after = scene.creatures.creatures[0];
        // Walkers keep the drift in their push, which carries over into the next move.
        const Vector3 moved = c.freeMover ? after.velocity : after.pushVelocity;
        // One step of 1/60 second: a walker gets a sixtieth of the flow and a swimmer five
        // sixtieths, whichever velocity holds it.
        EXPECT_NEAR(moved.x, flow.x * kStep * c.share, 1e-6f) << c.species << " " << c.freeMover;
        EXPECT_NEAR(moved.z, flow.z * kStep * c.share, 1e-6f);
        EXPECT_FLOAT_EQ(moved.y, 0.0f) << "the flow only pushes sideways";
    }
}

}  // namespace
