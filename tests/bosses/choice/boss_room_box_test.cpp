// The room a boss guards: the boss room of a plan near it whose boss is its species and whose
// bounds (one wider on the low sides, two deeper) hold it, looked for once and kept; the ring
// serpent's rock rain circles that room's centre.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bosses/breaking/boss_room.h"
#include "bosses/choice/list_scene.h"
#include "world/column_source.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/structure_definitions.h"

namespace {

using choice_testing::ChoiceScene;
using choice_testing::List;
using choice_testing::TargetAt;

// A generator with one dungeon plan for every search, and a count of the searches.
class OnePlanSource : public ColumnSource {
public:
    // Shared with whoever searches, while the definition it points to belongs to this source and
    // must outlive its use.
    std::shared_ptr<DungeonPlan> plan = std::make_shared<DungeonPlan>();
    DungeonDefinition definition;
    // Lets the tests see that a second question is answered from the boss and not by a new search.
    int searches = 0;

    void GenerateColumn(std::int32_t, std::int32_t, const std::array<ChunkSection*, kColumnSlotCount>&) override {}
    TerrainSample SampleTerrain(std::int32_t, std::int32_t) override { return {}; }
    SpawnSearchShape SpawnShape() const override { return {}; }
    std::int32_t FindStructurePlansNear(std::int32_t, std::int32_t, std::int32_t,
                                        std::vector<std::shared_ptr<const DungeonPlan>>& out) override
    {
        ++searches;
        out.push_back(plan);
        return 1;
    }
};

// Takes both low corners first, then both high ones: Room(kind, 1, -6, 8, 6) spans x 1 to 8 and z
// -6 to 6. The height is the same for all rooms.
DungeonRoom Room(std::uint8_t kind, std::int32_t minX, std::int32_t minZ, std::int32_t maxX, std::int32_t maxZ)
{
    DungeonRoom room;
    room.kind = kind;
    room.minX = minX;
    room.minZ = minZ;
    room.maxX = maxX;
    room.maxZ = maxZ;
    room.minY = 64;
    room.maxY = 70;
    return room;
}

// The boss stands at (0.5, 64, 0.5): block (0, 64, 0).
OnePlanSource& GiveRooms(ChoiceScene& s, const char* boss, std::vector<DungeonRoom> rooms)
{
    auto source = std::make_unique<OnePlanSource>();
    // Taken before the pointer moves into the world. The source itself stays where it is on the
    // heap, so the reference holds until the generator is replaced or the scene ends.
    OnePlanSource& out = *source;
    out.definition.boss = boss;
    out.plan->definition = &out.definition;
    out.plan->rooms = std::move(rooms);
    out.plan->minX = -40;
    out.plan->minY = 40;
    out.plan->minZ = -40;
    out.plan->maxX = 40;
    // One below the rooms' own top of 70, so that the plan's bound, and not the room's, ends the
    // break box.
    out.plan->maxY = 69;
    out.plan->maxZ = 40;
    s.scene.world.generator = std::move(source);
    return out;
}

TEST(BossRoomBox, TheBossRoomOfItsOwnPlanThatHoldsItIsFoundOnce)
{
    ChoiceScene s({});
    // The first room is a boss room too far away, and the second holds the boss but is of the
    // wrong kind. The third starts at x 1 while the boss is in block 0: the one-block margin on
    // the low side, 1 - 1 = 0, just lets it in.
    OnePlanSource& source = GiveRooms(s, "jefe", {Room(kRoomBoss, 10, 10, 20, 20), Room(kRoomOrdinary, -5, -5, 5, 5),
                                                  Room(kRoomBoss, 1, -6, 8, 6)});
    creatures::Creature& boss = s.Boss();
    ASSERT_TRUE(game::FindBossRoom(boss, s.Species(), s.scene.world));
    const game::BossRoomBounds room = game::BossRoomOf(boss);
    // The margin only helps the search: the stored bounds stay those of the room. The break box is
    // wider, with 1 - 2 = -1 on the low side and 6 + 1 = 7 on the high one.
    EXPECT_EQ(room.minX, 1);
    EXPECT_EQ(room.maxX, 8);
    EXPECT_EQ(room.minZ, -6);
    EXPECT_EQ(room.breakMinX, -1);
    EXPECT_EQ(room.breakMaxY, 69);  // the plan's top
    EXPECT_EQ(room.breakMaxZ, 7);
    EXPECT_TRUE(game::FindBossRoom(boss, s.Species(), s.scene.world));
    EXPECT_EQ(source.searches, 1);
}

TEST(BossRoomBox, NoRoomOfAnotherBossOrOneThatDoesNotHoldItAndTheAnswerStays)
{
    struct Case {
        const char* boss;
        DungeonRoom room;
    };
    // Each case fails for one reason: another boss's name, a room that starts at 2 and so reaches
    // down to 1 but not to the boss's block 0, and a room of another kind.
    for (const Case& c : {Case{"otro", Room(kRoomBoss, 0, 0, 8, 8)}, Case{"jefe", Room(kRoomBoss, 2, 2, 8, 8)},
                          Case{"jefe", Room(kRoomTreasure, 0, 0, 8, 8)}}) {
        ChoiceScene s({});
        OnePlanSource& source = GiveRooms(s, c.boss, {c.room});
        EXPECT_FALSE(game::FindBossRoom(s.Boss(), s.Species(), s.scene.world)) << c.boss;
        // State 2 records that the search was made and found nothing; it is what keeps the second
        // call from searching again.
        EXPECT_EQ(s.Boss().boss.roomBoxState, 2) << c.boss;
        EXPECT_FALSE(game::FindBossRoom(s.Boss(), s.Species(), s.scene.world)) << c.boss;
        EXPECT_EQ(source.searches, 1) << c.boss;
    }
}

TEST(BossRoomBox, TheRockRainCirclesTheCentreOfTheBossRoom)
{
    ChoiceScene s({131}, 22);
    // The centre is the mean of the bounds: (-10 + 12) / 2 = 1 and (-6 + 20) / 2 = 7. The boss
    // stands at 0.5, 0.5, so a rain circling the boss itself would fail the checks.
    GiveRooms(s, "jefe", {Room(kRoomBoss, -10, -6, 12, 20)});
    ASSERT_TRUE(choice_testing::RunList(s, List::kKind, TargetAt(15.0f, 6.0f)));
    EXPECT_EQ(s.Boss().attackId, 131);
    EXPECT_FLOAT_EQ(s.Boss().leapTarget.x, 1.0f);
    EXPECT_FLOAT_EQ(s.Boss().leapTarget.z, 7.0f);
}

}  // namespace
