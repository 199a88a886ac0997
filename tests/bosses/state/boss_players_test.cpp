// The players a boss tests: the local one first, then the remote ones, with their indices and
// mask bits; the dedicated server's own body left out; the nearest player and its ties.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bosses/boss_fixture.h"
#include "bosses/state/boss_players.h"

namespace {

using bosses_testing::BossScene;

// Checks which players a boss considers and in what order, by changing the scene's player list and
// reading back the indices. The local player holds index 0 and the remote ones follow from 1; the
// index also picks the player's mask bit and settles ties for the nearest one.
std::vector<std::uint32_t> Indices(const creatures::CreatureWorld& creatures)
{
    std::vector<std::uint32_t> out;
    for (const game::BossPlayer& player : game::BossPlayers(creatures)) out.push_back(player.index);
    return out;
}

TEST(BossPlayers, LocalFirstThenRemoteInOrderAndTheServerBodyLeftOut)
{
    BossScene scene;
    scene.PlaceLocalPlayer({1.0f, 64.0f, 1.0f});
    EXPECT_EQ(Indices(scene.creatures), (std::vector<std::uint32_t>{0}));
    scene.AddRemotePlayer({2.0f, 64.0f, 2.0f});
    scene.AddRemotePlayer({3.0f, 64.0f, 3.0f});
    EXPECT_EQ(Indices(scene.creatures), (std::vector<std::uint32_t>{0, 1, 2}));
    std::vector<float> xs;
    for (const game::BossPlayer& player : game::BossPlayers(scene.creatures)) xs.push_back(player.point.x);
    EXPECT_EQ(xs, (std::vector<float>{1.0f, 2.0f, 3.0f}));

    // Leaving out the local body does not renumber the others: they keep 1 and 2, so their mask
    // bits stay the same.
    scene.creatures.noLocalPlayer = 1;
    EXPECT_EQ(Indices(scene.creatures), (std::vector<std::uint32_t>{1, 2}));
    scene.creatures.remotePlayers.clear();
    EXPECT_TRUE(Indices(scene.creatures).empty());
}

TEST(BossPlayers, MaskBitsStopAtTheThirtySecond)
{
    // Players from index 31 on share the top bit, since shifting a 32-bit value by 32 or more is
    // undefined.
    const std::uint32_t rows[][2] = {{0, 1u}, {1, 2u}, {2, 4u}, {30, 1u << 30}, {31, 1u << 31}, {32, 1u << 31},
                                     {200, 1u << 31}};
    for (const auto& row : rows) EXPECT_EQ(game::BossPlayerBit(row[0]), row[1]) << row[0];
}

TEST(BossPlayers, NearestTakesTheFirstOfEqualDistancesAndNoneOnAnEmptyServer)
{
    BossScene scene;
    scene.PlaceLocalPlayer({10.0f, 64.0f, 0.0f});
    scene.AddRemotePlayer({0.0f, 90.0f, 10.0f});  // as near horizontally: the local one stays
    scene.AddRemotePlayer({-4.0f, 64.0f, 0.0f});
    game::BossPlayer nearest;
    // Height is ignored: from here the first two players are both 10 away, and the third wins at
    // 4.
    ASSERT_TRUE(game::NearestBossPlayer(scene.creatures, {0.0f, 64.0f, 0.0f}, nearest));
    EXPECT_EQ(nearest.index, 2u);
    // Here the first two tie at about 7.07 and the third is about 10.3 away, so the lower index
    // wins.
    ASSERT_TRUE(game::NearestBossPlayer(scene.creatures, {5.0f, 64.0f, 5.0f}, nearest));
    EXPECT_EQ(nearest.index, 0u);

    scene.creatures.noLocalPlayer = 1;
    ASSERT_TRUE(game::NearestBossPlayer(scene.creatures, {5.0f, 64.0f, 5.0f}, nearest));
    EXPECT_EQ(nearest.index, 1u);
    scene.creatures.remotePlayers.clear();
    EXPECT_FALSE(game::NearestBossPlayer(scene.creatures, {5.0f, 64.0f, 5.0f}, nearest));
}

}  // namespace
