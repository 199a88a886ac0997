// Where a generated chest stands, answered from the generator's dungeon plans and village
// buildings.
#include <gtest/gtest.h>

#include <memory>

#include "session/play/loot/chest_sites.h"
#include "world/column_source.h"
#include "world/settlement_buildings.h"
#include "world/world.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/structure_definitions.h"

namespace {

// A generator with one dungeon plan and one village building and nothing else.
class PlannedSource : public ColumnSource {
public:
    // The source keeps a share of the plan and its own copy of the building. Both still point at
    // definitions owned by whoever built them, so those definitions must outlive this object.
    PlannedSource(std::shared_ptr<const DungeonPlan> plan, StructurePlacement building)
        : plan_(std::move(plan)), building_(building)
    {
    }
    // Fills no blocks: the sites under test come from plans and buildings, not from what stands in
    // a column.
    void GenerateColumn(std::int32_t, std::int32_t, const std::array<ChunkSection*, kColumnSlotCount>&) override {}
    TerrainSample SampleTerrain(std::int32_t, std::int32_t) override { return {}; }
    SpawnSearchShape SpawnShape() const override { return {}; }
    // Ignores the position and radius asked for and offers the building to any query, so the
    // footprint cases below pass only if the chest code checks the bounds itself.
    void FindVillagesNear(std::int32_t, std::int32_t, std::int32_t, std::vector<StructurePlacement>& out) override
    {
        out.push_back(building_);
    }
    // Like the villages, the plan is offered wherever the query is made. The 1 returned matches
    // the one plan appended.
    std::int32_t FindStructurePlansNear(std::int32_t, std::int32_t, std::int32_t,
                                        std::vector<std::shared_ptr<const DungeonPlan>>& out) override
    {
        out.push_back(plan_);
        return 1;
    }

private:
    std::shared_ptr<const DungeonPlan> plan_;
    StructurePlacement building_;
};

// Rooms share a height of 10 to 16 and a depth of 0 to 8 and differ only in kind and x range, so a
// case can pick its room by x alone.
DungeonRoom Room(std::uint8_t kind, std::int32_t minX, std::int32_t maxX)
{
    DungeonRoom room;
    room.kind = kind;
    room.minX = minX;
    room.maxX = maxX;
    room.minY = 10;
    room.maxY = 16;
    room.minZ = 0;
    room.maxZ = 8;
    return room;
}

struct PlannedWorld {
    // The plan and the building hold pointers to these two definitions. They are declared before
    // the world so that they are destroyed after its generator, and a rig must stay where it was
    // constructed.
    DungeonDefinition dungeon;
    StructureDefinition house;
    World world;

    PlannedWorld()
    {
        dungeon.id = "cripta_antigua";
        house.id = "house_plains_small";
        house.name = "Casa pequeña de la llanura";
        house.faction = "goblins";
        auto plan = MakeDungeonPlan();
        plan->definition = &dungeon;
        plan->siteKey = 0xABCDu;
        // The two rooms leave a gap from x 8 to 20, so a point belongs to one room at most.
        plan->rooms = {Room(kRoomEntrance, 0, 8), Room(kRoomTreasure, 20, 28)};
        // The trap lies inside the entrance room on purpose: a chest there matches both, and the
        // trap has to win.
        DungeonTrap trap;
        trap.x = 4;
        trap.y = 10;
        trap.z = 4;
        plan->traps.push_back(trap);
        StructurePlacement building;
        building.definition = &house;
        building.x0 = 100;
        building.z0 = 100;
        // From corner 100,100 a width of 6 and a depth of 4 cover x 100 to 105 and z 100 to 103.
        building.width = 6;
        building.depth = 4;
        world.generator = std::make_unique<PlannedSource>(plan, building);
    }
};

TEST(ChestSites, TheDungeonPlanDecidesTrapsCryptsAndRooms)
{
    PlannedWorld planned;
    struct Case {
        Vector3i chest;
        DungeonChestSite::Kind kind;
    };
    const Case cases[] = {
        {{4, 10, 4}, DungeonChestSite::Kind::kTrap},    // on the trap's trigger, inside a room too
        {{22, 10, 3}, DungeonChestSite::Kind::kCrypt},  // the treasure room fills when the arena is won
        {{2, 9, 3}, DungeonChestSite::Kind::kRoom},     // one below the floor still counts
        {{8, 10, 3}, DungeonChestSite::Kind::kNone},    // the room's maximum x is outside
        {{2, 16, 3}, DungeonChestSite::Kind::kNone},
    };
    for (const Case& c : cases) {
        const DungeonChestSite site = DungeonChestSiteIn(planned.world, c.chest);
        EXPECT_EQ(site.kind, c.kind) << c.chest.x << "," << c.chest.y << "," << c.chest.z;
    }
    const DungeonChestSite room = DungeonChestSiteIn(planned.world, {2, 10, 3});
    EXPECT_EQ(room.planKey, 0xABCDu);
    EXPECT_EQ(room.dungeonId, "cripta_antigua");
    EXPECT_GE(room.level, 1);
}

TEST(ChestSites, AVillageBuildingHoldsOnlyChestsInsideItsFootprint)
{
    PlannedWorld planned;
    const auto inside = VillageChestSiteIn(planned.world, {105, 70, 103});
    ASSERT_TRUE(inside.has_value());
    EXPECT_EQ(inside->structureName, "house_plains_small");  // the loot file's tables are keyed by id
    EXPECT_EQ(inside->faction, "goblins");
    // One step past each edge: 100 + 6 = 106 and 100 + 4 = 104 are already outside, and 99 lies
    // before the corner.
    EXPECT_FALSE(VillageChestSiteIn(planned.world, {106, 70, 103}).has_value());
    EXPECT_FALSE(VillageChestSiteIn(planned.world, {105, 70, 104}).has_value());
    EXPECT_FALSE(VillageChestSiteIn(planned.world, {99, 70, 100}).has_value());
}

TEST(ChestSites, AWorldWithoutAGeneratorHasNoSites)
{
    World bare;
    // A null generator has to be answered with "no site" before any plan or building is asked for.
    EXPECT_EQ(DungeonChestSiteIn(bare, {0, 0, 0}).kind, DungeonChestSite::Kind::kNone);
    EXPECT_FALSE(VillageChestSiteIn(bare, {0, 0, 0}).has_value());
}

}  // namespace
