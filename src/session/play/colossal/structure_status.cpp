/*
 * Builds the one-line text for the place the player stands in: name, room and zone level. The
 * dungeon runtime's current plan is tried first; failing that, the colossal structures around the
 * feet are searched. An empty string means there is nothing to show.
 */
#include "session/play/colossal/structure_status.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "colossal/colossal_names.h"
#include "colossal/colossal_runtime.h"
#include "core/translation.h"
#include "dungeons/runtime/dungeon_runtime.h"
#include "session/play/loot/chest_sites.h"
#include "world/world.h"

namespace {

std::string WithLevel(const World& world, const DungeonPlan& plan, const std::string& label)
{
    char line[256];
    std::snprintf(line, sizeof line, "%s · Nv %d", label.c_str(), PlanZoneLevel(world, plan));
    return line;
}

// The name and the room are translated apart: the room names are one table for every structure.
std::string ColossalLine(const World& world, const DungeonPlan& plan, const Vector3& feet)
{
    return WithLevel(world, plan,
                     TranslateString(plan.definition->name) + " · " +
                         TranslateString(ColossalRoomName(plan, feet.x, feet.y, feet.z)));
}

std::string ColossalAround(const World& world, const Vector3& feet)
{
    // Asked every frame: the list keeps its storage between frames.
    thread_local std::vector<std::shared_ptr<const DungeonPlan>> plans;
    // Emptied on entry for the new search, and again before returning so that the list does not
    // keep plans alive through its shared pointers between calls.
    plans.clear();
    CollectColossalsAround(world, feet, 0, plans);
    std::string text;
    const std::int32_t y = static_cast<std::int32_t>(std::floor(feet.y));
    for (const std::shared_ptr<const DungeonPlan>& plan : plans) {
        if (plan == nullptr || plan->definition == nullptr || plan->definition->name.empty()) continue;
        // Both bounds are inclusive, and the first named plan that spans this height wins.
        if (y < plan->minY || y > plan->maxY) continue;
        text = ColossalLine(world, *plan, feet);
        break;
    }
    plans.clear();
    return text;
}

}  // namespace

std::string DungeonRoomLabel(const DungeonPlan& plan, std::int32_t room)
{
    // An index outside the plan, such as -1, gives an empty label, which leaves the structure's
    // name alone before the level.
    if (room < 0 || static_cast<std::size_t>(room) >= plan.rooms.size()) return {};
    switch (plan.rooms[static_cast<std::size_t>(room)].kind) {
    case kRoomEntrance: return " · Atrio";
    case kRoomBoss: return " · Arena del jefe";
    case kRoomTreasure: return " · Cripta";
    // The number is the room's index in the plan: index 3 reads "Sala 3".
    default: return " · Sala " + std::to_string(room);
    }
}

std::string StructureStatusText(const World* world, const DungeonRuntime& dungeons, const Vector3& feet)
{
    if (world == nullptr) return {};
    const DungeonPlan* plan = dungeons.currentPlan.get();
    // A current plan without a usable name is treated like no plan at all.
    if (plan == nullptr || plan->definition == nullptr || plan->definition->name.empty())
        return ColossalAround(*world, feet);
    // A colossal structure finds its room from the feet, an ordinary dungeon from the runtime's
    // currentRoom.
    if (plan->isColossal != 0) return ColossalLine(*world, *plan, feet);
    return WithLevel(*world, *plan,
                     TranslateString(plan->definition->name) +
                         TranslateString(DungeonRoomLabel(*plan, dungeons.currentRoom)));
}
