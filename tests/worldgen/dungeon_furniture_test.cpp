/*
 * Checks which planned dungeon pieces near a point are listed as world placements, and that name,
 * position, rotation and footprint carry over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "worldgen/dungeon_furniture.h"

namespace {

PlannedFurniture Piece(const char* name, std::int32_t x, std::int32_t z, std::uint8_t rotation)
{
    PlannedFurniture p;
    p.name = name;
    p.x = x;
    p.y = -20;
    p.z = z;
    p.rotation = rotation;
    p.sizeX = 1;
    p.sizeZ = 2;
    p.height = 1;
    return p;
}

TEST(DungeonFurniture, PiecesNearThePointBecomeWorldPlacements)
{
    auto plan = std::make_shared<DungeonPlan>();
    plan->pieces = {Piece("sarcophagus", 100, 200, 1), Piece("cobweb", 133, 200, 0), Piece("rubble", 100, 167, 3),
                    Piece("bone_pile", 132, 168, 2)};
    // The null plan must be passed over without adding an entry.
    std::vector<std::shared_ptr<const DungeonPlan>> plans = {plan, nullptr};
    std::vector<WorldFurniturePlacement> out;
    // Distance counts per axis: the bone pile is 32 away on both x and z, some 45 in a straight
    // line, and is still listed.
    ListDungeonFurniture(plans, 100, 200, 31, out);
    // 133 and 167 lie 33 blocks away, beyond the radius and its one-block margin; 132/168 is 32 away.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].piece, "sarcophagus");
    EXPECT_EQ(out[0].x, 100);
    EXPECT_EQ(out[0].y, -20);
    EXPECT_EQ(out[0].z, 200);
    // Rotation becomes facing, and sizeX and sizeZ become width and depth.
    EXPECT_EQ(out[0].facing, 1);
    EXPECT_EQ(out[0].width, 1);
    EXPECT_EQ(out[0].depth, 2);
    EXPECT_EQ(out[1].piece, "bone_pile");
    EXPECT_EQ(out[1].facing, 2);
}

}  // namespace
