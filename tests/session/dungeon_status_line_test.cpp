// The HUD's dungeon line: the dungeon the player stands in, the room by its kind, and the level.
#include <gtest/gtest.h>

#include <string>

#include "dungeon_fixture.h"
#include "session/play/colossal/structure_status.h"
#include "session/play/loot/chest_sites.h"

namespace {

using namespace dungeon_testing;

TEST(DungeonStatusLine, TheRoomIsNamedByItsKind)
{
    DungeonSession rig;
    DungeonRuntime& runtime = rig.session.world.dungeons;
    runtime.currentPlan = rig.plan;
    const World& world = *rig.session.world.world;
    // The level comes from the same function and world the plan uses, so the cases check the room
    // names without fixing a number.
    const std::string level = " · Nv " + std::to_string(PlanZoneLevel(world, *rig.plan));
    struct Case {
        std::int32_t room;
        std::string line;
    };
    // Ordinary rooms show their index, as in Sala 3 for kJailer, while the other kinds have names
    // of their own. A room of -1 leaves the room part out.
    for (const Case& c : {Case{kJailer, "Cripta olvidada · Sala 3"}, Case{kHall, "Cripta olvidada · Sala 4"},
                          Case{kEntrance, "Cripta olvidada · Atrio"}, Case{kArena, "Cripta olvidada · Arena del jefe"},
                          Case{kCrypt, "Cripta olvidada · Cripta"}, Case{-1, "Cripta olvidada"}}) {
        // The position passed below never changes, so the name must come from currentRoom.
        runtime.currentRoom = c.room;
        EXPECT_EQ(StructureStatusText(&world, runtime, {25.5f, kFloor + 1.0f, 25.5f}), c.line + level) << c.room;
    }
    // Without a current plan the line is empty, with no level either.
    runtime.currentPlan.reset();
    EXPECT_EQ(StructureStatusText(&world, runtime, {25.5f, kFloor + 1.0f, 25.5f}), "");
}

}  // namespace
