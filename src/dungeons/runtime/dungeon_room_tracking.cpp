// Following the dungeons round the players: fetching the plans near them every 30 calls,
// tracking each plan's rooms, and entering a room when a player gets well inside it.
#include <algorithm>
#include <cmath>

#include "dungeons/runtime/dungeon_openings.h"
#include "dungeons/runtime/dungeon_rooms.h"
#include "world/world.h"

namespace {

constexpr float kEntryDepth = 1.5f;  // how far inside its walls a player must be to enter a room

using PlanList = std::vector<std::shared_ptr<const DungeonPlan>>;

// The plan's box is inclusive in blocks; the test is on floats.
bool IsInsidePlan(const DungeonPlan& plan, const Vector3& p)
{
    // The added 1 takes in the whole last block: a box from 0 to 15 holds positions from 0 up to
    // 16.
    return static_cast<float>(plan.minX) <= p.x && p.x <= static_cast<float>(plan.maxX) + 1.0f &&
           static_cast<float>(plan.minY) <= p.y && p.y <= static_cast<float>(plan.maxY) + 1.0f &&
           static_cast<float>(plan.minZ) <= p.z && p.z <= static_cast<float>(plan.maxZ) + 1.0f;
}

// Where boxes overlap, the first plan in list order wins. The result points into the list itself,
// so it must not be used after the list is cleared or grows.
const std::shared_ptr<const DungeonPlan>* FirstPlanHolding(const PlanList& plans, const Vector3& p)
{
    for (const std::shared_ptr<const DungeonPlan>& plan : plans)
        if (plan && IsInsidePlan(*plan, p)) return &plan;
    return nullptr;
}

bool HoldsKey(const PlanList& plans, std::uint64_t key)
{
    return std::any_of(plans.begin(), plans.end(),
                       [key](const std::shared_ptr<const DungeonPlan>& plan) { return plan && plan->siteKey == key; });
}

// Counts one call down; true when the plans are due again (every 30 calls, the first at once).
bool IsFetchDue(float& timer)
{
    // A timer at 0 drops to -1 and is due at once. Reset to 30, it is still above 0 for 29 calls
    // and reaches 0 on the 30th, which is due again.
    timer -= 1.0f;
    if (timer > 0.0f) return false;
    timer = kDungeonFetchEvery;
    return true;
}

void FetchPlansNear(const World& world, const Vector3& p, PlanList& out)
{
    // Rounding down instead of truncating keeps negative positions in their own block: x -0.5
    // belongs to block -1, not 0. The height plays no part in the search.
    world.FindStructurePlansNear(static_cast<std::int32_t>(std::floor(p.x)), static_cast<std::int32_t>(std::floor(p.z)),
                                 static_cast<std::int32_t>(kDungeonFetchRadius), out);
}

bool HasActiveRoom(const TrackedDungeon& entry)
{
    return std::any_of(entry.roomStates.begin(), entry.roomStates.end(), [](std::uint16_t state) {
        return (state & kRoomEntered) != 0 && (state & kRoomCleared) == 0;
    });
}

// An entry goes only when it has no running fight and neither plan list holds its key. Dropping a
// running one would lose its entered bit, and dropping a listed one would leave TrackDungeonRooms
// without room states. Won rooms survive the removal through doneSteps, which
// RefreshTrackedDungeons reads when the dungeon is tracked again.
void PruneTracked(DungeonRuntime& runtime)
{
    if (runtime.tracked.size() <= kTrackedBeforePruning) return;
    std::erase_if(runtime.tracked, [&runtime](const auto& item) {
        return !HasActiveRoom(item.second) && !HoldsKey(runtime.nearbyPlans, item.first) &&
               !HoldsKey(runtime.othersPlans, item.first);
    });
}

// A saved world whose key room is done while no boss room is, and whose key was never handed
// out, gets its jailer back: the key room is open again and the key counts as handed out.
void GiveKeyRoomBack(DungeonRuntime& runtime, const DungeonPlan& plan, TrackedDungeon& entry)
{
    const std::uint64_t key = plan.siteKey;
    // The sign is tested before the cast below, which would turn -1 into room 65535.
    if (plan.keyRoom < 0 || plan.keyRoom == plan.farthestRoom || IsKeyGiven(runtime, key)) return;
    const auto keyRoom = static_cast<std::uint16_t>(plan.keyRoom);
    if (keyRoom >= entry.roomStates.size() || !IsStructureStepDone(runtime, key, keyRoom)) return;
    for (std::size_t r = 0; r < plan.rooms.size(); ++r)
        if (plan.rooms[r].kind == kRoomBoss && IsStructureStepDone(runtime, key, static_cast<std::uint16_t>(r))) return;
    std::vector<std::uint16_t>& steps = runtime.doneSteps[key];
    // The step is known to be in the list from the IsStructureStepDone test above; erasing the end
    // iterator would be undefined.
    steps.erase(std::find(steps.begin(), steps.end(), keyRoom));
    // Recording the key here makes this happen once per dungeon, and keeps ClearDungeonRoom from
    // adding a second handed-out note when the room is won again.
    runtime.keysGiven.push_back(key);
    entry.roomStates[keyRoom] = 0;
    runtime.keyNotes.push_back({key, keyRoom});
    runtime.keyNotes.push_back({key, kKeyHandedOutNote});
}

EncounterStart MakeEncounter(const DungeonPlan& plan, std::uint16_t index, const World& world)
{
    const DungeonRoom& room = plan.rooms[index];
    EncounterStart start;
    start.isBoss = room.kind == kRoomBoss ? 1 : 0;
    start.siteKey = plan.siteKey;
    start.room = index;
    // Without a definition the faction, boss and name keep the defaults of EncounterStart.
    if (plan.definition != nullptr) {
        start.faction = plan.definition->faction;
        if (start.isBoss != 0) start.boss = plan.definition->boss;
        start.name = plan.definition->name;
    }
    start.centreX = static_cast<float>(room.minX + room.maxX) * 0.5f;
    start.floorY = static_cast<float>(room.minY);
    start.centreZ = static_cast<float>(room.minZ + room.maxZ) * 0.5f;
    // Half the shorter side less one block, so the circle stays off the walls: a room from x 10 to
    // 20 and z 5 to 13 gives 8 * 0.5 - 1 = 3 round the centre (15, 9).
    start.radius = static_cast<float>(std::min(room.maxZ - room.minZ, room.maxX - room.minX)) * 0.5f - 1.0f;
    start.isKeyRoom = plan.keyRoom == static_cast<std::int32_t>(index) ? 1 : 0;
    start.minX = room.minX;
    start.minY = room.minY;
    start.minZ = room.minZ;
    start.maxX = room.maxX;
    start.maxY = room.maxY;
    start.maxZ = room.maxZ;
    // A colossal part takes its level from the centre of this room; any other plan is asked by its
    // entrance, the same point for each of its rooms.
    start.zoneLevel =
        plan.colossal ? world.ZoneLevelAtPosition({start.centreX, start.floorY, start.centreZ}, false)
                      : world.ZoneLevelOfPlan({plan.entranceX, plan.entranceY, plan.entranceZ}, false, {});
    return start;
}

// Strict on both sides and blind to height: walls at x 10 and 20 accept positions between 11.5 and
// 18.5. A room 3 blocks or less from minimum to maximum can never be entered this way.
bool IsWellInside(const DungeonRoom& room, const Vector3& p)
{
    return static_cast<float>(room.minX) + kEntryDepth < p.x && p.x < static_cast<float>(room.maxX) - kEntryDepth &&
           static_cast<float>(room.minZ) + kEntryDepth < p.z && p.z < static_cast<float>(room.maxZ) - kEntryDepth;
}

// The caller must have checked that roomStates matches the plan's rooms, since the index is used
// on both. Forcing skips only the depth test; the room's kind and the entered bit still count.
void TryEnterRoom(TrackedDungeon& entry, const DungeonPlan& plan, std::int32_t index, bool forced, const Vector3& p,
                  World& world, std::vector<EncounterStart>& encounters, BlockChangeList* changes)
{
    if (index < 0) return;
    const auto r = static_cast<std::uint16_t>(index);
    const DungeonRoom& room = plan.rooms[r];
    std::uint16_t& state = entry.roomStates[r];
    // A won room keeps its entered bit, so this test also keeps done rooms from starting again.
    if ((room.kind != kRoomOrdinary && room.kind != kRoomBoss) || (state & kRoomEntered) != 0) return;
    if (!forced && !IsWellInside(room, p)) return;
    // Set before anything else happens, so that a second player in the room, or the arena test in
    // the same call, does not append a second encounter.
    state |= kRoomEntered;
    // No players are passed, so no block is spared here; ResealActiveRooms is the one that leaves
    // out blocks players stand in.
    BarRoomDoors(plan, r, world, {}, changes);
    encounters.push_back(MakeEncounter(plan, r, world));
}

std::int32_t FirstBossRoom(const DungeonPlan& plan)
{
    for (std::size_t r = 0; r < plan.rooms.size(); ++r)
        if (plan.rooms[r].kind == kRoomBoss) return static_cast<std::int32_t>(r);
    return -1;
}

}  // namespace

