#include "bosses/geometry/tree_trunk_search.h"

#include <gtest/gtest.h>

#include "../boss_fixture.h"

namespace {

using bosses_testing::BossScene;

TEST(BossTreeTrunkSearch, TakesTheTrunkMostInFrontAndNeverOneBehind)
{
    BossScene scene;
    game::CreatureSpecies& s = scene.NewBossSpecies("leñador");
    s.width = 2.0f;  // reach 2: columns from x −2 to 2 around the boss at 0.5
    creatures::Creature& boss = scene.AddBoss(0, {0.5f, 64.0f, 0.5f});
    Vector3i trunk;
    EXPECT_FALSE(game::FindTreeTrunkAhead(boss, s, scene.world, trunk)) << "no tree";
    scene.Put(0, 64, -1, blocks::kWood);  // behind: cosine −1
    EXPECT_FALSE(game::FindTreeTrunkAhead(boss, s, scene.world, trunk));
    scene.Put(2, 65, 0, blocks::kPalmWood);  // straight to the right, cosine 0: taken
    ASSERT_TRUE(game::FindTreeTrunkAhead(boss, s, scene.world, trunk));
    EXPECT_EQ(trunk, (Vector3i{2, 65, 0}));
    scene.Put(1, 67, 2, blocks::kCactus);  // ahead and to the side, three above the feet
    ASSERT_TRUE(game::FindTreeTrunkAhead(boss, s, scene.world, trunk));
    EXPECT_EQ(trunk, (Vector3i{1, 67, 2}));
    scene.Put(0, 68, 2, blocks::kBirchWood);  // straight ahead but four above the feet: out of reach
    ASSERT_TRUE(game::FindTreeTrunkAhead(boss, s, scene.world, trunk));
    EXPECT_EQ(trunk, (Vector3i{1, 67, 2}));
    // Two logs straight ahead: the lower one is found first and stays.
    scene.Put(0, 66, 2, blocks::kBamboo);
    scene.Put(0, 64, 2, blocks::kMushroomStem);
    ASSERT_TRUE(game::FindTreeTrunkAhead(boss, s, scene.world, trunk));
    EXPECT_EQ(trunk, (Vector3i{0, 64, 2}));
    // Planks and leaves are no trunk.
    BossScene other;
    game::CreatureSpecies& t = other.NewBossSpecies("leñador");
    t.width = 2.0f;
    creatures::Creature& b = other.AddBoss(0, {0.5f, 64.0f, 0.5f});
    other.Put(0, 64, 2, blocks::kPlanks);
    other.Put(0, 65, 2, blocks::kLeaves);
    EXPECT_FALSE(game::FindTreeTrunkAhead(b, t, other.world, trunk));
}

}  // namespace
