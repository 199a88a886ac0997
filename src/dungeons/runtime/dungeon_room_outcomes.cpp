// What happens to a room after its entry: bars put back while its fight runs, lifted when it is
// won or given up, and the skull gates of the boss rooms.
#include <cstdlib>

#include "dungeons/runtime/dungeon_openings.h"
#include "dungeons/runtime/dungeon_rooms.h"
#include "world/world.h"

namespace {

// The tracked entry of a key whose plan and room states hold the room, or null.
TrackedDungeon* RoomEntry(DungeonRuntime& runtime, std::uint64_t key, std::uint16_t room)
{
    const auto found = runtime.tracked.find(key);
    if (found == runtime.tracked.end()) return nullptr;
    TrackedDungeon& entry = found->second;
    // Callers dereference the plan and index roomStates with the room straight away, so both are
    // checked here.
    if (!entry.plan || room >= entry.roomStates.size()) return nullptr;
    return &entry;
}

// A state of 0x0001 is a running fight; 0 is idle and 0x0101 is won, and neither gets its bars
// back.
bool IsActive(std::uint16_t state) { return (state & kRoomEntered) != 0 && (state & kRoomCleared) == 0; }

void ResealPlan(const DungeonRuntime& runtime, const DungeonPlan& plan, const std::vector<Vector3>& players,
                World& world, BlockChangeList* changes)
{
    // The states come from the tracked entry while the doors come from the listed plan. When their
    // room counts differ, the room numbers cannot be matched and nothing is barred.
    const auto found = runtime.tracked.find(plan.siteKey);
    if (found == runtime.tracked.end() || found->second.roomStates.size() != plan.rooms.size()) return;
    const std::vector<std::uint16_t>& states = found->second.roomStates;
    for (const DungeonDoor& door : plan.doors)
        if (door.room < states.size() && IsActive(states[door.room])) BarOpening(door, world, players, changes);
}

// Whether the block lies in the opening of a valid skull-gate door of the plan.
bool IsInBossGate(const DungeonPlan& plan, std::int32_t x, std::int32_t y, std::int32_t z)
{
    // The bounds mirror OpeningBlock: a gate door in a Z wall at (10, 64, 20) covers x 9 to 11, y
    // 64 to 67 and z 20 only. Indices outside the door list are skipped, as OpenBossGates does
    // too.
    for (const std::int32_t index : plan.bossDoors) {
        if (index < 0 || static_cast<std::size_t>(index) >= plan.doors.size()) continue;
        const DungeonDoor& door = plan.doors[static_cast<std::size_t>(index)];
        if (y < door.y || y >= door.y + 4) continue;
        if (door.axis == kDoorInZWall ? (z == door.z && std::abs(x - door.x) <= 1)
                                      : (x == door.x && std::abs(z - door.z) <= 1))
            return true;
    }
    return false;
}

}  // namespace

void ResealActiveRooms(DungeonRuntime& runtime, const std::vector<Vector3>& players, World& world,
                       BlockChangeList* changes)
{
    // A plan in both lists is resealed twice, which writes nothing the second time.
    for (const std::shared_ptr<const DungeonPlan>& plan : runtime.nearbyPlans)
        if (plan) ResealPlan(runtime, *plan, players, world, changes);
    for (const std::shared_ptr<const DungeonPlan>& plan : runtime.othersPlans)
        if (plan) ResealPlan(runtime, *plan, players, world, changes);
}

void ClearDungeonRoom(DungeonRuntime& runtime, std::uint64_t key, std::uint16_t room, World& world,
                      BlockChangeList* changes)
{
    TrackedDungeon* entry = RoomEntry(runtime, key, room);
    if (entry == nullptr) return;
    // This copy shares ownership, so the plan stays alive to the end of the function whatever
    // happens to the entry.
    const std::shared_ptr<const DungeonPlan> plan = entry->plan;
    // The cleared bit must be set as well as the bars lifted: while the room counts as active,
    // ResealActiveRooms would bar its doors again.
    entry->roomStates[room] |= kRoomCleared;
    MarkStructureStepDone(runtime, key, room);
    // The key is handed out once per dungeon: a second win finds it in keysGiven. A negative
    // keyRoom matches no room, and a key room that is also the farthest room gives no key.
    if (room == plan->keyRoom && plan->keyRoom != plan->farthestRoom && !IsKeyGiven(runtime, key)) {
        runtime.keysGiven.push_back(key);
        runtime.keyNotes.push_back({key, kKeyHandedOutNote});
    }
    UnbarRoomDoors(*plan, room, world, changes);
    if (plan->rooms[room].kind != kRoomBoss) return;
    // A won boss room opens the way to the treasure.
    for (const DungeonDoor& door : plan->doors)
        if (door.room < plan->rooms.size() && plan->rooms[door.room].kind == kRoomTreasure)
            UnbarOpening(door, world, changes);
}

void ResetDungeonRoom(DungeonRuntime& runtime, std::uint64_t key, std::uint16_t room, World& world,
                      BlockChangeList* changes)
{
    TrackedDungeon* entry = RoomEntry(runtime, key, room);
    if (entry == nullptr) return;
    // Only the entered bit goes, so a running fight's 0x0001 becomes 0. That both stops the
    // resealing and lets TryEnterRoom start the room again. The cast brings the complement,
    // computed as an int, back to the 16 bits of the state.
    entry->roomStates[room] &= static_cast<std::uint16_t>(~kRoomEntered);
    UnbarRoomDoors(*entry->plan, room, world, changes);
}

std::uint64_t FindBossGateAt(const DungeonRuntime& runtime, std::int32_t x, std::int32_t y, std::int32_t z)
{
    // The first match in the table's order wins. Entries without a plan have no gates to test.
    for (const auto& [key, entry] : runtime.tracked)
        if (entry.plan && IsInBossGate(*entry.plan, x, y, z)) return key;
    return 0;
}

bool OpenBossGates(DungeonRuntime& runtime, std::uint64_t key, World& world, BlockChangeList* changes)
{
    const DungeonPlan* plan = TrackedPlanOf(runtime, key);
    if (plan == nullptr) return false;
    bool opened = false;
    for (const std::int32_t index : plan->bossDoors) {
        if (index < 0 || static_cast<std::size_t>(index) >= plan->doors.size()) continue;
        const DungeonDoor& door = plan->doors[static_cast<std::size_t>(index)];
        for (std::int32_t j = -1; j <= 1; ++j) {
            for (std::int32_t k = 0; k < 4; ++k) {
                const Vector3i block = OpeningBlock(door, j, k);
                // Only locked gates are replaced, so other blocks in the opening stay and a call
                // that finds no gate left gives false. Room states are not touched.
                if (world.GetBlock(block.x, block.y, block.z) != blocks::kLockedGate) continue;
                WriteDungeonBlock(world, block, blocks::kAir, changes);
                opened = true;
            }
        }
    }
    return opened;
}
