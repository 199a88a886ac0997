// A player inside the carved bounds of a dungeon is sheltered from incursions; a colossal
// structure shelters the same way, and a dungeon plan never counts as one.

#include "session/play/gameplay/events/incursion_shelter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "worldgen/dungeon_plan.h"

namespace {

TEST(IncursionShelter, ADungeonsBoundsShelterThePlayerBothEndsIncluded)
{
    const std::shared_ptr<DungeonPlan> crypt = MakeDungeonPlan();
    crypt->minX = 10;
    crypt->maxX = 30;
    crypt->minY = 20;
    crypt->maxY = 60;
    crypt->minZ = -5;
    crypt->maxZ = 5;
    const std::vector<std::shared_ptr<const DungeonPlan>> plans = {nullptr, crypt};
    struct Case {
        const char* name;
        Vector3 feet;
        bool sheltered;
    };
    const std::vector<Case> cases = {
        {"in the middle", {20.5f, 40.0f, 0.5f}, true},
        {"on the lowest corner", {10.0f, 20.0f, -5.0f}, true},
        {"on the highest corner", {30.9f, 60.9f, 5.9f}, true},
        {"just west of it", {9.9f, 40.0f, 0.5f}, false},
        {"above it, on the surface", {20.5f, 61.0f, 0.5f}, false},
        {"below it", {20.5f, 19.9f, 0.5f}, false},
        {"north of it", {20.5f, 40.0f, -5.1f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InsideDungeonPlans(plans, c.feet), c.sheltered) << c.name;
        EXPECT_FALSE(InsideColossalPlans(plans, c.feet)) << c.name << ": a dungeon is no colossal structure";
    }
}

}  // namespace
