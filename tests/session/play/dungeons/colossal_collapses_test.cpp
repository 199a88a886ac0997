// Sand falls and ice opens only where no player stands: a player takes the cells within 2 of
// him on x and on z, from below his feet up past his head.
#include <gtest/gtest.h>

#include <vector>

#include "session/play/dungeons/colossal_collapses.h"

namespace {

TEST(ColossalCollapses, ACellIsTakenOnlyCloseToAPlayerAndAtHisHeight)
{
    const std::vector<Vector3> players = {{10.0f, 70.0f, 10.0f}, {40.0f, 70.0f, 40.0f}};
    struct Case {
        Vector3i cell;
        bool taken;
    };
    // The cell's centre is its corner plus 0.5 on x and z.
    const Case cases[] = {
        {{10, 70, 10}, true},   // at his feet
        {{11, 70, 10}, true},   // 1.5 away
        {{8, 70, 10}, true},    // 1.5 the other way
        {{12, 70, 10}, false},  // 2.5 away on x
        {{10, 70, 7}, false},   // 2.5 away on z
        {{10, 72, 10}, true},   // his head
        {{10, 73, 10}, false},  // 3 above his feet
        {{10, 69, 10}, true},   // under his feet
        {{10, 68, 10}, false},  // 2 below his feet
        {{40, 71, 41}, true},   // near the second player
        {{25, 70, 25}, false},  // between them
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellTakenByPlayer(c.cell, players), c.taken) << c.cell.x << " " << c.cell.y << " " << c.cell.z;
    EXPECT_FALSE(CellTakenByPlayer({10, 70, 10}, {}));
}

}  // namespace
