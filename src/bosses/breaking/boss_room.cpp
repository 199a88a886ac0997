/*
 * Finds the dungeon room a boss belongs to and keeps its bounds in the boss's own record. The
 * first call to FindBossRoom searches the nearby structure plans and remembers the outcome, found
 * or not; later calls answer from that. BossRoomOf unpacks the stored numbers, so it has meaning
 * after a successful find.
 */
#include "bosses/breaking/boss_room.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "worldgen/dungeon_plan.h"
#include "worldgen/structure_definitions.h"
#include "world/world.h"

namespace game {
namespace {

constexpr std::uint8_t kRoomUnknown = 0;
constexpr std::uint8_t kRoomFound = 1;
constexpr std::uint8_t kRoomNone = 2;
constexpr std::int32_t kPlanSearchBlocks = 2;
constexpr std::int32_t kBelowSurfaceCeiling = 3;  // a buried room keeps this much roof

// Uses the confinement box or the home point, not the present position, so a boss that has
// wandered off still finds its own room. For a confined boss it is the middle of the box at its
// lowest height.
Vector3i ReferenceBlock(const creatures::Creature& boss)
{
    if (boss.confined != 0) {
        const std::array<std::int32_t, 6>& box = boss.confineBox;
        return Vector3i{(box[0] + box[3]) / 2, box[1], (box[2] + box[5]) / 2};
    }
    return Vector3i{static_cast<std::int32_t>(std::floor(boss.homePoint.x)),
                    static_cast<std::int32_t>(std::floor(boss.homePoint.y)),
                    static_cast<std::int32_t>(std::floor(boss.homePoint.z))};
}

// The room holds the block when its bounds, one wider on the low x and z sides and two
// deeper, do: a boss stands on the room's floor or in its doorway.
bool RoomHolds(const DungeonRoom& room, const Vector3i& at)
{
    return room.minX - 1 <= at.x && at.x <= room.maxX && room.minZ - 1 <= at.z && at.z <= room.maxZ &&
           room.minY - 2 <= at.y && at.y <= room.maxY;
}

void StoreRoom(creatures::Creature& boss, const DungeonPlan& plan, const DungeonRoom& room)
{
    std::array<std::int32_t, 10>& box = boss.boss.roomBox;
    // The first four numbers are the room's footprint, at least one block across: a room with minX
    // = maxX = 10 is stored as 10 to 11.
    box[0] = room.minX;
    box[1] = room.minZ;
    box[2] = std::max(room.maxX, room.minX + 1);
    box[3] = std::max(room.maxZ, room.minZ + 1);
    // The rest is the breakable box, wider than the room but cut to the plan: x from 10 to 20
    // becomes 8 to 21. Downward it gets no margin.
    box[4] = std::max(room.minX - 2, plan.minX);
    box[5] = std::min(room.maxX + 1, plan.maxX);
    box[6] = std::max(room.minY, plan.minY);
    box[7] = std::min(room.maxY + 1, plan.maxY);
    // Comes after the plan's limit so that the lower ceiling wins: entrance 64 and room top 62
    // give min(63, 61) = 61.
    if (room.maxY < plan.entranceY) box[7] = std::min(box[7], plan.entranceY - kBelowSurfaceCeiling);
    box[8] = std::max(room.minZ - 2, plan.minZ);
    box[9] = std::min(room.maxZ + 1, plan.maxZ);
}

}  // namespace

bool FindBossRoom(creatures::Creature& boss, const CreatureSpecies& species, const World& world)
{
    std::uint8_t& state = boss.boss.roomBoxState;
    if (state != kRoomUnknown) return state == kRoomFound;
    // Set before the search, so each way out without a match leaves "none" behind and the plans
    // are not searched again every step.
    state = kRoomNone;
    const Vector3i at = ReferenceBlock(boss);
    std::vector<std::shared_ptr<const DungeonPlan>> plans;
    world.FindStructurePlansNear(at.x, at.z, kPlanSearchBlocks, plans);
    for (const std::shared_ptr<const DungeonPlan>& plan : plans) {
        // A plan counts when its dungeon names this very species as its boss, so a neighbouring
        // dungeon's room is not taken.
        if (plan == nullptr || plan->definition == nullptr || plan->definition->boss != species.id) continue;
        const auto room = std::find_if(plan->rooms.begin(), plan->rooms.end(), [&](const DungeonRoom& r) {
            return r.kind == kRoomBoss && RoomHolds(r, at);
        });
        if (room == plan->rooms.end()) continue;
        StoreRoom(boss, *plan, *room);
        boss.boss.floodAllowed = plan->definition->flood != kDungeonFloodNone ? 1 : 0;
        state = kRoomFound;
        return true;
    }
    return false;
}

BossRoomBounds BossRoomOf(const creatures::Creature& boss)
{
    const std::array<std::int32_t, 10>& b = boss.boss.roomBox;
    // The order must match StoreRoom's indices: x and z footprint first, then the breakable x, y
    // and z pairs.
    return BossRoomBounds{b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9]};
}

}  // namespace game
