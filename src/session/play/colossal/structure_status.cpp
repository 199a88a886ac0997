#include "session/play/colossal/structure_status.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "colossal/colossal_names.h"
#include "colossal/colossal_runtime.h"
#include "core/translation.h"
#include "session/play/loot/chest_sites.h"
#include "world/world.h"

std::string StructureStatusText(World* world, const Vector3& feet)
{
    if (world == nullptr)
        return {};
    // Asked every frame: the list keeps its storage between frames.
    thread_local std::vector<std::shared_ptr<const DungeonPlan>> plans;
    plans.clear();
    CollectColossalsAround(*world, feet, 0, plans);
    std::string text;
    const std::int32_t y = static_cast<std::int32_t>(std::floor(feet.y));
    for (const std::shared_ptr<const DungeonPlan>& plan : plans) {
        if (plan == nullptr || plan->definition == nullptr || plan->definition->name.empty())
            continue;
        if (y < plan->minY || y > plan->maxY)
            continue;
        // The name and the room are translated apart: the room names are one table for every structure.
        const std::string label = TranslateString(plan->definition->name) + " · " +
                                  TranslateString(ColossalRoomName(*plan, feet.x, feet.y, feet.z));
        char line[256];
        std::snprintf(line, sizeof line, "%s · Nv %d", label.c_str(), PlanZoneLevel(*world, *plan));
        text = line;
        break;
    }
    plans.clear();
    return text;
}