void RefreshTrackedDungeons(DungeonRuntime& runtime, const PlanList& plans, World& world, BlockChangeList* changes)
{
    for (const std::shared_ptr<const DungeonPlan>& plan : plans) {
        if (!plan) continue;
        TrackedDungeon& entry = runtime.tracked[plan->siteKey];
        // A filled entry keeps its plan and states even when the plan is fetched again; otherwise
        // each fetch would reset the running fights.
        if (entry.plan) continue;
        entry.plan = plan;
        entry.roomStates.assign(plan->rooms.size(), 0);
        const auto found = runtime.doneSteps.find(plan->siteKey);
        if (found != runtime.doneSteps.end())
            for (const std::uint16_t step : found->second)
                if (step < entry.roomStates.size()) entry.roomStates[step] = kRoomDone;
        // Must come after the saved steps are applied, because it sets the key room back to idle,
        // which they would overwrite with done.
        GiveKeyRoomBack(runtime, *plan, entry);
        // Room states are not saved: bars an earlier session left go now.
        for (const DungeonDoor& door : plan->doors) {
            if (door.room >= plan->rooms.size()) continue;
            // Doors of other kinds of room, such as the treasure room, keep their bars; the
            // treasure room's lift when ClearDungeonRoom clears a boss room.
            const std::uint8_t kind = plan->rooms[door.room].kind;
            if (kind == kRoomOrdinary || kind == kRoomBoss) UnbarOpening(door, world, changes);
        }
    }
}

