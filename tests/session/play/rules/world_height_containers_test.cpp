/*
 * Tests the packing of block positions into container keys and the removal of containers outside
 * the world height. Removal has just the key to go by, so the height must unpack correctly, also
 * beside negative coordinates.
 */
#include "session/play/rules/world_height_containers.h"

#include <gtest/gtest.h>

namespace {

game::ItemStack Stack(std::uint16_t item, std::uint16_t count)
{
    game::ItemStack stack;
    stack.item = item;
    stack.count = count;
    return stack;
}

// Each position gets one stack of three, so a test can tell that a kept container still has its
// contents.
game::ItemContainers ContainersAt(std::initializer_list<Vector3i> positions)
{
    game::ItemContainers containers;
    for (const Vector3i& p : positions) {
        containers[MakeBlockPosKey(p.x, p.y, p.z)] = {Stack(7, 3)};
    }
    return containers;
}

TEST(WorldHeightContainers, KeysUnpackToTheirPositions)
{
    // Includes both ends of a signed 24-bit coordinate, 8388607 and -8388608, and heights far
    // outside the world.
    const Vector3i positions[] = {{-1, 5, -1}, {0, 0, 0}, {8388607, 319, -8388608}, {-300, -448, 77}, {5, 30000, 2}};
    for (const Vector3i& p : positions) {
        EXPECT_EQ(game::UnpackBlockKey(MakeBlockPosKey(p.x, p.y, p.z)), p) << p.x << " " << p.y << " " << p.z;
    }
    const BlockPosKey key = MakeBlockPosKey(-1, 5, -1);
    // The low 16 bits hold the height plus 32768, here 32773. Above them x and z take 24 bits
    // each, so -1 in both gives 48 set bits.
    EXPECT_EQ(key & 0xFFFFu, 5u + 32768u);
    EXPECT_EQ(key >> 16, 0xFFFFFFFFFFFFu);
}

TEST(WorldHeightContainers, OnlyContainersOutsideTheHeightGoWithTheirContents)
{
    game::ItemContainers containers =
        ContainersAt({{1, 319, 1}, {2, -448, 2}, {3, 320, 3}, {4, -449, 4}, {-1, 5, -1}, {9, 30000, 0}});
    // Heights 320, -449 and 30000 go; 319 and -448 are the last ones inside.
    EXPECT_EQ(game::RemoveContainersOutsideHeight(containers, false), 3u);
    EXPECT_EQ(containers.size(), 3u);
    EXPECT_TRUE(containers.contains(MakeBlockPosKey(1, 319, 1)));
    EXPECT_TRUE(containers.contains(MakeBlockPosKey(2, -448, 2)));
    EXPECT_TRUE(containers.contains(MakeBlockPosKey(-1, 5, -1)));
    EXPECT_EQ(containers[MakeBlockPosKey(-1, 5, -1)].front().count, 3);
}

TEST(WorldHeightContainers, AJoinedClientLeavesTheStoreAlone)
{
    game::ItemContainers containers = ContainersAt({{3, 320, 3}, {9, 30000, 0}});
    // Both containers lie too high, yet a joined client removes neither.
    EXPECT_EQ(game::RemoveContainersOutsideHeight(containers, true), 0u);
    EXPECT_EQ(containers.size(), 2u);
}

TEST(WorldHeightContainers, HeightBoundsAreInclusive)
{
    EXPECT_TRUE(game::IsWorldHeight(-448));
    EXPECT_TRUE(game::IsWorldHeight(319));
    EXPECT_FALSE(game::IsWorldHeight(-449));
    EXPECT_FALSE(game::IsWorldHeight(320));
    EXPECT_FALSE(game::IsWorldHeight(30000));
    EXPECT_FALSE(game::IsWorldHeight(-32768));
}

}  // namespace
