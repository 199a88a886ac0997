/*
 * Finds the generated structure a chest belongs to by asking the world for the plans or buildings
 * near its column and testing the chest's position against them in turn. Both searches stop at the
 * first match, so the order in which the world lists them decides where they overlap.
 * PlanZoneLevel supplies the level for a chest in an ordinary dungeon room.
 */
#include "session/play/loot/chest_sites.h"

#include <memory>
#include <vector>

#include "world/settlement_buildings.h"
#include "world/world.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/structure_definitions.h"

namespace {

constexpr std::int32_t kDungeonSearchRadius = 256;
constexpr std::int32_t kVillageSearchRadius = 64;

bool OnTrapTrigger(const DungeonPlan& plan, const Vector3i& chest)
{
    for (const DungeonTrap& trap : plan.traps)
        if (trap.x == chest.x && trap.y == chest.y && trap.z == chest.z) return true;
    return false;
}

}  // namespace

std::int32_t PlanZoneLevel(const World& world, const DungeonPlan& plan)
{
    if (plan.definition == nullptr) return 1;
    std::vector<PlanRoomBox> rooms;
    rooms.reserve(plan.rooms.size());
    for (const DungeonRoom& room : plan.rooms)
        rooms.push_back({room.kind, room.minX, room.minY, room.minZ, room.maxX, room.maxY, room.maxZ});
    return world.ZoneLevelOfPlan({plan.entranceX, plan.entranceY, plan.entranceZ}, plan.colossal != nullptr, rooms);
}

DungeonChestSite DungeonChestSiteIn(const World& world, const Vector3i& chest)
{
    std::vector<std::shared_ptr<const DungeonPlan>> plans;
    world.FindStructurePlansNear(chest.x, chest.z, kDungeonSearchRadius, plans);
    DungeonChestSite site;
    for (const std::shared_ptr<const DungeonPlan>& plan : plans) {
        if (plan == nullptr) continue;
        // Tested before the rooms, because a trap's chest may also lie inside a room and would
        // then be given loot.
        if (OnTrapTrigger(*plan, chest)) {
            site.kind = DungeonChestSite::Kind::kTrap;
            return site;
        }
        // The middle of the block is tested, so a chest at a room's edge is not decided by its
        // corner.
        const std::int32_t room = plan->RoomAt(static_cast<float>(chest.x) + 0.5f, static_cast<float>(chest.y) + 0.5f,
                                               static_cast<float>(chest.z) + 0.5f);
        if (room < 0) continue;
        if (plan->rooms[static_cast<std::size_t>(room)].kind == kRoomTreasure) {
            site.kind = DungeonChestSite::Kind::kCrypt;
            return site;
        }
        site.kind = DungeonChestSite::Kind::kRoom;
        site.level = PlanZoneLevel(world, *plan);
        site.planKey = plan->siteKey;
        // A plan without a definition still counts as a room, at level 1 and with the dungeon id
        // left unset.
        if (plan->definition != nullptr) site.dungeonId = plan->definition->id;
        return site;
    }
    return site;
}

std::optional<VillageChestSite> VillageChestSiteIn(const World& world, const Vector3i& chest)
{
    std::vector<StructurePlacement> buildings;
    world.FindVillagesNear(chest.x, chest.z, kVillageSearchRadius, buildings);
    for (const StructurePlacement& building : buildings) {
        if (building.definition == nullptr) continue;
        // The footprint is half open: x0 10 and width 5 cover x 10 to 14. Height is not compared,
        // so a chest above or below the building counts too.
        if (chest.x < building.x0 || chest.x >= building.x0 + building.width) continue;
        if (chest.z < building.z0 || chest.z >= building.z0 + building.depth) continue;
        // The loot file names its tables by the structure's id.
        return VillageChestSite{building.definition->id, building.definition->faction};
    }
    return std::nullopt;
}
