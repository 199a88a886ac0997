#include <gtest/gtest.h>

#include <vector>

#include "worldgen/dungeon_plan.h"

namespace {

// Columns at a chosen squared distance from the centre: d2 = dx^2 + dz^2.
TEST(DungeonGeometry, RoundRoomAndShaftRingsByTheirBounds)
{
    struct Case {
        std::int32_t radius;
        std::int32_t dx, dz;  // d2 in the comment
        int cell;
    };
    const Case cases[] = {
        {3, 3, 1, kRoundFloor},    // 10
        {3, 2, 3, kRoundWall},     // 13, the first past r(r + 1) = 12
        {3, 4, 2, kRoundWall},     // 20 = (r + 1)(r + 2)
        {3, 4, 3, kRoundOutside},  // 25
        {4, 4, 2, kRoundFloor},    // 20 = r(r + 1)
        {4, 1, 5, kRoundWall},     // 26
        {8, 6, 6, kRoundFloor},    // 72 = r(r + 1)
        {8, 8, 3, kRoundWall},     // 73
        {8, 9, 3, kRoundWall},     // 90 = (r + 1)(r + 2)
        {7, 6, 6, kRoundWall},     // 72 = (r + 1)(r + 2)
        {7, 8, 3, kRoundOutside},  // 73
        {0, 0, 0, kRoundFloor},
        {0, 1, 0, kRoundWall},     // 1
        {0, 1, 1, kRoundWall},     // 2 = (r + 1)(r + 2)
        {0, 2, 0, kRoundOutside},  // 4
    };
    for (const Case& c : cases) {
        const RoundRoom room{100, -50, c.radius};
        EXPECT_EQ(RoundRoomCell(room, 100 + c.dx, -50 + c.dz), c.cell) << c.radius << ": " << c.dx << "," << c.dz;
        EXPECT_EQ(RoundRoomCell(room, 100 - c.dz, -50 - c.dx), c.cell) << c.radius << " mirrored";
        DungeonStairwell well;
        well.centreX = 100;
        well.centreZ = -50;
        well.radius = c.radius;
        well.lowY = 999;  // only the centre and radius count
        EXPECT_EQ(ClassifyStairwellColumn(well, 100 + c.dx, -50 + c.dz), c.cell) << c.radius << " shaft";
    }
}

DungeonPlan PlanWithRooms()
{
    DungeonPlan plan;
    DungeonRoom a;
    a.minX = 0, a.minY = 10, a.minZ = 0, a.maxX = 10, a.maxY = 15, a.maxZ = 10;
    DungeonRoom b = a;
    b.minX = 5, b.maxX = 20;  // overlaps the first
    plan.rooms = {a, b};
    return plan;
}

TEST(DungeonPlanRecord, RoomAtTakesTheFirstRoomAndOneRowBelowTheFloor)
{
    const DungeonPlan plan = PlanWithRooms();
    struct Case {
        float x, y, z;
        std::int32_t room;
    };
    const Case cases[] = {
        {0.0f, 9.0f, 0.0f, 0},     // y0 - 1 lies in the room
        {0.0f, 8.99f, 0.0f, -1},
        {9.99f, 14.99f, 9.99f, 0},
        {10.0f, 12.0f, 5.0f, 1},   // x1 of the first room is outside it
        {7.0f, 12.0f, 5.0f, 0},    // overlap: the earlier room
        {20.0f, 12.0f, 5.0f, -1},
        {7.0f, 15.0f, 5.0f, -1},
        {-0.01f, 12.0f, 5.0f, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(plan.RoomAt(c.x, c.y, c.z), c.room) << c.x << "," << c.y << "," << c.z;
    EXPECT_EQ(DungeonPlan{}.RoomAt(0.0f, 0.0f, 0.0f), -1);
}

TEST(DungeonPlanRecord, NewPlanIsEmptyWithoutKeyOrFarthestRoom)
{
    const std::shared_ptr<DungeonPlan> plan = MakeDungeonPlan();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->keyRoom, -1);
    EXPECT_EQ(plan->farthestRoom, -1);
    EXPECT_EQ(plan->definition, nullptr);
    EXPECT_TRUE(plan->rooms.empty() && plan->doors.empty() && plan->cells.empty() && plan->cellMarks.empty());
    EXPECT_EQ(plan->colossal, nullptr);
    EXPECT_EQ(plan->hasArena, 0);
}

TEST(DungeonPlanRecord, CorridorAxisFromTheWalkwayNeighbours)
{
    DungeonPlan plan;
    plan.cells = {{0, 5, 0}, {1, 5, 1}, {1, 6, 2}, {1, 6, 3}, {2, 6, 3}, {4, 6, 3}};
    EXPECT_EQ(CorridorCellAxis(plan, 0), kCellCorner);  // its only neighbour is diagonal
    EXPECT_EQ(CorridorCellAxis(plan, 1), kCellAlongZ);  // one neighbour, one block up
    EXPECT_EQ(CorridorCellAxis(plan, 2), kCellAlongZ);
    EXPECT_EQ(CorridorCellAxis(plan, 3), kCellCorner);  // z then x
    EXPECT_EQ(CorridorCellAxis(plan, 4), kCellAlongX);  // the next cell lies two blocks away
    EXPECT_EQ(CorridorCellAxis(plan, 5), kCellCorner);
    EXPECT_EQ(CorridorCellAxis(plan, 6), kCellCorner);
    EXPECT_EQ(CorridorCellAxis(plan, -1), kCellCorner);
}

TEST(DungeonPlanRecord, GridCellsUseMathematicalModulo)
{
    DungeonPlan plan;
    for (std::int32_t x = -12; x <= 8; ++x) plan.cells.push_back({x, 20, 7});
    struct Case {
        std::int32_t x;
        bool onGrid;
    };
    for (const Case& c : {Case{-10, true}, Case{-5, true}, Case{0, true}, Case{5, true}, Case{-3, false},
                          Case{7, false}}) {
        std::int32_t coord = 99;
        EXPECT_EQ(IsCorridorCellOnGrid(plan, c.x + 12, 5, false, coord), c.onGrid) << c.x;
        EXPECT_EQ(coord, c.x);
    }
    std::int32_t coord = 0;
    EXPECT_FALSE(IsCorridorCellOnGrid(plan, 12, 0, false, coord));
    EXPECT_FALSE(IsCorridorCellOnGrid(plan, 99, 5, false, coord));

    // Straight stretches need marks of 2 around the cell and neighbours at its height.
    EXPECT_FALSE(IsCorridorCellOnGrid(plan, 12, 5, true, coord));  // no marks
    plan.cellMarks.assign(plan.cells.size(), 2);
    EXPECT_TRUE(IsCorridorCellOnGrid(plan, 12, 5, true, coord));
    plan.cellMarks[13] = 1;
    EXPECT_FALSE(IsCorridorCellOnGrid(plan, 12, 5, true, coord));
    plan.cellMarks[13] = 2;
    plan.cells[11].y = 21;
    EXPECT_FALSE(IsCorridorCellOnGrid(plan, 12, 5, true, coord));

    DungeonPlan ends;
    for (std::int32_t x = 0; x <= 10; ++x) ends.cells.push_back({x, 0, 0});
    ends.cellMarks.assign(ends.cells.size(), 2);
    EXPECT_FALSE(IsCorridorCellOnGrid(ends, 0, 5, true, coord));   // the first cell
    EXPECT_FALSE(IsCorridorCellOnGrid(ends, 10, 5, true, coord));  // the last cell
    EXPECT_TRUE(IsCorridorCellOnGrid(ends, 5, 5, true, coord));
}

}  // namespace