std::int32_t TrackDungeonRooms(DungeonRuntime& runtime, const DungeonPlan& plan, const Vector3& player, World& world,
                               ColossalArenaTest arena, std::vector<EncounterStart>& encounters,
                               BlockChangeList* changes)
{
    const auto found = runtime.tracked.find(plan.siteKey);
    // Equal sizes make each room index of this plan valid in roomStates, which TryEnterRoom relies
    // on.
    if (found == runtime.tracked.end() || !found->second.plan || found->second.roomStates.size() != plan.rooms.size())
        return -1;
    TrackedDungeon& entry = found->second;
    const std::int32_t room = plan.RoomAt(player.x, player.y, player.z);
    // A player in no room gives a negative index, which TryEnterRoom ignores. The same holds below
    // for a plan without a boss room.
    TryEnterRoom(entry, plan, room, false, player, world, encounters, changes);
    // Inside a colossal structure's arena its boss room starts wherever the player stands.
    if (plan.colossal && arena != nullptr && arena(plan, player))
        TryEnterRoom(entry, plan, FirstBossRoom(plan), true, player, world, encounters, changes);
    return room;
}

void UpdateNearbyDungeons(DungeonRuntime& runtime, const Vector3& player, World& world, ColossalArenaTest arena,
                          std::vector<EncounterStart>& encounters, BlockChangeList* changes)
{
    if (IsFetchDue(runtime.nearbyTimer)) {
        // The order matters: the new list is tracked before the room check below needs its
        // entries, and pruning comes last so that it spares the dungeons just fetched.
        runtime.nearbyPlans.clear();
        FetchPlansNear(world, player, runtime.nearbyPlans);
        RefreshTrackedDungeons(runtime, runtime.nearbyPlans, world, changes);
        PruneTracked(runtime);
    }
    // Cleared on every call, so a player who has left all the plans does not keep the last one as
    // current.
    runtime.currentPlan.reset();
    runtime.currentRoom = -1;
    const std::shared_ptr<const DungeonPlan>* holding = FirstPlanHolding(runtime.nearbyPlans, player);
    if (holding == nullptr) return;
    // The shared pointer is copied, so the current plan outlives the next clearing of nearbyPlans.
    runtime.currentPlan = *holding;
    runtime.currentRoom = TrackDungeonRooms(runtime, **holding, player, world, arena, encounters, changes);
}

void UpdateDungeonsNearOthers(DungeonRuntime& runtime, const std::vector<Vector3>& others, World& world,
                              ColossalArenaTest arena, std::vector<EncounterStart>& encounters,
                              BlockChangeList* changes)
{
    if (others.empty()) {
        runtime.othersPlans.clear();
        return;
    }
    if (IsFetchDue(runtime.othersTimer)) {
        runtime.othersPlans.clear();
        PlanList found;
        for (const Vector3& p : others) {
            found.clear();
            FetchPlansNear(world, p, found);
            // Two players near the same dungeon both find its plan; the key test keeps the first
            // one. Moved-from pointers left in the found list are cleared before the next player's
            // search.
            for (std::shared_ptr<const DungeonPlan>& plan : found)
                if (plan && !HoldsKey(runtime.othersPlans, plan->siteKey)) runtime.othersPlans.push_back(std::move(plan));
        }
        RefreshTrackedDungeons(runtime, runtime.othersPlans, world, changes);
    }
    for (const Vector3& p : others) {
        const std::shared_ptr<const DungeonPlan>* holding = FirstPlanHolding(runtime.othersPlans, p);
        // The returned room is dropped: currentPlan and currentRoom describe the local player
        // only.
        if (holding != nullptr) TrackDungeonRooms(runtime, **holding, p, world, arena, encounters, changes);
    }
}

void FollowNearbyDungeons(DungeonRuntime& runtime, const Vector3& player, const World& world)
{
    if (IsFetchDue(runtime.nearbyTimer)) {
        runtime.nearbyPlans.clear();
        FetchPlansNear(world, player, runtime.nearbyPlans);
    }
    runtime.currentPlan.reset();
    runtime.currentRoom = -1;
    const std::shared_ptr<const DungeonPlan>* holding = FirstPlanHolding(runtime.nearbyPlans, player);
    if (holding == nullptr) return;
    runtime.currentPlan = *holding;
    // The room is asked of the plan directly, because TrackDungeonRooms would need a tracked entry
    // and could bar doors and start encounters.
    runtime.currentRoom = (*holding)->RoomAt(player.x, player.y, player.z);
}
