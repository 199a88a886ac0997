#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "creatures/world/creature_world.h"
#include "creatures/creature_ai_scene.h"

namespace creatures {
namespace {

using ai_testing::AiScene;

// One awake creature of every species, each in a group of its own.
void AddOneEach(AiScene& scene, std::uint32_t count)
{
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t at = scene.Add(i, {8.0f, 64.0f, 8.0f});
        scene.At(at).groupId = static_cast<std::int32_t>(i) + 1;
    }
}

TEST(SpeciesLineUp, NineNarrowSpeciesFillOneRowAndStartAnother)
{
    AiScene scene;
    for (int i = 0; i < 9; ++i) scene.NewSpecies(("especie" + std::to_string(i)).c_str()).width = 1.0f;
    AddOneEach(scene, 9);

    const std::vector<LineUpEntry> plan = PlanSpeciesLineUp(scene.creatures.creatures, scene.species);

    ASSERT_EQ(plan.size(), 9u);
    for (std::size_t k = 0; k < 8; ++k) {
        EXPECT_FLOAT_EQ(plan[k].rowDistance, 3.0f) << k;
        // Eight columns of 1.9 make a row of 15.2, centred.
        EXPECT_NEAR(plan[k].lateral, -7.6f + 0.95f + 1.9f * static_cast<float>(k), 1e-4f) << k;
    }
    // Behind the first row: its deepest column (1.6) and one block of gap.
    EXPECT_NEAR(plan[8].rowDistance, 3.0f + 1.6f + 1.0f, 1e-4f);
    EXPECT_NEAR(plan[8].lateral, 0.0f, 1e-4f);
}

TEST(SpeciesLineUp, RowsSortNarrowestFirstAndAWideOneStandsAlone)
{
    AiScene scene;
    scene.NewSpecies("gigante").width = 12.0f;  // a column of 17.3 blocks
    scene.NewSpecies("raton").width = 0.5f;
    AddOneEach(scene, 2);

    const std::vector<LineUpEntry> plan = PlanSpeciesLineUp(scene.creatures.creatures, scene.species);

    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0].species, 1u);
    EXPECT_EQ(plan[1].species, 0u);
    EXPECT_FLOAT_EQ(plan[0].rowDistance, 3.0f);
    EXPECT_GT(plan[1].rowDistance, 3.0f);
    EXPECT_NEAR(plan[1].lateral, 0.0f, 1e-4f);
}

TEST(SpeciesLineUp, VillagersFaunaAndEmptySpeciesGetNoColumn)
{
    AiScene scene;
    scene.NewSpecies("aldeano");
    scene.NewSpecies("conejo");
    scene.NewSpecies("nadie");
    AddOneEach(scene, 2);
    scene.At(0).villager = 1;
    scene.At(1).faunaSlot = 3;

    EXPECT_TRUE(PlanSpeciesLineUp(scene.creatures.creatures, scene.species).empty());
}

TEST(SpeciesLineUp, TheGroupStandsInFileFacingThePointAndTheDeadComeBack)
{
    AiScene scene;
    scene.NewSpecies("lobo").width = 1.0f;
    // A sleeping group first, then the awake group that is shown, one of it dead.
    const std::uint32_t sleeper = scene.Add(0, {20.0f, 64.0f, 20.0f});
    scene.At(sleeper).awake = 0;
    scene.At(sleeper).groupId = 7;
    std::uint32_t members[3];
    for (std::uint32_t& m : members) {
        m = scene.Add(0, {30.0f, 64.0f, 30.0f});
        scene.At(m).groupId = 9;
    }
    scene.At(members[1]).removed = 1;
    scene.At(members[1]).stats.health = 0.0f;
    const EntityId oldId = scene.At(members[1]).id;

    const Vector3 at{8.0f, 64.0f, 8.0f};
    scene.creatures.LineUpSpecies(scene.species, scene.world, at, 0.0f);

    // Yaw 0 looks along +z: the members stand one behind the other, the first nearest.
    for (std::size_t n = 0; n < 3; ++n) {
        const Creature& c = scene.At(members[n]);
        EXPECT_NEAR(c.position.x, at.x, 1e-3f) << n;
        EXPECT_NEAR(c.position.z, at.z + 3.0f + 1.6f * (static_cast<float>(n) + 0.5f), 1e-3f) << n;
        EXPECT_NEAR(c.targetYaw, 3.14159265f, 1e-4f) << n;
        EXPECT_EQ(c.awake, 1) << n;
    }
    EXPECT_EQ(scene.At(members[1]).removed, 0);
    EXPECT_NE(scene.At(members[1]).id, oldId);
    EXPECT_GT(scene.At(members[1]).stats.health, 0.0f);
    // Standing on the floor's surface, and the other group left where it was.
    EXPECT_NEAR(scene.At(members[0]).position.y, 64.0f, 1e-3f);
    EXPECT_FLOAT_EQ(scene.At(sleeper).position.x, 20.0f);
}

}  // namespace
}  // namespace creatures
